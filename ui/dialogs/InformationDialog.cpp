#include "ui/dialogs/InformationDialog.h"

#include "common/AppInfo.h"
#include "common/DialogFrame.h"
#include "profile/Profile.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/WindowHost.h"
#include "ui_InformationDialog.h"
#include "view/Viewer.h"

#include <QIcon>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

// The driver's version string of the context current now; empty without one.
QString openGLVersion()
{
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context) return QString();
  const GLubyte* text = context->functions()->glGetString(GL_VERSION);
  return text ? QString::fromLatin1(reinterpret_cast<const char*>(text)) : QString();
}

}  // namespace

InformationDialog::InformationDialog(QWidget* parent, WindowHost* host)
    : QDialog(parent), ui(std::make_unique<Ui::InformationDialog>())
{
  ui->setupUi(this);
  setDialogFrame(this);
  setWindowIcon(QIcon());
  // The driver string is that of the 3D view's context; another context may be current
  // when the box opens, or none.
  if (Viewer* view = parent ? parent->findChild<Viewer*>() : nullptr)
    if (view->context()) view->makeCurrent();
  setContents(host ? host->getCurrentVersion() : QString());
  exec();
}

InformationDialog::~InformationDialog() = default;

void InformationDialog::setContents(QString version)
{
  const QString name = AppInfo::getAppName();
  const QString maker = AppInfo::getCompanyName();
  // The two version labels read the same in every language.
  ui->label->setText(name + "\n\n\nVersion : " + version + "\n\nOpenGL Version : " + openGLVersion() + "\n\n\n" +
                     tr("%1 is developed by %2.").arg(name, maker) + "\n\n" + QChar(0x00A9) + ' ' +
                     tr("2016-2026 %1. All rights reserved.").arg(maker));
  const QString address = AppInfo::getMainURL(Profile::machineProfile.company.value);
  ui->label_2->setOpenExternalLinks(true);
  ui->label_2->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  ui->label_2->setText("<a href='" + address + "'>" + address + "</a>");
}

void InformationDialog::mousePressEvent(QMouseEvent* event) { DialogPlacement::recordPress(event, &pressX, &pressY); }

void InformationDialog::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }

void InformationDialog::showEvent(QShowEvent*) { DialogPlacement::centreOnParent(this); }
