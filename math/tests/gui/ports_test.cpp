/*
 * Drives the Qt front end through the FrontTest fixture. One test prints a thirteen-row sheet to a
 * PDF and reads it back with the poppler tools. The others use a small rt::Window pop-up, whose
 * open handler takes the text passed to OpenWithParm from the runtime's message and starts its
 * timer. That timer, or a click on the pop-up's text, closes it through the runtime, which removes
 * its view and stops its timer. The tests share the fixture's view_, main_, windows_, timers_ and
 * printer_.
 */
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>

#include "front_fixture.h"

namespace {

// Runs a poppler tool on a file; the empty text when the tool is missing.
QString RunTool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  // waitForFinished also returns false when the program cannot start, so a missing tool, a run
  // longer than ten seconds or a crash all give the empty text.
  if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(FrontTest, PrintWritesOneLandscapeA4PageHoldingTheQuestions) {
  QTest::mouseClick(view_->WidgetOf("rb_2"), Qt::LeftButton);  // subtraction
  QTest::keyClick(view_, Qt::Key_C, Qt::AltModifier);
  ASSERT_EQ(main_->dw_1.rowcount(), 13);

  const QString pdf = ArtifactPath(QStringLiteral("sheet.pdf"));
  // Deleting the file first keeps a PDF left by an earlier run from passing the checks below.
  QFile::remove(pdf);
  printer_.SetOutputFile(pdf);
  main_->dw_1.setattribute("datawindow.print.orientation", "1");
  ASSERT_EQ(main_->dw_1.print(), 1);

  const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
  // Only pdfinfo is probed; pdftotext is assumed present alongside it.
  if (info.isEmpty()) GTEST_SKIP() << "pdfinfo is not installed";
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
  // Captures width and height in points; a landscape A4 page reads about 842 x 595, so width must
  // exceed height.
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts \\(A4\\)")).match(info);
  ASSERT_TRUE(size.hasMatch()) << info.toStdString();
  EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "landscape";

  const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  // The first, middle and last rows stand for the sheet.
  for (long row : {1L, 7L, 13L}) {
    const QString a = QString::fromStdString(main_->dw_1.displaytext(row, 1));
    const QString b = QString::fromStdString(main_->dw_1.displaytext(row, 3));
    const QString op = QString::fromStdString(main_->dw_1.displaytext(row, 2));
    ASSERT_FALSE(a.isEmpty() || b.isEmpty() || op.isEmpty()) << "row " << row << " holds no question";
    // The operator glyph is escaped in case it is a regex character, and \s* lets -layout spacing
    // sit between the parts, so "9 － 4" matches.
    EXPECT_TRUE(text.contains(QRegularExpression(a + "\\s*" + QRegularExpression::escape(op) + "\\s*" + b)))
        << "row " << row << " " << a.toStdString() << op.toStdString() << b.toStdString() << " in\n"
        << text.toStdString();
  }
}

// A small window in the manner of the answer pop-up: opened with a text,
// closed by its timer or by a click on its text.
struct PopUp {
  // The create handler owns st_1 through a unique_ptr, and destroy resets it, so each open builds
  // a fresh control.
  explicit PopUp(rt::Runtime& runtime) : window(runtime, "my_message") {
    window.on("create", [this] {
      window.title = "答案提示";
      window.width = 905;
      window.height = 484;
      st_1 = std::make_unique<rt::Control>(window, "st_1", rt::ControlKind::StaticText);
      st_1->x = 146;
      st_1->y = 68;
      st_1->width = 585;
      st_1->height = 228;
      st_1->text = "9999";
      st_1->on("clicked", [this] { window.rt.Close(window); });
    });
    window.on("open", [this] {
      // stringparm is "17" or "4464" in the tests, as passed to OpenWithParm.
      st_1->text = window.rt.message.stringparm;
      // interval is read on each open, so changing it between opens affects the next one.
      window.Timer(interval);
    });
    window.on("timer", [this] { window.rt.Close(window); });
    window.on("destroy", [this] { st_1.reset(); });
  }
  rt::Window window;
  std::unique_ptr<rt::Control> st_1;
  double interval = 3;
};

TEST_F(FrontTest, ASmallWindowShowsItsTextLeavesTheKeyboardAloneAndClosesOnClickOrTimer) {
  PopUp popup(runtime_);
  ASSERT_EQ(runtime_.OpenWithParm(popup.window, "17"), 1);
  rt::qt::WindowView* shown = windows_.ViewOf(popup.window);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->windowTitle(), QStringLiteral("答案提示"));
  auto* label = qobject_cast<QLabel*>(shown->WidgetOf("st_1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("17"));
  // The pop-up must not take focus from the main view, so typing still reaches the grid.
  EXPECT_EQ(QApplication::activeWindow(), view_);
  EXPECT_TRUE(timers_.Running(popup.window));

  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_EQ(windows_.ViewOf(popup.window), nullptr);
  EXPECT_FALSE(timers_.Running(popup.window));

  // A short interval lets the timer path close the pop-up well inside the two-second wait.
  popup.interval = 0.05;
  ASSERT_EQ(runtime_.OpenWithParm(popup.window, "4464"), 1);
  ASSERT_NE(windows_.ViewOf(popup.window), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return windows_.ViewOf(popup.window) == nullptr; }, 2000));
  EXPECT_NE(windows_.ViewOf(*main_), nullptr);
}

TEST_F(FrontTest, ClosingTheMainWindowEndsTheProgramThoughAPopUpShows) {
  int ended = 0;
  windows_.last_window_closed = [&ended] { ++ended; };
  PopUp popup(runtime_);
  ASSERT_EQ(runtime_.OpenWithParm(popup.window, "8"), 1);
  view_->close();
  // The hook fires once, even with the pop-up still open.
  EXPECT_EQ(ended, 1);
}

TEST_F(FrontTest, TheCloseBoxClosesThroughTheRuntime) {
  bool asked = false;
  // The closequery handler runs before the runtime removes the window.
  main_->on("closequery", [&asked] { asked = true; });
  ASSERT_TRUE(view_->close() == false);  // the runtime, not Qt, removes the window
  EXPECT_TRUE(asked);
  EXPECT_EQ(windows_.ViewOf(*main_), nullptr);
  EXPECT_FALSE(main_->visible);
}

}  // namespace
