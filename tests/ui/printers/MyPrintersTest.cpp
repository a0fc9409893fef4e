/*
 * Checks the saved printer list from end to end: which files load, how rows are added, edited,
 * ticked and removed, what is reported on choosing, and which bytes are saved. The file holds five
 * lines per printer in the order type, name, model, address, default flag. Most cases write such a
 * file, open the list on it, act through clicks or calls, and compare both the rows and the file
 * afterwards. Changes live in the widget until something saves them, so the file is read back to
 * prove that it did or did not change. init() removes the file and its side copies, so each case
 * starts without a list.
 */
#include "tests/support/TestSupport.h"

#include "common/PathFinder.h"
#include "common/commonDialog.h"
#include "profile/ModelMatchList.h"
#include "tests/printer/FakeUsbDeviceProvider.h"
#include "tests/printer/FakeUsbPrinter.h"
#include "ui/dialogs/widgets/labelControl.h"
#include "ui/printers/AddIPAddress.h"
#include "ui/printers/AddMyPrinter.h"
#include "ui/printers/MyPrinters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QTreeWidget>

#include <unistd.h>

namespace {

// The tests share this one file; initTestCase() has the application's directory created before it
// is used.
QString listPath() { return PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("myPrinters.ini")); }

// Replaces the whole list file. The QFile closes on return, so the bytes are on their way to the
// list before a following open() reads them.
void writeList(const QByteArray& bytes)
{
  QFile file(listPath());
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// A missing file and an empty one both give an empty array, so tests that care about the
// difference ask QFile::exists().
QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// UTF-8 bytes as text, a byte-order mark at the start included, which Qt's decoding drops.
QString utf8KeepingMark(const QByteArray& bytes)
{
  const QByteArray mark("\xef\xbb\xbf");
  // The three bytes of the mark are cut off and put back as U+FEFF, so that a name beginning with
  // it compares as the list shows it.
  return bytes.startsWith(mark) ? QChar(0xFEFF) + QString::fromUtf8(bytes.mid(mark.size())) : QString::fromUtf8(bytes);
}

// One printer's block of the list file, each value ended by eol.
QByteArray block(const char* type, const char* name, const char* model, const char* address, const char* flag,
                 const char* eol = "\n")
{
  // The model comes before the address here, as in the file, while addComp() and
  // addMyPrinterComp() take the address first. The last value gets its line end too.
  QByteArray bytes;
  for (const char* value : {type, name, model, address, flag}) bytes += QByteArray(value) + eol;
  return bytes;
}

// The flags of these three matter: lab is not a default, desk and hall both are. Joining them
// gives lists with no, one or two defaults.
const QByteArray lab = block("Network", "Lab Printer 1", "TP-200", "127.0.0.9", "N");
const QByteArray desk = block("USB", "Desk", "TP-100", "SN-0042", "Y");
const QByteArray hall = block("Network", "Hall", "TP-200", "127.0.0.19", "Y");

// The list's rows as "type|name|model|address|flag".
QStringList rows(MyPrinters& list)
{
  // getComp() is one flat list with five values per printer, so row r starts at index 5 * r.
  const QList<QString> values = list.getComp();
  QStringList joined;
  for (int i = 0; i + 5 <= values.size(); i += 5) joined << QStringList(values.mid(i, 5)).join(QLatin1Char('|'));
  return joined;
}

// Found by object name, as are the buttons and links in the tests below; a renamed widget breaks
// them at run time.
QTreeWidget* tree(MyPrinters& list) { return list.findChild<QTreeWidget*>(QStringLiteral("myPrinters")); }

// The point is in viewport coordinates, so clicks have to be sent to the viewport and not to the
// tree.
QPoint cellCentre(MyPrinters& list, int row, int column)
{
  QTreeWidget* view = tree(list);
  return view->visualRect(view->model()->index(row, column)).center();
}

}  // namespace

// Each private slot is a test, and open() is the common way to get a list.
class MyPrintersTest : public QObject {
  Q_OBJECT

  ModelMatchList matchList;
  // Parent of every list; its size and position also serve the centring check in showsItsRows().
  std::unique_ptr<QWidget> window;

  // A list as the main window opens it: delete-on-close, shown.
  QPointer<MyPrinters> open(const QString& currentAddress = QString())
  {
    // The list takes a pointer to matchList, so a test may fill that afterwards and still affect a
    // later search.
    auto* list = new MyPrinters(window.get(), &matchList);
    list->setAttribute(Qt::WA_DeleteOnClose);
    // Set before the list is shown because it decides which row is current on opening.
    list->currentPrinterAddress = currentAddress;
    list->showMyPrinters();
    return list;
  }

private slots:
  void initTestCase()
  {
    PathFinder::CreateApplicationLocationDirectory();
    // Messages are recorded and not shown as boxes, which would block the run waiting for a click.
    commonDialog::setNonInteractive(true);
    window = std::make_unique<QWidget>();
    window->resize(1000, 800);
    window->show();
  }

