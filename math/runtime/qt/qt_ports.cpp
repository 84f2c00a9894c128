/*
 * Qt implementations of the screen, colour dialog, printer, timer and window host ports. Dialogs
 * run inside a ModalScope, and timer ticks are dropped while ModalScope::Active(), so no window
 * ticks during a modal dialog. QtTimers keeps one QTimer per window, and QtWindowHost keeps one
 * WindowView per window. The first view shown becomes the main window, and later ones open as
 * dialogs parented to it.
 */
#include "qt_ports.h"

#include <QApplication>
#include <QColorDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include "grid_view.h"
#include "look.h"
#include "runtime/window.h"
#include "window_view.h"

namespace rt::qt {

Environment QtScreen::GetEnvironment() {
  Environment env;
  // With no primary screen, both sizes stay 0.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    env.screenwidth = screen->size().width();
    env.screenheight = screen->size().height();
  }
  return env;
}

int QtColorDialog::ChooseColor(long& colour) {
  ModalScope modal;
  const QColor start = ColourOf(colour);
  const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow());
  if (!chosen.isValid()) return 0;
  // This is the inverse of ColourOf: red 10, green 20 and blue 30 give 10 + 5120 + 1966080 =
  // 1971210.
  colour = chosen.red() + 256L * chosen.green() + 65536L * chosen.blue();
  return 1;
}

int QtPrinter::Print(const Grid& grid) {
  if (grid.layout() == nullptr) return -1;
  ModalScope modal;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // Only 1 gives landscape; any other value prints portrait.
  printer.setPageOrientation(grid.printorientation() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(QStringLiteral("math"));
  // With an output file set, the grid goes to a PDF without any dialog.
  if (!output_.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(output_);
  } else {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return -1;
  }
  QPainter painter;
  if (!painter.begin(&printer)) return -1;
  // The grid as on screen at 100 %, scaled to fill the page's width.
  GridPicture picture{grid, kPixelsPerUnitX, kPixelsPerUnitY, true};
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  // The smaller ratio wins, so the whole grid fits the page and keeps its shape; a 4000 × 6000
  // page with 800 × 500 content gives min(5, 12) = 5.
  const double scale = std::min(page.width() / picture.ContentWidth(), page.height() / picture.ContentHeight());
  painter.scale(scale, scale);
  // The extra pixel keeps a fractional last edge from being clipped after the size is truncated.
  const QRect area(0, 0, static_cast<int>(picture.ContentWidth()) + 1, static_cast<int>(picture.ContentHeight()) + 1);
  picture.Paint(painter, 0, area);
  painter.end();
  return 1;
}

QtTimers::~QtTimers() {
  for (auto& [window, timer] : timers_) delete timer;
}

void QtTimers::SetTimer(Window& window, double seconds) {
  auto it = timers_.find(&window);
  if (seconds <= 0) {
    if (it != timers_.end()) {
      it->second->stop();
      // deleteLater is used because the timer may be the one whose timeout is running now.
      it->second->deleteLater();
      timers_.erase(it);
    }
    return;
  }
  QTimer* timer = it != timers_.end() ? it->second : nullptr;
  if (timer == nullptr) {
    timer = new QTimer();
    Window* w = &window;
    // The handler keeps a plain pointer to the window, so the timer must be stopped before that
    // window goes away.
    QObject::connect(timer, &QTimer::timeout, timer, [w] {
      if (!ModalScope::Active()) w->Tick();
    });
    timers_[&window] = timer;
  }
  // Seconds are rounded to milliseconds, with 1 as the minimum: 1.5 gives 1500 and 0.0004 gives 1.
  timer->start(std::max(1, static_cast<int>(seconds * 1000 + 0.5)));
}

bool QtTimers::Running(const Window& window) const {
  auto it = timers_.find(&window);
  return it != timers_.end() && it->second->isActive();
}

QtWindowHost::~QtWindowHost() { DetachAll(); }

void QtWindowHost::Show(Window& window) {
  // Showing a window again replaces its old view, which is detached and deleted later.
  if (auto it = views_.find(&window); it != views_.end()) {
    if (it->second) {
      it->second->Detach();
      it->second->deleteLater();
    }
    views_.erase(it);
  }
  WindowView* view = nullptr;
  // main_ goes null once the main view is destroyed, so the next window shown takes its place as
  // the main window.
  if (main_.isNull()) {
    view = new WindowView(window, nullptr,
                          Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    main_ = view;
  } else {
    view = new WindowView(window, main_, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    view->setAttribute(Qt::WA_ShowWithoutActivating);
  }
  views_[&window] = view;
  view->Centre();
  view->show();
  view->Centre();
  if (view == main_) view->activateWindow();
}

void QtWindowHost::Hide(Window& window) {
  auto it = views_.find(&window);
  if (it == views_.end()) return;
  QPointer<WindowView> view = it->second;
  // This is computed before the erase, while the entry still exists.
  const bool was_main = !view.isNull() && view == main_;
  views_.erase(it);
  if (view) {
    view->Detach();
    view->hide();
    view->deleteLater();
  }
  bool any = false;
  // Views already destroyed leave null pointers behind, which count as gone, so the callback fires
  // when the main view closes or when no live view remains.
  for (auto& [w, v] : views_) any = any || !v.isNull();
  if ((was_main || !any) && last_window_closed) last_window_closed();
}

WindowView* QtWindowHost::ViewOf(const Window& window) const {
  auto it = views_.find(&window);
  return it != views_.end() ? it->second.data() : nullptr;
}

void QtWindowHost::DetachAll() {
  for (auto& [w, v] : views_) {
    if (v) {
      v->Detach();
      v->hide();
      v->deleteLater();
    }
  }
  views_.clear();
}

}  // namespace rt::qt
