/*
 * Checks the reader that joins a standard and a custom profile list, both XML files named
 * profile_list.xml in different folders. Each test writes the two files, builds a reader on their
 * folders and compares the entries it returns, the log, and what is on disk afterwards. Two rules
 * run through the tests: a list that exists is not overwritten because it could not be read, and a
 * file location that leads out of its folder is not handed on. Both folders lie below one
 * temporary folder that is emptied for each new pair of lists.
 */
#include "common/PathFinder.h"
#include "profile/CustomProfileListReader.h"
#include "profile/Profile.h"
#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tavikp::profiletest;

namespace {

// Written in front of the test lists and also expected at the start of the files that the reader
// writes.
const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// Serves for input and for expected output alike, so the line breaks matter where a written file
// is compared byte by byte.
QByteArray list(const QByteArray& groups) { return declaration + "<profiles>\n" + groups + "</profiles>\n"; }

// The file name follows from the name: "Mine" gets "Mine.ini". The extra text goes in unescaped as
// further children of the profile.
QByteArray profile(const QByteArray& name, const QByteArray& extra = QByteArray())
{
  return "<profile><name>" + name + "</name><description>about " + name + "</description><fileLocation>" + name +
         ".ini</fileLocation>" + extra + "</profile>";
}

// One text per entry: name, custom flag, visible and file location.
QStringList describe(const std::vector<Generals::ProfileList>& entries)
{
  QStringList result;
  for (const Generals::ProfileList& e : entries)
    result << QString("%1|%2|%3|%4").arg(e.name, e.isCustom ? "C" : "S", e.visible, e.fileLocation);
  return result;
}

}  // namespace

class CustomProfileListReaderTest : public QObject {
  Q_OBJECT

private:
  QTemporaryDir dir;
  // Both folder paths end in a slash, as file names are appended to them directly.
  QString standard() const { return dir.filePath("app/profile/M/"); }
  QString custom() const { return dir.filePath("data/M/"); }

  // Starts from empty folders, so nothing from an earlier row remains. A null array means that the
  // file is not written at all, while an empty but non-null one creates a file of zero bytes.
  void writeLists(const QByteArray& standardList, const QByteArray& customList)
  {
    // Removes the temporary folder itself as well; the two mkpath calls bring it back with the
    // sub-folders.
    QDir(dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(standard()));
    QVERIFY(QDir().mkpath(custom()));
    if (!standardList.isNull()) QVERIFY(writeFile(standard() + "profile_list.xml", standardList));
    if (!customList.isNull()) QVERIFY(writeFile(custom() + "profile_list.xml", customList));
  }

private slots:
  void initTestCase()
  {
    // Later tests read the log text, so the log has to be open before the first reader is built.
    openLog();
    QVERIFY(dir.isValid());
  }

  void createsAMissingCustomList()
  {
    writeLists(list("<standard>" + profile("PLA Standard") + "</standard>\n"), QByteArray());
    // Has to exist before the reader, because the message is printed while the reader is being
    // built.
    StdoutCapture capture;
    CustomProfileListReader reader(standard(), custom());
    QCOMPARE(capture.text(), QByteArray("create custom list.xml why no file..\n"));
    // The new list has an empty custom group, which is why the custom view below has no entries.
    QCOMPARE(readFile(custom() + "profile_list.xml"), list(" <custom/>\n"));
    QCOMPARE(reader.customListPath(), custom() + "profile_list.xml");
    QCOMPARE(reader.standardListPath(), standard() + "profile_list.xml");
    QCOMPARE(describe(reader.getProfileList(true, true)), QStringList{"PLA Standard|S||PLA Standard.ini"});
    QVERIFY(reader.getProfileList(false, false).empty());
    // Nothing but the list is left in the folder, so a temporary file used for writing would show
    // here.
    QCOMPARE(QDir(custom()).entryList(QDir::Files), QStringList{"profile_list.xml"});
  }

  void createsTheModelFolderToo()
  {
    writeLists(list(""), QByteArray());
    // Two levels are now missing, the model folder and the one below it, and both have to be
    // created for the list.
    QDir(custom()).removeRecursively();
    StdoutCapture quiet;
    CustomProfileListReader reader(standard(), custom() + "deeper/");
    QVERIFY(QFileInfo::exists(custom() + "deeper/profile_list.xml"));
  }

