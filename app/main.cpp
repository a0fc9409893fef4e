#include "app/TerminationRequests.h"
#include "app/tavikP.h"

#include "common/AppInfo.h"

#include <QApplication>
#include <QMessageBox>

#include <csignal>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  // A job cut short by the program's end reaches the printer as a broken-off one. Made
  // before the window, so that a request while the window is built (its printer-model
  // chooser, a box it shows) ends the program too, and gone after it, so that a further
  // signal while the window is torn down (the job joined, the settings saved, the
  // temporary G-code removed) changes nothing.
  TerminationRequests requests({SIGTERM, SIGHUP, SIGINT});
  tavikP window;
  QObject::connect(&requests, &TerminationRequests::requested, &window, &tavikP::endOnRequest);
  if (TerminationRequests::exitStatus() != 0) return TerminationRequests::exitStatus();
  window.show();

  if (window.openGLVersion().startsWith(QLatin1Char('1'))) {
    QMessageBox::warning(&window, QObject::tr("Warning"), QObject::tr("MainMsg_OpenGL").arg(AppInfo::getAppName()),
                         QMessageBox::Ok);
  }
  // Only the first argument is a model; a second file is not opened. A request noted
  // before the main event loop runs has no loop to end yet: the loop is not entered then.
  if (!window.loadStartupModel(argc > 1 ? QString::fromUtf8(argv[1]) : QString()))
    return TerminationRequests::exitStatus();
  return application.exec();
}
