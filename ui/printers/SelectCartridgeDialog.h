#pragma once

#include <QColor>
#include <QDialog>
#include <QIcon>

#include <memory>

class LayerPanelHost;
class WindowHost;

namespace Ui {
class SelectCartridgeDialog;
}

// The floating panel under the window's cartridge button that assigns a cartridge to
// every part of every loaded model: one block per model, one row per part with a colour
// dot and a cartridge combo. A choice goes straight into the part record's cartridge
// index and the view is repainted. The panel follows the 3D view both ways: selected
// models' blocks are tinted, the part under the view's pointer gets a red frame, and the
// row under the panel's pointer is outlined in the view. Rows are found by name
// (meshFrame_<model>_<part>, selectCart_<model>_<part>, ...). It deletes itself when
// closed.
class SelectCartridgeDialog : public QDialog {
  Q_OBJECT

public:
  // The parent is the main window: host gives the scene and the cartridge information
  // dialog, panelHost the view and the cartridge button. Either may be null; the panel
  // then lists no models, or follows no view.
  SelectCartridgeDialog(QWidget* parent, WindowHost* host, LayerPanelHost* panelHost);
  ~SelectCartridgeDialog() override;

  // Places the panel under the cartridge button, fills it, follows the view and shows it.
  void setContents();
  // Rebuilds every block and row from the scene.
  void refreshContents();
  // Empties the body.
  void removeAllWidgets();
  void addNoModelLabel();
  // Adds model i's separator (from the second model on) and block.
  void addObjectWidget(int i);
  // Adds the row of part j to model i's block.
  void addMeshWidget(int i, int j);
  // Colours the dot of part j of model i: yellow for an invalid colour; mark adds a tick
  // that stays readable on dark and light colours.
  void setSelectedFrameStyle(int i, int j, QColor colour, bool mark);

public slots:
  void volumeSelected();
  void volumeChanged();
  void mouseIsOnVolume(int i);
  void mouseIsOnVolumeMaterial(int i, int j);
  void mouseIsOutVolumeMaterial(int i, int j);
  void noSelectedVolume();
  void mouseEnter(int i, int j);
  void mouseLeave(int i, int j);
  void cartridgeChanged(int index);

private:
  WindowHost* mainWindow = nullptr;  // null without a main window
  LayerPanelHost* panelHost = nullptr;
  std::unique_ptr<Ui::SelectCartridgeDialog> ui;
  QIcon downIcon;  // the cartridge button's icon while the panel is closed
  QIcon upIcon;    // and while it is open
};
