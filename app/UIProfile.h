#pragma once

#include "common/ColoredLayer.h"
#include "model/VolumePart.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// A model of a job as the interface set it up: its file and part records.
struct UIProfileModel {
  QString filePath;               // the model file
  std::vector<VolumePart> parts;  // its part records
};

// A slicing job as the user interface has set it up: models, layer changes, the profile
// file of each cartridge, the printer model's files and the G-code output path. The main
// window holds one; it can be reset, given a built-in default, or copied from another.
class UIProfile {
public:
  UIProfile() = default;

  // Empties every list and path and clears the switches; `settings` keeps its values.
  void clear();
  // Fills the built-in default job (one model, eight layer changes appended, two
  // cartridge profiles, the printer model's files, settings 0, 3, 1, 2).
  void setUIProfile_default();
  // Fills the default, then only checks that `path` can be opened for reading and says
  // so on standard output; the file's content is not read. Always 0.
  int loadUIProfile(const char* path);
  // clear(), then copies every member of `other` except `settings`.
  bool loadUIProfile(const UIProfile* other);

  std::vector<UIProfileModel> models;       // one entry per model
  bool layerChangeOn = false;               // whether layerChanges applies
  std::vector<ColoredLayer> layerChanges;   // per-layer cartridge changes and pauses
  std::vector<ColoredLayer> layerChanges2;  // a second list of the same records
  std::vector<std::int32_t> numbers;
  std::vector<QString> profileFiles;  // one slicing-profile file per cartridge
  QString machineFile;                // printer model's machine settings file
  QString startEndCodeFile;           // printer model's start and end G-code file
  QString gcodeFile;                  // G-code output path
  std::array<std::int32_t, 4> settings{};
  bool flag1 = false;
  bool flag2 = false;
};