  void views_data()
  {
    QTest::addColumn<QByteArray>("standardList");
    QTest::addColumn<QByteArray>("customList");
    QTest::addColumn<bool>("withStandard");
    QTest::addColumn<bool>("onlyVisible");
    QTest::addColumn<QStringList>("expected");

    // Five spellings of the visible mark, of which only the capital N without blanks hides an
    // entry.
    const QByteArray visibility =
        list("<standard>" + profile("lower", "<visible>n</visible>") + profile("blank", "<visible> N</visible>") +
             profile("word", "<visible>No</visible>") + profile("hidden", "<visible>N</visible>") +
             profile("shown", "<visible>Y</visible>") + "</standard>\n");
    const QByteArray mine = list("<custom>" + profile("Mine", "<visible>N</visible>") + "</custom>\n");
    // The custom entry is marked N as well but stays in the list, and its mark comes back empty:
    // hiding applies to standard entries only.
    QTest::newRow("only exactly N hides")
        << visibility << mine << true << true
        << QStringList{"lower|S|n|lower.ini", "blank|S| N|blank.ini", "word|S|No|word.ini", "shown|S|Y|shown.ini",
                       "Mine|C||Mine.ini"};
    QTest::newRow("hidden entries in the full view")
        << visibility << mine << true << false
        << QStringList{"lower|S|n|lower.ini",   "blank|S| N|blank.ini", "word|S|No|word.ini",
                       "hidden|S|N|hidden.ini", "shown|S|Y|shown.ini",  "Mine|C||Mine.ini"};
    QTest::newRow("custom view only") << visibility << mine << false << false << QStringList{"Mine|C||Mine.ini"};

    // Names are not made unique. Both custom entries stay, in file order, behind the standard one.
    QTest::newRow("same name twice, standard first")
        << list("<standard>" + profile("PLA") + "</standard>\n")
        << list("<custom>" + profile("PLA") + profile("PLA") + "</custom>\n") << true << true
        << QStringList{"PLA|S||PLA.ini", "PLA|C||PLA.ini", "PLA|C||PLA.ini"};
    // A missing child gives an empty text and the entry is kept.
    QTest::newRow("profile without a name")
        << list("<standard><profile><fileLocation>x.ini</fileLocation></profile></standard>\n") << list("<custom/>\n")
        << true << false << QStringList{"|S||x.ini"};
    // The search goes below the direct children of a group, so folders in between do not hide a
    // profile.
    QTest::newRow("nested profile belongs to its group")
        << list("<standard><folder><deeper>" + profile("Deep") + "</deeper></folder></standard>\n")
        << list("<custom/>\n") << true << false << QStringList{"Deep|S||Deep.ini"};
    // What an entry is depends on the group around it and not on the file: Odd counts as custom
    // although it is in the standard list.
    QTest::newRow("custom group inside the standard list is always taken")
        << list("<custom>" + profile("Odd") + "</custom>\n<standard>" + profile("Std") + "</standard>\n")
        << list("<custom/>\n") << true << false << QStringList{"Odd|C||Odd.ini", "Std|S||Std.ini"};
    QTest::newRow("standard group inside the custom list")
        << list("") << list("<standard>" + profile("Std") + "</standard><custom>" + profile("C") + "</custom>\n")
        << true << false << QStringList{"Std|S||Std.ini", "C|C||C.ini"};
    // The same two files as in the row above. The custom view drops the standard group even when
    // it is in the user's own list.
    QTest::newRow("standard group inside the custom list, custom view")
        << list("") << list("<standard>" + profile("Std") + "</standard><custom>" + profile("C") + "</custom>\n")
        << false << false << QStringList{"C|C||C.ini"};
    QTest::newRow("other groups and names in other case are ignored")
        << list("<Standard>" + profile("A") + "</Standard><extra>" + profile("B") + "</extra>\n") << list("<custom/>\n")
        << true << false << QStringList();
    // The second name replaces the first, and its text is joined across the inner element to give
    // "Second". There is no fileLocation, so the last field is empty.
    QTest::newRow("later child wins, all text inside counts")
        << list(
               "<standard><profile><name>First</name><name>Sec<b>ond</b></name><other>x</other></profile></standard>\n")
        << list("<custom/>\n") << true << false << QStringList{"Second|S||"};
    QTest::newRow("any root element name") << QByteArray("<lists><standard>" + profile("R") + "</standard></lists>")
                                           << list("<custom/>\n") << true << false << QStringList{"R|S||R.ini"};
    // The custom view still works when the standard list cannot be parsed.
    QTest::newRow("broken standard list does not touch the custom view")
        << QByteArray("<profiles><standard>") << list("<custom>" + profile("C") + "</custom>\n") << false << false
        << QStringList{"C|C||C.ini"};
  }

