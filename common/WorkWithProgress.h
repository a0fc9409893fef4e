#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

// Runs long work on a thread of its own and waits for it in a local event loop, so that
// the window goes on drawing meanwhile. An application-modal progress box under `label`
// follows `percent`, the share done that the work keeps up to date (0 to 100): at once
// when the caller knows the work is `large`, else once it has run for more than a moment.
// The box has no Cancel and cannot be closed: the work always runs to its end, and the
// thread is joined before this returns. The work must touch no widget and nothing the
// window may change meanwhile; hand it copies. Returns the work's result, false when it
// threw.
bool workWithProgress(QWidget* parent, const QString& label, bool large,
                      const std::function<bool(std::atomic<int>& percent)>& work);
