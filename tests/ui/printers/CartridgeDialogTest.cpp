/*
 * Checks the cartridge dialog's rows, remaining-filament bars and custom colours. The dialog draws
 * on static state in Profile and CartridgeInfo, so init() loads one machine and resets the table
 * and colours, and cleanup() puts the machine back. A case fills the table through a fake USB
 * printer or directly with fillFromPrinter(), and the helpers turn the widgets into short strings
 * to compare. The window object records the calls the dialog makes on it, which shows when the
 * filament panel would be rebuilt.
 */
#include "tests/printer/FakeUsbDeviceProvider.h"
#include "tests/printer/FakeUsbPrinter.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/dialogs/ModalDriver.h"
#include "tests/ui/dialogs/RecordingWindowHost.h"

#include "printer/FindPrinterInfo.h"
#include "printer/PrinterData.h"
#include "printer/PrinterInfo.h"
#include "printer/PrinterStateHost.h"
#include "profile/CartridgeInfo.h"
#include "profile/MachineData.h"
#include "profile/MachineProfile.h"
#include "profile/Profile.h"
#include "ui/printers/CartridgeDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>

namespace {

// The opening test attaches its fake device under this pair.
const int makerVendor = 0x2E7C;
const int makerProduct = 0x61B5;

// The main window as the dialog sees it: the recording window with a chosen printer and
// the real reader of its cartridges.
class CartridgeWindow : public RecordingWindowHost, public PrinterStateHost {
public:
  // Left as constructed it stands for no chosen printer. A test sets it before making the dialog,
  // since the constructor already reads it.
  PrinterData printer;
  PrinterInfo reader;

  PrinterData currentPrinterRecord() const override { return printer; }
  // Hands out the address of a member, so the window has to outlive any dialog that uses it.
  PrinterInfo* currentPrinterInfo() override { return &reader; }
};

// Overwrites the shared Profile::machineProfile with the shipped defaults of the model and passes
// on whether that worked. The path climbs from the test data directory to the resources, so it
// depends on where that directory lies.
bool loadMachine(const QString& model)
{
  const QString file =
      QDir::cleanPath(tavikp::test::dataDir() + "/../../resources/profile/" + model + "/machine_setting_value.ini");
  return MachineProfile().SetMachineDataDefault2(file.toUtf8().constData(), &Profile::machineProfile);
}

// What a row shows: "<title>|<lit segments or 'no bar'>|<colour of the lit segments>".
QString describeRow(const CartridgeDialog& dialog, int i)
{
  // Widgets are found by names that end in the row index. A missing title gives "?" and a missing
  // bar gives "no bar", so a wrong layout shows up as a readable difference.
  const QString id = QString::number(i);
  const auto* title = dialog.findChild<QLabel*>("categoryNumber_" + id);
  const auto* bar = dialog.findChild<QFrame*>("filaRemainsSub_" + id);
  QString lit = "no bar";
  QString colour;
  if (bar) {
    int count = 0;
    for (int k = 0; k < 10; ++k) {
      // The name joins row and segment without a separator: "fila_13" is segment 3 of row 1.
      const auto* segment = bar->findChild<QLabel*>("fila_" + id + QString::number(k));
      if (!segment) return "segment missing";
      const QString style = segment->styleSheet();
      // Grey 200,200,200 marks an unlit segment; any other style counts as lit.
      if (!style.startsWith("background-color: rgb(200,200,200)")) {
        ++count;
        // Takes the text between the first brackets, so "rgb(255,0,0)" gives "255,0,0". With no
        // segment lit the colour stays empty and the row ends in a bare '|'.
        colour = style.section('(', 1, 1).section(')', 0, 0);
      }
    }
    lit = QString::number(count);
  }
  return QStringList{title ? title->text() : "?", lit, colour}.join('|');
}

// The material label of each row, in row order.
QStringList materials(const CartridgeDialog& dialog)
{
  QList<QLabel*> labels = dialog.findChildren<QLabel*>("filaInfo");
  // The labels share one object name, so their vertical position is what tells the rows apart.
  std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
  QStringList out;
  for (const QLabel* label : labels) out << label->text();
  return out;
}

// A missing button gives an empty string, which fails the callers' contains() checks instead of
// crashing.
QString buttonColour(const CartridgeDialog& dialog, int i)
{
  const auto* button = dialog.findChild<QPushButton*>("pushButtonColorSetting_" + QString::number(i));
  return button ? button->styleSheet() : QString();
}

}  // namespace

