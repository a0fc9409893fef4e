/*
 * Checks the static helpers of Generals for material names, weights and pairings, temperature
 * conversion, folder creation and file copying. The table-driven tests fetch one row at a time,
 * call a helper and compare its result with the row. The file tests build their starting state in
 * a fresh temporary folder, using a small reader and writer, then inspect the disk after the call.
 * No test leaves state for another, so they can run singly or in any order.
 */
#include "tests/support/TestSupport.h"

#include "common/Generals.h"
#include "tests/support/DiagnosticCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Feeds only the symmetry test, which pairs each entry with every entry, itself included: 5 x 5 =
// 25 ordered pairs.
const QStringList tableMaterials = {"PLA", "ABS", "FLEXIBLE", "PVA", "PVA+"};

// The marker returned when opening fails keeps a missing file distinct from an empty one, which
// yields an empty array.
QByteArray read(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Opening with WriteOnly truncates earlier content. A short write counts as failure, while empty
// content succeeds because 0 bytes written equals size 0. The file closes on return, so the helper
// under test sees the full content.
bool write(const QString& path, const QByteArray& content)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}  // namespace

// Qt Test runs each private slot as a test and pairs it by name with the slot ending in _data, so
// the two must be renamed together. Q_OBJECT in a .cpp file also requires the .moc include at the
// end.
class GeneralsTest : public QObject {
  Q_OBJECT

private slots:
  void unknownProfileName() { QCOMPARE(Generals::unknownProfileName, QString("Unknown Profile")); }

  void shortName_data()
  {
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("expected");
    QTest::newRow("FLEXIBLE") << "FLEXIBLE"
                              << "FLEX";
    // Matching is case-sensitive, and a name that doesn't match comes back as it was passed.
    QTest::newRow("other case unchanged") << "Flexible"
                                          << "Flexible";
    QTest::newRow("PLA") << "PLA"
                         << "PLA";
    QTest::newRow("empty") << ""
                           << "";
  }
  void shortName()
  {
    QFETCH(QString, material);
    QFETCH(QString, expected);
    QCOMPARE(Generals::getMaterialShortName(material), expected);
  }

  void weight_data()
  {
    QTest::addColumn<QString>("material");
    QTest::addColumn<int>("weight");
    QTest::newRow("PLA") << "PLA" << 70;
    QTest::newRow("ABS") << "ABS" << 40;
    QTest::newRow("WOOD") << "WOOD" << 50;
    QTest::newRow("PETG") << "PETG" << 40;
    QTest::newRow("HIPS") << "HIPS" << 30;
    QTest::newRow("FLEXIBLE") << "FLEXIBLE" << 20;
    QTest::newRow("PVA") << "PVA" << 80;
    QTest::newRow("PVA+") << "PVA+" << 100;
    // Names outside the table weigh 0 instead of raising an error. The FLEX row shows that a
    // shortened name is no valid key, so look up the weight before shortening.
    QTest::newRow("lower case") << "pla" << 0;
    QTest::newRow("FLEX short name") << "FLEX" << 0;
    QTest::newRow("empty") << "" << 0;
  }
  void weight()
  {
    QFETCH(QString, material);
    QFETCH(int, weight);
    QCOMPARE(Generals::getWeightForMaterial(material), weight);
  }

