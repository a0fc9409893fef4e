/*
 * Builds scenes for placement tests by storing models in a fake host and shifting them by their
 * world boxes, and swaps the global machine record for the length of a scope. Both placing
 * functions end in one relative move: centreAt works out a low corner and hands it to placeAt.
 */
#include "tests/view/PlacementFixtures.h"

#include "tests/support/TestSupport.h"

#include "model/Volume.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"
#include "view/VboVolume.h"
#include "view/Viewer.h"

#include <QDir>

#include <algorithm>
#include <iterator>

namespace placementfixtures {

VboVolume& add(FakeViewerHost& host, const Volume& model)
{
  host.dataStorage.volumes.push_back(model);
  // init() runs on the stored element, not on the argument, because the returned view object
  // belongs to the scene's model.
  host.dataStorage.volumes.back().init();
  return host.dataStorage.volumes.back().vbo;
}

VboVolume& at(FakeViewerHost& host, int i) { return std::next(host.dataStorage.volumes.begin(), i)->vbo; }

void placeAt(VboVolume& volume, const QVector3D& lowCorner)
{
  const QVector3D move = lowCorner - low(volume);
  volume.translate(move.x(), move.y(), move.z());
}

void centreAt(VboVolume& volume, double x, double y)
{
  const QVector3D size = high(volume) - low(volume);
  // A 20 x 10 mm box centred on (100, 100) gets its low corner at (90, 95, 0).
  placeAt(volume, QVector3D(float(x - size.x() / 2), float(y - size.y() / 2), 0.0f));
}

bool near(const QVector3D& a, const QVector3D& b, float tolerance) { return (a - b).length() < tolerance; }

QString text(const QVector3D& v) { return QString("(%1, %2, %3)").arg(v.x()).arg(v.y()).arg(v.z()); }

double footprintGap(const VboVolume& a, const VboVolume& b)
{
  // With a over x 0 to 10 and b over 15 to 25 this is max(15 - 10, 0 - 25) = 5; swapping a and b
  // gives the same.
  const double gapX = std::max(low(b).x() - high(a).x(), low(a).x() - high(b).x());
  const double gapY = std::max(low(b).y() - high(a).y(), low(a).y() - high(b).y());
  return std::max(gapX, gapY);
}

// The old record is copied before the body overwrites it.
ScopedMachine::ScopedMachine(const QString& printer) : saved(Profile::machineProfile)
{
  const QString file =
      QDir::cleanPath(tavikp::test::dataDir() + "/../../resources/profile/" + printer + "/machine_setting_value.ini");
  ok = MachineProfile().SetMachineDataDefault2(file.toUtf8().constData(), &Profile::machineProfile);
}

ScopedMachine::~ScopedMachine() { Profile::machineProfile = saved; }

void attach(Viewer& viewer, FakeViewerHost& host)
{
  viewer.mainWindow = &host;
  viewer.setMode(ViewMode::Normal);
  viewer.document = &host;
  viewer.setMachineSize();
}

}  // namespace placementfixtures