// The private slots are the tests; init() and cleanup() run around every data row.
class CartridgeDialogTest : public QObject {
  Q_OBJECT

private slots:
  void init()
  {
    savedMachine = Profile::machineProfile;
    QVERIFY(loadMachine("TP-200"));
    // customColoursAndTheSwitch() can leave the switch on, and it is static, so it is turned off
    // for each case.
    CartridgeInfo::setUsingCustomColor(false);
    CartridgeInfo::cartInit();
    // The two custom colours differ from each other and from the reported ones, so a test can tell
    // which source a widget used.
    QVERIFY(CartridgeInfo::setCustomColorString(0, "40,40,200"));
    QVERIFY(CartridgeInfo::setCustomColorString(1, "200,40,40"));
  }
  // Runs after a failed case too, so later tests in the program find the machine profile as it
  // was.
  void cleanup() { Profile::machineProfile = savedMachine; }

  // Opening reads the chosen printer only when it is of the current printer model, and
  // then has the window rebuild its filament panel; otherwise the rows show the model's
  // default records.
  void openingReadsAPrinterOfTheCurrentModel_data()
  {
    QTest::addColumn<QString>("printerModel");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("shownMaterials");
    QTest::addColumn<QStringList>("calls");

    // The first cartridge has used 250 of 1000: 75 % is left, 7.5 tenths, shown as 8 segments. The
    // second answers "NA" as its material and gets no bar although a length is reported.
    QTest::newRow("printer of the current model")
        << "TP-200" << QStringList{"Cartridge1|8|255,0,0", "Cartridge2|no bar|"} << QStringList{"PLA", "No Info."}
        << QStringList{"refreshFilaInfo()"};
    // The calls list is empty here because a printer that is not read gives no reason to rebuild
    // the panel.
    QTest::newRow("printer of another model") << "TP-100" << QStringList{"Cartridge1|no bar|", "Cartridge2|no bar|"}
                                              << QStringList{"No Info.", "No Info."} << QStringList();
    QTest::newRow("no printer chosen") << "" << QStringList{"Cartridge1|no bar|", "Cartridge2|no bar|"}
                                       << QStringList{"No Info.", "No Info."} << QStringList();
  }

  void openingReadsAPrinterOfTheCurrentModel()
  {
    QFETCH(QString, printerModel);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, shownMaterials);
    QFETCH(QStringList, calls);
    FakeUsbPrinter printer;
    printer.answer("SERIAL", "SN-42");
    // Each answer holds one value per cartridge, separated by ':'.
    printer.answer("FILAMATERIAL", "PLA:NA");
    printer.answer("FILACOLOR", "255,0,0:0,0,255");
    printer.answer("FILAUSED", "250:0");
    printer.answer("FILALENGTH", "1000:800");
    FakeUsbDeviceProvider usb;
    usb.attach(makerVendor, makerProduct, &printer);
    // What an earlier printer left in the table must not show.
    QVERIFY(CartridgeInfo::fillFromPrinter({CartData{"PETG", "1,2,3", 50, 5}, CartData{"ABS", "1,2,3", 50, 5}}, false,
                                           CartridgeInfo::ExtraCartridges::Ignore));

