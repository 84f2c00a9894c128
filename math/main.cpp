// The worksheet program: the runtime's real ports, the Qt front, and the
// application object run in a Qt application. Media files (pictures, sounds)
// are found beside this program.
#include <QApplication>
#include <string>

#include "runtime/canberra_sound.h"
#include "runtime/qt/qt_ports.h"
#include "runtime/real_ports.h"
#include "runtime/runtime.h"
#include "shell/math_app.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  rt::RealClock clock;
  rt::RealRandom random;
  rt::RealFiles files;
  rt::CanberraSound sound;
  rt::qt::QtScreen screen;
  rt::qt::QtColorDialog colors;
  rt::qt::QtPrinter printer;
  rt::qt::QtTimers timers;
  rt::qt::QtWindowHost windows;
  windows.last_window_closed = [] { QCoreApplication::quit(); };

  rt::Ports ports;
  ports.clock = &clock;
  ports.random = &random;
  ports.files = &files;
  ports.screen = &screen;
  ports.colors = &colors;
  ports.printer = &printer;
  ports.sound = &sound;
  ports.timer = &timers;
  ports.windows = &windows;
  rt::Runtime runtime(ports);

  math::MathApp application(runtime);
  std::string commandline;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandline += ' ';
    commandline += argv[i];
  }
  if (!application.create() || !application.open(commandline)) {
    windows.DetachAll();
    return 1;
  }
  // The application ends when its last window has closed.
  const int status = windows.ViewOf(*application.math_main) != nullptr ? app.exec() : 0;
  windows.DetachAll();
  application.destroy();
  return status;
}
