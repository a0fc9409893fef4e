#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

// The value widgets keep the reference value a profile was shown with in this property;
// a widget without it takes part in no reset and no change mark.
inline const char* const kOriginalValueProperty = "originalValue";

// Marks an editor whose value differs from its reference with changedSheet and clears
// the mark when they agree again; a disabled editor shows no mark.
template <typename T>
void markAgainstOriginal(QWidget* editor, const T& value, const QString& changedSheet)
{
  if (!editor->isEnabled()) {
    editor->setStyleSheet(QString());
    return;
  }
  const QVariant original = editor->property(kOriginalValueProperty);
  if (!original.isValid()) return;
  editor->setStyleSheet(value == original.value<T>() ? QString() : changedSheet);
}

// The editor's reference value, when it has one.
inline QVariant originalValueOf(const QWidget* editor) { return editor->property(kOriginalValueProperty); }