    CartridgeWindow window;
    window.job.currentModel = "TP-200";
    // The record carries the same serial number that the fake device answers to SERIAL.
    if (!printerModel.isEmpty()) window.printer = PrinterData{"USB", "Desk", "SN-42", printerModel};
    auto* dialog = new CartridgeDialog(&window, &window, &window);
    // Checked before show(): the reading and the call on the window belong to the constructor.
    QCOMPARE(window.calls, calls);
    // An expected refresh stands for "the printer was read", so the device must have been asked
    // for its material in exactly those cases.
    QCOMPARE(printer.inquiries().contains("FILAMATERIAL"), !calls.isEmpty());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(describeRow(*dialog, 0), rows.at(0));
    QCOMPARE(describeRow(*dialog, 1), rows.at(1));
    // The loaded machine has two cartridges, so there must be no third row.
    QVERIFY(!dialog->findChild<QLabel*>("categoryNumber_2"));
    QCOMPARE(materials(*dialog), shownMaterials);
    // The colour buttons show the custom colours whatever the switch says.
    QVERIFY(buttonColour(*dialog, 0).contains("rgb(40,40,200)"));
    QVERIFY(buttonColour(*dialog, 1).contains("rgb(200,40,40)"));
    tavikp::test::saveScreenshot(*dialog, QString("CartridgeDialogTest_open_") + QTest::currentDataTag());
    dialog->close();
  }

  // The bar lights the remaining tenths, rounded half up twice, in the reported colour;
  // a colour that is not "r,g,b" falls back to the default colour, and the material is
  // shown as plain text.
  void barShowsRemainingFilament_data()
  {
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("used");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("row");

    // 750 of 1000 is 7.5 tenths and rounds up to 8; the next case has 7.4 tenths and gives 7.
    QTest::newRow("75 % left") << 1000 << 250 << "10,200,30"
                               << "Cartridge1|8|10,200,30";
    QTest::newRow("74 % left") << 1000 << 260 << "10,200,30"
                               << "Cartridge1|7|10,200,30";
    QTest::newRow("full") << 1000 << 0 << "10,200,30"
                          << "Cartridge1|10|10,200,30";
    QTest::newRow("empty") << 1000 << 1000 << "10,200,30"
                           << "Cartridge1|0|";
    QTest::newRow("total 0") << 0 << 0 << "10,200,30"
                             << "Cartridge1|0|";
    // The remainder would be negative here; the bar shows it as empty.
    QTest::newRow("more used than held") << 1000 << 1500 << "10,200,30"
                                         << "Cartridge1|0|";
    // The colour ends up in a style sheet, so text that could close the rule early must give way
    // to the default 230,240,50.
    QTest::newRow("colour with a style fragment") << 1000 << 0 << "1,2,3); } QLabel { background: url(x"
                                                  << "Cartridge1|10|230,240,50";
    QTest::newRow("colour out of range") << 1000 << 0 << "300,2,3"
                                         << "Cartridge1|10|230,240,50";
  }

  void barShowsRemainingFilament()
  {
    QFETCH(int, total);
    QFETCH(int, used);
    QFETCH(QString, colour);
    QFETCH(QString, row);
    CartridgeWindow window;
    // The table is filled after this line because opening without a readable printer shows the
    // default records in place of earlier ones.
    QPointer<CartridgeDialog> dialog = new CartridgeDialog(&window, &window, &window);
    // CartData takes material, colour, total and used, in that order.
    QVERIFY(CartridgeInfo::fillFromPrinter({CartData{"<b>PLA</b>", colour, total, used}}, false,
                                           CartridgeInfo::ExtraCartridges::Ignore));
    dialog->refreshContents();
    QCOMPARE(describeRow(*dialog, 0), row);
    QCOMPARE(materials(*dialog).value(0), QString("<b>PLA</b>"));
    for (const QLabel* label : dialog->findChildren<QLabel*>("filaInfo")) QCOMPARE(label->textFormat(), Qt::PlainText);
    // Compares remainLevel(), limited to 0..10, with the number in the middle of the expected row,
    // so the calculation and the drawing cannot drift apart.
    QCOMPARE(qBound(0, FindPrinterInfo::remainLevel(total, used), 10), row.section('|', 1, 1).toInt());
    // The dialog was not shown or closed here, so it is deleted directly.
    delete dialog.data();
  }

  // A colour chosen with "..." is stored at once and stays whether the dialog ends by
  // OK or by its title bar; the custom-colour switch is stored only by OK, which also has
  // the window rebuild its filament panel. The dialog deletes itself when closed.
  void customColoursAndTheSwitch_data()
  {
    // "tick" and "ok" are separate so that a ticked switch without OK can be shown to have no
    // lasting effect.
    QTest::addColumn<bool>("acceptColour");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("storedColour");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("colour chosen, closed by the title bar")
        << true << true << false << "10,20,30" << false << QStringList();
    QTest::newRow("colour chosen, OK") << true << true << true << "10,20,30" << true
                                       << QStringList{"refreshFilaInfo()"};
    QTest::newRow("colour dialog cancelled, OK without the switch")
        << false << false << true << "200,40,40" << false << QStringList{"refreshFilaInfo()"};
  }

  void customColoursAndTheSwitch()
  {
    QFETCH(bool, acceptColour);
    QFETCH(bool, tick);
    QFETCH(bool, ok);
    QFETCH(QString, storedColour);
    QFETCH(bool, flag);
    QFETCH(QStringList, calls);
    CartridgeWindow window;
    QPointer<CartridgeDialog> dialog = new CartridgeDialog(&window, &window, &window);
    QSignalSpy changed(dialog.data(), &CartridgeDialog::customColorChanged);
    // 500 of 1000 used gives the second row its 5 lit segments. Its blue differs from both custom
    // colours.
    QVERIFY(CartridgeInfo::fillFromPrinter({CartData{"PLA", "255,0,0", 1000, 0}, CartData{"ABS", "0,0,255", 1000, 500}},
                                           false, CartridgeInfo::ExtraCartridges::Ignore));
    dialog->refreshContents();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    // The driver has to exist before the click, because click() does not return until the colour
    // dialog has closed.
    ModalDriver driver([acceptColour](QWidget& modal) {
      auto* colours = qobject_cast<QColorDialog*>(&modal);
      if (!colours) return;
      // The colour is set in both cases, so cancelling has to discard a real choice.
      colours->setCurrentColor(QColor(10, 20, 30));
      if (acceptColour)
        colours->accept();
      else
        colours->reject();
    });
    dialog->findChild<QPushButton*>("pushButtonColorSetting_1")->click();
    QVERIFY(driver.acted);
    QVERIFY(!driver.timedOut);
    QCOMPARE(CartridgeInfo::getCustomColorString(1), storedColour);
    QVERIFY(buttonColour(*dialog, 1).contains("rgb(" + storedColour + ")"));
    // The switch is still off, so the bar keeps the reported blue even though the custom colour
    // may have changed.
    QCOMPARE(describeRow(*dialog, 1), QString("Cartridge2|5|0,0,255"));

    if (tick) {
      dialog->findChild<QCheckBox*>("checkBox_usingCustomColor")->setChecked(true);
      // The bars switch to the custom colours at once.
      QCOMPARE(describeRow(*dialog, 0), QString("Cartridge1|10|40,40,200"));
      QCOMPARE(describeRow(*dialog, 1), "Cartridge2|5|" + storedColour);
      // Rows added to a visible dialog show from the event loop.
      QCoreApplication::processEvents();
      tavikp::test::saveScreenshot(*dialog, QString("CartridgeDialogTest_customColours"));
    }
    if (ok)
      dialog->findChild<QPushButton*>("buttonOK")->click();
    else
      dialog->close();
    // Runs the deferred deletion at once, so the next line need not wait for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isNull());
    // After the title bar the flag is false even though the box was ticked.
    QCOMPARE(CartridgeInfo::isUsingCustomColor(), flag);
    QCOMPARE(CartridgeInfo::getCustomColorString(1), storedColour);
    // OK emits the signal once even when neither the colour nor the switch has changed.
    QCOMPARE(changed.count(), ok ? 1 : 0);
    QCOMPARE(window.calls, calls);
  }

private:
  // The shared profile as init() found it, copied back by cleanup().
  MachineData savedMachine;
};

TAVIKP_REGISTER_TEST(CartridgeDialogTest);
#include "CartridgeDialogTest.moc"
