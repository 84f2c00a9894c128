// Qt widgets for the runtime's control kinds. A widget never changes its own
// state on a click: it hands the click to the control, and the control's
// property changes come back through the window view.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace rt::qt {

// Check boxes and radio buttons whose checked state follows the model only.
class ModelCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  using QCheckBox::QCheckBox;

 protected:
  void nextCheckState() override {}
};

class ModelRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit ModelRadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

 protected:
  void nextCheckState() override {}
};

// A label that reports a mouse click inside it: static texts, the hyperlink
// and pictures.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace rt::qt
