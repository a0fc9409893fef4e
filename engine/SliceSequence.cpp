#include "engine/SliceSequence.h"

#include "common/Diagnostics.h"
#include "common/ProgramEnd.h"
#include "common/UserMessage.h"
#include "engine/EngineHost.h"
#include "engine/FFFProcessor.h"
#include "engine/JobDocument.h"
#include "profile/Profile.h"
#include "profile/ProfileCheck.h"
#include "profile/ProfileToConfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

// Tells the user that the G-code file could not be written.
void tellGCodeNotWritten(FFFProcessor& processor, const QString& path)
{
  diagnosticError("cannot write the G-code %s\n", path.toLocal8Bit().constData());
  processor.showMessage("ProcessorMsg_GCodeNotWritten");
}

}  // namespace

SliceSequence::SliceSequence(EngineHost& host, JobDocument& document, FFFProcessor& processor)
    : host(host), document(document), processor(processor)
{
}

bool SliceSequence::fail(const char* step)
{
  failedStep = step;
  return false;
}

bool SliceSequence::run(std::vector<ConfigSettings>& configs)
{
  stages.clear();
  failedStep.clear();
  currentStep = "settings";
  try {
    return runSteps(configs);
  } catch (const std::bad_alloc&) {
    // A scene too large for the memory ends the slice, not the program. What the stages
    // built goes first, so that the message and the clean-up have memory to work with.
    processor.releaseSliceData();
    processor.gcode.close();
    QFile::remove(processor.incompleteGCodePath);
    QFile::remove(processor.finalGCodePath);
    diagnosticError("out of memory in the slice step %s\n", currentStep);
    processor.showMessage("ProcessorMsg_OutOfMemory");
    return fail(currentStep);
  }
}

bool SliceSequence::settingsUsable(EngineHost& host, JobDocument& document, ProfileCheck::Stopped stopped)
{
  // A value the engine cannot use (outside its file's range, no finite number, below a
  // physical limit) stops the slice before anything is written. A cartridge the job does
  // not print with may be off.
  host.getUsedCartridgeStateFromIndex();
  ProfileCheck::Fault fault;
  if (ProfileCheck::checkSlice(document.sliceProfiles, document.commonProfile, Profile::machineProfile,
                               document.usedCartridgeStateFromIndex, &fault, host.replicationPrintChecked(),
                               host.coloredLayerSwitchOn(), document.modelCartridgeState))
    return true;
  showUserMessage(host.dialogParent(), fault.message(true, stopped));
  return false;
}

bool SliceSequence::runSteps(std::vector<ConfigSettings>& configs)
{
  if (!settingsUsable(host, document)) return fail("settings");
  engine::GCodeExport& gcode = processor.gcode;
  QElapsedTimer timer;
  const auto endStage = [&](const char* name) {
    stages.push_back(Stage{name, static_cast<double>(timer.nsecsElapsed()) / 1e9});
    timer.restart();
  };
  timer.start();

  QFile::remove(processor.finalGCodePath);
  // Both estimators time moves from the first layer on: the writer's for the print time,
  // the path estimator for the preheat of an idle cartridge.
  gcode.estimator.updateInitValue();
  gcode.pathEstimator.updateInitValue();

  const bool wipeTowerOff = host.replicationPrintChecked() || host.coloredLayerSwitchOn();
  configs.resize(document.sliceProfiles.size());
  for (std::size_t i = 0; i < configs.size(); ++i) {
    ProfileToConfig().ConvertToConfig(&document.sliceProfiles[i], &document.commonProfile, &configs[i]);
    if (wipeTowerOff) configs[i].wipeTowerEnabled = 0;
  }
  if (!processor.setConfig(configs)) return fail("settings");
  endStage("settings");

  // A program that ends goes no step further, as a stage stops at once for it.
  if (ProgramEnd::ending()) return fail("settings");
  currentStep = "processing";
  // The layer G-code follows at once: most layers' skins are made beside its writer.
  processor.skinsBesideGCode = true;
  const auto skinsBeforeAgain = qScopeGuard([this]() { processor.skinsBesideGCode = false; });
  if (!processor.processing(false)) return fail("processing");
  endStage("processing");
  if (ProgramEnd::ending()) return fail("processing");
  currentStep = "layer G-code";
  gcode.clear();
  // The data folder holds both temporary files; the window creates it at start-up, a
  // driver or test may not have.
  QDir().mkpath(QFileInfo(processor.incompleteGCodePath).absolutePath());
  if (!gcode.setFilename(processor.incompleteGCodePath.toLocal8Bit().constData())) {
    tellGCodeNotWritten(processor, processor.incompleteGCodePath);
    return fail("layer G-code");
  }
  if (document.commonProfile.platform_adhesion.value == codeOf(AdhesionType::Raft)) {
    gcode.extruder = processor.adhesionCartridge();
    gcode.skipSwitchRetraction = false;
  } else {
    gcode.extruder = engine::GCodeExport::NO_CARTRIDGE;
    gcode.skipSwitchRetraction = true;
  }
  document.cartridgeOrder.clear();
  host.getUsedCartridgeStateFromIndex();
  if (!processor.writeGCode(document.dataStorage)) {
    QFile::remove(processor.incompleteGCodePath);
    return fail("layer G-code");
  }
  if (!gcode.finalize(processor.maxObjectHeight)) {
    QFile::remove(processor.incompleteGCodePath);
    tellGCodeNotWritten(processor, processor.incompleteGCodePath);
    return fail("layer G-code");
  }
  endStage("layer G-code");
  if (ProgramEnd::ending()) {
    QFile::remove(processor.incompleteGCodePath);
    return fail("layer G-code");
  }

  currentStep = "final file";
  const int cartridgeCount = host.getCartridgeCountTotal();
  // The cartridges the job lays with, as the layers were written from them.
  document.usedCartridgesAfterSlicing.assign(static_cast<std::size_t>(std::max(cartridgeCount, 0)), false);
  for (std::size_t i = 0; i < document.usedCartridgesAfterSlicing.size() && i < gcode.usedCartridges.size(); ++i)
    document.usedCartridgesAfterSlicing[i] = gcode.usedCartridges[i];
  ProfileToConfig converter;
  converter.GenerateStartEndCode(&document.sliceProfiles, &document.commonProfile, &configs, 0,
                                 document.usedCartridgesAfterSlicing, document.cartridgeOrder);
  // The picture in the data folder may be another job's (the window's, when the folder is
  // shared): the job carries the one its host made for it, or none.
  const QString pictureFile = host.jobPicture();
  // Without a picture the block stays empty, as for a picture that cannot be read.
  const std::string picture =
      (pictureFile.isEmpty() ? std::string("\n") : converter.GenerateImageText(pictureFile.toUtf8().constData())) + "\n";
  for (ConfigSettings& config : configs) config.imageText = picture;
  const bool configured = processor.setConfig(configs);
  const bool written = configured && processor.writeStartEndCode();
  QFile::remove(processor.incompleteGCodePath);
  if (!written) return fail("final file");
  endStage("final file");
  return true;
}
