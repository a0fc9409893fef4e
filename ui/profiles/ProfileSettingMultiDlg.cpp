#include "ui/profiles/ProfileSettingMultiDlg.h"

#include "ui/dialogs/EmptyDialogBody.h"

#include <QIcon>

ProfileSettingMultiDlg::ProfileSettingMultiDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Advance Mode"));
  resize(896, 464);
  EmptyDialogBody::build(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  setWindowIcon(QIcon());
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose);
}

ProfileSettingMultiDlg::~ProfileSettingMultiDlg() = default;
