#include "tools/slicejob/SliceCommand.h"

#include "common/Generals.h"
#include "common/PathFinder.h"
#include "common/commonDialog.h"
#include "engine/HeadlessHost.h"
#include "engine/FFFProcessor.h"
#include "engine/SliceSequence.h"
#include "model/ModelIO.h"
#include "model/Volume.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

struct SliceOptions {
  QStringList models;
  QString printer;
  QString preset;  // empty: the factory profiles
  QString material = QStringLiteral("PLA");
  QString output;
};

bool parseOptions(const QStringList& args, SliceOptions& options)
{
  for (int i = 2; i < args.size(); ++i) {
    const QString& arg = args.at(i);
    const bool hasValue = i + 1 < args.size();
    if (arg == QLatin1String("--printer") && hasValue)
      options.printer = args.at(++i);
    else if (arg == QLatin1String("--easy") && hasValue)
      options.preset = args.at(++i);
    else if (arg == QLatin1String("--material") && hasValue)
      options.material = args.at(++i);
    else if (arg == QLatin1String("-o") && hasValue)
      options.output = args.at(++i);
    else if (arg.startsWith(QLatin1Char('-')))
      return false;
    else
      options.models.append(arg);
  }
  static const QStringList presets = {"normal", "fast", "silent", "fine"};
  if (!options.preset.isEmpty() && !presets.contains(options.preset)) {
    std::fprintf(stderr, "slicejob: unknown easy-mode preset %s (normal, fast, silent or fine)\n",
                 options.preset.toUtf8().constData());
    return false;
  }
  return !options.models.isEmpty() && !options.printer.isEmpty() && !options.output.isEmpty();
}

// Loads the printer model and gives every cartridge the factory profile, or the easy-mode
// preset, of the material; then derives the common profile and the settings as the
// profile dialogs do.
bool loadProfiles(const SliceOptions& options, HeadlessHost& host, std::vector<ConfigSettings>& configs)
{
  const QString installed = PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile"));
  const QString folder = QFileInfo(options.printer).fileName();
  if (folder.isEmpty() || !QFileInfo(installed + QLatin1Char('/') + folder).isDir()) {
    std::fprintf(stderr, "slicejob: no printer model %s among those installed in %s\n",
                 options.printer.toUtf8().constData(), installed.toUtf8().constData());
    return false;
  }
  Profile::params[1] = folder;
  ProfileControl control(&host.sliceProfiles, &host.commonProfile, &configs);
  if (!control.loadProfileByMachine(QStringLiteral("easy"), true)) {
    std::fprintf(stderr, "slicejob: the printer model %s could not be loaded\n", folder.toUtf8().constData());
    return false;
  }
  const QStringList& materials = Profile::machineProfile.material_list;
  if (!materials.contains(options.material)) {
    std::fprintf(stderr, "slicejob: the printer model %s has no material %s (it has %s)\n",
                 folder.toUtf8().constData(), options.material.toUtf8().constData(),
                 materials.join(QStringLiteral(", ")).toUtf8().constData());
    return false;
  }
  const QString material = Generals::getMaterialShortName(options.material);
  const QString name = options.preset.isEmpty()
                           ? QStringLiteral("profile_setting_value_%1.ini").arg(material)
                           : QStringLiteral("profile_setting_easy_%1_%2.ini").arg(options.preset, material);
  const QString path = installed + QLatin1Char('/') + folder + QLatin1Char('/') + name;
  for (SliceProfile& profile : host.sliceProfiles) {
    if (!profile.SetProfileDataDefault2(path.toUtf8().constData())) {
      std::fprintf(stderr, "slicejob: cannot read the profile %s\n", path.toUtf8().constData());
      return false;
    }
  }
  control.generateCommonProfileFromSliceProfile(-1, -1, -1, -1, {});
  control.updateConfigForMultiCartridge();
  return true;
}

