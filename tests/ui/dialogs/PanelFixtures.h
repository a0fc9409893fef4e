#pragma once

#include "tests/ui/dialogs/RecordingWindowHost.h"
#include "tests/view/ViewFixtures.h"

#include "model/Volume.h"
#include "ui/dialogs/LayerPanelHost.h"
#include "view/VboVolume.h"
#include "view/Viewer.h"

#include <QPushButton>
#include <QVector3D>

#include <vector>

// A window for the editing panels: the recording window with a 3D view over its scene,
// the cartridge button and the copy of the view placement into the models, so that the
// panels act on real models, a real view and the real slicing pipeline.
class PanelHost : public RecordingWindowHost, public LayerPanelHost {
public:
  PanelHost();

  Viewer viewer{this};
  QPushButton cartridge{this};
  bool colouredLayers = false;  // what coloredLayerSwitchOn() answers

  Viewer* layerPanelViewer() override { return &viewer; }
  QPushButton* cartridgeButton() override { return &cartridge; }
  void update_VBO_to_Volume_All() override;
  bool coloredLayerSwitchOn() const override { return colouredLayers; }

  // A box of the given size (mm) standing on the plate with its footprint centred on
  // (x, y); returns its view object.
  VboVolume& addBox(double x, double y, double sx, double sy, double sz);
  VboVolume& volume(int i);
  // Loads the installed printer model's profiles (one per cartridge) and machine record
  // and sizes the cartridge table for it; false when the folder cannot be read.
  bool loadPrinter(const QString& folder);
};

namespace panelfixtures {

// Saves, as build/screenshots/<name>.png, the view of the host's scene with the panel
// drawn over its top-right corner, as a user sees a panel floating over the models.
void saveOverModel(PanelHost& host, QWidget& panel, const QString& name);
// The world positions (mm) of the model's corners as the view places them now.
std::vector<QVector3D> worldCorners(const VboVolume& volume);
// The world box's low and high corners.
using viewfixtures::high;
using viewfixtures::low;

}  // namespace panelfixtures
