// A window of the runtime on screen: one widget per control at the control's
// place and size, kept in step with the control's properties; clicks, list
// choices, accelerators and the close box handed back to the runtime.
#pragma once

#include <QShortcut>
#include <QWidget>
#include <map>
#include <vector>

#include "runtime/window.h"

namespace rt::qt {

class GridView;

class WindowView : public QWidget, public Observer {
  Q_OBJECT
 public:
  WindowView(Window& window, QWidget* parent, Qt::WindowFlags flags);
  ~WindowView() override;

  Window* window() const { return window_; }
  // The widget showing the control, or nullptr.
  QWidget* WidgetOf(const Control& control) const;
  QWidget* WidgetOf(std::string_view name) const;
  // Forgets the window and its controls (the window has closed).
  void Detach();
  // Puts the window in the middle of the screen.
  void Centre();

  void PropertyChanged(Control& control, Prop id) override;
  void WindowPropertyChanged(Window& window, Prop id) override;
  void FocusRequested(Control& control) override;
  void GridLayoutChanged(Grid& grid) override;
  void GridRowsChanged(Grid& grid) override;
  void GridCellChanged(Grid& grid, long row, int column) override;
  void GridCurrentChanged(Grid& grid) override;
  void GridEditChanged(Grid& grid) override;
  void GridAttributeChanged(Grid& grid) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Entry {
    Control* control;
    QWidget* widget;
  };
  QWidget* Make(Control& control);
  void Apply(Control& control, QWidget* widget, Prop id);
  void ApplyAll(Control& control, QWidget* widget);
  void ApplyWindow();
  void Restack();
  void OrderTabs();
  void RefreshAccelerators();
  void RefreshPicture(Control& control, QWidget* widget);
  GridView* ViewOf(Grid& grid) const;
  Entry* Find(const Control& control);

  Window* window_;
  std::vector<Entry> entries_;
  std::map<char, QShortcut*> accelerators_;
};

}  // namespace rt::qt
