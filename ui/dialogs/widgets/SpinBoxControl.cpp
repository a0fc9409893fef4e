/*
 * Return and Enter end in enterPressed(): the event stays accepted, so no parent dialog presses
 * its default button.
 */
#include "ui/dialogs/widgets/SpinBoxControl.h"

#include <QKeyEvent>

SpinBoxControl::SpinBoxControl(QWidget* parent) : QSpinBox(parent) {}

void SpinBoxControl::keyPressEvent(QKeyEvent* event)
{
  // Key_Enter is the keypad's Enter.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit enterPressed();
    return;
  }
  QSpinBox::keyPressEvent(event);
}