  void init()
  {
    // Messages are counted exactly in many cases, so none may be left from the one before.
    commonDialog::clearShownMessages();
    QFile::remove(listPath());
    // Also clears ".unread" and ".link" files of earlier cases. A leftover ".unread" could make
    // the next set-aside copy take another name.
    const QDir folder = QFileInfo(listPath()).dir();
    for (const QString& aside : folder.entryList({QStringLiteral("myPrinters.ini.*")}, QDir::Files))
      QFile::remove(folder.filePath(aside));
  }

  void loadsOnlyWholePrinters_data()
  {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");
    // What the complete variants below must all load as, whatever their line ends.
    const QStringList two{"Network|Lab Printer 1|TP-200|127.0.0.9|N", "USB|Desk|TP-100|SN-0042|Y"};
    QTest::newRow("ten lines") << lab + desk << two;
    QTest::newRow("ten lines, CRLF") << block("Network", "Lab Printer 1", "TP-200", "127.0.0.9", "N", "\r\n") +
                                            block("USB", "Desk", "TP-100", "SN-0042", "Y", "\r\n")
                                     << two;
    // Drops the final line feed: a last line that ends with the file still counts.
    QTest::newRow("last value without line feed") << lab + desk.left(desk.size() - 1) << two;
    // A byte that begins a character the file never finishes is kept as the one byte.
    QTest::newRow("last value an unfinished UTF-8 sequence without line feed")
        << lab + block("USB", "Desk", "TP-100", "SN-0042", "\xdf", "\n").chopped(1)
        << QStringList{two.first(), "USB|Desk|TP-100|SN-0042|N"};
    // Escape and bell are shown as U+FFFD, while the printable rest of the sequence stays.
    QTest::newRow("name with terminal controls")
        << block("Network", "Lab\x1b[31mRED\x07", "TP-200", "127.0.0.9", "Y")
        << QStringList{QStringLiteral("Network|Lab\uFFFD[31mRED\uFFFD|TP-200|127.0.0.9|Y")};
    // 0xE3 0x83 lacks its third byte. The first is kept as U+00E3; the second would be the control
    // character U+0083 and so becomes U+FFFD.
    QTest::newRow("name ending in an unfinished UTF-8 sequence")
        << block("Network", "Lab \xe3\x83", "TP-200", "127.0.0.9", "Y")
        << QStringList{QStringLiteral("Network|Lab \u00e3\uFFFD|TP-200|127.0.0.9|Y")};
    // The cut falls before the address, so the second printer has three of its five values. The
    // count is wrong and nothing is listed, not even the complete first printer.
    QTest::newRow("nine lines") << lab + desk.left(desk.lastIndexOf("SN-0042")) << QStringList();
    // One line too many is refused in the same way, since it is then unclear where a printer
    // begins.
    QTest::newRow("an extra empty line") << lab + desk + "\n" << QStringList();
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("UTF-8 name") << block("Network", "Drucker Küche", "TP-200", "127.0.0.9", "Y")
                                << QStringList{QStringLiteral("Network|Drucker Küche|TP-200|127.0.0.9|Y")};
    // 255 characters is the longest name that is kept uncut.
    QTest::newRow("name of 255 characters") << block("USB", QByteArray(255, 'n').constData(), "TP-100", "SN-1", "Y")
                                            << QStringList{"USB|" + QString(255, 'n') + "|TP-100|SN-1|Y"};
    // An empty line is a valid model and still counts as one of the five.
    QTest::newRow("printer without a model")
        << block("USB", "Desk", "", "SN-1", "Y") << QStringList{"USB|Desk||SN-1|Y"};
    QTest::newRow("name beginning with a byte-order mark")
        << block("Network", "\xef\xbb\xbfLab", "TP-200", "127.0.0.9", "Y")
        << QStringList{QStringLiteral("Network|\uFEFFLab|TP-200|127.0.0.9|Y")};
    // No printer is reached at such an address, but the user's entry stays.
    QTest::newRow("zero-padded address") << block("Network", "Old", "TP-200", "127.000.000.013", "Y")
                                         << QStringList{"Network|Old|TP-200|127.000.000.013|Y"};
  }

  void loadsOnlyWholePrinters()
  {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    writeList(file);
    QPointer<MyPrinters> list = open();
    QCOMPARE(rows(*list), expected);
    // A refused file causes no message on opening; aListThatDidNotLoadIsNeverOverwritten() shows
    // that the user is told on saving.
    QVERIFY(commonDialog::shownMessages().isEmpty());
    list->close();
  }

