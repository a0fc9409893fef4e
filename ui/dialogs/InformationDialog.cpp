#include "ui/dialogs/InformationDialog.h"

#include "common/AppInfo.h"
#include "ui/dialogs/WindowHost.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QVBoxLayout>

namespace {

// The driver's version string of the context current now; empty without one.
QString openGLVersion() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context) return QString();
  const GLubyte* text = context->functions()->glGetString(GL_VERSION);
  return text ? QString::fromLatin1(reinterpret_cast<const char*>(text)) : QString();
}

}  // namespace

InformationDialog::InformationDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("InformationDialog");
  setWindowTitle(tr("Information"));
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(350, 280);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(15, 11, 15, 11);
  label = new QLabel(this);
  label->setObjectName("label");
  label->setFont(QFont("Liberation Sans", 13));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  layout->addWidget(label, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon());

  auto* host = dynamic_cast<WindowHost*>(parent);
  setContents(host ? host->getCurrentVersion() : QString());
  exec();
}

void InformationDialog::setContents(QString version) {
  label->setText(AppInfo::getAppName() + "\n\n\n" + "Version : " + version + "\n\n" +
                 "OpenGL Version : " + openGLVersion());
}
