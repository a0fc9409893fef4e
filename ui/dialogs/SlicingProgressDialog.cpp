#include "ui/dialogs/SlicingProgressDialog.h"

#include "common/DialogFrame.h"
#include "engine/EngineHost.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>

SlicingProgressDialog::SlicingProgressDialog(QWidget* parent, const QString& label, int maximum) : dialog(parent)
{
  dialog.setMinimum(0);
  dialog.setMaximum(maximum);
  dialog.setLabelText(label);
  dialog.setWindowTitle(QCoreApplication::translate("FFFProcessor", "Slicing.."));
  dialog.setWindowIcon(QIcon());
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setMinimumDuration(1);
  setDialogFrame(&dialog);
  dialog.setValue(0);

  auto* cancel = new QPushButton(QCoreApplication::translate("FFFProcessor", "Cancel"));
  cancel->setAttribute(Qt::WA_MacShowFocusRect, false);
  cancel->setFocusPolicy(Qt::NoFocus);
  cancel->setAutoDefault(true);
  cancel->setDefault(true);
  dialog.setCancelButton(cancel);
  QObject::connect(&dialog, &QProgressDialog::canceled, [this] { canceled = true; });
}

std::unique_ptr<StageProgressDialog> SlicingProgressDialog::create(EngineHost* host, const QString& label, int maximum)
{
  // Widgets need a widget application; a headless driver runs on a core application.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
  return std::make_unique<SlicingProgressDialog>(host ? host->dialogParent() : nullptr, label, maximum);
}

void SlicingProgressDialog::setValue(int value)
{
  // Until it shows, every value goes through, as the dialog shows itself on a value.
  if (dialog.isVisible() && sinceShown.isValid() && sinceShown.elapsed() < 40 && value < dialog.maximum()) return;
  dialog.setValue(value);
  sinceShown.start();
}
