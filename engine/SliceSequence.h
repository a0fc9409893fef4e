#pragma once

#include "profile/ConfigSettings.h"
#include "profile/ProfileCheck.h"

#include <string>
#include <vector>

class EngineHost;
class FFFProcessor;
class JobDocument;

// The road of one slice from the window's profiles and scene to the final G-code file,
// in the order the engine needs: motion limits into both print-time estimators,
// profiles converted into engine settings, every slicing stage, the layer G-code into
// the intermediate file, the start and end code regenerated, and the final file with
// its header block. The main window runs it between its own checks (materials, models
// inside the printable area, model split) and its preview; the headless driver and the
// tests run it as it stands.
//
// Before run: the document's profiles, scene and (in coloured-layer mode) its cartridge
// and pause lists are set, and the processor points at the host, the document and its
// scene. Whoever runs it marks the document as slicing (the window does, around its
// checks and thumbnail too); the sequence and the stages leave that flag alone.
class SliceSequence {
public:
  // Wall-clock time of one step of the sequence.
  struct Stage {
    std::string name;  // "settings", "processing", "layer G-code" or "final file"
    double seconds = 0;
  };

  SliceSequence(EngineHost& host, JobDocument& document, FFFProcessor& processor);

  // Runs the slice with one settings record per cartridge profile (configs is refilled
  // from the profiles). True when the final file is complete; false when a step failed
  // or was cancelled, with failedStep naming it. The user has been told through the
  // message dialog wherever the engine tells them. Running out of memory in any step
  // fails that step with a message; the slice data and both temporary files are gone.
  // A program that ends (ProgramEnd) stops the slice as a Cancel would, at the step it
  // reached.
  bool run(std::vector<ConfigSettings>& configs);

  // Whether every profile and printer-model value the job reads is usable; else tells
  // the user which value, in which file, what stopped for it and where to mend it. run
  // asks first; the window asks before its placement check too, which a broken value (a
  // raft margin of a kilometre) would fail with a message that no move of the models
  // mends, and so do the views that build the job's settings without slicing (support
  // editing, the coloured-layer panel), which would otherwise draw with other values.
  static bool settingsUsable(EngineHost& host, JobDocument& document,
                             ProfileCheck::Stopped stopped = ProfileCheck::Stopped::Slicing);

  std::vector<Stage> stages;  // the steps run by the last call, in order
  std::string failedStep;     // the step that failed, empty after a complete slice

private:
  bool runSteps(std::vector<ConfigSettings>& configs);
  bool fail(const char* step);

  const char* currentStep = "";  // the step running now

  EngineHost& host;
  JobDocument& document;
  FFFProcessor& processor;
};
