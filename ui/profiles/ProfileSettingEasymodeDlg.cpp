#include "ui/profiles/ProfileSettingEasymodeDlg.h"

#include "ui/dialogs/EmptyDialogBody.h"

#include <QIcon>

ProfileSettingEasymodeDlg::ProfileSettingEasymodeDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Easy Mode"));
  resize(752, 518);
  EmptyDialogBody::build(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  setWindowIcon(QIcon());
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose);
}

ProfileSettingEasymodeDlg::~ProfileSettingEasymodeDlg() = default;
