/*
 * Resets, fills and copies the record of a slicing job, whose state is all in plain members.
 * Loading by path leaves the built-in default in place whether or not the file opens, while
 * copying from another job starts from an emptied record. The default only names its files;
 * nothing here checks that they exist.
 */
#include "app/UIProfile.h"

#include "common/Diagnostics.h"

#include <QFile>

#include <cstdio>

namespace {
// The built-in default job lives in a fixed folder; only the file names at the ends of
// these paths carry meaning.
const QString kDefaultFolder = QStringLiteral("/usr/share/tavikp/profile/default/");
}  // namespace

void UIProfile::clear()
{
  models.clear();
  layerChanges.clear();
  layerChanges2.clear();
  numbers.clear();
  profileFiles.clear();
  layerChangeOn = false;
  flag1 = false;
  flag2 = false;
  machineFile = QString();
  startEndCodeFile = QString();
  gcodeFile = QString();
}

// Works on the record as it stands, without clear(): layerChanges2 and numbers keep their
// contents, and the layer changes go after those already there, so two calls in a row on an empty
// record leave sixteen.
void UIProfile::setUIProfile_default()
{
  models.resize(1);
  UIProfileModel& model = models.front();
  model.parts.resize(1);
  model.parts.front().cartridgeIdx = 0;
  model.parts.front().fileName = QStringLiteral("stlfile");
  model.filePath = kDefaultFolder + QStringLiteral("stlfile.stl");

  layerChangeOn = false;
  for (const auto& [layer, cart] :
       {std::pair{-10, 0}, {3, 1}, {5, -1}, {10, 0}, {14, -1}, {45, 1}, {80, 0}, {10000, 0}})
    layerChanges.emplace_back(layer, cart);

  profileFiles.assign(2, kDefaultFolder + QStringLiteral("profile_setting_value_PLA_support.ini"));
  machineFile = kDefaultFolder + QStringLiteral("machine_setting_value.ini");
  startEndCodeFile = kDefaultFolder + QStringLiteral("profile_start_end_code.ini");
  gcodeFile = kDefaultFolder + QStringLiteral("gcodefile_sliceEngine_branch.gcode");
  settings = {0, 3, 1, 2};
  flag1 = false;
  flag2 = false;
}

int UIProfile::loadUIProfile(const char* path)
{
  setUIProfile_default();
  QFile file(QString::fromLocal8Bit(path ? path : ""));
  // A null path fails the first test, so open() is not tried and the failure message is logged.
  if (path && file.open(QIODevice::ReadOnly))
    diagnostic(lcApp(), "ui profile loading complete!!\n\n");
  else
    diagnostic(lcApp(), "ui profile loading failure!! --> set default ui profile\n\n");
  std::fflush(stdout);
  return 0;
}

bool UIProfile::loadUIProfile(const UIProfile* other)
{
  // This runs before the copying, so `other` must be a different object; a null one leaves this
  // record empty and still returns true.
  clear();
  if (!other) return true;
  models = other->models;
  layerChangeOn = other->layerChangeOn;
  layerChanges = other->layerChanges;
  layerChanges2 = other->layerChanges2;
  numbers = other->numbers;
  profileFiles = other->profileFiles;
  machineFile = other->machineFile;
  startEndCodeFile = other->startEndCodeFile;
  gcodeFile = other->gcodeFile;
  flag1 = other->flag1;
  flag2 = other->flag2;
  return true;
}
