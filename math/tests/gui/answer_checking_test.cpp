// Answer checking on the real widgets: a whole sheet answered through the
// keyboard and handed in with Alt+J or with two Enters on the last answer,
// and the hint's pop-up window.
#include <QLabel>
#include <QLineEdit>
#include <set>
#include <utility>

#include "check/my_message.h"
#include "front_fixture.h"

namespace {

class AnswerFront : public FrontTest {
 protected:
  // Alt+C draws an addition sheet of 52 questions, Alt+W starts the test.
  void DrawAndStart() {
    QTest::mouseClick(view_->WidgetOf("rb_1"), Qt::LeftButton);
    QTest::keyClick(view_, Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(main_->dw_1.rowcount(), 13);
    ASSERT_EQ(main_->il_number, 52);
    QTest::keyClick(view_, Qt::Key_W, Qt::AltModifier);
    ASSERT_TRUE(main_->dw_1.enabled);
    ASSERT_EQ(main_->dw_1.getcolumnname(), "c15");
  }
  QLineEdit* editor() { return grid_view()->editor(); }

  long ValueOf(long row, int j) const {
    const rt::Grid& g = main_->dw_1;
    EXPECT_EQ(g.getitemstring(row, j - 3).value, "＋");
    return static_cast<long>(g.getitemnumber(row, j - 4).value + g.getitemnumber(row, j - 2).value);
  }

  // Types every answer column top to bottom with Enter, the questions of
  // `wrong` one too high. The last Enter (row 13 of c45) only arms.
  void AnswerSheet(const std::set<std::pair<long, int>>& wrong) {
    for (int j : {5, 11, 17, 23}) {
      for (long row = 1; row <= 13; ++row) {
        ASSERT_EQ(main_->dw_1.getrow(), row);
        ASSERT_EQ(main_->dw_1.getcolumn(), j);
        const long answer = ValueOf(row, j) + (wrong.count({row, j}) ? 1 : 0);
        QTest::keyClicks(editor(), QString::number(answer));
        QTest::keyClick(editor(), Qt::Key_Return);
      }
    }
    ASSERT_EQ(main_->il_enter, 1);
  }

  QString StatusLine() const { return qobject_cast<QLabel*>(view_->WidgetOf("sle_3"))->text(); }
  QString Pictures() const {
    QString shown;
    for (const char* name : {"p_1", "p_2", "p_3", "p_4", "p_5", "p_6"})
      shown += view_->WidgetOf(name)->isVisible() ? '1' : '0';
    return shown;
  }
};

TEST_F(AnswerFront, AWholeSheetByKeyboardHandedInWithTwoEnters) {
  DrawAndStart();
  const std::set<std::pair<long, int>> wrong{{2, 5}, {13, 11}, {7, 23}};
  AnswerSheet(wrong);
  EXPECT_EQ(main_->dw_1.displaytext(13, 24), "");  // the first Enter only arms
  scripted_.clock.Advance(187);

  QTest::keyClick(editor(), Qt::Key_Return);

  for (int j : {5, 11, 17, 23})
    for (long row = 1; row <= 13; ++row) {
      const bool right = wrong.count({row, j}) == 0;
      EXPECT_EQ(main_->dw_1.displaytext(row, j + 1), right ? "√" : "Ｘ") << row << "," << j;
      EXPECT_EQ(main_->dw_1.textcolor_of(row, j + 1), right ? 32768 : 255);
    }
  EXPECT_EQ(StatusLine(), QStringLiteral("√:49   Ｘ:3   总共用时：3分 7秒"));
  EXPECT_EQ(Pictures(), QStringLiteral("110010"));
  EXPECT_EQ(main_->il_enter, 0);
  EXPECT_FALSE(timers_.Running(*main_));
  EXPECT_TRUE(view_->WidgetOf("cb_1")->isEnabled());
  EXPECT_TRUE(view_->WidgetOf("rb_7")->isEnabled());
  EXPECT_TRUE(view_->WidgetOf("ddlb_1")->isEnabled());
  EXPECT_TRUE(view_->WidgetOf("dw_1")->isEnabled());
}

TEST_F(AnswerFront, AltJHandsInAndASecondHandInFollowsCorrections) {
  DrawAndStart();
  AnswerSheet({});
  scripted_.clock.Advance(65);
  QTest::keyClick(view_, Qt::Key_J, Qt::AltModifier);
  EXPECT_EQ(StatusLine(), QStringLiteral("√:52   Ｘ:0   总共用时：1分 5秒"));
  EXPECT_EQ(Pictures(), QStringLiteral("111110"));
  ASSERT_EQ(scripted_.sound.calls.size(), 1u);
  EXPECT_EQ(scripted_.sound.calls[0].name, "good01.wav");

  // Eight answers made wrong, then Alt+J again: the pig, time from the start.
  rt::Grid& grid = main_->dw_1;
  for (long row = 1; row <= 8; ++row) {
    grid.setfocus();
    ASSERT_EQ(grid.ClickCell(row, 11), 1);
    QTest::keyClicks(editor(), QString::number(ValueOf(row, 11) + 1));
  }
  scripted_.clock.Advance(10);
  QTest::keyClick(view_, Qt::Key_J, Qt::AltModifier);
  EXPECT_EQ(StatusLine(), QStringLiteral("√:44   Ｘ:8   总共用时：1分 15秒"));
  EXPECT_EQ(Pictures(), QStringLiteral("000001"));
  EXPECT_EQ(grid.displaytext(8, 12), "Ｘ");
  EXPECT_EQ(grid.displaytext(9, 12), "√");
}

TEST_F(AnswerFront, TheHintPopsUpTheValueAndClosesByItself) {
  DrawAndStart();
  const long value = ValueOf(1, 5);
  QTest::mouseClick(view_->WidgetOf("cb_7"), Qt::LeftButton);

  auto* popup = static_cast<math::MyMessage*>(app_.globals.my_message.get());
  ASSERT_NE(popup, nullptr);
  rt::qt::WindowView* window = windows_.ViewOf(*popup);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("答案提示"));
  auto* text = qobject_cast<QLabel*>(window->WidgetOf("st_1"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), QString::number(value));
  EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(text->palette().color(QPalette::Window), QColor(0, 255, 255));
  EXPECT_TRUE(timers_.Running(*popup));
  EXPECT_TRUE(timers_.Running(*main_));  // the test's clock runs on
  EXPECT_EQ(main_->focus(), &main_->dw_1);

  popup->Tick();  // the pop-up's timer at three seconds
  EXPECT_EQ(windows_.ViewOf(*popup), nullptr);
  EXPECT_FALSE(timers_.Running(*popup));
  EXPECT_TRUE(timers_.Running(*main_));

  QTest::mouseClick(view_->WidgetOf("cb_7"), Qt::LeftButton);  // again, then a click on the text
  popup = static_cast<math::MyMessage*>(app_.globals.my_message.get());
  window = windows_.ViewOf(*popup);
  ASSERT_NE(window, nullptr);
  QTest::mouseClick(window->WidgetOf("st_1"), Qt::LeftButton);
  EXPECT_EQ(windows_.ViewOf(*popup), nullptr);
}

}  // namespace
