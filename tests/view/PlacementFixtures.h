#pragma once

#include "profile/MachineData.h"
#include "tests/view/FakeViewerHost.h"
#include "tests/view/ViewFixtures.h"

#include <QString>
#include <QVector3D>

class VboVolume;
class Viewer;
class Volume;

// Scenes for the placement tests: boxes added to a fake window's scene and placed by
// their world boxes, and the printer-model records the view takes its bed from.
namespace placementfixtures {

// A box of the given extents (mm) with its low corner at the origin, one part.
using viewfixtures::box;
// Appends the model to the scene, binds it and returns its view object.
VboVolume& add(FakeViewerHost& host, const Volume& model);
// The view object of model i.
VboVolume& at(FakeViewerHost& host, int i);
// Moves the model so that its world box starts at the given corner.
void placeAt(VboVolume& volume, const QVector3D& lowCorner);
// Moves the model so that its world box is centred on (x, y) and rests on the plate.
void centreAt(VboVolume& volume, double x, double y);
// The world box's low and high corners.
using viewfixtures::high;
using viewfixtures::low;
// Whether two vectors are within tolerance of each other, and one as text for a failure.
bool near(const QVector3D& a, const QVector3D& b, float tolerance = 2e-3f);
QString text(const QVector3D& v);

// How far apart two world boxes are on the plate: the larger of the x and y gaps,
// negative when they overlap in both.
double footprintGap(const VboVolume& a, const VboVolume& b);

// Loads the machine record of a printer model shipped under resources/profile into
// Profile::machineProfile; the record in force before comes back when it ends.
class ScopedMachine {
public:
  explicit ScopedMachine(const QString& printer);
  ~ScopedMachine();
  ScopedMachine(const ScopedMachine&) = delete;
  ScopedMachine& operator=(const ScopedMachine&) = delete;
  bool loaded() const { return ok; }

private:
  MachineData saved;
  bool ok = false;
};

// A view bound to the host, with the bed of the machine record in force.
void attach(Viewer& viewer, FakeViewerHost& host);

}  // namespace placementfixtures
