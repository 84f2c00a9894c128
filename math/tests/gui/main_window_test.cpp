/*
 * Checks the main window on the real Qt front. A sheet drawn with Alt+C must leave ink in its
 * first and last rows. Every caption's characters must exist in its widget's font. The answer cell
 * must keep at most three digits and move down on Enter.
 */
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>

#include "front_fixture.h"

namespace {

// Pixels of the grid's row band that differ from its background: text drawn.
int InkInRow(const QImage& image, const QRect& band, QRgb background) {
  // Counts every differing pixel, so smoothed letter edges count too; the test asks for more than
  // 10 so that a few stray pixels do not pass.
  int ink = 0;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x)
      if (image.pixel(x, y) != background) ++ink;
  return ink;
}

TEST_F(FrontTest, AltCDrawsASheetWhoseCellsShowInTheGrid) {
  QTest::mouseClick(view_->WidgetOf("rb_1"), Qt::LeftButton);  // addition
  ASSERT_TRUE(main_->rb_1.checked);
  QTest::keyClick(view_, Qt::Key_C, Qt::AltModifier);

  ASSERT_EQ(main_->dw_1.rowcount(), 13);
  EXPECT_FALSE(main_->dw_1.displaytext(1, 1).empty());
  EXPECT_FALSE(main_->dw_1.displaytext(13, 1).empty());

  rt::qt::GridView* grid = grid_view();
  const QImage image = grid->viewport()->grab().toImage();
  // The pixel two in from the bottom-right corner stands for the background colour.
  const QRgb background = image.pixel(image.width() - 2, image.height() - 2);
  const rt::qt::GridPicture picture = grid->Picture();
  for (long row : {1L, 13L}) {
    const QRectF first = picture.CellRect(row, *main_->dw_1.layout()->column(1));
    // The band is clipped to the visible image; if nothing is left, the row is off screen and the
    // assertion fails.
    const QRect band = first.toAlignedRect().intersected(image.rect());
    ASSERT_FALSE(band.isEmpty()) << "row " << row << " lies outside the grid";
    EXPECT_GT(InkInRow(image, band, background), 10) << "row " << row;
  }
}

TEST_F(FrontTest, EveryCaptionIsDrawnInAFontWithItsCharactersAndTheWindowIsSaved) {
  // The window's title on screen must match the window object's title.
  EXPECT_EQ(view_->windowTitle().toStdString(), main_->title.get());
  for (rt::Control* c : main_->control) {
    QWidget* w = view_->WidgetOf(*c);
    ASSERT_NE(w, nullptr) << c->name();
    const QString text = QString::fromStdString(c->text);
    QFontMetrics metrics(w->font());
    // Each caption is walked in UCS-4, so a character outside the basic plane is checked as one
    // code point.
    for (char32_t ch : text.toUcs4())
      EXPECT_TRUE(metrics.inFontUcs4(ch)) << c->name() << " lacks U+" << std::hex << static_cast<unsigned>(ch);
  }
  QTest::mouseClick(view_->WidgetOf("rb_3"), Qt::LeftButton);  // multiplication
  QTest::keyClick(view_, Qt::Key_C, Qt::AltModifier);
  const QString path = ArtifactPath(QStringLiteral("math_main.png"));
  // A failed save fails the test, and the failure message shows the path.
  ASSERT_TRUE(view_->grab().save(path)) << path.toStdString();
}

TEST_F(FrontTest, AnswerCellTakesAtMostThreeDigitsAndEnterMovesDown) {
  QTest::keyClick(view_, Qt::Key_C, Qt::AltModifier);
  rt::Grid& grid = main_->dw_1;
  // The grid is enabled and placed on c15 by hand here, which are the steps the start command
  // would otherwise do.
  grid.enabled = true;
  grid.setfocus();
  grid.setrow(1);
  grid.setcolumn("c15");
  QLineEdit* editor = grid_view()->editor();
  ASSERT_TRUE(editor->isVisible());

  QTest::keyClicks(editor, "1234");
  // The fourth digit is refused, so the cell keeps 123.
  EXPECT_EQ(grid.gettext(), "123");
  // A letter is refused as well.
  QTest::keyClicks(editor, "a");
  EXPECT_EQ(grid.gettext(), "123");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(grid.getrow(), 2);
  EXPECT_EQ(grid.getitemstring(1, "c15").value, "123");
  // After Enter the editor starts empty on the next row, while row 1 keeps 123.
  EXPECT_EQ(editor->text(), QString());
  QTest::keyClicks(editor, "x7");
  // In "x7" only the digit is taken.
  EXPECT_EQ(grid.gettext(), "7");
}

}  // namespace