  void views()
  {
    QFETCH(QByteArray, standardList);
    QFETCH(QByteArray, customList);
    QFETCH(bool, withStandard);
    QFETCH(bool, onlyVisible);
    QFETCH(QStringList, expected);
    writeLists(standardList, customList);
    CustomProfileListReader reader(standard(), custom());
    QCOMPARE(describe(reader.getProfileList(withStandard, onlyVisible)), expected);
  }

  // With the standard entries included, one unreadable list is enough to empty the result, even if
  // the other list is good.
  void unreadableListsGiveNothing_data()
  {
    QTest::addColumn<QByteArray>("standardList");
    QTest::addColumn<QByteArray>("customList");
    QTest::addColumn<bool>("withStandard");
    QTest::addColumn<QByteArray>("logged");
    const QByteArray good = list("<standard>" + profile("S") + "</standard>\n");
    const QByteArray mine = list("<custom>" + profile("C") + "</custom>\n");
    QTest::newRow("standard list not well-formed")
        << QByteArray("<profiles><standard>") << mine << true << QByteArray("is not well-formed XML");
    // A null array, so writeLists leaves the file out.
    QTest::newRow("standard list missing")
        << QByteArray() << mine << true << QByteArray("cannot read the profile list");
    QTest::newRow("custom list not well-formed")
        << good << QByteArray("<profiles><custom>") << true << QByteArray("is not well-formed XML");
    QTest::newRow("custom list not well-formed, custom view")
        << good << QByteArray("<profiles><custom><profile>") << false << QByteArray("is not well-formed XML");
    // The length is given because the data contains a zero byte, at which a plain C string would
    // end.
    QTest::newRow("custom list of binary bytes")
        << good << QByteArray("\x01\xff\xfe<\0>", 6) << true << QByteArray("is not well-formed XML");
    // Not null, so the file exists with no bytes in it. It counts as a broken list and is not
    // replaced by a new one as a missing list would be.
    QTest::newRow("empty custom list") << good << QByteArray("") << false << QByteArray("is not well-formed XML");
  }

  void unreadableListsGiveNothing()
  {
    QFETCH(QByteArray, standardList);
    QFETCH(QByteArray, customList);
    QFETCH(bool, withStandard);
    QFETCH(QByteArray, logged);
    writeLists(standardList, customList);
    // The log keeps growing over the whole class, so only the part added from here on is searched.
    const int logBefore = logText().size();
    CustomProfileListReader reader(standard(), custom());
    QVERIFY(reader.getProfileList(withStandard, false).empty());
    QVERIFY(logText().mid(logBefore).contains(logged));
    // The user's list is never rewritten, not even by a later save of what was read.
    QVERIFY(!reader.writeCustomList(reader.customDocument()));
    QCOMPARE(readFile(custom() + "profile_list.xml"), customList);
  }

  void deepNestingIsRefusedUnparsed_data()
  {
    QTest::addColumn<bool>("inStandardList");
    QTest::addColumn<int>("depth");
    // One entry from each list makes 2. A refused list gives 0, because the good list is then not
    // shown either.
    QTest::addColumn<int>("entries");
    // profiles, standard or custom, profile, then wrappers inside the profile.
    QTest::newRow("standard list at the bound") << true << CustomProfileListReader::maxListDepth << 2;
    QTest::newRow("standard list one level deeper") << true << CustomProfileListReader::maxListDepth + 1 << 0;
    QTest::newRow("custom list at the bound") << false << CustomProfileListReader::maxListDepth << 2;
    QTest::newRow("custom list one level deeper") << false << CustomProfileListReader::maxListDepth + 1 << 0;
    // Deep enough that the document tree's recursion ran out of stack.
    QTest::newRow("standard list 100000 levels deep") << true << 100000 << 0;
    QTest::newRow("custom list 100000 levels deep") << false << 100000 << 0;
  }

