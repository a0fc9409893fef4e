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

Volume box(double x, double y, double z)
{
  // Corners numbered x + 2y + 4z, faces wound outwards.
  static const int kFaces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                    {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
  Volume volume;
  for (int c = 0; c < 8; ++c) {
    VolumeVertex vertex;
    vertex.loadedPos = FPoint3(c & 1 ? x : 0.0, c & 2 ? y : 0.0, c & 4 ? z : 0.0);
    volume.vertices.push_back(vertex);
  }
  for (const auto& f : kFaces) {
    VolumeFace face;
    for (int k = 0; k < 3; ++k) face.vertexIdx[k] = f[k];
    volume.faces.push_back(face);
  }
  VolumePart part;
  part.faceEnd = 12;
  volume.parts.push_back(part);
  volume.updateNeighboringInformation();
  return volume;
}

VboVolume& add(FakeViewerHost& host, const Volume& model)
{
  host.dataStorage.volumes.push_back(model);
  host.dataStorage.volumes.back().init();
  return host.dataStorage.volumes.back().vbo;
}

VboVolume& at(FakeViewerHost& host, int i)
{
  return std::next(host.dataStorage.volumes.begin(), i)->vbo;
}

QVector3D low(const VboVolume& volume)
{
  QVector3D a;
  QVector3D b;
  volume.calc_min_max_real(a, b);
  return a;
}

QVector3D high(const VboVolume& volume)
{
  QVector3D a;
  QVector3D b;
  volume.calc_min_max_real(a, b);
  return b;
}

void placeAt(VboVolume& volume, const QVector3D& lowCorner)
{
  const QVector3D move = lowCorner - low(volume);
  volume.translate(move.x(), move.y(), move.z());
}

void centreAt(VboVolume& volume, double x, double y)
{
  const QVector3D size = high(volume) - low(volume);
  placeAt(volume, QVector3D(float(x - size.x() / 2), float(y - size.y() / 2), 0.0f));
}

bool near(const QVector3D& a, const QVector3D& b, float tolerance)
{
  return (a - b).length() < tolerance;
}

QString text(const QVector3D& v)
{
  return QString("(%1, %2, %3)").arg(v.x()).arg(v.y()).arg(v.z());
}

double footprintGap(const VboVolume& a, const VboVolume& b)
{
  const double gapX = std::max(low(b).x() - high(a).x(), low(a).x() - high(b).x());
  const double gapY = std::max(low(b).y() - high(a).y(), low(a).y() - high(b).y());
  return std::max(gapX, gapY);
}

ScopedMachine::ScopedMachine(const QString& printer) : saved(Profile::machineProfile)
{
  const QString file = QDir::cleanPath(tavikp::test::dataDir() + "/../../resources/profile/" + printer +
                                       "/machine_setting_value.ini");
  ok = MachineProfile().SetMachineDataDefault2(file.toUtf8().constData(), &Profile::machineProfile);
}

ScopedMachine::~ScopedMachine()
{
  Profile::machineProfile = saved;
}

void attach(Viewer& viewer, FakeViewerHost& host)
{
  viewer.mainWindow = &host;
  viewer.document = &host;
  viewer.setMachineSize();
}

}  // namespace placementfixtures
