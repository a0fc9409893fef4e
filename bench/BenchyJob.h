#pragma once

#include "common/Diagnostics.h"
#include "engine/FFFProcessor.h"
#include "engine/HeadlessHost.h"
#include "engine/JobDocument.h"
#include "model/ModelIO.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "profile/ProfileToConfig.h"
#include "tools/bench-model/BenchModel.h"

#include <optional>
#include <vector>

// The slicing set-up the benchmarks share: the benchmark model (BenchModel.h) in the middle of
// the TP-100's bed, its easy "normal" PLA profile (0.2 mm layers, 20 % infill) converted
// into engine settings, and an engine that reports to a headless window.
struct BenchyJob {
  JobDocument document;
  HeadlessHost host{document};
  std::vector<ConfigSettings> configs;
  FFFProcessor processor;
  std::vector<Point3> placed;  // world positions of the model on the bed

  // False when the model or the profiles are missing. Support placement and adhesion
  // (1 skirt, 2 brim, 3 raft) replace the profile's when given.
  bool prepare(std::optional<int> supportPlacement = std::nullopt, std::optional<int> adhesion = std::nullopt)
  {
    processor.mainWindow = &host;
    processor.document = &host.document;
    processor.storage = &host.document.dataStorage;
    Profile::params[1] = QStringLiteral("TP-100");
    std::vector<Volume> volumes;
    {
      ScopedDiagnosticStream quiet(nullptr);
      ProfileControl control(&host.document.sliceProfiles, &host.document.commonProfile, &configs);
      if (!control.loadProfileByMachine(QStringLiteral("easy"), true)) return false;
      if (!ModelIO().loadModel(benchModel().localPath().constData(), volumes) || volumes.empty()) return false;
    }
    if (supportPlacement) host.document.commonProfile.support_placement.value = *supportPlacement;
    if (adhesion) host.document.commonProfile.platform_adhesion.value = *adhesion;
    for (std::size_t i = 0; i < configs.size(); ++i)
      ProfileToConfig().ConvertToConfig(&host.document.sliceProfiles[i], &host.document.commonProfile, &configs[i]);
    if (!processor.setConfig(configs)) return false;

    if (!HeadlessHost::placeInMiddle(volumes)) return false;
    host.document.dataStorage.volumes.push_back(std::move(volumes.front()));
    Volume& model = host.document.dataStorage.volumes.back();
    model.init();
    for (const VolumeVertex& vertex : model.vertices) placed.push_back(vertex.worldPos);
    reset();
    return true;
  }

  // Puts the model back where it was placed, as the window does before every slice, and
  // marks it moved so that the support grid is rebuilt too.
  void reset()
  {
    Volume& model = host.document.dataStorage.volumes.back();
    for (std::size_t i = 0; i < placed.size(); ++i) model.vertices[i].worldPos = placed[i];
    model.changed = true;
    host.document.dataStorage.updateDataChange();
  }
};
