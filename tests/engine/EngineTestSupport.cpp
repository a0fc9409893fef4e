#include "tests/engine/EngineTestSupport.h"

#include "model/ModelIO.h"
#include "model/VertexCellMap.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "profile/ProfileToConfig.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unistd.h>

namespace tavikp::enginetest {

QVector<qint64> boxOf(const ClipperLib::Paths& paths)
{
  qint64 x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
  for (const ClipperLib::Path& path : paths)
    for (const ClipperLib::IntPoint& p : path) {
      x0 = std::min<qint64>(x0, p.X);
      y0 = std::min<qint64>(y0, p.Y);
      x1 = std::max<qint64>(x1, p.X);
      y1 = std::max<qint64>(y1, p.Y);
    }
  return {x0, y0, x1, y1};
}

OutputCapture::OutputCapture(int fd) : fd(fd)
{
  std::fflush(nullptr);
  if (!file.open()) return;
  saved = dup(fd);
  dup2(file.handle(), fd);
}

OutputCapture::~OutputCapture()
{
  text();
}

QByteArray OutputCapture::text()
{
  if (saved < 0) return captured;
  std::fflush(nullptr);
  dup2(saved, fd);
  close(saved);
  saved = -1;
  file.seek(0);
  captured = file.readAll();
  return captured;
}

Volume makeBoxes(const std::vector<Box>& boxes)
{
  Volume volume;
  VertexCellMap cells;
  // Corner order: bottom 0-3, top 4-7, counter-clockwise from (x, y); quads wound so that
  // their normals point out of the box.
  const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (const Box& b : boxes) {
    const double x1 = b.x + b.sx, y1 = b.y + b.sy, z1 = b.z + b.sz;
    const FPoint3 v[8] = {{b.x, b.y, b.z}, {x1, b.y, b.z}, {x1, y1, b.z}, {b.x, y1, b.z},
                          {b.x, b.y, z1},  {x1, b.y, z1},  {x1, y1, z1},  {b.x, y1, z1}};
    for (const auto& q : quads) {
      ModelIO::addFace(v[q[0]], v[q[1]], v[q[2]], &volume, cells);
      ModelIO::addFace(v[q[0]], v[q[2]], v[q[3]], &volume, cells);
    }
  }
  ModelIO::updateFaceTouching(&volume);
  VolumePart part;
  part.faceEnd = static_cast<std::int32_t>(volume.faces.size());
  volume.parts.push_back(part);
  volume.min();
  volume.max();
  return volume;
}

Volume makeT(double x, double y)
{
  return makeBoxes({{x - 2, y - 2, 0, 4, 4, 6}, {x - 8, y - 2, 6, 16, 4, 2}});
}

Volume makeBridge(double x, double y)
{
  return makeBoxes({{x - 8, y - 2, 0, 4, 4, 6.1}, {x + 4, y - 2, 0, 4, 4, 6.1}, {x - 8, y - 2, 6.1, 16, 4, 2}});
}

Volume& TestHost::addModel(const Volume& volume)
{
  dataStorage.volumes.push_back(volume);
  Volume& stored = dataStorage.volumes.back();
  stored.init();
  dataStorage.updateDataChange();
  return stored;
}

bool loadTp100Profiles(TestHost& host)
{
  Profile::params[1] = QStringLiteral("TP-100");
  std::vector<ConfigSettings> loaded;
  ProfileControl control(&host.sliceProfiles, &host.commonProfile, &loaded);
  return control.loadProfileByMachine(QStringLiteral("easy"), true) && host.sliceProfiles.size() == 1;
}

void convertProfiles(TestHost& host, std::vector<ConfigSettings>& configs)
{
  configs.assign(host.sliceProfiles.size(), ConfigSettings());
  for (std::size_t i = 0; i < configs.size(); ++i)
    ProfileToConfig().ConvertToConfig(&host.sliceProfiles[i], &host.commonProfile, &configs[i]);
}

}  // namespace tavikp::enginetest
