// The options by mouse on the real widgets: a type, a range and a count
// picked as a user would, and the grid following each choice.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QRadioButton>
#include <algorithm>

#include "front_fixture.h"

namespace {

class OptionsFront : public FrontTest {
 protected:
  // Opens the drop-down list with a click and clicks the item of that text.
  void PickByMouse(const char* list, const QString& item) {
    auto* box = qobject_cast<QComboBox*>(view_->WidgetOf(list));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible()) << list;
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* popup = box->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); })) << list << " did not open";
    const int row = box->findText(item, Qt::MatchExactly);
    ASSERT_GE(row, 0) << item.toStdString();
    const QRect cell = popup->visualRect(box->model()->index(row, 0));
    // The open list ignores a release that comes within a double-click
    // interval of its opening, as a real user's would be.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The list may be narrower than its items' rectangles: aim inside it.
    const QPoint at(std::min(cell.center().x(), popup->viewport()->width() / 2), cell.center().y());
    QTest::mouseMove(popup->viewport(), at);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); })) << list << " did not close";
  }

  bool Shown(const char* name) const { return view_->WidgetOf(name)->isVisible(); }

  // Whether anything is drawn in the cell's rectangle of the grid's picture.
  bool CellHasInk(long row, const char* column) {
    rt::qt::GridView* grid = grid_view();
    const QImage image = grid->viewport()->grab().toImage();
    const QRgb background = image.pixel(image.width() - 2, image.height() - 2);
    const QRect band =
        grid->Picture().CellRect(row, *main_->dw_1.layout()->column(column)).toAlignedRect().intersected(image.rect());
    if (band.isEmpty()) return false;
    for (int y = band.top(); y <= band.bottom(); ++y)
      for (int x = band.left(); x <= band.right(); ++x)
        if (image.pixel(x, y) != background) return true;
    return false;
  }
};

TEST_F(OptionsFront, TypeRangeAndCountByMouseAndTheGridFollows) {
  math::MathMain& w = *main_;

  // A chained type: its layout and its own count list.
  QTest::mouseClick(view_->WidgetOf("rb_8"), Qt::LeftButton);
  EXPECT_EQ(w.dw_1.dataobject.get(), "dw_lian");
  EXPECT_TRUE(Shown("ddlb_2"));
  EXPECT_FALSE(Shown("ddlb_1"));
  EXPECT_FALSE(Shown("ddlb_3"));
  EXPECT_EQ(w.il_number, 39);

  // Back to addition: dw_main's list, with its count.
  QTest::mouseClick(view_->WidgetOf("rb_1"), Qt::LeftButton);
  EXPECT_TRUE(qobject_cast<QRadioButton*>(view_->WidgetOf("rb_1"))->isChecked());
  EXPECT_FALSE(qobject_cast<QRadioButton*>(view_->WidgetOf("rb_8"))->isChecked());
  EXPECT_EQ(w.dw_1.dataobject.get(), "dw_main");
  EXPECT_TRUE(Shown("ddlb_1"));
  EXPECT_FALSE(Shown("ddlb_2"));

  // Within 10: the box that was checked is cleared on screen too.
  QTest::mouseClick(view_->WidgetOf("cbx_1"), Qt::LeftButton);
  EXPECT_TRUE(qobject_cast<QCheckBox*>(view_->WidgetOf("cbx_1"))->isChecked());
  EXPECT_FALSE(qobject_cast<QCheckBox*>(view_->WidgetOf("cbx_2"))->isChecked());
  EXPECT_EQ(w.dw_1.rowcount(), 0);  // a range makes no sheet

  // 26 questions: a sheet at once, two additions within 10 in every row.
  PickByMouse("ddlb_1", QStringLiteral("26"));
  EXPECT_EQ(w.il_number, 26);
  ASSERT_EQ(w.dw_1.rowcount(), 13);
  for (long row = 1; row <= 13; ++row) {
    for (const char* sign : {"c12", "c22"}) EXPECT_EQ(w.dw_1.getitemstring(row, sign).value, "＋") << row;
    EXPECT_TRUE(w.dw_1.getitemstring(row, "c32").null) << row;
    for (const char* operand : {"c11", "c13", "c21", "c23"}) EXPECT_LE(w.dw_1.getitemnumber(row, operand).value, 10);
  }
  EXPECT_TRUE(CellHasInk(1, "c21"));
  EXPECT_FALSE(CellHasInk(1, "c31"));

  // Another type of the same layout keeps the sheet; another layout empties
  // the grid on screen and start cannot be pressed over it.
  QTest::mouseClick(view_->WidgetOf("rb_2"), Qt::LeftButton);
  EXPECT_EQ(w.dw_1.rowcount(), 13);
  EXPECT_TRUE(CellHasInk(1, "c11"));
  QTest::mouseClick(view_->WidgetOf("rb_14"), Qt::LeftButton);
  EXPECT_EQ(w.dw_1.rowcount(), 0);
  EXPECT_TRUE(Shown("ddlb_3"));
  EXPECT_FALSE(view_->WidgetOf("cb_3")->isEnabled());

  // The keyboard chooses in a list too: Down from "26" gives "13".
  QWidget* counts = view_->WidgetOf("ddlb_3");
  counts->setFocus();
  QTest::keyClick(counts, Qt::Key_Down);
  EXPECT_EQ(w.ddlb_3.text.get(), "13");
  EXPECT_EQ(w.il_number, 13);
  EXPECT_EQ(w.dw_1.rowcount(), 13);
  EXPECT_TRUE(view_->WidgetOf("cb_3")->isEnabled());
}

}  // namespace
