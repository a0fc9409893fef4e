#pragma once

#include <QObject>
#include <QWidget>

// Sets `host` to null when `window` is destroyed. A window destroys its child dialogs
// only after its host side has gone, so a dialog whose destructor calls the host it was
// handed must forget it first. `host` must belong to `dialog`.
template <class Host>
void forgetHostWithWindow(QObject* dialog, QWidget* window, Host*& host)
{
  if (!window || !host) return;
  QObject::connect(window, &QObject::destroyed, dialog, [&host] { host = nullptr; });
}
