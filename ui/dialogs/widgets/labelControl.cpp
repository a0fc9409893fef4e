/*
 * Replaces QLabel's own handling of a mouse release with the labelClicked() signal.
 */
#include "ui/dialogs/widgets/labelControl.h"

labelControl::labelControl(QWidget* parent) : QLabel(parent) {}

void labelControl::mouseReleaseEvent(QMouseEvent*) { emit labelClicked(); }
