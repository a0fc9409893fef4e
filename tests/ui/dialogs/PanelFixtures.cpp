/*
 * Builds the window in which the editing panels are tested, with its view, slicing pipeline and
 * scene all working on one job. Boxes are added at known places on the plate, panels change them
 * through the view, and worldCorners() reads back where the corners ended up. Coordinates in the
 * view are millimetres, while the model's own vertices are integers in thousandths of a
 * millimetre, and update_VBO_to_Volume_All() carries the first into the second.
 */
#include "tests/ui/dialogs/PanelFixtures.h"

#include "common/PathFinder.h"
#include "profile/CartridgeInfo.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"

#include "tests/support/TestSupport.h"
#include "tests/view/ViewFixtures.h"

#include <QGLViewer/camera.h>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <iterator>

PanelHost::PanelHost()
{
  viewer.mainWindow = this;
  viewer.setMode(ViewMode::Normal);
  slicingPipeline().mainWindow = this;
  slicingPipeline().document = &job;
  viewer.document = &job;
  slicingPipeline().storage = &job.dataStorage;
  // The one-cartridge printer's bed (210 x 200 x 195 mm), so that placements and the
  // printable-area check have a printer.
  const QString machine = PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile")) +
                          QStringLiteral("/TP-100/machine_setting_value.ini");
  // Fills the shared machine record first, because the setMachineSize() call after it is given no
  // size of its own.
  MachineProfile().SetMachineDataDefault2(machine.toUtf8().constData(), &Profile::machineProfile);
  viewer.setMachineSize();
  resize(1000, 800);
  viewer.setGeometry(0, 0, 900, 800);
  cartridge.setGeometry(920, 40, 24, 24);
}

void PanelHost::update_VBO_to_Volume_All()
{
  for (Volume& model : job.dataStorage.volumes) {
    const std::vector<QVector3D> points = model.vbo.getPtsAfterScale_fromParent();
    // Stops at the shorter of the two lists, so a view and a model with different vertex counts
    // cannot cause a read or write past the end.
    for (std::size_t i = 0; i < points.size() && i < model.vertices.size(); ++i) {
      const qglviewer::Vec world =
          model.vbo.frame.inverseCoordinatesOf(qglviewer::Vec(points[i].x(), points[i].y(), points[i].z()));
      // The casts cut toward zero instead of rounding: 12.3456 mm becomes 12345.
      model.vertices[i].worldPos =
          Point3(static_cast<std::int32_t>(world.x * 1000), static_cast<std::int32_t>(world.y * 1000),
                 static_cast<std::int32_t>(world.z * 1000));
    }
    model.min();
    model.max();
  }
  job.dataStorage.updateDataChange();
}

VboVolume& PanelHost::addBox(double x, double y, double sx, double sy, double sz)
{
  job.dataStorage.volumes.push_back(viewfixtures::box(sx, sy, sz));
  Volume& stored = job.dataStorage.volumes.back();
  stored.init();
  VboVolume& view = stored.vbo;
  const QVector3D lowCorner = panelfixtures::low(view);
  // Moves by the difference between the wanted and the present low corner. A 10 x 20 x 30 box at
  // (100, 100) gets its low corner at (95, 90, 0).
  view.translate(x - sx / 2 - lowCorner.x(), y - sy / 2 - lowCorner.y(), -lowCorner.z());
  // Makes the placed position the reference that resetting the orientation goes back to.
  view.referenceFrame = view.frame;
  return view;
}

// Steps from the first model, so i must be below the number of models; it is not checked.
VboVolume& PanelHost::volume(int i) { return std::next(job.dataStorage.volumes.begin(), i)->vbo; }

bool PanelHost::loadPrinter(const QString& folder)
{
  // Set before loading because loadProfileByMachine() is not given the folder. On failure the new
  // value stays, while the cartridge table and the view's size are left as they were.
  Profile::params[1] = folder;
  ProfileControl control(&job.sliceProfiles, &job.commonProfile, &job.configs);
  if (!control.loadProfileByMachine(QStringLiteral("easy"), true)) return false;
  CartridgeInfo::cartInit();
  viewer.setMachineSize();
  return true;
}

namespace panelfixtures {

void saveOverModel(PanelHost& host, QWidget& panel, const QString& name)
{
  host.show();
  // Without an exposed view there is nothing to grab, so no picture is saved and the test goes on.
  if (!QTest::qWaitForWindowExposed(&host.viewer)) return;
  // From the front, above the bed's front edge, at the middle of the plate.
  qglviewer::Camera& camera = *host.viewer.camera();
  const qglviewer::Vec centre(host.viewer.bedBoxCenter[0], host.viewer.bedBoxCenter[1], 0);
  host.viewer.setSceneCenter(centre);
  camera.setPosition(centre + qglviewer::Vec(0, -260, 200));
  camera.setUpVector(qglviewer::Vec(0, 0, 1));
  camera.lookAt(centre);
  QImage scene = host.viewer.grabFramebuffer();
  const QPixmap front = panel.grab();
  QPainter painter(&scene);
  // The panel keeps 20 pixels from the top and right edges: in a scene 900 wide, a panel 300 wide
  // starts at x = 580.
  painter.drawPixmap(scene.width() - front.width() - 20, 20, front);
  painter.end();
  // saveScreenshot() is given a widget, so the finished image is wrapped in a label of the same
  // size.
  QLabel picture;
  picture.setPixmap(QPixmap::fromImage(scene));
  picture.resize(scene.size());
  tavikp::test::saveScreenshot(picture, name);
}

std::vector<QVector3D> worldCorners(const VboVolume& volume)
{
  std::vector<QVector3D> corners;
  for (const QVector3D& p : volume.getPtsAfterScale_fromParent()) {
    const qglviewer::Vec world = volume.frame.inverseCoordinatesOf(qglviewer::Vec(p.x(), p.y(), p.z()));
    corners.emplace_back(float(world.x), float(world.y), float(world.z));
  }
  return corners;
}

}  // namespace panelfixtures
