#pragma once

#include "view/ViewerHost.h"

#include <QString>

// What the dialogs and panels call back in the main window that is their parent. A
// dialog finds it with dynamic_cast<WindowHost*>(parentWidget()); a test can give a
// dialog a parent of its own that implements it.
class WindowHost : public ViewerHost {
public:
  QString currentModel;     // folder name of the current printer model; empty until one is chosen
  QString easyModeQuality;  // easy-mode preset: "fast", "normal", "silent" or "fine"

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
};
