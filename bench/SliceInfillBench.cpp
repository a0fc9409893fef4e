// Slicing time of the benchmark model with line infill against crystal (voxel-plane)
// infill, one core:
//   taskset -c 0 build/bin/bench_slice_infill [PATTERN...]
// The benchmark model (BenchModel.h) stands in the middle of the TP-100's bed and is sliced the
// way the main window slices it (settings, every stage, layer G-code, final file) with
// the factory PLA profile, whose infill pattern is set to each PATTERN in turn (default
// 2 lines, 4 Crystal(I), 5 Crystal(II)). Prints the best wall-clock time of three slices
// per pattern and its ratio to the first pattern's; the engine's own diagnostics are
// dropped.
#include "common/Diagnostics.h"
#include "common/commonDialog.h"
#include "engine/HeadlessHost.h"
#include "engine/JobDocument.h"
#include "engine/FFFProcessor.h"
#include "engine/SliceSequence.h"
#include "model/ModelIO.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "tools/bench-model/BenchModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The TP-100's factory PLA profile in every cartridge, with the given infill pattern.
bool loadProfiles(HeadlessHost& host, std::vector<ConfigSettings>& configs, int pattern)
{
  Profile::params[1] = QStringLiteral("TP-100");
  ProfileControl control(&host.document.sliceProfiles, &host.document.commonProfile, &configs);
  if (!control.loadProfileByMachine(QStringLiteral("easy"), true)) return false;
  const QString path =
      ProfileControl::modelFolderOf(Profile::params[1]) + QStringLiteral("/profile_setting_value_PLA.ini");
  for (SliceProfile& profile : host.document.sliceProfiles) {
    if (!profile.SetProfileDataDefault2(path.toUtf8().constData())) return false;
    profile.infill_pattern.value = pattern;
  }
  control.generateCommonProfileFromSliceProfile(-1, -1, -1, -1, {});
  return true;
}

// The model standing in the middle of the bed.
bool placeModel(HeadlessHost& host)
{
  std::vector<Volume> volumes;
  if (!ModelIO().loadModel(benchModel().localPath().constData(), volumes) || volumes.size() != 1) return false;
  if (!HeadlessHost::placeInMiddle(volumes)) return false;
  host.document.dataStorage.volumes.push_back(std::move(volumes.front()));
  host.document.dataStorage.volumes.back().init();
  host.document.dataStorage.updateDataChange();
  return true;
}

// Seconds of one whole slice; negative when the slice failed. layers and fillBlocks get
// the layer count and the number of ";TYPE:FILL" blocks of the G-code.
double sliceOnce(int pattern, int* layers, int* fillBlocks)
{
  JobDocument document;
  HeadlessHost host{document};
  std::vector<ConfigSettings> configs;
  if (!loadProfiles(host, configs, pattern) || !placeModel(host)) return -1;
  FFFProcessor processor;
  processor.mainWindow = &host;
  processor.document = &host.document;
  processor.storage = &host.document.dataStorage;
  SliceSequence sequence(host, host.document, processor);
  const auto start = std::chrono::steady_clock::now();
  const bool sliced = sequence.run(configs);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  QFile file(processor.finalGCodePath);
  *fillBlocks = file.open(QIODevice::ReadOnly) ? static_cast<int>(file.readAll().count("\n;TYPE:FILL\n")) : 0;
  file.remove();
  *layers = processor.layerCount;
  return sliced ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  commonDialog::setNonInteractive(true);
  QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
  std::vector<int> patterns;
  for (int i = 1; i < argc; ++i) patterns.push_back(std::atoi(argv[i]));
  if (patterns.empty())
    patterns = {codeOf(InfillPattern::Lines), codeOf(InfillPattern::CrystalI), codeOf(InfillPattern::CrystalII)};

  // The report goes to standard output, the stages' diagnostics nowhere.
  setDiagnosticStream(nullptr);

  double first = 0;
  for (int pattern : patterns) {
    double best = 1e30;
    int layers = 0, fillBlocks = 0;
    for (int run = 0; run < 3; ++run) {
      const double seconds = sliceOnce(pattern, &layers, &fillBlocks);
      if (seconds < 0) {
        std::fprintf(stderr, "slicing the benchmark model with infill pattern %d failed\n", pattern);
        return 1;
      }
      best = std::min(best, seconds);
    }
    if (first == 0) first = best;
    std::printf("infill pattern %d: %d layers, %d fill blocks, best slice %.3f s, %.2f x pattern %d\n", pattern, layers,
                fillBlocks, best, best / first, patterns.front());
    std::fflush(stdout);
  }
  return 0;
}
