// Many random clicks and keys on the real window: nothing may crash, and the
// grid's picture must stay in step with the grid.
#include <QComboBox>
#include <random>

#include "front_fixture.h"

namespace {

TEST_F(FrontTest, SurvivesRandomClicksAndKeys) {
  printer_.SetOutputFile(ArtifactPath(QStringLiteral("monkey.pdf")));
  std::mt19937 random(20240611u);
  const std::vector<int> keys = {Qt::Key_0, Qt::Key_5, Qt::Key_9, Qt::Key_A, Qt::Key_Return, Qt::Key_Tab,
                                 Qt::Key_Up, Qt::Key_Down, Qt::Key_Backspace, Qt::Key_Escape};
  const std::vector<int> accelerators = {Qt::Key_C, Qt::Key_W, Qt::Key_J, Qt::Key_T, Qt::Key_P};
  for (int step = 0; step < 600; ++step) {
    const int action = static_cast<int>(random() % 4);
    if (action == 0) {
      rt::Control* c = main_->control[random() % main_->control.size()];
      QWidget* w = view_->WidgetOf(*c);
      // The exit command would end the run and a list would open its popup.
      if (c == &main_->cb_4 || qobject_cast<QComboBox*>(w) != nullptr || !w->isVisible()) continue;
      QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(static_cast<int>(random() % std::max(1, w->width())),
                                                      static_cast<int>(random() % std::max(1, w->height()))));
    } else if (action == 1) {
      QTest::keyClick(view_, static_cast<Qt::Key>(accelerators[random() % accelerators.size()]), Qt::AltModifier);
    } else {
      QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : view_;
      QTest::keyClick(target, static_cast<Qt::Key>(keys[random() % keys.size()]));
    }
    ASSERT_NE(windows_.ViewOf(*main_), nullptr) << "step " << step;
    const std::string held = main_->dw_1.gettext();
    rt::qt::GridView* grid = grid_view();
    if (grid->editor()->isVisible()) {
      EXPECT_EQ(grid->editor()->text().toStdString(), held) << "step " << step;
    }
  }
  QTest::qWait(50);
  EXPECT_TRUE(runtime_.errors().empty()) << runtime_.errors().front();
}

}  // namespace
