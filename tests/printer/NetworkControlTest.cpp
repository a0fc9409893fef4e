/*
 * Queries fake SNMP printers, each started on its own loopback address with a named variant of
 * answers, and checks what the NetworkControl getters make of them. initTestCase stores the
 * community and timing in the settings, starts the fakes and computes the expected digest; the
 * tests then run against that one shared set until cleanupTestCase stops it. Most table rows go
 * through ask(), which turns a getter's result into text. Other tests read the part of the program
 * log that their own queries added. Settings, log and the open-material flag are shared by the
 * whole process, so a test that changes the settings puts them back before it checks anything.
 */
#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/SettingsStore.h"
#include "printer/NetworkControl.h"
#include "printer/SnmpReply.h"
#include "printer/SnmpSettings.h"
#include "profile/ModelMatchList.h"
#include "profile/Profile.h"
#include "tests/printer/FakePrinter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

// Lets an SnmpReply travel in a QVariant, which the "reply" column of
// queryTakesTheValueOfTheVariable_data needs. The macro has to stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(SnmpReply)

namespace {

// A read community no other test uses, so that finding it in a log means a leak.
const char community[] = "tavikp-ro-Zq7w";
// Salt and password go both to the fakes' environment and into the expected digest, so a change
// here changes both sides together.
const char salt[] = "TESTSALT0123456";
const char password[] = "print-me-9";

// The fake printers of this class, one variant per address.
const std::vector<std::pair<const char*, const char*>> printers = {
    {"127.0.0.2", "ready"},  {"127.0.0.3", "busy"},  {"127.0.0.4", "secure"},
    {"127.0.0.5", "nocart"}, {"127.0.0.6", "odd"},   {"127.0.0.7", "names"},
    {"127.0.0.8", "other"},  {"127.0.0.9", "empty"}, {"127.0.0.11", "texts"},
};
// Nothing runs here.
const char silentAddress[] = "127.0.0.10";

// Asked by name in secretsNeverReachLogOrStdout, where the log line for this object must carry
// <redacted> in place of its value.
const char securityOid[] = "1.3.6.1.4.1.48213.10.1.0";

// An empty list gives an empty text and a list holding a single 0 gives "0", so the expected texts
// can tell the two apart.
QString joined(const std::vector<int>& numbers)
{
  QStringList texts;
  for (int n : numbers) texts << QString::number(n);
  return texts.join(QLatin1Char('|'));
}

// Every getter as text, lists joined with "|", so that one table holds them all.
QString ask(const QString& getter, const QString& ip, ModelMatchList* list)
{
  // A new object for each call, so no row depends on what an earlier row left in it. Building the
  // table below sends no query, because the lambdas only run when called.
  NetworkControl control;
  const std::map<QString, std::function<QString()>> getters = {
      {"checkTarvelMachine",
       [&] { return control.checkTarvelMachine(ip) ? QStringLiteral("true") : QStringLiteral("false"); }},
      {"getVendor", [&] { return control.getVendor(ip); }},
      {"getCategory", [&] { return control.getCategory(ip); }},
      {"getUserPrinterName", [&] { return control.getUserPrinterName(ip); }},
      {"getPrinterName", [&] { return control.getPrinterName(ip); }},
      {"getModel", [&] { return control.getModel(ip, list); }},
      {"getStatus", [&] { return control.getStatus(ip); }},
      {"getMemory", [&] { return QString::number(control.getMemory(ip)); }},
      {"getSecurityPrint", [&] { return control.getSecurityPrint(ip); }},
      {"getFilaLengthList", [&] { return joined(control.getFilaLengthList(ip)); }},
      {"getFilaUsedList", [&] { return joined(control.getFilaUsedList(ip)); }},
      {"getFilaRemainsList", [&] { return joined(control.getFilaRemainsList(ip)); }},
      {"getFilaMaterialList", [&] { return control.getFilaMaterialList(ip).join(QLatin1Char('|')); }},
      {"getFilaColorList", [&] { return control.getFilaColorList(ip).join(QLatin1Char('|')); }},
      {"getFilaLength", [&] { return QString::number(control.getFilaLength(ip)); }},
      {"getFilaUsed", [&] { return QString::number(control.getFilaUsed(ip)); }},
      {"getFilaRemains", [&] { return QString::number(control.getFilaRemains(ip)); }},
      {"getFilaMaterial", [&] { return control.getFilaMaterial(ip); }},
      {"getFilaColor", [&] { return control.getFilaColor(ip); }},
      {"getZOffsetList", [&] { return control.getZOffsetList(ip).join(QLatin1Char('|')); }},
  };
  // Only the getter that was looked up runs. A misspelt name in a data row comes back as a text
  // that names it, so the comparison fails with the cause in view.
  const auto found = getters.find(getter);
  return found == getters.end() ? QStringLiteral("<no getter %1>").arg(getter) : found->second();
}

// The values are kept as text in the shared settings and outlast the calling test. Whoever
// shortens them must set 2000 and 2 again, the values initTestCase chose for a loaded machine.
void setTiming(int timeoutMs, int retries)
{
  SettingsStore::setValue(QString::fromLatin1(SnmpSettings::timeoutKey), QString::number(timeoutMs));
  SettingsStore::setValue(QString::fromLatin1(SnmpSettings::retriesKey), QString::number(retries));
}

// A file that cannot be opened reads as empty. A log that does not exist yet therefore has size 0,
// and mid(0) later returns everything written since.
QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sends everything written to the standard output (the descriptor, so raw printf is
// caught too) into a file while it lives.
class CapturedStdout {
public:
  CapturedStdout()
  {
    // Opened first, because the handle used by dup2 below exists only once the file is open.
    file.open();
    // Text still in the stdio buffer was printed before the capture and belongs to the real
    // output; without the flush it would land in the file.
    std::fflush(stdout);
    saved = dup(STDOUT_FILENO);
    dup2(file.handle(), STDOUT_FILENO);
  }
  ~CapturedStdout() { restore(); }
  // Ends the capture before reading, so that buffered text reaches the file. The file is read
  // through a second QFile by name, which starts at the beginning whatever the write position is.
  // Output after this call goes to the real standard output again.
  QByteArray text()
  {
    restore();
    return readFile(file.fileName());
  }

private:
  void restore()
  {
    // text() and the destructor both come here. The first call sets `saved` to -1, which makes the
    // second one do nothing.
    if (saved < 0) return;
    // Must come before dup2: the buffer is written to whatever the descriptor points at by then,
    // and after the switch the captured tail would go to the real output.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    saved = -1;
  }
  // The destructor body calls restore() before this member is destroyed and its file removed, so
  // standard output no longer points at the file by then.
  QTemporaryFile file;
  int saved = -1;
};

// Takes every free descriptor below `floor` while it lives, so that the next socket the
// process opens gets a number at or above it; the soft descriptor limit is raised for it
// and put back afterwards. reason() says why it could not, when it could not.
class DescriptorsTaken {
public:
  // Relies on open() returning the lowest free number. With a floor of 1100 the loop keeps the
  // free numbers up to 1099; the first one at or above 1100 is closed again and so is free for the
  // next socket. On any early return the object still exists, and its destructor closes what was
  // taken so far.
  explicit DescriptorsTaken(int floor)
  {
    // Read before any early return, because the destructor writes these limits back in every case.
    getrlimit(RLIMIT_NOFILE, &saved);
    // Room above the floor for the sockets and files the queries open themselves.
    const rlim_t wanted = static_cast<rlim_t>(floor) + 256;
    // An unprivileged process cannot lift its soft limit above the hard one. A floor of 1100 asks
    // for 1100 + 256 = 1356, so a hard limit of 1024 ends here with a reason.
    if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < wanted) {
      why = QStringLiteral("the hard descriptor limit %1 is below %2").arg(saved.rlim_max).arg(wanted);
      return;
    }
    rlimit raised = saved;
    // A soft limit already at or above `wanted` stays as it is; a lower or unlimited one becomes
    // `wanted`.
    if (raised.rlim_cur == RLIM_INFINITY || raised.rlim_cur < wanted) raised.rlim_cur = wanted;
    if (setrlimit(RLIMIT_NOFILE, &raised) != 0) {
      why = QStringLiteral("the soft descriptor limit cannot be raised");
      return;
    }
    while (true) {
      const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (fd < 0) {
        why = QStringLiteral("no descriptor left below %1").arg(floor);
        return;
      }
      // The number that reaches the floor is given back, not kept, since it marks that no lower
      // one is free.
      if (fd >= floor) {
        close(fd);
        break;
      }
      taken.push_back(fd);
    }
  }
  ~DescriptorsTaken()
  {
    for (const int fd : taken) close(fd);
    setrlimit(RLIMIT_NOFILE, &saved);
  }
  // A copy would close the same descriptor numbers a second time, by when they may belong to
  // something else.
  DescriptorsTaken(const DescriptorsTaken&) = delete;
  DescriptorsTaken& operator=(const DescriptorsTaken&) = delete;

  // Empty means that the numbers below the floor are taken. Callers check it first, as nothing
  // about the next descriptor is certain otherwise.
  const QString& reason() const { return why; }

private:
  rlimit saved{};
  std::vector<int> taken;
  QString why;
};

}  // namespace

