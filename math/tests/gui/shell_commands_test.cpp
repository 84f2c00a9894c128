// The shell's commands on the real widgets: start, typing answers with Enter
// and correcting them by mouse, the help overlay, the colour dialog, and
// printing to a PDF.
#include <QColorDialog>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTimer>

#include "front_fixture.h"
#include "shell/open_and_help.h"

namespace {

class ShellFront : public FrontTest {
 protected:
  // Alt+C draws an addition sheet, Alt+W starts the test.
  void DrawAndStart() {
    QTest::mouseClick(view_->WidgetOf("rb_1"), Qt::LeftButton);
    QTest::keyClick(view_, Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(main_->dw_1.rowcount(), 13);
    QTest::keyClick(view_, Qt::Key_W, Qt::AltModifier);
    ASSERT_TRUE(main_->dw_1.enabled);
  }
  QLineEdit* editor() { return grid_view()->editor(); }

  // Clicks the grid as the pupil does: in the middle of a cell, or x pixels
  // into it from its left edge. The click goes to the widget under that point,
  // the editor when it lies over the cell.
  void ClickCell(long row, const char* column, int x = -1) {
    rt::qt::GridView* view = grid_view();
    const rt::ColumnDef* c = main_->dw_1.layout()->column(column);
    ASSERT_NE(c, nullptr);
    const QRect cell = view->Picture()
                           .CellRect(row, *c)
                           .translated(-view->horizontalScrollBar()->value(), -view->verticalScrollBar()->value())
                           .toAlignedRect();
    QPoint at = x < 0 ? cell.center() : QPoint(cell.left() + x, cell.center().y());
    QWidget* target = view->viewport()->childAt(at);
    if (target == nullptr) target = view->viewport();
    else at = target->mapFrom(view->viewport(), at);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
  }

  static QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
  }
};

TEST_F(ShellFront, EnterWalksDownTheColumnAndWrapsToTheNextAnswerColumn) {
  DrawAndStart();
  rt::Grid& grid = main_->dw_1;
  ASSERT_EQ(grid.getrow(), 1);
  ASSERT_EQ(grid.getcolumnname(), "c15");
  ASSERT_TRUE(editor()->isVisible());
  EXPECT_TRUE(editor()->hasFocus());

  QTest::keyClicks(editor(), "1234");  // the fourth digit is refused
  EXPECT_EQ(grid.gettext(), "123");
  QTest::keyClicks(editor(), "q");     // so is a letter, without a message
  EXPECT_EQ(grid.gettext(), "123");
  QTest::keyClick(editor(), Qt::Key_Return);
  for (long row = 2; row <= 13; ++row) {
    ASSERT_EQ(grid.getrow(), row);
    QTest::keyClicks(editor(), QString::number(row));
    QTest::keyClick(editor(), Qt::Key_Return);
  }
  // Row 13 of c15 wraps to row 1 of c25, which Enter does not move further.
  EXPECT_EQ(grid.getrow(), 1);
  EXPECT_EQ(grid.getcolumnname(), "c25");
  EXPECT_TRUE(editor()->hasFocus());
  EXPECT_EQ(grid.getitemstring(1, "c15").value, "123");
  EXPECT_EQ(grid.getitemstring(13, "c15").value, "13");
  QTest::keyClicks(editor(), "7");
  QTest::keyClick(editor(), Qt::Key_Return);
  EXPECT_EQ(grid.getitemstring(1, "c25").value, "7");
  EXPECT_EQ(grid.getrow(), 2);

  // Going back to an answer selects it, so typing replaces it.
  QTest::keyClick(editor(), Qt::Key_Up);
  EXPECT_EQ(editor()->selectedText(), QStringLiteral("7"));
  QTest::keyClicks(editor(), "8");
  EXPECT_EQ(grid.gettext(), "8");
}

TEST_F(ShellFront, AClickOnAnotherAnswerSelectsItAndAClickInsideTheFocusedOnePlacesTheCursor) {
  DrawAndStart();
  rt::Grid& grid = main_->dw_1;
  for (const char* answer : {"11", "22"}) {
    QTest::keyClicks(editor(), answer);
    QTest::keyClick(editor(), Qt::Key_Return);
  }
  ASSERT_EQ(grid.getrow(), 3);

  // Coming from an empty answer, from another answer and from a question cell
  // (no editor shown there): the clicked answer is selected, typing replaces it.
  ClickCell(1, "c15");
  ASSERT_EQ(grid.getrow(), 1);
  EXPECT_TRUE(editor()->hasFocus());
  EXPECT_EQ(editor()->selectedText(), QStringLiteral("11"));
  QTest::keyClicks(editor(), "5");
  EXPECT_EQ(grid.gettext(), "5");
  ClickCell(2, "c15");
  EXPECT_EQ(editor()->selectedText(), QStringLiteral("22"));
  ClickCell(3, "c11");
  ASSERT_FALSE(editor()->isVisible());
  ClickCell(1, "c15");
  EXPECT_TRUE(editor()->hasFocus());
  EXPECT_EQ(editor()->selectedText(), QStringLiteral("5"));
  QTest::keyClicks(editor(), "6");
  EXPECT_EQ(grid.gettext(), "6");

  // A click inside the focused answer is an ordinary edit box's click: the
  // selection goes and typing goes in where the click was, here at the start.
  ClickCell(2, "c15");
  ASSERT_EQ(editor()->selectedText(), QStringLiteral("22"));
  ClickCell(2, "c15", 2);
  EXPECT_EQ(grid.getrow(), 2);
  EXPECT_FALSE(editor()->hasSelectedText());
  QTest::keyClicks(editor(), "3");
  EXPECT_EQ(grid.gettext(), "322");
  QTest::keyClick(editor(), Qt::Key_Return);
  EXPECT_EQ(grid.getitemstring(1, "c15").value, "6");
  EXPECT_EQ(grid.getitemstring(2, "c15").value, "322");
}

TEST_F(ShellFront, TheClockShowsTheTimeOnTheStatusLine) {
  scripted_.clock.now = rt::MakeTime(23, 59, 50);
  DrawAndStart();
  EXPECT_TRUE(timers_.Running(*main_));
  scripted_.clock.now = rt::MakeTime(0, 0, 10);
  QTest::qWait(700);
  auto* status = qobject_cast<QLabel*>(view_->WidgetOf("sle_3"));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->text(), QStringLiteral("0 : 20"));
}

