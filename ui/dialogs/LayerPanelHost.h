#pragma once

class QPushButton;
class Viewer;

// What the layer-change panel needs of the main window besides its WindowHost side: the
// 3D view that shows the layer plane and the bands, the cartridge button under which the
// panel hangs, and the copy of every model's view placement into its model record. The
// main window implements it; a test can too.
class LayerPanelHost {
public:
  virtual ~LayerPanelHost();

  virtual Viewer* layerPanelViewer() = 0;
  virtual QPushButton* cartridgeButton() = 0;
  virtual void update_VBO_to_Volume_All() = 0;
};