  void combination_data()
  {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("result");
    QTest::newRow("PLA PVA") << "PLA"
                             << "PVA" << 0;
    QTest::newRow("PVA PLA") << "PVA"
                             << "PLA" << 0;
    QTest::newRow("PLA PVA+") << "PLA"
                              << "PVA+" << 0;
    QTest::newRow("PLA PLA") << "PLA"
                             << "PLA" << 0;
    QTest::newRow("PVA PVA") << "PVA"
                             << "PVA" << 9;
    QTest::newRow("PVA PVA+") << "PVA"
                              << "PVA+" << 9;
    QTest::newRow("FLEXIBLE FLEXIBLE") << "FLEXIBLE"
                                       << "FLEXIBLE" << 1;
    QTest::newRow("FLEXIBLE PLA") << "FLEXIBLE"
                                  << "PLA" << 9;
    QTest::newRow("ABS ABS") << "ABS"
                             << "ABS" << 0;
    QTest::newRow("ABS PLA") << "ABS"
                             << "PLA" << 9;
    QTest::newRow("ABS PVA+") << "ABS"
                              << "PVA+" << 9;
    QTest::newRow("PETG ABS") << "PETG"
                              << "ABS" << 0;
    QTest::newRow("WOOD FLEXIBLE") << "WOOD"
                                   << "FLEXIBLE" << 0;
    // An unknown name gives 0, not 9: "pla" with ABS passes where "PLA" with ABS gives 9. Callers
    // must therefore supply the exact upper-case spelling.
    QTest::newRow("lower case pla ABS") << "pla"
                                        << "ABS" << 0;
    QTest::newRow("empty ABS") << ""
                               << "ABS" << 0;
  }
  void combination()
  {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, result);
    QCOMPARE(Generals::checkMaterialCombination(first, second), result);
  }

  // The main window reports a refused or difficult pair with these keys and the two
  // materials as %1 and %2.
  void combinationMessagesHaveEnglishText_data()
  {
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("refused") << QByteArray("msg_diffMaterial");
    QTest::newRow("difficult") << QByteArray("msg_difficultCombination");
  }
  void combinationMessagesHaveEnglishText()
  {
    QFETCH(QByteArray, key);
    QTranslator english;
    // The compiled translation must sit in a languages folder beside the test executable. The
    // translator is queried directly without being installed, and a key it lacks yields an empty
    // string, which fails the placeholder check below.
    QVERIFY(english.load(QCoreApplication::applicationDirPath() + "/languages/tavikp_en.qm"));
    const QString text = english.translate("tavikP", key.constData());
    QVERIFY2(text.contains("%1") && text.contains("%2"), qPrintable(text));
  }

  void combinationIsSymmetric()
  {
    for (const QString& a : tableMaterials)
      for (const QString& b : tableMaterials)
        QVERIFY2(Generals::checkMaterialCombination(a, b) == Generals::checkMaterialCombination(b, a),
                 qPrintable(a + " " + b));
  }

  void temperature_data()
  {
    QTest::addColumn<double>("celsius");
    QTest::addColumn<double>("fahrenheit");
    QTest::newRow("210") << 210.0 << 410.0;
    // -40 is where both scales meet. For comparison, the first row works out as 210 * 9 / 5 + 32 =
    // 410.
    QTest::newRow("-40") << -40.0 << -40.0;
    QTest::newRow("100") << 100.0 << 212.0;
    QTest::newRow("0") << 0.0 << 32.0;
    QTest::newRow("37.5") << 37.5 << 99.5;
  }
  void temperature()
  {
    QFETCH(double, celsius);
    QFETCH(double, fahrenheit);
    QCOMPARE(Generals::convertTemperatureUnitCtoF(celsius), fahrenheit);
    QCOMPARE(Generals::convertTemperatureUnitFtoC(fahrenheit), celsius);
  }

  void temperatureRoundTrip()
  {
    // Each value serves once as Celsius and once as Fahrenheit, covering both orders of
    // conversion. The 0.7 step produces fractional inputs, and the tolerance is absolute because a
    // relative one would become too strict near zero.
    for (double c = -50.0; c <= 400.0; c += 0.7) {
      QVERIFY(qAbs(Generals::convertTemperatureUnitFtoC(Generals::convertTemperatureUnitCtoF(c)) - c) < 1e-9);
      QVERIFY(qAbs(Generals::convertTemperatureUnitCtoF(Generals::convertTemperatureUnitFtoC(c)) - c) < 1e-9);
    }
  }

  void checkPathCreatesMissingFolders()
  {
    QTemporaryDir dir;
    const QString folder = dir.filePath("a/b/Model");
    Generals::checkPath(folder);
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(write(folder + "/custom.ini", "mine"));
    // A second call on an existing folder must leave its content alone.
    Generals::checkPath(folder);
    QCOMPARE(read(folder + "/custom.ini"), QByteArray("mine"));
  }

  void checkPathIgnoresFailure()
  {
    QTemporaryDir dir;
    QVERIFY(write(dir.filePath("file"), "x"));
    // A regular file stands where a parent folder would be needed, so creation cannot succeed; the
    // call must still return and leave that file intact.
    Generals::checkPath(dir.filePath("file/sub"));
    QCOMPARE(read(dir.filePath("file")), QByteArray("x"));
  }

  void fileCopy_data()
  {
    QTest::addColumn<QByteArray>("source");  // content, or "<none>" for a missing source
    QTest::addColumn<QByteArray>("target");  // content before, or "<none>"
    QTest::addColumn<bool>("copied");
    // The explicit length of 6 keeps the bytes after the embedded zero; without it the array would
    // stop at "a". The newline and 0xff bytes reveal any text conversion during copying.
    QTest::newRow("new target") << QByteArray("a\0b\nc\xff", 6) << QByteArray("<none>") << true;
    // The old content is longer than the new, so a copy that overwrote without truncating would
    // leave a tail and fail.
    QTest::newRow("replaces target") << QByteArray("new") << QByteArray("old and longer") << true;
    QTest::newRow("empty source") << QByteArray() << QByteArray("old") << true;
    QTest::newRow("missing source keeps target") << QByteArray("<none>") << QByteArray("old") << false;
    QTest::newRow("missing source creates nothing") << QByteArray("<none>") << QByteArray("<none>") << false;
  }
  void fileCopy()
  {
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, target);
    QFETCH(bool, copied);
    QTemporaryDir dir;
    const QString from = dir.filePath("export.ini");
    const QString to = dir.filePath("chosen.ini");
    if (source != "<none>") QVERIFY(write(from, source));
    if (target != "<none>") QVERIFY(write(to, target));
    QCOMPARE(Generals::fileCopyFuction(from, to), copied);
    // A failed copy must leave the target as it was: with a missing source and target "old", the
    // expected content is "old".
    const QByteArray expected = copied ? source : target;
    if (expected == "<none>")
      QVERIFY(!QFileInfo::exists(to));
    else
      QCOMPARE(read(to), expected);
    // No temporary copy is left behind.
    QStringList files;
    // Names are added in sorted order, chosen.ini before export.ini, to match the listing.
    // Including hidden files there exposes leftovers whose names start with a dot.
    if (expected != "<none>") files << "chosen.ini";
    if (source != "<none>") files << "export.ini";
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
  }

  // The failure line goes to the failure stream, which a caller can redirect.
  void fileCopyIntoMissingFolderFails()
  {
    QTemporaryDir dir;
    QVERIFY(write(dir.filePath("export.ini"), "x"));
    // The capture has to exist before the copy runs, or the failure line would be missed.
    tavikp::test::DiagnosticErrorCapture diagnostics;
    QVERIFY(diagnostics.isOpen());
    // The source exists, so the failure comes from the target's absent folder, which the copy
    // doesn't create. The comparison below is exact, so any additional output fails too.
    QVERIFY(!Generals::fileCopyFuction(dir.filePath("export.ini"), dir.filePath("missing/chosen.ini")));
    QCOMPARE(diagnostics.text(), QByteArray("File copying error!!\n"));
  }
};

TAVIKP_REGISTER_TEST(GeneralsTest);
#include "GeneralsTest.moc"
