/*
 * Turns enter and leave events into signals without calling QPushButton's own handlers.
 */
#include "ui/dialogs/widgets/iconColorChange.h"

iconColorChange::iconColorChange(QWidget* parent) : QPushButton(parent) {}

void iconColorChange::enterEvent(QEvent*) { emit iconEnterEvent(); }

void iconColorChange::leaveEvent(QEvent*) { emit iconLeaveEvent(); }
