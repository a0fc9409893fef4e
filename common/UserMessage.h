#pragma once

#include "common/Messages.h"

#include <QString>

class QWidget;

// Tells the user something that needs only OK: through the message dialog in the window,
// or on standard error when the program runs without a widget application (the headless
// driver). Code below the window calls this instead of the dialog, so it includes no
// widget header and never blocks a headless run.
void showUserMessage(QWidget* parent, const QString& text, MessageKind kind = MessageKind::Warning);

// The translation of a message key in context, or its English text where no translation
// is loaded (the headless driver loads none).
QString translatedOr(const char* context, const char* key, const char* english);
