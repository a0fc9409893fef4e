#pragma once

#include <QLoggingCategory>

// One logging category per library. Their debug lines (the traces each library writes
// while it works) are off by default and turned on with QT_LOGGING_RULES, e.g.
//   QT_LOGGING_RULES="tavikp.engine.debug=true"   or   QT_LOGGING_RULES="tavikp.*.debug=true"
// Warnings and failures are not behind these switches: they always reach standard error.
Q_DECLARE_LOGGING_CATEGORY(lcCommon)
Q_DECLARE_LOGGING_CATEGORY(lcProfile)
Q_DECLARE_LOGGING_CATEGORY(lcModel)
Q_DECLARE_LOGGING_CATEGORY(lcGcode)
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
Q_DECLARE_LOGGING_CATEGORY(lcView)
Q_DECLARE_LOGGING_CATEGORY(lcPrinter)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
