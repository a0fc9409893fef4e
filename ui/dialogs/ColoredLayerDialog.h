#pragma once

#include "common/ColoredLayer.h"

#include <QDialog>
#include <QFont>
#include <QIcon>

#include <memory>
#include <vector>

class LayerPanelHost;
class QComboBox;
class QTableWidgetItem;
class WindowHost;
namespace Ui {
class ColoredLayerDialog;
}

// The layer-change and pause panel: edits the window's layer-change list in place. A
// vertical slider picks a layer (and moves the view's layer plane there); the table
// shows one row per entry, from the Start row at layer 0 to the End row at the top
// layer, each with its cartridge, or Pause on a one-cartridge printer. Rows are added at
// the slider's layer, spread evenly, edited, deleted or reset; every change goes into
// the list at once. Its parent is the main window, handed in as host and panelHost.
class ColoredLayerDialog : public QDialog {
  Q_OBJECT

public:
  ColoredLayerDialog(QWidget* parent, WindowHost* host, LayerPanelHost* panelHost);
  ~ColoredLayerDialog() override;

  // Prepares the support grid, the layer count, the controls and the table and places
  // the panel under the cartridge button; false, and the panel must not be shown, when
  // the scene is empty, the profile has no layer height or the support grid failed.
  bool setInitValue();
  // Fills the empty table from the list, mending the list's cartridges for the printer.
  void setLayerFromLayerList();
  // True when the rows no longer fit into the table.
  bool IsVerticalScrollBarVisible();
  void setConnection();
  void setUI();

  // The top layer number of the scene; the End row shows it.
  int layerCount() const { return topLayer; }

public slots:
  void updateLayer(int value);
  void updateSlider(int value);
  // Adds a row (and, with pInsertFlag, a list entry) at its sorted place; -999 takes the
  // slider's layer. A layer the table already shows adds nothing.
  void addLayer(int pLayerNr = -999, int pCartIdx = 0, bool pInsertFlag = true);
  // Deletes the selected rows other than Start and End, with their entries.
  void deleteLayer();
  void resetLayer();
  // Spreads the count box's number of bands evenly over the layers, after asking to
  // replace a list that holds changes already.
  void equalize();
  // A row's cartridge choice changed.
  void updateDate(int index);
  void layerClicked(QTableWidgetItem* item);
  void layerChanged(QTableWidgetItem* item);

protected:
  void showEvent(QShowEvent* event) override;

private:
  // The layer that row shows.
  int rowLayer(int row) const;
  QComboBox* rowCombo(int row) const;
  // Removes one row and its list entry and renumbers the rows below.
  void removeRow(int row);
  void setColumnWidths(int second);
  void redraw();

  std::unique_ptr<Ui::ColoredLayerDialog> ui;
  WindowHost* mainWindow = nullptr;           // the window; not owned
  LayerPanelHost* panelHost = nullptr;        // the same window, its panel side
  std::vector<ColoredLayer>* list = nullptr;  // the window's layer-change list, edited in place
  int topLayer = 0;                           // the scene's top layer number
  QFont panelFont;                            // of the cartridge choices
  QIcon downIcon;                             // the cartridge button's icons: panel closed, open
  QIcon upIcon;
};
