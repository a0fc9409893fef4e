#include "ui/profiles/SelectCartridgePopDialog.h"

#include "common/DialogFrame.h"
#include "profile/CartridgeInfo.h"
#include "ui/dialogs/WindowHost.h"
#include "ui_SelectCartridgePopDialog.h"

#include <QIcon>

namespace {
constexpr int kImport = 0;
constexpr int kExport = 1;
}  // namespace

SelectCartridgePopDialog::SelectCartridgePopDialog(QWidget* parent, int mode, WindowHost& host)
    : QDialog(parent), ui(std::make_unique<Ui::SelectCartridgePopDialog>()), dialogMode(mode), host(host)
{
  ui->setupUi(this);
  setDialogFrame(this);
  setWindowIcon(QIcon());
  // The window makes a new one for every request.
  setAttribute(Qt::WA_DeleteOnClose);

  if (dialogMode == kImport || dialogMode == kExport) {
    setWindowTitle(dialogMode == kImport ? tr("Import Profile") : tr("Export Profile"));
    const int count = CartridgeInfo::getCartCount();
    for (int n = 1; n <= count; ++n)
      ui->comboBox_cartridge_selection->addItem(tr("Cartridge") + QString(" (%1)").arg(n));
    // Its index equals the cartridge count, which the window's export reads as "all".
    if (dialogMode == kExport) ui->comboBox_cartridge_selection->addItem(tr("All Cartridge"));
  }

  connect(ui->pushButton_ok, &QPushButton::clicked, this, &SelectCartridgePopDialog::clickOk);
  setModal(true);
}

SelectCartridgePopDialog::~SelectCartridgePopDialog() = default;

void SelectCartridgePopDialog::clickOk()
{
  // Hidden first: the window's import and export open file dialogs and messages of
  // their own, which must not sit behind this one.
  hide();
  const int index = ui->comboBox_cartridge_selection->currentIndex();
  if (dialogMode == kImport)
    host.ImportProfile(index);
  else if (dialogMode == kExport)
    host.ExportProfile(index);
  close();
}
