/*
 * Emits clicked only for a left-button release inside the label; other releases go to QLabel.
 */
#include "widgets.h"

#include <QMouseEvent>

namespace rt::qt {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
    event->accept();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace rt::qt
