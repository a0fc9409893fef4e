#include "ui/dialogs/SlicingProgressDialog.h"

#include "engine/EngineHost.h"

#include <QApplication>

namespace {

// The box of the slice under way; the window's thread alone makes and reads it.
SlicingProgressDialog* sliceBox = nullptr;

// What a stage sees of a box: the slice's, or one of its own.
class StageView : public StageProgressDialog {
public:
  StageView(SlicingProgressDialog& shown, std::unique_ptr<SlicingProgressDialog> own)
      : shown(shown), own(std::move(own))
  {
  }
  void setValue(int value) override { shown.setValue(value); }
  bool wasCanceled() const override { return shown.wasCanceled(); }

private:
  SlicingProgressDialog& shown;
  std::unique_ptr<SlicingProgressDialog> own;
};

}  // namespace

SlicingProgressDialog::SlicingProgressDialog(QWidget* parent)
    : box(parent, QCoreApplication::translate("FFFProcessor", "Slicing.."), QString())
{
  box.setCancelButtonText(QCoreApplication::translate("FFFProcessor", "Cancel"));
  // As wide as the longest stage label needs, so that Cancel stays where it is.
  box.setMinimumWidth(320);
  if (!sliceBox) sliceBox = this;
}

SlicingProgressDialog::~SlicingProgressDialog()
{
  if (sliceBox == this) sliceBox = nullptr;
}

void SlicingProgressDialog::beginStage(const QString& label, int maximum)
{
  box.setLabelText(label);
  box.setMaximum(maximum);
  // Until it shows, every value goes through, as the box shows itself on a value.
  box.setValue(0);
  sinceShown.start();
}

std::unique_ptr<StageProgressDialog> SlicingProgressDialog::create(EngineHost* host, const QString& label, int maximum)
{
  // Widgets need a widget application; a headless driver runs on a core application.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
  std::unique_ptr<SlicingProgressDialog> own;
  if (!sliceBox) own = std::make_unique<SlicingProgressDialog>(host ? host->dialogParent() : nullptr);
  SlicingProgressDialog& shown = own ? *own : *sliceBox;
  shown.beginStage(label, maximum);
  return std::make_unique<StageView>(shown, std::move(own));
}

void SlicingProgressDialog::setValue(int value)
{
  if (box.isVisible() && sinceShown.isValid() && sinceShown.elapsed() < 40 && value < box.maximum()) return;
  box.setValue(value);
  sinceShown.start();
}