  void deepNestingIsRefusedUnparsed()
  {
    QFETCH(bool, inStandardList);
    QFETCH(int, depth);
    QFETCH(int, entries);
    // The root, the group and the profile already take three levels, so a depth of 100000 needs
    // 99997 wrappers.
    const int wrappers = depth - 3;
    QByteArray nested;
    // An opening and a closing tag take 3 + 4 = 7 bytes, so the text is built without being moved
    // as it grows.
    nested.reserve(wrappers * 7 + 16);
    for (int i = 0; i < wrappers; ++i) nested += "<x>";
    for (int i = 0; i < wrappers; ++i) nested += "</x>";
    const QByteArray deep =
        list("<" + QByteArray(inStandardList ? "standard" : "custom") + ">" + profile("Deep", nested) + "</" +
             QByteArray(inStandardList ? "standard" : "custom") + ">\n");
    const QByteArray standardList = inStandardList ? deep : list("<standard>" + profile("S") + "</standard>\n");
    const QByteArray customList = inStandardList ? list("<custom>" + profile("C") + "</custom>\n") : deep;
    writeLists(standardList, customList);
    const int logBefore = logText().size();
    CustomProfileListReader reader(standard(), custom());
    QCOMPARE(int(reader.getProfileList(true, false).size()), entries);
    // The message has to be present when the list is refused and absent at the bound itself, which
    // fixes the limit to the exact level.
    QCOMPARE(logText().mid(logBefore).contains("nests its elements deeper than"), entries == 0);
    QCOMPARE(readFile(custom() + "profile_list.xml"), customList);
  }

  void existingListThatCannotBeOpenedIsNotReplaced()
  {
    writeLists(list(""), QByteArray());
    // A folder with the list's name exists but cannot be opened as a file, which sets this case
    // apart from a missing list.
    QVERIFY(QDir().mkpath(custom() + "profile_list.xml"));
    StdoutCapture capture;
    CustomProfileListReader reader(standard(), custom());
    // No message means that the reader did not try to create a list.
    QCOMPARE(capture.text(), QByteArray());
    QVERIFY(reader.getProfileList(false, false).empty());
    QVERIFY(QFileInfo(custom() + "profile_list.xml").isDir());
  }

  // A standard entry may name a file in a sub-folder of its list's folder; a custom entry
  // only a plain file name, as the custom profile editor, the list's deletion and the
  // copy of a profile take it.
  void fileLocationMustStayInItsFolder_data()
  {
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("customAccepted");
    QTest::newRow("plain file name") << QByteArray("PLA Standard.ini") << true << true;
    QTest::newRow("file in a sub-folder") << QByteArray("presets/fine.ini") << true << false;
    // A backslash counts as a folder separator for a custom entry, so the name is refused there;
    // for a standard entry it passes unchanged.
    QTest::newRow("back-slashed name") << QByteArray("presets\\fine.ini") << true << false;
    QTest::newRow("parent folder") << QByteArray("../other/x.ini") << false << false;
    // Goes down one folder and up two, so it ends outside although it begins with a sub-folder.
    QTest::newRow("climbing back out") << QByteArray("sub/../../x.ini") << false << false;
    QTest::newRow("parent alone") << QByteArray("..") << false << false;
    QTest::newRow("absolute path") << QByteArray("/etc/passwd") << false << false;
    QTest::newRow("folder rather than file") << QByteArray("sub/") << false << false;
    // Two dots are refused only as a path part of their own, not within a name.
    QTest::newRow("dots inside a name are fine") << QByteArray("v1..2.ini") << true << true;
  }

