#pragma once

#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"
#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"
#include "ui/profiles/ProfileSettingWidget.h"
#include "ui/profiles/ProfileSettingWidgetCommon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTextDocument>
#include <QTranslator>

#include <memory>
#include <vector>

// Helpers shared by the profile panel tests: printer models and factory profiles from the
// installed printer-model folders, the editor tables, and the program-wide state the
// panels read, put back after each test.
namespace panels {

inline QString profileFolder() { return PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile")); }

// Makes `model` (a printer-model folder, e.g. "TP-200") the current printer model.
inline bool useModel(const QString& model)
{
  Profile::machineProfile = MachineData();
  Profile::params[1] = model;
  const QString path = profileFolder() + '/' + model + QStringLiteral("/machine_setting_value.ini");
  return MachineProfile().SetMachineDataDefault2(path.toUtf8().constData(), &Profile::machineProfile);
}

inline QString factoryFile(const QString& model, const QString& material)
{
  return profileFolder() + '/' + model + QStringLiteral("/profile_setting_value_") + material + QStringLiteral(".ini");
}

inline SliceProfile factoryProfile(const QString& model, const QString& material)
{
  SliceProfile profile;
  const bool read = profile.SetProfileDataDefault2(factoryFile(model, material).toUtf8().constData());
  if (!read) qWarning("cannot read %s", qPrintable(factoryFile(model, material)));
  return profile;
}

inline SliceProfileForCommon factoryCommon(const QString& model, const QString& material)
{
  SliceProfileForCommon common;
  common.SetProfileDataDefault2(factoryFile(model, material).toUtf8().constData());
  return common;
}

// Keeps the program-wide printer model and unit while a test changes them.
class GlobalsGuard {
public:
  GlobalsGuard() : machine(Profile::machineProfile), unit(Profile::params[0]), folder(Profile::params[1]) {}
  ~GlobalsGuard()
  {
    Profile::machineProfile = machine;
    Profile::params[0] = unit;
    Profile::params[1] = folder;
  }
  GlobalsGuard(const GlobalsGuard&) = delete;
  GlobalsGuard& operator=(const GlobalsGuard&) = delete;

private:
  MachineData machine;
  QString unit;
  QString folder;
};

// Both panels of the advanced-mode dialog on one profile, every cartridge of the current
// printer model holding it, the shared values taken from it as after an import.
struct OpenPanels {
  std::vector<SliceProfile> work, ref;
  SliceProfileForCommon workCommon, refCommon;
  std::unique_ptr<ProfileSettingWidget> cartridge;
  std::unique_ptr<ProfileSettingWidgetCommon> shared;
};

inline std::unique_ptr<OpenPanels> openPanels(SliceProfile profile)
{
  const int cartridges = Profile::machineProfile.extruder_count.value;
  auto open = std::make_unique<OpenPanels>();
  open->work.assign(std::size_t(cartridges), profile);
  open->ref = open->work;
  open->workCommon.GetCommonProfileFromSliceProfile(&profile);
  open->refCommon = open->workCommon;
  open->cartridge = std::make_unique<ProfileSettingWidget>();
  open->cartridge->setParameter(&open->work.front(), &open->workCommon, false);
  open->cartridge->loadOriginalValue(open->work.front());
  open->cartridge->loadOriginalCommonValue(open->workCommon);
  std::vector<int> used;
  for (int i = 0; i < cartridges; ++i) used.push_back(i);
  open->shared = std::make_unique<ProfileSettingWidgetCommon>();
  open->shared->setParameter(&open->work, &open->workCommon, &open->ref, &open->refCommon, false, used);
  open->shared->loadOriginalValue(open->refCommon);
  return open;
}

// One editor of a panel's form as the data tables under tests/data/profile-panels give it.
struct EditorRow {
  QString page, group, editor, cls, label, labelText, tooltip, labelTooltip;
  QString decimals, step, min, max, markers, scope, key;
};

inline QList<EditorRow> readEditorTable(const QString& name)
{
  QList<EditorRow> rows;
  QFile file(tavikp::test::dataDir() + QStringLiteral("/profile-panels/") + name);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList f = line.split('|');
    if (f.size() != 15) continue;
    rows << EditorRow{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14]};
  }
  return rows;
}

// The words a label shows, without the rich-text markup of the linked-value image.
inline QString plainText(const QLabel* label)
{
  QTextDocument doc;
  doc.setHtml(label->text());
  return doc.toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed();
}

// Installs the program's translation for `language` ("de", "fr", "en") while it lives.
class ScopedLanguage {
public:
  explicit ScopedLanguage(const QString& language)
  {
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/languages/tavikp_") + language +
                         QStringLiteral(".qm");
    loaded = translator.load(file);
    if (loaded) QCoreApplication::installTranslator(&translator);
  }
  ~ScopedLanguage()
  {
    if (loaded) QCoreApplication::removeTranslator(&translator);
  }
  bool isLoaded() const { return loaded; }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
  QTranslator translator;
  bool loaded = false;
};

}  // namespace panels
