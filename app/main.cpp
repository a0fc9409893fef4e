#include "app/tavikP.h"

#include "common/AppInfo.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  tavikP window;
  window.show();

  if (window.openGLVersion().startsWith(QLatin1Char('1'))) {
    QMessageBox::warning(&window, QObject::tr("Warning"),
                         QObject::tr("MainMsg_OpenGL").arg(AppInfo::getAppName()), QMessageBox::Ok);
  }
  // Loading a model given on the command line comes with loading models in the window.
  return application.exec();
}