class NetworkControlTest : public QObject {
  Q_OBJECT

  std::vector<std::unique_ptr<FakePrinter>> fakes;
  ModelMatchList matchList;
  // Lower-case hex MD5 of the salt followed by the password, set in initTestCase.
  // secretsNeverReachLogOrStdout expects it after "1," and searches both outputs for it.
  QString digest;

  FakePrinter* fake(const char* address)
  {
    for (auto& printer : fakes) {
      if (printer->address() == QLatin1String(address)) return printer.get();
    }
    return nullptr;
  }

private slots:
  void initTestCase()
  {
    // QSKIP inside initTestCase skips all test functions of the class, not just this one, so none
    // of them has to ask again whether the fakes run.
    const QString reason = FakePrinter::cannotRunReason();
    if (!reason.isEmpty()) QSKIP(qPrintable(reason));
    // The program log goes into the data folder only when that exists at its first use.
    PathFinder::CreateApplicationLocationDirectory();
    // The same community goes to the fakes' environment below. They must agree, as
    // wrongCommunityGetsNoAnswer shows what a different one leads to.
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::communityKey), QString::fromLatin1(community));
    // Long enough for a loaded CI machine.
    setTiming(2000, 2);
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("FAKEPRINTER_COMMUNITY"), QString::fromLatin1(community));
    environment.insert(QStringLiteral("FAKEPRINTER_SALT"), QString::fromLatin1(salt));
    environment.insert(QStringLiteral("FAKEPRINTER_PASSWORD"), QString::fromLatin1(password));
    for (const auto& [address, variant] : printers) {
      fakes.push_back(
          std::make_unique<FakePrinter>(QString::fromLatin1(address), QString::fromLatin1(variant), environment));
    }
    QString error;
    QVERIFY2(FakePrinter::startAll(fakes, &error), qPrintable(error));
    // The order counts: salt first, then password. Swapped, the hash would be a different one and
    // the security comparison would fail.
    digest = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(salt) + QByteArray(password), QCryptographicHash::Md5).toHex());
    // "Tarvel TP-200" stands in the list twice so that the "ready" printer shows which entry wins:
    // the first, "TP-200", not "second". Names must match whole: the "secure" printer's "Tarvel
    // TP-100" gets "No Model" although "TP-100" is listed.
    matchList.matchList = {{"TP-100", "TP-100"}, {"Tarvel TP-200", "TP-200"}, {"Tarvel TP-200", "second"}};
  }

  void cleanupTestCase()
  {
    // Stopping needs the objects, so the list is cleared only afterwards.
    FakePrinter::stopAll(fakes);
    fakes.clear();
  }

  void gettersFollowTheAnswers_data()
  {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected");
    // Names the row after address and getter, which is what a failure report shows. The expected
    // text is read as UTF-8 because some rows hold U+FFFD.
    auto row = [](const char* ip, const char* getter, const char* expected) {
      QTest::addRow("%s %s", ip, getter) << QString::fromLatin1(ip) << QString::fromLatin1(getter)
                                         << QString::fromUtf8(expected);
    };
    // An idle printer with every object.
    row("127.0.0.2", "checkTarvelMachine", "true");
    row("127.0.0.2", "getVendor", "TARVEL");
    row("127.0.0.2", "getCategory", "3D Machine");
    row("127.0.0.2", "getUserPrinterName", "Lab Printer 1");
    row("127.0.0.2", "getPrinterName", "Tarvel TP-200");
    row("127.0.0.2", "getModel", "TP-200");
    row("127.0.0.2", "getStatus", "3");
    row("127.0.0.2", "getMemory", "512");
    row("127.0.0.2", "getSecurityPrint", "0,0000");
    row("127.0.0.2", "getFilaLengthList", "1000|800");
    row("127.0.0.2", "getFilaUsedList", "250|0");
    // Length minus used, cartridge by cartridge: 1000 - 250 = 750 and 800 - 0 = 800.
    row("127.0.0.2", "getFilaRemainsList", "750|800");
    row("127.0.0.2", "getFilaMaterialList", "PLA|ABS");
    row("127.0.0.2", "getFilaColorList", "255,0,0|30,30,30");
    // The getters without "List" answer differently for the same printer: the length is 0 beside
    // 1000|800, and the material is the one text PLA:ABS beside two separate entries.
    row("127.0.0.2", "getFilaLength", "0");
    row("127.0.0.2", "getFilaMaterial", "PLA:ABS");
    row("127.0.0.2", "getFilaColor", "230,240,50");
    row("127.0.0.2", "getZOffsetList", "0.15|0");
    // Printing, with an open-material cartridge and empty list entries.
    row("127.0.0.3", "getStatus", "4");
    row("127.0.0.3", "getMemory", "3");
    row("127.0.0.3", "getModel", "TP-100");
    row("127.0.0.3", "getFilaRemainsList", "380|0");
    // The empty first entry stays in the list, so that PLA keeps its place as the second
    // cartridge's material.
    row("127.0.0.3", "getFilaMaterialList", "|PLA");
    row("127.0.0.3", "getFilaColorList", "0,128,255|255,148,53");
    row("127.0.0.3", "getZOffsetList", "0|0.05");
    // A placeholder name gives the model name; a model name not in the list no folder.
    row("127.0.0.4", "getUserPrinterName", "Tarvel TP-100");
    row("127.0.0.4", "getModel", "No Model");
    row("127.0.0.4", "getFilaLength", "300");
    row("127.0.0.4", "getFilaUsed", "100");
    // 300 - 100 = 200, the same subtraction as in the lists, here through the single-value
    // getters.
    row("127.0.0.4", "getFilaRemains", "200");
    row("127.0.0.4", "getFilaMaterial", "PETG");
    row("127.0.0.4", "getFilaColor", "10,20,30");
    // Empty bays: every per-cartridge entry "NA".
    row("127.0.0.5", "getFilaLengthList", "0|0");
    row("127.0.0.5", "getFilaRemainsList", "0|0");
    // One separator means two empty entries: the list getter turns "NA" into an empty text, while
    // getFilaMaterial below passes NA:NA on as it is.
    row("127.0.0.5", "getFilaMaterialList", "|");
    // The colour used in place of a missing one depends on the position: 230,240,50 for the first
    // entry and 255,148,53 for a later one. The six-entry row of the "odd" printer follows the
    // same pattern.
    row("127.0.0.5", "getFilaColorList", "230,240,50|255,148,53");
    row("127.0.0.5", "getFilaMaterial", "NA:NA");
    row("127.0.0.5", "getZOffsetList", "0|0");
    // Odd answers: no hrDeviceDescr, empty name, garbage, lists of different lengths.
    row("127.0.0.6", "checkTarvelMachine", "true");
    row("127.0.0.6", "getCategory", "3D Machine");
    // A line break in a text stands as U+FFFD.
    row("127.0.0.6", "getUserPrinterName", "Line\uFFFDBreak");
    row("127.0.0.6", "getStatus", "2");
    row("127.0.0.6", "getMemory", "0");
    row("127.0.0.6", "getSecurityPrint", "0,0000");
    row("127.0.0.6", "getFilaLengthList", "1000|800|600");
    row("127.0.0.6", "getFilaUsedList", "250");
    // Three lengths meet a single used value: 1000 - 250 = 750, and the cartridges without a used
    // value get 0 rather than their full 800 and 600.
    row("127.0.0.6", "getFilaRemainsList", "750|0|0");
    // The lists are not cut or filled to a common size: this printer gives three lengths, four
    // materials, six colours and three offsets.
    row("127.0.0.6", "getFilaMaterialList", "PLA|||ABS");
    row("127.0.0.6", "getFilaColorList", "230,240,50|255,148,53|255,148,53|30,30,30|255,148,53|255,148,53");
    row("127.0.0.6", "getZOffsetList", "0|0|0.2");
    // Every object but identity and names missing: the defaults.
    row("127.0.0.7", "checkTarvelMachine", "true");
    row("127.0.0.7", "getModel", "No Model");
    row("127.0.0.7", "getStatus", "2");
    // A missing object gives 99999999, as an empty text does for the "empty" printer, which keeps
    // "not known" apart from the 0 expected of the "odd" one.
    row("127.0.0.7", "getMemory", "99999999");
    row("127.0.0.7", "getSecurityPrint", "0,0000");
    // A list with one 0 in it, not an empty list, which joined() would turn into an empty text.
    row("127.0.0.7", "getFilaLengthList", "0");
    row("127.0.0.7", "getFilaRemainsList", "0");
    row("127.0.0.7", "getFilaMaterialList", "");
    row("127.0.0.7", "getFilaColorList", "230,240,50");
    row("127.0.0.7", "getFilaMaterial", "");
    row("127.0.0.7", "getFilaColor", "230,240,50");
    row("127.0.0.7", "getZOffsetList", "0");
    // Another maker.
    row("127.0.0.8", "checkTarvelMachine", "false");
    row("127.0.0.8", "getVendor", "OTHERCO");
    // Empty texts: the getters' rules for an empty answer.
    row("127.0.0.9", "checkTarvelMachine", "false");
    row("127.0.0.9", "getCategory", "");
    row("127.0.0.9", "getUserPrinterName", "");
    row("127.0.0.9", "getStatus", "2");
    row("127.0.0.9", "getMemory", "99999999");
    row("127.0.0.9", "getSecurityPrint", "0,0000");
    row("127.0.0.9", "getFilaLengthList", "0");
    row("127.0.0.9", "getFilaColorList", "230,240,50");
    row("127.0.0.9", "getModel", "No Model");
  }
  void gettersFollowTheAnswers()
  {
    QFETCH(QString, ip);
    QFETCH(QString, getter);
    QFETCH(QString, expected);
    QCOMPARE(ask(getter, ip, &matchList), expected);
  }

  // What a printer says is shown as it said it: its bytes as UTF-8, a byte that is no
  // UTF-8 as Latin-1, quotes and empty texts as they are; a name cut to what the printer
  // list holds, never through a character.
  void printerTextIsShownAsSent_data()
  {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected");
    // The phrase has 18 characters, so 15 copies make 270 and the first 254 are kept. A character
    // outside the BMP takes two UTF-16 units in a QString; a cut between them would leave half a
    // character, so the expected name ends before it.
    const QString longName = QStringLiteral("Werkstatt Drucker ").repeated(15).left(254);
    QTest::newRow("UTF-8 name") << "127.0.0.7"
                                << "getUserPrinterName"
                                << QString::fromUtf8("Drucker Gr\u00f6\u00dfe \ud504\ub9b0\ud130");
    QTest::newRow("UTF-8 model name") << "127.0.0.11"
                                      << "getPrinterName"
                                      << QString::fromUtf8("B\u00fcro-Drucker \u30d7\u30ea\u30f3\u30bf");
    QTest::newRow("300 characters, cut before a character outside the BMP") << "127.0.0.11"
                                                                            << "getUserPrinterName" << longName;
    QTest::newRow("quotes") << "127.0.0.7"
                            << "getPrinterName"
                            << "Tarvel \"Quoted\" Model";
    // U+00C1 is byte C1 read as Latin-1, a byte that valid UTF-8 never contains. The quotes in the
    // second entry must survive the splitting into cartridges.
    QTest::newRow("Latin-1 byte and quotes, two cartridges")
        << "127.0.0.11"
        << "getFilaMaterialList" << QString::fromUtf8("PL\u00c1|Tough \"PLA\"");
    QTest::newRow("empty name") << "127.0.0.9"
                                << "getPrinterName"
                                << "";
    QTest::newRow("empty vendor") << "127.0.0.9"
                                  << "getVendor"
                                  << "";
  }
  void printerTextIsShownAsSent()
  {
    QFETCH(QString, ip);
    QFETCH(QString, getter);
    QFETCH(QString, expected);
    QCOMPARE(ask(getter, ip, &matchList), expected);
  }

  void silentPrinterGivesDefaults_data()
  {
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("identity") << "checkTarvelMachine"
                              << "false";
    QTest::newRow("name") << "getUserPrinterName"
                          << "";
    QTest::newRow("model") << "getModel"
                           << "No Model";
    QTest::newRow("status") << "getStatus"
                            << "2";
    QTest::newRow("memory") << "getMemory"
                            << "99999999";
    QTest::newRow("security") << "getSecurityPrint"
                              << "0,0000";
    QTest::newRow("remains") << "getFilaRemainsList"
                             << "0";
    QTest::newRow("materials") << "getFilaMaterialList"
                               << "";
    QTest::newRow("colours") << "getFilaColorList"
                             << "230,240,50";
  }
  void silentPrinterGivesDefaults()
  {
    QFETCH(QString, getter);
    // No answer will come, so the wait is kept short and without retries; otherwise each row would
    // sit out the long limits.
    setTiming(100, 0);
    // Kept in a variable and checked only after the timing is put back: QTEST leaves the function
    // on a failure, and the tests after it would then run with 100 ms.
    const QString answer = ask(getter, QString::fromLatin1(silentAddress), &matchList);
    setTiming(2000, 2);
    QTEST(answer, "expected");
  }

  // One query: the value of the variable the agent sent, and how the question ended.
  void queryTakesTheValueOfTheVariable_data()
  {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("oid");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<SnmpReply>("reply");
    QTest::newRow("string") << "127.0.0.2"
                            << "1.3.6.1.2.1.1.1.0"
                            << "TARVEL" << SnmpReply::Value;
    QTest::newRow("integer") << "127.0.0.2"
                             << "1.3.6.1.2.1.25.3.5.1.1.1"
                             << "3" << SnmpReply::Value;
    // The value alone cannot tell this from the two "no such" rows, which are empty as well; only
    // the reply kind separates an empty answer from a missing object.
    QTest::newRow("empty string") << "127.0.0.9"
                                  << "1.3.6.1.2.1.1.5.0"
                                  << "" << SnmpReply::Value;
    QTest::newRow("no such instance") << "127.0.0.2"
                                      << "1.3.6.1.4.1.48213.99.0"
                                      << "" << SnmpReply::NoSuchObject;
    QTest::newRow("no such object") << "127.0.0.2"
                                    << "1.2.840.99.1.0"
                                    << "" << SnmpReply::NoSuchObject;
    // In this row and the two after it the question cannot be put at all, so the reply is None
    // rather than NoSuchObject.
    QTest::newRow("unparsable oid") << "127.0.0.2"
                                    << "1.3.six.1"
                                    << "" << SnmpReply::None;
    QTest::newRow("host name is not asked") << "localhost"
                                            << "1.3.6.1.2.1.1.1.0"
                                            << "" << SnmpReply::None;
    QTest::newRow("shortened address is not asked") << "127.2"
                                                    << "1.3.6.1.2.1.1.1.0"
                                                    << "" << SnmpReply::None;
  }
  void queryTakesTheValueOfTheVariable()
  {
    QFETCH(QString, ip);
    QFETCH(QString, oid);
    NetworkControl control;
    QTEST(control.getSnmpValue(ip, oid, QString::fromLatin1(community)), "expected");
    // Read right after the query on the same object, since it tells how the last question ended.
    QTEST(control.lastReply(), "reply");
    // Must be false in the None rows too: a question that was never sent does not make the printer
    // one that fails to answer.
    QVERIFY(!control.notAnswering(ip));
  }

  void noSuchObjectIsLoggedAsSuch()
  {
    const QString log = PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Logger.log"));
    // The log grows throughout the run, so its size before the query marks where this test's own
    // lines begin. Reading it straight afterwards relies on the line being written by the time the
    // query returns.
    const qint64 before = readFile(log).size();
    NetworkControl control;
    QVERIFY(control.getSnmpValue("127.0.0.2", "1.2.840.99.1.0", QString::fromLatin1(community)).isEmpty());
    const QByteArray added = readFile(log).mid(before);
    QVERIFY2(added.contains(">>> control::getSnmpValue() - 127.0.0.2, 1.2.840.99.1.0, <no such object>"),
             added.constData());
  }

  // The log is read line by line; a name with a line break stays on its query's line.
  void printerTextStaysOnOneLogLine()
  {
    const QString logPath = PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Logger.log"));
    const qint64 before = readFile(logPath).size();
    NetworkControl control;
    QCOMPARE(control.getPrinterName("127.0.0.6"), QStringLiteral("Line\uFFFDBreak"));
    const QByteArray added = readFile(logPath).mid(before);
    QVERIFY2(added.startsWith(">>> control::getSnmpValue() - 127.0.0.6, 1.3.6.1.2.1.43.5.1.1.16.1, Line\uFFFDBreak ("),
             added.constData());
    // getPrinterName makes one query and so adds one line, whose end is the single break counted
    // here. A break let through from the name would make it two.
    QCOMPARE(added.count('\n'), 1);
  }

  void otherVendorIsRefusedAfterOneQuery_data()
  {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("asked");
    // The vendor query alone settles the refusal; a second entry here would mean that a foreign
    // printer is questioned further.
    QTest::newRow("other maker") << "127.0.0.8" << false << QStringList{"1.3.6.1.2.1.1.1.0"};
    QTest::newRow("maker with hrDeviceDescr")
        << "127.0.0.2" << true << QStringList{"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.25.3.2.1.3.1"};
    // Without hrDeviceDescr a third object is asked before the printer is accepted. The order of
    // the entries is part of the check.
    QTest::newRow("maker without hrDeviceDescr")
        << "127.0.0.6" << true
        << QStringList{"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.25.3.2.1.3.1", "1.3.6.1.4.1.48213.1.1.8.0"};
  }
  void otherVendorIsRefusedAfterOneQuery()
  {
    QFETCH(QString, ip);
    const QString logPath = PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Logger.log"));
    const qint64 before = readFile(logPath).size();
    NetworkControl control;
    QTEST(control.checkTarvelMachine(ip), "accepted");
    // Every query leaves one line in the program log, naming the object it asked.
    const QRegularExpression query(QStringLiteral("^>>> control::getSnmpValue\\(\\) - ([0-9.]+), ([0-9.]+), "),
                                   QRegularExpression::MultilineOption);
    QStringList asked;
    // The multiline option lets ^ match at the start of each log line, so the matches come in the
    // order the queries were logged. The first capture is the address, the second the object.
    auto matches = query.globalMatch(QString::fromUtf8(readFile(logPath).mid(before)));
    while (matches.hasNext()) {
      const QRegularExpressionMatch match = matches.next();
      QCOMPARE(match.captured(1), ip);
      asked << match.captured(2);
    }
    QTEST(asked, "asked");
  }

  void wrongCommunityGetsNoAnswer()
  {
    // The fakes were started with the other community, so this one gets silence and the getters
    // fall back to their defaults. Community and timing are both restored before the first
    // comparison, which may leave the function.
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::communityKey), QStringLiteral("public"));
    setTiming(100, 0);
    NetworkControl control;
    const QString vendor = control.getVendor("127.0.0.2");
    const QString status = control.getStatus("127.0.0.3");
    SettingsStore::setValue(QString::fromLatin1(SnmpSettings::communityKey), QString::fromLatin1(community));
    setTiming(2000, 2);
    QCOMPARE(vendor, QString());
    QCOMPARE(status, QStringLiteral("2"));
    // The same object succeeds once the settings are back, so the community has to be read at
    // query time and not kept from construction.
    QCOMPARE(control.getVendor("127.0.0.2"), QStringLiteral("TARVEL"));
  }

  // The last printer in a sequence decides the result, and the one before it puts the flag in the
  // opposite state. A read that left the flag untouched would therefore fail in all four rows.
  void colourListSetsOpenMaterialFlag_data()
  {
    QTest::addColumn<QStringList>("sequence");
    QTest::addColumn<bool>("raised");
    QTest::newRow("open material") << QStringList{"127.0.0.2", "127.0.0.3"} << true;
    QTest::newRow("lowered by next read") << QStringList{"127.0.0.3", "127.0.0.2"} << false;
    QTest::newRow("open material among garbage") << QStringList{"127.0.0.2", "127.0.0.6"} << true;
    QTest::newRow("no answer lowers") << QStringList{"127.0.0.3", "127.0.0.7"} << false;
  }
  void colourListSetsOpenMaterialFlag()
  {
    QFETCH(QStringList, sequence);
    NetworkControl control;
    for (const QString& ip : sequence) control.getFilaColorList(ip);
    QTEST(Profile::machineProfile.open_material_detected.load(), "raised");
    // The flag lives in the shared profile, so it is lowered again for whatever runs next.
    Profile::machineProfile.open_material_detected = false;
  }

  // Each thread gets its own printer's answers, every time.
  void twoThreadsQueryTwoPrintersAtOnce()
  {
    const int rounds = 6;
    std::vector<QString> names[2], statuses[2];
    const char* addresses[2] = {"127.0.0.2", "127.0.0.3"};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
      // `t` is captured by value because the loop changes it while the threads run. Each thread
      // has its own NetworkControl and appends only to its own vectors, so no lock is needed.
      threads.emplace_back([&, t] {
        NetworkControl control;
        for (int i = 0; i < rounds; ++i) {
          names[t].push_back(control.getUserPrinterName(addresses[t]));
          statuses[t].push_back(control.getStatus(addresses[t]));
        }
      });
    }
    // The comparisons wait until both threads have ended. They stay on the main thread because
    // QCOMPARE returns from the enclosing function on a failure, which in a thread would end only
    // the lambda.
    for (auto& thread : threads) thread.join();
    for (int i = 0; i < rounds; ++i) {
      QCOMPARE(names[0].at(i), QStringLiteral("Lab Printer 1"));
      QCOMPARE(statuses[0].at(i), QStringLiteral("3"));
      QCOMPARE(names[1].at(i), QStringLiteral("Busy Printer"));
      QCOMPARE(statuses[1].at(i), QStringLiteral("4"));
    }
  }

  // A process with more than 1024 descriptors open gets sockets numbered past what a
  // plain descriptor set holds; the query must still wait for and read its answer.
  void queryWorksWithDescriptorsPast1024_data()
  {
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("vendor") << "getVendor"
                            << "TARVEL";
    QTest::newRow("status") << "getStatus"
                            << "3";
    QTest::newRow("remaining filament") << "getFilaRemainsList"
                                        << "750|800";
  }
  void queryWorksWithDescriptorsPast1024()
  {
    QFETCH(QString, getter);
    QFETCH(QString, expected);
    const int floor = 1100;
    // Has to live until the end of the function: once it is destroyed the low numbers are free
    // again and the query's socket would get one of them.
    DescriptorsTaken taken(floor);
    if (!taken.reason().isEmpty()) QSKIP(qPrintable(taken.reason()));
    // The fixture holds: a socket opened now is numbered past the floor.
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    QVERIFY2(probe >= floor, qPrintable(QString::number(probe)));
    // Given back so that its number is free again for the query's own socket.
    close(probe);
    QCOMPARE(ask(getter, QStringLiteral("127.0.0.2"), &matchList), expected);
  }

  // Standard output carries no trace of the queries, and the log neither the security
  // digest nor the community.
  void secretsNeverReachLogOrStdout()
  {
    const QString logPath = PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Logger.log"));
    QString security;
    QByteArray out;
    {
      CapturedStdout captured;
      // The capture is real: this line is in it.
      std::printf("capture works\n");
      NetworkControl control;
      security = control.getSecurityPrint("127.0.0.4");
      control.checkTarvelMachine("127.0.0.4");
      // Asks for the object directly, without getSecurityPrint, so the log line has to be redacted
      // by object and not by which getter asked.
      control.getSnmpValue("127.0.0.4", securityOid, QString::fromLatin1(community));
      control.getFilaColorList("127.0.0.4");
      // Read inside the block, which ends the capture before the checks, so a failure message
      // reaches the real output.
      out = captured.text();
    }
    // The whole log is read, not just the part added here, so the queries of the tests that ran
    // before are searched too.
    const QByteArray log = readFile(logPath);
    // Shows that the digest really was received; without that, its absence from the output and the
    // log would prove nothing.
    QCOMPARE(security, QStringLiteral("1,") + digest);
    // The printer's traces may be on (as they are in the tests); no secret is among them.
    QVERIFY2(out.startsWith("capture works\n"), out.constData());
    for (const QByteArray& secret : {digest.toLatin1(), QByteArray(community)})
      QVERIFY2(!out.contains(secret), "standard output holds a secret");
    // Makes sure the query was logged at all, with the value replaced, so that the search below
    // does not pass merely because the line is absent.
    QVERIFY(log.contains(QByteArray(">>> control::getSnmpValue() - 127.0.0.4, ") + securityOid + ", <redacted>"));
    for (const QByteArray& secret : {digest.toLatin1(), QByteArray(community)})
      QVERIFY2(!log.contains(secret), "the log holds a secret");
  }
};

TAVIKP_REGISTER_TEST(NetworkControlTest);
#include "NetworkControlTest.moc"