  void savesFiveLinesPerPrinterEndingWithALineFeed_data()
  {
    QTest::addColumn<QStringList>("added");  // type|name|address|model|flag, as addComp takes them
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("two printers") << QStringList{"Network|Lab Printer 1|127.0.0.9|TP-200|Y",
                                                 "USB|Desk|SN-0042|TP-100|N"}
                                  << block("Network", "Lab Printer 1", "TP-200", "127.0.0.9", "Y") +
                                         block("USB", "Desk", "TP-100", "SN-0042", "N");
    // Each break character becomes one blank, so "\r\n" leaves two. Left in, a break would add a
    // line and the file would no longer load.
    QTest::newRow("line breaks in a name become blanks")
        << QStringList{"Network|Lab\nPrinter\r\nOne|127.0.0.9|TP\n200|N"}
        << block("Network", "Lab Printer  One", "TP 200", "127.0.0.9", "N");
    // Ticking a box clears the other defaults, but rows that arrive through addComp() are stored
    // as given.
    QTest::newRow("several defaults are kept as they are")
        << QStringList{"Network|A|127.0.0.9|TP-200|Y", "Network|B|127.0.0.19|TP-200|Y"}
        << block("Network", "A", "TP-200", "127.0.0.9", "Y") + block("Network", "B", "TP-200", "127.0.0.19", "Y");
    // Saving an empty list gives a file without any bytes.
    QTest::newRow("no printer") << QStringList() << QByteArray();
    QTest::newRow("name beginning with a byte-order mark")
        << QStringList{QStringLiteral("Network|\uFEFFLab|127.0.0.9|TP-200|N")}
        << block("Network", "\xef\xbb\xbfLab", "TP-200", "127.0.0.9", "N");
  }

  void savesFiveLinesPerPrinterEndingWithALineFeed()
  {
    QFETCH(QStringList, added);
    QFETCH(QByteArray, saved);
    QPointer<MyPrinters> list = open();
    for (const QString& row : added) {
      const QStringList v = row.split(QLatin1Char('|'));
      list->addComp(v.at(0), v.at(1), v.at(2), v.at(3), v.at(4));
    }
    // Called directly, so saving is tested apart from what OK does besides.
    list->saveFile();
    QCOMPARE(readFile(listPath()), saved);
    list->close();

    // What was saved loads back as the same rows.
    QPointer<MyPrinters> again = open();
    QStringList savedRows;
    const QList<QByteArray> lines = saved.split('\n');
    // The final line feed leaves an empty last piece: two printers give 11 pieces, so i takes 0
    // and 5 and stops. An empty file gives one piece and no rows.
    for (int i = 0; i + 5 < lines.size(); i += 5) {
      QStringList values;
      for (int k = 0; k < 5; ++k) values << utf8KeepingMark(lines.at(i + k));
      savedRows << values.join(QLatin1Char('|'));
    }
    QCOMPARE(rows(*again), savedRows);
    again->close();
  }

  // Tells a replaced file from a rewritten one by means of a hard link, which goes on naming the
  // old contents.
  void saveReplacesTheFileInsteadOfRewritingIt()
  {
    writeList(lab);
    // A second name for the old file: rewritten in place, it would change too.
    const QString link = listPath() + QStringLiteral(".link");
    // The link's name fits the pattern that init() removes, so it does not outlive the case.
    QVERIFY(::link(QFile::encodeName(listPath()).constData(), QFile::encodeName(link).constData()) == 0);
    QPointer<MyPrinters> list = open();
    list->addComp(QStringLiteral("USB"), QStringLiteral("Desk"), QStringLiteral("SN-0042"), QStringLiteral("TP-100"),
                  QStringLiteral("Y"));
    list->saveFile();
    // The list's path now leads to the new contents, while the link below still shows the old
    // ones.
    QCOMPARE(readFile(listPath()), lab + desk);
    QCOMPARE(readFile(link), lab);
    list->close();
  }

  void aListThatDidNotLoadIsNeverOverwritten_data()
  {
    QTest::addColumn<QByteArray>("file");
    // Five lines for lab and two more make seven, not a multiple of five.
    QTest::newRow("seven lines") << lab + "USB\nDesk\n";
    QTest::newRow("eleven lines") << lab + desk + "\n";
    // Laying out megabytes of a name froze the window; a printer sends a short one.
    QTest::newRow("printer name of 2 MB")
        << lab + block("USB", QByteArray(2 << 20, 'n').constData(), "TP-100", "SN-1", "N");
  }