TEST_F(ShellFront, HelpButtonShowsTheHelpOverTheGrid) {
  auto* help = qobject_cast<QPlainTextEdit*>(view_->WidgetOf("mle_1"));
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(help->isVisible());
  QTest::mouseClick(view_->WidgetOf("cb_6"), Qt::LeftButton);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("使用方法:")));
  EXPECT_EQ(main_->cb_6.text.get(), "×?");
  QTest::mouseClick(view_->WidgetOf("cb_6"), Qt::LeftButton);
  EXPECT_FALSE(help->isVisible());
}

TEST_F(ShellFront, TheColourDialogOpensAtBlackAndItsChoiceColoursTheGrid) {
  rt::qt::QtColorDialog dialog;
  scripted_.colors.result = 0;
  rt::Ports p = ports();
  p.colors = &dialog;
  rt::Runtime runtime(p);
  math::AppGlobals globals;
  math::MathMain other(runtime, globals);
  ASSERT_EQ(runtime.Open(other), 1);

  QColor opened_at;
  QTimer::singleShot(300, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* d = qobject_cast<QColorDialog*>(w); d != nullptr && d->isVisible()) {
        opened_at = d->currentColor();
        d->setCurrentColor(QColor(255, 0, 0));
        d->accept();
      }
    }
  });
  ASSERT_TRUE(other.shl_9.Click());
  EXPECT_EQ(opened_at, QColor(0, 0, 0));
  EXPECT_EQ(other.dw_1.color(), 255);
  EXPECT_EQ(other.shl_9.backcolor.get(), 255);
  windows_.Hide(other);
}

TEST_F(ShellFront, PrintWritesOneLandscapeA4PageHoldingTheQuestions) {
  QTest::mouseClick(view_->WidgetOf("rb_1"), Qt::LeftButton);
  QTest::keyClick(view_, Qt::Key_C, Qt::AltModifier);
  ASSERT_EQ(main_->dw_1.rowcount(), 13);
  const QString pdf = ArtifactPath(QStringLiteral("worksheet.pdf"));
  QFile::remove(pdf);
  printer_.SetOutputFile(pdf);
  QTest::keyClick(view_, Qt::Key_P, Qt::AltModifier);
  ASSERT_TRUE(QFile::exists(pdf));

  const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts \\(A4\\)")).match(info);
  ASSERT_TRUE(size.hasMatch()) << info.toStdString();
  EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "not landscape";
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page rot:\\s+0\\n")))) << info.toStdString();
  const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  for (long row = 1; row <= 13; ++row) {
    const QString operand = QString::fromStdString(main_->dw_1.displaytext(row, 1));
    EXPECT_TRUE(text.contains(operand)) << "row " << row << ": " << operand.toStdString();
  }
  EXPECT_GE(text.count(QStringLiteral("＋")), 13) << text.toStdString();
}

}  // namespace
