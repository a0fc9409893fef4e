#include "app/TerminationRequests.h"
#include "app/tavikP.h"

#include "common/AppInfo.h"

#include <QApplication>
#include <QMessageBox>

#include <csignal>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  tavikP window;
  // A job cut short by the program's end reaches the printer as a broken-off one.
  TerminationRequests requests({SIGTERM, SIGHUP, SIGINT});
  QObject::connect(&requests, &TerminationRequests::requested, &window, &tavikP::endOnRequest);
  window.show();

  if (window.openGLVersion().startsWith(QLatin1Char('1'))) {
    QMessageBox::warning(&window, QObject::tr("Warning"), QObject::tr("MainMsg_OpenGL").arg(AppInfo::getAppName()),
                         QMessageBox::Ok);
  }
  // Only the first argument is a model; a second file is not opened.
  if (argc > 1) window.loadModelFile(QString::fromUtf8(argv[1]));
  return application.exec();
}
