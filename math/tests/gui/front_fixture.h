// The application and its main window on the real Qt front (platform offscreen), with scripted
// clock, random source, files and sound so that runs repeat.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <memory>

#include "runtime/qt/grid_view.h"
#include "runtime/qt/qt_ports.h"
#include "runtime/qt/window_view.h"
#include "runtime/scripted_ports.h"
#include "shell/math_app.h"

class FrontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "math_gui_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }

  void SetUp() override {
    ASSERT_TRUE(app_.create());
    ASSERT_TRUE(app_.open(""));
    main_ = app_.math_main.get();
    ASSERT_NE(main_, nullptr);
    view_ = windows_.ViewOf(*main_);
    ASSERT_NE(view_, nullptr);
    view_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view_));
  }

  void TearDown() override { windows_.DetachAll(); }

  rt::qt::GridView* grid_view() const { return qobject_cast<rt::qt::GridView*>(view_->WidgetOf("dw_1")); }

  // Where a test leaves files for people to look at: beside the test program.
  static QString ArtifactPath(const QString& name) {
    QDir dir(QCoreApplication::applicationDirPath());
    dir.mkpath(QStringLiteral("artifacts"));
    return dir.filePath(QStringLiteral("artifacts/") + name);
  }

  rt::Ports ports() {
    rt::Ports p = scripted_.bundle();
    p.screen = &screen_;
    p.printer = &printer_;
    p.timer = &timers_;
    p.windows = &windows_;
    return p;
  }

  rt::ScriptedPorts scripted_;
  rt::qt::QtScreen screen_;
  rt::qt::QtPrinter printer_;
  rt::qt::QtTimers timers_;
  rt::qt::QtWindowHost windows_;
  rt::Runtime runtime_{ports()};
  math::MathApp app_{runtime_};
  math::MathMain* main_ = nullptr;
  rt::qt::WindowView* view_ = nullptr;
};
