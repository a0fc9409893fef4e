// The main window's printing. The window cannot print yet: these commands do nothing.
#include "app/tavikP.h"

void tavikP::viewBrowser() {}

void tavikP::startPrint() {}

void tavikP::setDialogContents(QString, int, bool, bool, bool, bool, bool) {}

void tavikP::setDialogExec(QString, int, bool, bool, bool, bool, bool) {}
