#include "common/LogCategories.h"

// Info as the lowest level shown: debug lines stay quiet unless a rule enables them.
Q_LOGGING_CATEGORY(lcCommon, "tavikp.common", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProfile, "tavikp.profile", QtInfoMsg)
Q_LOGGING_CATEGORY(lcModel, "tavikp.model", QtInfoMsg)
Q_LOGGING_CATEGORY(lcGcode, "tavikp.gcode", QtInfoMsg)
Q_LOGGING_CATEGORY(lcEngine, "tavikp.engine", QtInfoMsg)
Q_LOGGING_CATEGORY(lcView, "tavikp.view", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPrinter, "tavikp.printer", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "tavikp.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "tavikp.app", QtInfoMsg)
