/*
 * Feeds byte strings through the profile-folder fuzz target's steps as ordinary test rows, so that
 * inputs once kept from fuzzing stay checked. Setup points PathFinder at temporary folders and
 * creates one model folder under the installed profile folder. Each row then unpacks its input
 * into that folder, runs the road on it and compares how far it got. Profile's static machine data
 * and parameters are shared with the rest of the program, so cleanup puts them back or clears
 * them.
 */
#include "tests/support/TestSupport.h"

#include "common/Diagnostics.h"
#include "common/PathFinder.h"
#include "common/commonDialog.h"
#include "profile/MachineData.h"
#include "profile/Profile.h"
#include "tests/profile/ProfileTestSupport.h"
#include "tools/fuzz/ProfileFolderRoad.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using profilefuzz::Reached;
using tavikp::profiletest::authoredProfileFolder;
using tavikp::profiletest::readFile;

namespace {

// One input of the profile-folder fuzz target made of an authored printer model's files.
QByteArray authoredInput(const QString& model, const QByteArray& profileFrom = "layer_height(mm): 0.2 ",
                         const QByteArray& profileTo = "layer_height(mm): 0.2 ")
{
  // With the default arguments the replacement swaps a text for itself, leaving the profile as
  // authored. A search text that does not occur also changes nothing, so a row's text must match
  // the file exactly, trailing space included.
  const QString folder = authoredProfileFolder() + QLatin1Char('/') + model + QLatin1Char('/');
  QByteArray profile = readFile(folder + profilefuzz::profileFileName);
  profile.replace(profileFrom, profileTo);
  // The order is machine file, profile, list, with one zero byte between neighbours. The separator
  // has to be a char, since an empty string literal would append nothing.
  return readFile(folder + profilefuzz::machineFileName) + '\0' + profile + '\0' +
         readFile(folder + profilefuzz::listFileName);
}

}  // namespace

// Replays the printer-model folders kept from fuzzing, and a few built from the authored
// models, through the headless driver's road from the files to the engine settings.
class ProfileFolderFuzzRegressionTest : public QObject {
  Q_OBJECT

  QTemporaryDir data;
  QTemporaryDir program;
  std::unique_ptr<PathFinder::ScopedInstance> dataFolder;
  std::unique_ptr<QTemporaryDir> model;
  // Copied when the test object is constructed, before a row can alter the static; it is both the
  // starting point for each run and the value restored at the end.
  const MachineData savedMachine = Profile::machineProfile;

private slots:
  void initTestCase()
  {
    QVERIFY(data.isValid() && program.isValid() && tavikp::test::linkProgramFolder(program.path()));
    // The replayed folder is an installed model of the test's own program folder only.
    dataFolder = std::make_unique<PathFinder::ScopedInstance>(data.path(), program.path());
    tavikp::profiletest::openLog();
    commonDialog::setNonInteractive(true);
    const QString installed = PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile"));
    // QTemporaryDir replaces the XXXXXX with random characters, so the model's name differs
    // between runs.
    model = std::make_unique<QTemporaryDir>(installed + QStringLiteral("/fixture-fuzz-XXXXXX"));
    QVERIFY(model->isValid());
  }

  void cleanupTestCase()
  {
    // The model folder lies inside the program folder, so it is removed first, while the
    // PathFinder override is still in place.
    model.reset();
    dataFolder.reset();
    Profile::machineProfile = savedMachine;
    Profile::params[1].clear();
  }

  void replaysFolderInputs_data()
  {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("reached");  // -1: anywhere but Broken
    QTest::newRow("TP-100 as authored") << authoredInput("TP-100") << int(Reached::Converted);
    QTest::newRow("TP-200 as authored") << authoredInput("TP-200") << int(Reached::Converted);
    QTest::newRow("no files") << QByteArray() << int(Reached::ModelRefused);
    QTest::newRow("machine file only") << readFile(authoredProfileFolder() + "/TP-100/machine_setting_value.ini")
                                       << int(Reached::ModelRefused);
    // Cutting at the last zero byte drops the list and its separator, leaving machine file and
    // profile.
    QTest::newRow("no profile list") << authoredInput("TP-100").left(authoredInput("TP-100").lastIndexOf('\0'))
                                     << int(Reached::Converted);
    QTest::newRow("layer above its range")
        << authoredInput("TP-100", "layer_height(mm): 0.2 ", "layer_height(mm): 0.5 ") << int(Reached::CheckRefused);
    QTest::newRow("layer not a number") << authoredInput("TP-200", "layer_height(mm): 0.2 ", "layer_height(mm): nan ")
                                        << int(Reached::CheckRefused);
    const QDir kept(tavikp::test::dataDir() + QStringLiteral("/profile/fuzz"));
    for (const QFileInfo& file : kept.entryInfoList(QDir::Files, QDir::Name))
      QTest::newRow(qPrintable("kept " + file.fileName())) << readFile(file.filePath()) << -1;
  }

  void replaysFolderInputs()
  {
    QFETCH(QByteArray, input);
    QFETCH(int, reached);
    const ScopedDiagnosticStream quiet(nullptr);
    QVERIFY(profilefuzz::writeFolder(model->path(), reinterpret_cast<const std::uint8_t*>(input.constData()),
                                     std::size_t(input.size())));
    // The road gets the folder's bare name, not its path.
    const Reached result = profilefuzz::runRoad(QFileInfo(model->path()).fileName(), savedMachine);
    QVERIFY(result != Reached::Broken);
    if (reached >= 0) QCOMPARE(int(result), reached);
  }
};

TAVIKP_REGISTER_TEST(ProfileFolderFuzzRegressionTest);
#include "ProfileFolderFuzzRegressionTest.moc"
