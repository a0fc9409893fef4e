/*
 * Runs the USB printer search against scripted printers and checks which ones it reports, and in
 * what order. Each data row gives the printers to attach and the "name|serial|model" lines
 * expected back. The test builds one fake per printer, runs the search thread to its end, and
 * compares the lines gathered from its signals.
 */
#include "tests/support/TestSupport.h"

#include "printer/findUSBThread.h"
#include "profile/ModelMatchList.h"
#include "tests/printer/FakeUsbDeviceProvider.h"
#include "tests/printer/FakeUsbPrinter.h"

namespace {

// The maker's two id pairs.
const int vendorId = 0x2E7C;
const int firstProductId = 0x61B5;
const int secondProductId = 0x61C8;

struct Scripted {
  QByteArray serial;
  QByteArray name;   // MECHNAME; empty: the printer gives none
  QByteArray model;  // TLI; empty: the printer gives none
  int productId;
};

}  // namespace

// Lets the list serve as a test data column; the macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(QList<Scripted>)

class findUSBThreadTest : public QObject {
  Q_OBJECT

private slots:
  void reportsEveryPrinterThatGivesAName_data()
  {
    QTest::addColumn<QList<Scripted>>("printers");
    QTest::addColumn<QStringList>("reported");
    // SN-2 answers with its serial number alone, so no line is expected for it.
    QTest::newRow("two printers, one without a name")
        << QList<Scripted>{{"SN-1", "Lab USB", "Tarvel TP-200", firstProductId}, {"SN-2", "", "", firstProductId}}
        << QStringList{"Lab USB|SN-1|TP-200"};
    QTest::newRow("no name but a model code: the code names it")
        << QList<Scripted>{{"SN-3", "", "TP-100", secondProductId}} << QStringList{"TP-100|SN-3|TP-100"};
    QTest::newRow("a model this installation lacks")
        << QList<Scripted>{{"SN-4", "Unknown", "Tarvel TP-900", firstProductId}}
        << QStringList{"Unknown|SN-4|No Model"};
    // SN-6 is attached first but expected last: the order follows the id pairs, not the attaching.
    QTest::newRow("both id pairs, in pair order")
        << QList<Scripted>{{"SN-6", "Second", "TP-100", secondProductId}, {"SN-5", "First", "TP-100", firstProductId}}
        << QStringList{"First|SN-5|TP-100", "Second|SN-6|TP-100"};
    QTest::newRow("nothing attached") << QList<Scripted>{} << QStringList{};
  }

  void reportsEveryPrinterThatGivesAName()
  {
    QFETCH(QList<Scripted>, printers);
    QFETCH(QStringList, reported);
    // Owns the fakes, since the provider is handed bare pointers; declared before it, so they
    // outlive it.
    std::vector<std::unique_ptr<FakeUsbPrinter>> fakes;
    FakeUsbDeviceProvider provider;
    for (const Scripted& scripted : printers) {
      auto fake = std::make_unique<FakeUsbPrinter>();
      fake->answer(QStringLiteral("SERIAL"), scripted.serial);
      if (!scripted.name.isEmpty()) fake->answer(QStringLiteral("MECHNAME"), scripted.name);
      if (!scripted.model.isEmpty()) fake->answer(QStringLiteral("TLI"), scripted.model);
      provider.attach(vendorId, scripted.productId, fake.get());
      fakes.push_back(std::move(fake));
    }
    ModelMatchList matchList;
    // Maps a printer's model text to the reported model: "Tarvel TP-200" gives "TP-200", while
    // "TP-900" has no entry.
    matchList.matchList = {{"TP-100", "TP-100"}, {"Tarvel TP-200", "TP-200"}};

    findUSBThread thread(&matchList);
    QStringList found;
    int ended = 0;
    connect(&thread, &findUSBThread::gotMachine, this,
            [&found](QString name, QString serial, QString model) { found << name + '|' + serial + '|' + model; });
    connect(&thread, &findUSBThread::stopProgress, this, [&ended] { ++ended; });
    thread.start();
    QVERIFY(thread.wait(60000));
    // wait() runs no event loop, so signals queued from the search thread arrive only here, before
    // the lines are compared.
    QTRY_COMPARE(ended, 1);
    QCOMPARE(found, reported);
  }
};

TAVIKP_REGISTER_TEST(findUSBThreadTest);
#include "findUSBThreadTest.moc"
