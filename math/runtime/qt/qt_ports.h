// The runtime's ports that need the window system: screen size, colour
// dialog, printer, window timers and the windows themselves.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>

#include "runtime/ports.h"

namespace rt::qt {

class WindowView;

// While a modal dialog of the runtime is open no timer event runs, so a tick
// never lands in the middle of the handler that opened the dialog.
class ModalScope {
 public:
  ModalScope() { ++depth_; }
  ~ModalScope() { --depth_; }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
  static bool Active() { return depth_ > 0; }

 private:
  static inline int depth_ = 0;
};

class QtScreen : public ScreenPort {
 public:
  Environment GetEnvironment() override;  // the primary screen in pixels
};

class QtColorDialog : public ColorDialogPort {
 public:
  int ChooseColor(long& colour) override;
};

// Prints a grid on A4 in the grid's print orientation (1 landscape, else
// portrait), one page. A person chooses the printer in the print dialog;
// pointed at a file, the printer writes a PDF there without asking.
class QtPrinter : public PrinterPort {
 public:
  void SetOutputFile(const QString& pdf_path) { output_ = pdf_path; }
  int Print(const Grid& grid) override;

 private:
  QString output_;
};

// One Qt timer per window; every interval the window's Tick runs.
class QtTimers : public TimerPort {
 public:
  ~QtTimers() override;
  void SetTimer(Window& window, double seconds) override;
  bool Running(const Window& window) const;

 private:
  std::map<const Window*, QTimer*> timers_;
};

// Shows each opened window as a real top-level window. The first one is the
// main window (with a minimize box); later ones are small windows over it that
// open without taking the keyboard away from it.
class QtWindowHost : public WindowHost {
 public:
  ~QtWindowHost() override;
  void Show(Window& window) override;
  void Hide(Window& window) override;
  WindowView* ViewOf(const Window& window) const;
  // Forgets every window (the program is ending).
  void DetachAll();
  // Runs when the main window, or else the last shown window, has been
  // removed: a pop-up still showing does not keep the program alive.
  std::function<void()> last_window_closed;

 private:
  std::map<const Window*, QPointer<WindowView>> views_;
  QPointer<WindowView> main_;
};

}  // namespace rt::qt