  void fileLocationMustStayInItsFolder()
  {
    QFETCH(QByteArray, location);
    QFETCH(bool, accepted);
    QFETCH(bool, customAccepted);
    // The same entry goes into both lists, so each location is judged once by the standard and
    // once by the custom rule.
    const QByteArray entry = "<profile><name>P</name><fileLocation>" + location + "</fileLocation></profile>";
    writeLists(list("<standard>" + entry + "</standard>\n"), list("<custom>" + entry + "</custom>\n"));
    const int logBefore = logText().size();
    CustomProfileListReader reader(standard(), custom());
    const std::vector<Generals::ProfileList> entries = reader.getProfileList(true, false);
    QCOMPARE(entries.size(), std::size_t(2));
    // A refused location is emptied but the entry stays in the list, which is why two entries are
    // expected in each row.
    QCOMPARE(entries[0].fileLocation, accepted ? QString(location) : QString());
    QCOMPARE(entries[1].fileLocation, customAccepted ? QString(location) : QString());
    QCOMPARE(reader.profileFilePath(entries[0]), accepted ? standard() + location : QString());
    QCOMPARE(reader.profileFilePath(entries[1]), customAccepted ? custom() + location : QString());
    // Each location refused for the standard entry is refused for the custom one too, so the
    // custom column alone tells whether something was logged.
    QCOMPARE(logText().mid(logBefore).contains("refused the file location"), !customAccepted);
    // Records built by hand are checked as well.
    Generals::ProfileList byHand = entries[0];
    byHand.fileLocation = location;
    // The check is made again when the path is built, so a location put into a record after
    // reading does not get through.
    QCOMPARE(reader.profileFilePath(byHand).isEmpty(), !accepted);
    byHand = entries[1];
    byHand.fileLocation = location;
    QCOMPARE(reader.profileFilePath(byHand).isEmpty(), !customAccepted);
  }

  void writeCustomListReplacesTheWholeList()
  {
    writeLists(list(""), list("<custom>" + profile("Old") + "</custom>\n"));
    CustomProfileListReader reader(standard(), custom());
    QCOMPARE(reader.getProfileList(false, false).size(), std::size_t(1));
    // A reference to the reader's own document, so the changes below are made in place and then
    // written from the same object.
    QDomDocument& document = reader.customDocument();
    QDomElement group = document.documentElement().firstChildElement("custom");
    // The group has Old as its only child; removing it leaves New as the sole entry.
    group.removeChild(group.firstChild());
    QDomElement added = document.createElement("profile");
    QDomElement name = document.createElement("name");
    name.appendChild(document.createTextNode("New"));
    added.appendChild(name);
    group.appendChild(added);
    QVERIFY(reader.writeCustomList(document));
    // The whole file is written anew, indented by one space for each level, and the old entry is
    // gone.
    QCOMPARE(readFile(custom() + "profile_list.xml"),
             list(" <custom>\n  <profile>\n   <name>New</name>\n  </profile>\n </custom>\n"));
    QCOMPARE(QDir(custom()).entryList(QDir::Files), QStringList{"profile_list.xml"});
  }

  void readerOfTheCurrentModel()
  {
    QTemporaryDir data;
    // Points the data folder to a temporary one for this test, so the list created by the reader
    // does not land in the user's own data.
    PathFinder::ScopedInstance dataFolder(data.path());
    // The reader without arguments takes its model folder from this shared setting, so it has to
    // be set before the reader is built.
    Profile::params[1] = "TP-200";
    StdoutCapture quiet;
    CustomProfileListReader reader;
    // Cleared at once for the sake of later tests. The reader keeps the paths it formed when it
    // was built, as the checks below show.
    Profile::params[1].clear();
    QCOMPARE(reader.standardListPath(),
             PathFinder::PathInApplicationOwnDirectory("profile") + "/TP-200/profile_list.xml");
    QCOMPARE(reader.customListPath(), data.path() + "/TP-200/profile_list.xml");
    const std::vector<Generals::ProfileList> entries = reader.getProfileList(true, false);
    // Uses the standard list in the application's own folder, which has to be readable and hold at
    // least one entry for TP-200.
    QVERIFY(!entries.empty());
    // Standard entries come first, so entry 0 is resolved against the application's folder and not
    // the data folder.
    QCOMPARE(reader.profileFilePath(entries[0]),
             PathFinder::PathInApplicationOwnDirectory("profile") + "/TP-200/" + entries[0].fileLocation);
  }
};

TAVIKP_REGISTER_TEST(CustomProfileListReaderTest);
#include "CustomProfileListReaderTest.moc"