// Loads every model file. The models of one file keep their places relative to each
// other; the files stand side by side along X, 5 mm apart, the row centred on the bed and
// standing on it. A model of several parts becomes one model per part, as slicing splits
// it, each printed by its part's cartridge.
bool loadModels(const QStringList& files, HeadlessHost& host)
{
  struct Group {
    std::vector<Volume> volumes;
    FPoint3 low, high;  // box of the as-loaded positions, millimetres
  };
  const double gap = 5.0;
  std::vector<Group> groups;
  double rowWidth = 0;
  for (const QString& file : files) {
    Group group;
    ModelIO reader;
    if (!reader.loadModel(file.toUtf8().constData(), group.volumes) || group.volumes.empty()) {
      std::fprintf(stderr, "slicejob: cannot load %s: %s\n", file.toUtf8().constData(),
                   reader.errorString().toUtf8().constData());
      return false;
    }
    // The header names the job after the file, as the main window's loading does.
    for (Volume& volume : group.volumes) {
      for (VolumePart& part : volume.parts) {
        if (part.fileName.isEmpty()) part.fileName = file;
      }
    }
    group.low = group.volumes.front().minF();
    group.high = group.volumes.front().maxF();
    for (const Volume& volume : group.volumes) {
      const FPoint3 lo = volume.minF(), hi = volume.maxF();
      group.low = FPoint3(std::min(group.low.x, lo.x), std::min(group.low.y, lo.y), std::min(group.low.z, lo.z));
      group.high = FPoint3(std::max(group.high.x, hi.x), std::max(group.high.y, hi.y), std::max(group.high.z, hi.z));
    }
    rowWidth += (groups.empty() ? 0 : gap) + (group.high.x - group.low.x);
    groups.push_back(std::move(group));
  }

  const MachineData& machine = Profile::machineProfile;
  const bool centred = machine.machine_center_is_zero.value;
  const double centreX = centred ? 0.0 : machine.machine_width.value / 2.0;
  const double centreY = centred ? 0.0 : machine.machine_depth.value / 2.0;
  double left = centreX - rowWidth / 2;
  for (Group& group : groups) {
    const double dx = left - group.low.x;
    const double dy = centreY - (group.low.y + group.high.y) / 2;
    const double dz = -group.low.z;
    left += group.high.x - group.low.x + gap;
    for (Volume& volume : group.volumes) {
      for (VolumeVertex& vertex : volume.vertices) {
        vertex.worldPos = Point3(static_cast<std::int32_t>((vertex.loadedPos.x + dx) * 1000),
                                 static_cast<std::int32_t>((vertex.loadedPos.y + dy) * 1000),
                                 static_cast<std::int32_t>((vertex.loadedPos.z + dz) * 1000));
      }
      const std::size_t partCount = volume.parts.size();
      int faceStart = 0;
      for (std::size_t k = 0; k < partCount; ++k) {
        Volume piece;
        if (partCount == 1) {
          piece = std::move(volume);
        } else {
          std::vector<int> faces;
          for (int f = faceStart; f < volume.parts[k].faceEnd; ++f) faces.push_back(f);
          faceStart = volume.parts[k].faceEnd;
          piece = volume.getPart(faces, static_cast<int>(k));
        }
        if (piece.faces.empty()) continue;
        host.dataStorage.volumes.push_back(std::move(piece));
        host.dataStorage.volumes.back().init();
      }
    }
  }
  host.dataStorage.updateDataChange();
  return !host.dataStorage.volumes.empty();
}

}  // namespace

int sliceCommand(const QStringList& args)
{
  SliceOptions options;
  if (!parseOptions(args, options)) return 2;
  commonDialog::setNonInteractive(true);

  HeadlessHost host;
  std::vector<ConfigSettings> configs;
  if (!loadProfiles(options, host, configs)) return 1;
  host.firstSkirtLineCount = configs.empty() ? 0 : configs.front().skirtLineCount;
  if (!loadModels(options.models, host)) return 1;

  FFFProcessor processor;
  processor.mainWindow = &host;
  processor.storage = &host.dataStorage;
  SliceSequence sequence(host, processor);
  const bool sliced = sequence.run(configs);
  std::fflush(stdout);
  const auto removeTemporaryFiles = [&]() {
    QFile::remove(processor.incompleteGCodePath);
    QFile::remove(processor.finalGCodePath);
  };
  if (!sliced) {
    std::fprintf(stderr, "slicejob: slicing failed at the step \"%s\"\n", sequence.failedStep.c_str());
    removeTemporaryFiles();
    return 1;
  }
  QFile::remove(options.output);
  const bool copied = Generals::fileCopyFuction(processor.finalGCodePath, options.output);
  removeTemporaryFiles();
  if (!copied) {
    std::fprintf(stderr, "slicejob: cannot write %s\n", options.output.toUtf8().constData());
    return 1;
  }

  double total = 0;
  for (const SliceSequence::Stage& stage : sequence.stages) {
    std::printf("stage %-14s %8.3f s\n", stage.name.c_str(), stage.seconds);
    total += stage.seconds;
  }
  std::printf("slice total          %8.3f s\n", total);
  const int seconds = static_cast<int>(processor.gcode.getTotalPrintTime());
  std::printf("print time           %d:%02d:%02d\n", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  for (std::size_t i = 0; i < processor.filamentPerCartridge.size(); ++i) {
    if (i >= host.usedCartridgesAfterSlicing.size() || !host.usedCartridgesAfterSlicing[i]) continue;
    std::printf("cartridge %zu (%s) %10.1f mm %7.1f g\n", i + 1,
                host.sliceProfiles.at(i).filament_material.toUtf8().constData(), processor.filamentPerCartridge[i],
                processor.massPerCartridge[i]);
  }
  std::printf("wrote %s\n", options.output.toUtf8().constData());
  return 0;
}