  void aListThatDidNotLoadIsNeverOverwritten()
  {
    QFETCH(QByteArray, file);
    writeList(file);
    QPointer<MyPrinters> list = open();
    QCOMPARE(rows(*list), QStringList());
    // The list is empty after the failed load, so the new printer becomes the default and the
    // saved file equals hall, whose flag is "Y".
    list->addMyPrinterComp(QStringLiteral("Network"), QStringLiteral("Hall"), QStringLiteral("127.0.0.19"),
                           QStringLiteral("TP-200"));
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("buttonOK")), Qt::LeftButton);
    // The unreadable file is kept byte for byte under a new name before the list is written.
    QCOMPARE(readFile(listPath() + QStringLiteral(".unread")), file);
    QCOMPARE(readFile(listPath()), hall);
    // Exactly one message, and its key comes first; more text may follow it.
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY(commonDialog::shownMessages().first().startsWith(QStringLiteral("MyPrintersMsgC")));

    // The list now loads, so the next save simply replaces it.
    QPointer<MyPrinters> next = open();
    next->saveFile();
    next->close();
    QCOMPARE(readFile(listPath()), hall);
    // A second set-aside copy would carry this name, so its absence shows that the good file was
    // simply replaced.
    QVERIFY(!QFile::exists(listPath() + QStringLiteral(".unread-2")));
  }

  // A printer of the file that the list cannot hold is left out, and only that one: the
  // others are listed, the user is told which printer is missing, and saving keeps the
  // others instead of setting the whole file aside. A name longer than the list keeps
  // costs nothing: it is cut as an added or edited name is, and saved cut.
  void oneBadPrinterCostsOnlyItself_data()
  {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("notes");  // name and address each note must show
    // 9 and 291 make 300 characters, 45 more than a name may keep.
    const QByteArray longName = "Workshop " + QByteArray(291, 'n');
    const QStringList both{"Network|Lab Printer 1|TP-200|127.0.0.9|N", "USB|Desk|TP-100|SN-0042|Y"};
    // The notes are empty: cutting a name is not reported to the user.
    QTest::newRow("printer name of 300 characters, between two good printers: kept, cut")
        << lab + block("Network", longName.constData(), "TP-200", "127.0.0.7", "N") + desk
        << QStringList{both.first(), "Network|" + QString::fromLatin1(longName.left(255)) + "|TP-200|127.0.0.7|N",
                       both.last()}
        << QStringList();
    // An address is not shortened as a name is, so this printer is left out. The note is matched
    // by the first digits alone because it shows long values cut.
    QTest::newRow("serial number of 300 characters, first")
        << block("USB", "Bench", "TP-100", QByteArray(300, '7').constData(), "Y") + lab + desk << both
        << QStringList{"Bench|777"};
    // A model folder is looked up under the installed profiles.
    QTest::newRow("model leaving the profile folder")
        << lab + block("USB", "Evil", "../../evilmodel", "SN-1", "N") + desk << both << QStringList{"Evil|SN-1"};
    QTest::newRow("model of two dots, last")
        << lab + desk + block("USB", "Dots", "..", "SN-1", "Y") << both << QStringList{"Dots|SN-1"};
    // Notes are expected in file order, one for each printer left out.
    QTest::newRow("two bad printers") << block("USB", "Dots", "..", "SN-1", "Y") + lab +
                                             block("USB", "Bench", "TP-100", QByteArray(300, '7').constData(), "N")
                                      << QStringList{both.first()} << QStringList{"Dots|SN-1", "Bench|777"};
  }

  void oneBadPrinterCostsOnlyItself()
  {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, notes);
    // The notes are read in English, with the printer's texts put in.
    QTranslator english;
    QVERIFY(english.load(PathFinder::PathInApplicationOwnDirectory("languages/tavikp_en.qm")));
    // The translator is needed while the list opens, as the notes are put together then. It is
    // removed afterwards so that later messages are plain keys again.
    QCoreApplication::installTranslator(&english);
    // The template is fetched while English is installed, so it can be compared with the notes
    // piece by piece.
    const QString note = QCoreApplication::translate("MyPrinters", "MyPrintersMsgD");
    writeList(file);
    QPointer<MyPrinters> list = open();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(rows(*list), kept);
    const QStringList shown = commonDialog::shownMessages();
    QCOMPARE(shown.size(), notes.size());
    // Shows that the translated text was found and has a place for the name.
    QVERIFY(note.contains(QLatin1String("%1")));
    for (int i = 0; i < notes.size(); ++i) {
      const QString name = notes.at(i).section(QLatin1Char('|'), 0, 0);
      const QString address = notes.at(i).section(QLatin1Char('|'), 1, 1);
      // The text before "%1" followed by the name must open the note, which ties each note to its
      // printer.
      QVERIFY2(shown.at(i).startsWith(note.section(QLatin1String("%1"), 0, 0) + name), qPrintable(shown.at(i)));
      QVERIFY2(shown.at(i).contains(QLatin1Char('(') + address), qPrintable(shown.at(i)));
      // A long value is cut in its middle, far below its own length.
      QVERIFY2(shown.at(i).size() < note.size() + 80, qPrintable(shown.at(i)));
    }
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("buttonOK")), Qt::LeftButton);
    QByteArray saved;
    for (const QString& row : kept) {
      const QStringList v = row.split(QLatin1Char('|'));
      // The row text and the file share one order, so the values go into block() as they come.
      saved += block(qPrintable(v.at(0)), v.at(1).toUtf8().constData(), qPrintable(v.at(2)), qPrintable(v.at(3)),
                     qPrintable(v.at(4)));
    }
    QCOMPARE(readFile(listPath()), saved);
    // Leaving out one printer still counts as a load, so saving sets no copy of the file aside.
    QVERIFY(QDir(QFileInfo(listPath()).path()).entryList({QStringLiteral("myPrinters.ini.*")}).isEmpty());
  }

  // What the list saves it can read back: a name longer than the file holds, from a
  // printer or typed into the editor, is cut to the limit; a printer whose address the
  // file cannot hold is refused.
  void theListSavesOnlyWhatItCanReadBack_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("savedName");  // empty: refused
    const QString ascii = QStringLiteral("Workshop ") + QString(400, QLatin1Char('n'));
    // 254 units and a character outside the basic plane, which is kept whole or not at all.
    const QString astral = QString(254, QLatin1Char('m')) + QString::fromUcs4(U"\U0001F5A8") + QStringLiteral("tail");
    QTest::newRow("name of 409 characters") << ascii << "127.0.0.5" << ascii.left(255);
    QTest::newRow("name cut before a character of two units") << astral << "127.0.0.5" << astral.left(254);
    // 14 and 241 make 255 characters but 256 bytes in UTF-8, which shows that the limit counts
    // characters.
    const QString utf8 = QStringLiteral("Drucker K\u00fcche ") + QString(241, QLatin1Char('x'));
    QTest::newRow("UTF-8 name of 255 characters stays") << utf8 << "127.0.0.5" << utf8;
    QTest::newRow("serial number of 300 characters") << "Bench" << QString(300, QLatin1Char('7')) << QString();
  }

  void theListSavesOnlyWhatItCanReadBack()
  {
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, savedName);
    writeList(lab);
    QPointer<MyPrinters> list = open();
    // lab is no default, so the added printer gets the flag "Y" expected in the saved file.
    list->addMyPrinterComp(QStringLiteral("USB"), name, address, QStringLiteral("TP-100"));
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("buttonOK")), Qt::LeftButton);
    // Refusal shows one message at once, and OK then writes back the list without the new printer.
    if (savedName.isEmpty()) {
      QCOMPARE(commonDialog::shownMessages(), QStringList{QStringLiteral("MyPrintersMsgE")});
      QCOMPARE(readFile(listPath()), lab);
      return;
    }
    QCOMPARE(readFile(listPath()),
             lab + block("USB", savedName.toUtf8().constData(), "TP-100", address.toUtf8().constData(), "Y"));
    commonDialog::clearShownMessages();
    // Opening again without a message proves that the saved file holds nothing the list would
    // reject.
    QPointer<MyPrinters> again = open();
    QCOMPARE(rows(*again).size(), 2);
    QCOMPARE(commonDialog::shownMessages(), QStringList());
    again->close();
  }

  void aNameTypedLongerThanTheFileHoldsIsCut()
  {
    writeList(lab);
    QPointer<MyPrinters> list = open();
    // Setting the text of the name column takes the place of typing. The cut follows directly from
    // the change, so the next line can check it without waiting.
    tree(*list)->topLevelItem(0)->setText(1, QString(300, QLatin1Char('o')));
    QCOMPARE(tree(*list)->topLevelItem(0)->text(1), QString(255, QLatin1Char('o')));
    list->close();
  }

  // The address of the current printer decides first, then the first default, then the first row.
  void opensOnTheCurrentPrinterAndReportsIt_data()
  {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("currentAddress");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("reported");  // type, address, name, model
    const QByteArray three = lab + desk + hall;
    // desk and hall are both marked as default; the earlier one, row 1, is taken.
    QTest::newRow("no current printer: the first default")
        << three << QString() << 1 << QStringList{"USB", "SN-0042", "Desk", "TP-100"};
    QTest::newRow("the current printer's address")
        << three << "127.0.0.19" << 2 << QStringList{"Network", "127.0.0.19", "Hall", "TP-200"};
    // Once an address is given, a failed match leads to row 0 and not to the default in row 1.
    QTest::newRow("an address not listed: the first row")
        << three << "127.0.0.99" << 0 << QStringList{"Network", "127.0.0.9", "Lab Printer 1", "TP-200"};
    QTest::newRow("no default: the first row")
        << lab << QString() << 0 << QStringList{"Network", "127.0.0.9", "Lab Printer 1", "TP-200"};
  }

  void opensOnTheCurrentPrinterAndReportsIt()
  {
    QFETCH(QByteArray, file);
    QFETCH(QString, currentAddress);
    QFETCH(int, row);
    QFETCH(QStringList, reported);
    writeList(file);
    QPointer<MyPrinters> list = open(currentAddress);
    // Gives the row number of the current item, or -1 if there were none.
    QCOMPARE(tree(*list)->indexOfTopLevelItem(tree(*list)->currentItem()), row);
    QSignalSpy chosen(list.data(), &MyPrinters::sigSelectPrinter);
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("buttonOK")), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QStringList texts;
    for (const QVariant& value : chosen.first()) texts << value.toString();
    // The signal's order is type, address, name, model, which differs from that of the rows and of
    // the file.
    QCOMPARE(texts, reported);
    QTRY_VERIFY(list.isNull());
    // OK on an unchanged list must write the same bytes, the two defaults included.
    QCOMPARE(readFile(listPath()), file);
  }

  void okWithoutAPrinterTellsTheUserAndReportsNone()
  {
    QPointer<MyPrinters> list = open();
    QSignalSpy chosen(list.data(), &MyPrinters::sigSelectPrinter);
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("buttonOK")), Qt::LeftButton);
    QCOMPARE(commonDialog::shownMessages(), QStringList{QStringLiteral("MyPrintersMsgB")});
    QCOMPARE(chosen.count(), 1);
    // The signal is sent even without a printer, with four empty strings, so the receiver learns
    // that none is chosen.
    QCOMPARE(chosen.first(), QVariantList({QString(), QString(), QString(), QString()}));
    QTRY_VERIFY(list.isNull());
  }

  // The new printer gets the default flag if no listed one has it, and an address may occur once.
  void addingChecksAddressAndDefault_data()
  {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("currentRow");
    QTest::newRow("an empty list: the printer becomes the default")
        << QByteArray() << "127.0.0.5" << QStringList{"Network|New|TP-200|127.0.0.5|Y"} << QStringList() << 0;
    QTest::newRow("a list with a default keeps it")
        << lab + desk << "127.0.0.5"
        << QStringList{"Network|Lab Printer 1|TP-200|127.0.0.9|N", "USB|Desk|TP-100|SN-0042|Y",
                       "Network|New|TP-200|127.0.0.5|N"}
        << QStringList() << 2;
    QTest::newRow("a list without a default gives it to the new printer")
        << lab << "127.0.0.5"
        << QStringList{"Network|Lab Printer 1|TP-200|127.0.0.9|N", "Network|New|TP-200|127.0.0.5|Y"} << QStringList()
        << 1;
    // The list opens on SN-0042 in row 1. Refusing the address moves the selection to row 0, the
    // printer that has it already.
    QTest::newRow("an address listed already is refused")
        << lab + desk << "127.0.0.9"
        << QStringList{"Network|Lab Printer 1|TP-200|127.0.0.9|N", "USB|Desk|TP-100|SN-0042|Y"}
        << QStringList{"MyPrintersMsgA"} << 0;
    QTest::newRow("an address that only starts like a listed one is new")
        << lab + desk << "127.0.0.90"
        << QStringList{"Network|Lab Printer 1|TP-200|127.0.0.9|N", "USB|Desk|TP-100|SN-0042|Y",
                       "Network|New|TP-200|127.0.0.90|N"}
        << QStringList() << 2;
  }

  void addingChecksAddressAndDefault()
  {
    QFETCH(QByteArray, file);
    QFETCH(QString, address);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, messages);
    QFETCH(int, currentRow);
    writeList(file);
    QPointer<MyPrinters> list = open(QStringLiteral("SN-0042"));
    // Unlike addComp(), this is the way in for a newly found printer: it checks the address and
    // settles the flag.
    list->addMyPrinterComp(QStringLiteral("Network"), QStringLiteral("New"), address, QStringLiteral("TP-200"));
    QCOMPARE(rows(*list), expected);
    QCOMPARE(commonDialog::shownMessages(), messages);
    QCOMPARE(tree(*list)->indexOfTopLevelItem(tree(*list)->currentItem()), currentRow);
    list->close();
    // Nothing reaches the file until the user confirms.
    QCOMPARE(readFile(listPath()), file);
  }

  // Ticks are made on the items directly, and the list has to correct the other rows in response.
  void tickingADefaultClearsEveryOther()
  {
    writeList(lab + desk + hall);
    QPointer<MyPrinters> list = open();
    QTreeWidget* view = tree(*list);
    // Column 4 holds the default box. Its state appears in getComp() at 5 * row + 4, so at 4, 9
    // and 14 for the three rows.
    view->topLevelItem(0)->setCheckState(4, Qt::Checked);
    QCOMPARE(list->getComp().at(4), QStringLiteral("Y"));
    QCOMPARE(list->getComp().at(9), QStringLiteral("N"));
    QCOMPARE(list->getComp().at(14), QStringLiteral("N"));
    // Ticking a row also makes it the current one.
    QCOMPARE(view->indexOfTopLevelItem(view->currentItem()), 0);
    view->topLevelItem(2)->setCheckState(4, Qt::Checked);
    // "|Y" can match the flag alone here, as no other value in these rows begins with that letter.
    QCOMPARE(rows(*list).join(';').count(QStringLiteral("|Y")), 1);
    QCOMPARE(list->getComp().at(14), QStringLiteral("Y"));
    // Clearing the only tick leaves no default; the next printer added takes it.
    view->topLevelItem(2)->setCheckState(4, Qt::Unchecked);
    QCOMPARE(rows(*list).join(';').count(QStringLiteral("|Y")), 0);
    list->addMyPrinterComp(QStringLiteral("Network"), QStringLiteral("New"), QStringLiteral("127.0.0.5"),
                           QStringLiteral("TP-200"));
    QCOMPARE(rows(*list).last(), QStringLiteral("Network|New|TP-200|127.0.0.5|Y"));
    list->close();
  }

  void aClickOnDelRemovesTheRowAndCancelKeepsTheFile()
  {
    writeList(lab + desk);
    QPointer<MyPrinters> list = open();
    QSignalSpy chosen(list.data(), &MyPrinters::sigSelectPrinter);
    QTreeWidget* view = tree(*list);
    // Column 5 is the delete cell; one click removes the row without asking.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(*list, 0, 5));
    QCOMPARE(rows(*list), QStringList{QStringLiteral("USB|Desk|TP-100|SN-0042|Y")});
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("buttonCancel")), Qt::LeftButton);
    QTRY_VERIFY(list.isNull());
    // Cancel closes the list without reporting a printer and without saving the removal.
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(readFile(listPath()), lab + desk);
  }

  void aDoubleClickOnTheNameEditsItAndOkSavesTheNewName()
  {
    writeList(lab + desk);
    QPointer<MyPrinters> list = open();
    // The editor needs keyboard focus, which requires an active window.
    QApplication::setActiveWindow(list);
    QVERIFY(QTest::qWaitForWindowActive(list));
    QTreeWidget* view = tree(*list);
    // The point is taken once and used for both clicks, so they hit the same cell.
    const QPoint name = cellCentre(*list, 1, 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, name);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, name);
    // Item views make their editors children of the viewport.
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    // With everything selected, the typed text replaces the old name instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Office"));
    tavikp::test::saveScreenshot(*list, QStringLiteral("MyPrintersTest_editingAName"));
    QSignalSpy chosen(list.data(), &MyPrinters::sigSelectPrinter);
    // OK is pressed while the editor is still open, so the typed name has to reach the row before
    // the list is saved and reported.
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("buttonOK")), Qt::LeftButton);
    QCOMPARE(readFile(listPath()), lab + block("USB", "Office", "TP-100", "SN-0042", "Y"));
    QCOMPARE(chosen.count(), 1);
    // The third argument of the signal is the name.
    QCOMPARE(chosen.first().at(2).toString(), QStringLiteral("Office"));
  }

  // Columns 1, 4 and 5 are missing because they have their own use: editing the name, ticking the
  // default, deleting.
  void aDoubleClickElsewhereChoosesThatPrinter_data()
  {
    QTest::addColumn<int>("column");
    QTest::newRow("type") << 0;
    QTest::newRow("model") << 2;
    QTest::newRow("address") << 3;
  }

  void aDoubleClickElsewhereChoosesThatPrinter()
  {
    QFETCH(int, column);
    writeList(lab + desk);
    QPointer<MyPrinters> list = open();
    // An unsaved row is added first, so that the file shows whether choosing by double click also
    // saves.
    list->addComp(QStringLiteral("Network"), QStringLiteral("Hall"), QStringLiteral("127.0.0.19"),
                  QStringLiteral("TP-200"), QStringLiteral("N"));
    QSignalSpy chosen(list.data(), &MyPrinters::sigSelectPrinter);
    QTreeWidget* view = tree(*list);
    const QPoint cell = cellCentre(*list, 0, column);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
    // A click followed by a double click must report the printer a single time.
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first(), QVariantList({QStringLiteral("Network"), QStringLiteral("127.0.0.9"),
                                           QStringLiteral("Lab Printer 1"), QStringLiteral("TP-200")}));
    QCOMPARE(readFile(listPath()), lab + desk + block("Network", "Hall", "TP-200", "127.0.0.19", "N"));
    QTRY_VERIFY(list.isNull());
  }

  void aPrinterFoundOnUsbJoinsTheListAsItsDefault()
  {
    FakeUsbPrinter printer;
    printer.answer(QStringLiteral("SERIAL"), "SN-7");
    printer.answer(QStringLiteral("MECHNAME"), "Bench");
    printer.answer(QStringLiteral("TLI"), "Tarvel TP-200");
    FakeUsbDeviceProvider provider;
    provider.attach(0x2E7C, 0x61B5, &printer);
    // Maps the model text the device sends to the name the list stores. It is emptied again at the
    // end because matchList is shared by all cases.
    matchList.matchList = {{"Tarvel TP-200", "TP-200"}};

    QPointer<MyPrinters> list = open();
    QTest::mouseClick(list->findChild<labelControl*>(QStringLiteral("openAddUSBPrinter")), Qt::LeftButton);
    // The search dialog is a child of the list and can be found there once the link has been
    // clicked.
    QPointer<AddMyPrinter> search = list->findChild<AddMyPrinter*>();
    QVERIFY(search);
    // Add needs no click on a row as long as a single result is listed, so the search is allowed
    // to finish first.
    QTRY_VERIFY(!search->isSearching());
    QTest::mouseClick(search->findChild<QPushButton*>(QStringLiteral("buttonAdd")), Qt::LeftButton);
    QTRY_VERIFY(search.isNull());
    // The list was empty, so the found printer becomes the default.
    QCOMPARE(rows(*list), QStringList{QStringLiteral("USB|Bench|TP-200|SN-7|Y")});
    // Not saved before OK.
    QVERIFY(!QFile::exists(listPath()));
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("buttonOK")), Qt::LeftButton);
    QCOMPARE(readFile(listPath()), block("USB", "Bench", "TP-200", "SN-7", "Y"));
    matchList.matchList.clear();
  }

  void theSearchLeadsToAddingByAddressInsideTheList()
  {
    // With no device attached the search stays empty, and the way on is the link to add by
    // address.
    FakeUsbDeviceProvider nothingAttached;
    QPointer<MyPrinters> list = open();
    QTest::mouseClick(list->findChild<labelControl*>(QStringLiteral("openAddUSBPrinter")), Qt::LeftButton);
    QPointer<AddMyPrinter> search = list->findChild<AddMyPrinter*>();
    QVERIFY(search);
    QTest::mouseClick(search->findChild<labelControl*>(QStringLiteral("openAddIPAddress")), Qt::LeftButton);
    QTRY_VERIFY(search.isNull());
    // The address dialog belongs to the list and not to the search, so it remains after the search
    // has gone.
    QPointer<AddIPAddress> byAddress = list->findChild<AddIPAddress*>();
    QVERIFY(byAddress);
    QVERIFY(byAddress->isVisible());
    // It goes with the list.
    list->close();
    QTRY_VERIFY(list.isNull());
    // Checked without waiting: a parent deletes its children, so the address dialog is gone as
    // soon as the list is.
    QVERIFY(byAddress.isNull());
  }

  // Mostly for the screenshots; the checks cover the size and the horizontal position.
  void showsItsRows()
  {
    // The last name has 250 characters, below the limit, so it stays whole and shows how a long
    // name fits its column.
    writeList(lab + desk + block("Network", "Drucker Küche", "TP-200", "127.0.0.19", "N") +
              block("Network", ("Werkstatt " + QByteArray(240, 'w')).constData(), "TP-200", "127.0.0.29", "N"));
    // The default printer is not the selected row, so both looks of a row show.
    QPointer<MyPrinters> list = open(QStringLiteral("127.0.0.19"));
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QCOMPARE(list->size(), QSize(580, 376));
    // Centred on its parent window.
    QCOMPARE(list->geometry().center().x() / 4, window->geometry().center().x() / 4);
    tavikp::test::saveScreenshot(*list, QStringLiteral("MyPrintersTest_fourPrinters"));
    // Row 1 is the default, so the second picture shows the selected and the default look on the
    // same row.
    tree(*list)->setCurrentItem(tree(*list)->topLevelItem(1));
    tavikp::test::saveScreenshot(*list, QStringLiteral("MyPrintersTest_defaultSelected"));
    list->close();
  }
};

// The class with Q_OBJECT is declared in a source file, so its generated code has to be included
// below it.
TAVIKP_REGISTER_TEST(MyPrintersTest);
#include "MyPrintersTest.moc"
