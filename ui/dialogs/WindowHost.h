#pragma once

#include "view/ViewerHost.h"

#include <QString>

class JobDocument;

// What the dialogs and panels call back in the main window. The job's data (profiles,
// printer model, scene, layer lists) is the window's JobDocument; the calls below are
// how a dialog asks the window to act on it. The window hands itself to every dialog it
// opens; a test hands a host of its own.
class WindowHost : public ViewerHost {
public:
  // The job the window holds.
  virtual JobDocument& document() = 0;

  // The settings store, as the window reads and writes it.
  virtual QString getProps(QString key) = 0;
  virtual void setProps(QString key, QString value) = 0;
  // The window's version text, shown by the about box.
  virtual QString getCurrentVersion() = 0;

  // Refreshes the window after the profiles changed; reslice slices again in the layer view.
  virtual void afterProfileChanged(bool reslice) = 0;
  // The printer model `model` is chosen; reloadMachine reads its machine file again.
  // False when the window stays on its model because the new one's profiles cannot be
  // loaded.
  virtual bool modelChanged(QString model, bool reloadMachine) = 0;
  // Imports a profile file into, or exports the profile of, the cartridge chosen in the
  // cartridge choice (export: the cartridge count means all cartridges).
  virtual void ImportProfile(int profileSelectedIndex) = 0;
  virtual void ExportProfile(int profileSelectedIndex) = 0;
  // Adds num copies of the selected model.
  virtual void MultiplySelectedObject(int num) = 0;
  // Rebuilds the filament panel from the cartridge table.
  virtual void refreshFilaInfo() = 0;
  virtual void showCartridgeInfoDlg() = 0;
  // Closes the thickness and overhang panel.
  virtual void DeleteAnalysisDialog() = 0;
  // The thickness and overhang panel is gone; the view stops treating it as open.
  virtual void setAnalysisDialogShown(bool shown) = 0;
};
