#include "ui/profiles/ProfileSettingMachineDlg.h"

#include "ui/dialogs/EmptyDialogBody.h"

#include <QIcon>

ProfileSettingMachineDlg::ProfileSettingMachineDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Printer Setting"));
  resize(657, 365);
  EmptyDialogBody::build(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  setWindowIcon(QIcon());
  setAttribute(Qt::WA_DeleteOnClose);
}

ProfileSettingMachineDlg::~ProfileSettingMachineDlg() = default;
