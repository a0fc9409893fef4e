#include "app/tavikP.h"
#include "tests/app/ModelFiles.h"
#include "tests/app/ShownTexts.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/TestSupport.h"

#include "common/FileReplacement.h"
#include "common/PathFinder.h"
#include "common/Utilities.h"
#include "common/commonDialog.h"
#include "ui/dialogs/Switch.h"
#include "view/Viewer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QScopeGuard>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using tavikp::test::writeBoxes;

namespace {

bool writeBytes(const QString& path, int size)
{
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray data(size, 'G');
  for (int i = 0; i < size; ++i) data[i] = static_cast<char>('A' + i % 26);
  return file.write(data) == size;
}

QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records every value of the copy's progress dialog, from the moment its bar is made,
// and acts at the first value above 0: cancels the copy when asked, or does what it is
// given. It waits on the dialog's own events, so that no value passes before it looks.
class ProgressWatcher : public QObject {
public:
  explicit ProgressWatcher(bool cancel)
      : ProgressWatcher([cancel](QProgressDialog& dialog) {
          if (cancel) dialog.cancel();
        })
  {
  }
  explicit ProgressWatcher(std::function<void(QProgressDialog&)> atFirstValue) : atFirstValue(std::move(atFirstValue))
  {
    qApp->installEventFilter(this);
  }
  ~ProgressWatcher() override { qApp->removeEventFilter(this); }
  QVector<int> values;
  bool acted = false;  // a value above 0 came, and the action was done

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // The dialog's set-up (title, modality, buttons) sends it events before any value
    // is set; the first of them after its construction hooks its bar.
    Q_UNUSED(event);
    auto* dialog = qobject_cast<QProgressDialog*>(watched);
    if (!dialog || hooked.contains(dialog)) return false;
    auto* bar = dialog->findChild<QProgressBar*>();
    if (!bar) return false;
    hooked.insert(dialog);
    connect(bar, &QProgressBar::valueChanged, this, [this, dialog](int value) {
      values.append(value);
      if (value <= 0 || acted) return;
      acted = true;
      atFirstValue(*dialog);
    });
    return false;
  }

private:
  std::function<void(QProgressDialog&)> atFirstValue;
  QSet<QObject*> hooked;
};

// A folder under /tmp that an unprivileged user can reach (the test's own temporary
// folders lie in a home only root may enter), removed at the end.
class ReachableFolder {
public:
  ReachableFolder() : dir(QStringLiteral("/tmp/tavikp-user-XXXXXX"))
  {
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
  }
  bool isValid() const { return dir.isValid(); }
  QString filePath(const QString& name) const { return dir.filePath(name); }

private:
  QTemporaryDir dir;
};

// The unprivileged user's data folder in `base`, where a file written in place keeps a
// copy of its old content; empty when it could not be made.
QString makeUsersDataFolder(const ReachableFolder& base)
{
  const QString data = base.filePath(QStringLiteral("data"));
  const bool made = QDir().mkdir(data) &&
                    ::chown(data.toUtf8().constData(), tavikp::test::ScopedUnprivilegedUser::userId(), 0) == 0;
  return made ? data : QString();
}

// The sliced job the tests save, in `base`: 300000 bytes that the unprivileged user may read.
QString makeJob(const ReachableFolder& base)
{
  const QString source = base.filePath(QStringLiteral("job.gcode"));
  return writeBytes(source, 300000) && ::chmod(source.toUtf8().constData(), 0644) == 0 ? source : QString();
}

// The unprivileged user's data folder and the job it saves, both in `base`; false when
// either could not be made.
bool makeUsersJob(const ReachableFolder& base, QString& data, QString& source)
{
  data = makeUsersDataFolder(base);
  source = makeJob(base);
  return !data.isEmpty() && !source.isEmpty();
}

// A job of another user's (uid 1) at `target`, which anyone may write, as a shared folder
// holds one.
bool writeOthersJob(const QString& target, const QByteArray& content)
{
  const QByteArray name = target.toUtf8();
  return Utilities::WriteWholeFile(target, content.constData(), content.size()) && ::chown(name.constData(), 1, 1) == 0 &&
         ::chmod(name.constData(), 0666) == 0;
}

// What the user met when a save failed: the message, and what else was on the screen then.
struct MetMessage {
  bool seen = false;
  QString text;
  QStringList progressBoxes;    // progress boxes still shown a moment after the message came
  bool closedByReturn = false;  // the user's first Enter closed the message
  QStringList clipped;          // texts of the box that did not fit
  QPixmap screen;               // the screen a moment after the message came
};

// Watches for the next message box, interactive: a moment after it shows, notes what it
// says and which progress boxes are still up, takes a picture of the screen and presses
// Enter where the keyboard is. A box that Enter did not close is closed with its OK, so
// that the test goes on.
class MessageWatcher : public QObject {
public:
  MessageWatcher()
  {
    connect(&poll, &QTimer::timeout, this, [this] { look(); });
    poll.start(20);
  }
  MetMessage met;

private:
  void look()
  {
    commonDialog* box = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* candidate = qobject_cast<commonDialog*>(widget); candidate && candidate->isVisible()) box = candidate;
    if (!box) return;
    if (!clock.isValid()) clock.start();
    if (!met.seen && clock.elapsed() >= 300) {
      met.seen = true;
      if (auto* label = box->findChild<QLabel*>(QStringLiteral("Message"))) met.text = label->text();
      met.clipped = tavikp::test::clippedTexts(*box);
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QProgressDialog*>(widget) && widget->isVisible()) met.progressBoxes << widget->windowTitle();
      met.screen = QGuiApplication::primaryScreen()->grabWindow(0);
      QWidget* active = QApplication::activeModalWidget();
      QTest::keyClick(active->focusWidget() ? active->focusWidget() : active, Qt::Key_Return);
      pressed.start();
      if (!box->isVisible()) met.closedByReturn = true;
      return;
    }
    if (met.seen && pressed.isValid() && pressed.elapsed() >= 300) box->clickOk();
  }

  QTimer poll;
  QElapsedTimer clock;
  QElapsedTimer pressed;
};

}  // namespace

// Saving the sliced job to a file and opening G-code files in the layer view.
class tavikPGCodeTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

private slots:
  void initTestCase()
  {
    QVERIFY(folder.isValid());
    commonDialog::setNonInteractive(true);
  }

  void init() { commonDialog::clearShownMessages(); }

  void copyShowsProgressAndCancels_data()
  {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("copied");
    QTest::newRow("two blocks") << 1025 << false << false << true;
    QTest::newRow("empty file") << 0 << false << false << true;
    QTest::newRow("cancelled") << 5000 << true << false << false;
    QTest::newRow("over an existing file") << 3000 << false << true << true;
    QTest::newRow("cancelled over an existing file") << 5000 << true << true << false;
  }

  void copyShowsProgressAndCancels()
  {
    QFETCH(int, size);
    QFETCH(bool, cancel);
    QFETCH(bool, existing);
    QFETCH(bool, copied);
    auto window = tavikp::test::openWindow();
    const QString source = folder.filePath(QStringLiteral("source.gcode"));
    const QString destination = folder.filePath(QStringLiteral("copy.gcode"));
    QFile::remove(destination);
    const QByteArray before("; the user's own job\n");
    if (existing) QVERIFY(Utilities::WriteWholeFile(destination, before.constData(), before.size()));
    QVERIFY(writeBytes(source, size));
    ProgressWatcher watcher(cancel);
    QCOMPARE(window->copyFileWithProgress(source.toUtf8().constData(), destination.toUtf8().constData()), copied);
    if (copied) {
      QCOMPARE(readFile(destination), readFile(source));
    } else if (existing) {
      // A cancelled save leaves the file it was to replace as it was.
      QCOMPARE(readFile(destination), before);
    } else {
      QVERIFY(!QFileInfo::exists(destination));
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).filter(QStringLiteral("copy.gcode")),
             QStringList(copied || existing ? QStringList{QStringLiteral("copy.gcode")} : QStringList{}));
    if (size == 1025) {
      // The first block of 1024 bytes is 99 % of the file, the second the rest.
      QCOMPARE(watcher.values.mid(watcher.values.indexOf(99), 2), (QVector<int>{99, 100}));
    }
  }

  // The G-code save's progress box is wide enough for its title beside a title bar's icon
  // and three buttons; a box only as wide as its label "Saving G-code.." had it cut. Run
  // under a window manager, so that the picture shows the title bar.
  void saveProgressKeepsItsTitleWhole()
  {
    if (!tavikp::test::rowOnDisplayOfItsOwn("tavikPGCodeTest", true, QStringLiteral("1024x768"))) return;
    auto window = tavikp::test::openWindow();
    const QString source = folder.filePath(QStringLiteral("titled-source.gcode"));
    QVERIFY(writeBytes(source, 20000000));
    const QString destination = folder.filePath(QStringLiteral("titled.gcode"));
    QString title;
    int width = 0;
    int needed = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
      if (!progress || !progress->isVisible()) return;
      if (title.isEmpty()) {
        title = progress->windowTitle();
        width = progress->width();
        needed = tavikp::test::wholeTitleWidth(*progress);
      }
      // The window manager frames the box a moment after it shows.
      if (!tavikp::test::isFramed(*progress)) return;
      progress->repaint();
      tavikp::test::saveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0),
                                   QStringLiteral("tavikPGCode_save_progress"));
      progress->cancel();
    });
    poll.start(5);
    window->copyFileWithProgress(source.toUtf8().constData(), destination.toUtf8().constData());
    poll.stop();
    QCOMPARE(title, QStringLiteral("ZEFTA Desktop"));
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 px wide, %2 px needed").arg(width).arg(needed)));
  }

  // A name as long as the file system takes is saved as any other: the temporary file
  // beside it is named to fit.
  void longestNameIsSaved_data()
  {
    QTest::addColumn<int>("length");  // bytes of the file name
    QTest::newRow("250 bytes") << 250;
    QTest::newRow("255 bytes") << 255;
  }
  void longestNameIsSaved()
  {
    QFETCH(int, length);
    auto window = tavikp::test::openWindow();
    const QString source = folder.filePath(QStringLiteral("long-source.gcode"));
    QVERIFY(writeBytes(source, 5000));
    const QString name = QString(length - 6, QLatin1Char('g')) + QStringLiteral(".gcode");
    const QString destination = folder.filePath(name);
    QVERIFY(window->copyFileWithProgress(source.toUtf8().constData(), destination.toUtf8().constData()));
    QCOMPARE(readFile(destination), readFile(source));
    QVERIFY(QFile::remove(destination));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).filter(QStringLiteral("gggg")), QStringList());
  }

  // The user answers the question whether to replace a file; before the write, its name
  // is made a link to another of the user's files (as a folder's owner may do). That
  // file is not written: the save fails, saying the name leads elsewhere now.
  void answerHoldsOnlyForTheFileAskedAbout()
  {
    auto window = tavikp::test::openWindow();
    const QString source = folder.filePath(QStringLiteral("asked-source.gcode"));
    QVERIFY(writeBytes(source, 5000));
    const QString target = folder.filePath(QStringLiteral("q.gcode"));
    const QByteArray asked("; the job the user was asked about\n");
    QVERIFY(Utilities::WriteWholeFile(target, asked.constData(), asked.size()));
    const QString thesis = folder.filePath(QStringLiteral("thesis.txt"));
    const QByteArray mine("the user's thesis\n");
    QVERIFY(Utilities::WriteWholeFile(thesis, mine.constData(), mine.size()));
    std::vector<FileReplacement::Answer> answers;
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    const bool agreed = window->mayReplace({target}, QStringLiteral("%1: %2"), &answers);
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
    QVERIFY(agreed);
    QCOMPARE(answers.size(), std::size_t(1));
    QVERIFY(QFile::remove(target));
    QVERIFY(QFile::link(thesis, target));
    commonDialog::setNonInteractive(false);
    const auto headless = qScopeGuard([] { commonDialog::setNonInteractive(true); });
    MessageWatcher watcher;
    QVERIFY(!window->copyFileWithProgress(source.toUtf8().constData(), target.toUtf8().constData(), &answers.front()));
    const MetMessage& met = watcher.met;
    tavikp::test::saveScreenshot(met.screen, QStringLiteral("tavikPGCode_answer_for_another_file"));
    QCOMPARE(readFile(thesis), mine);
    QVERIFY(QFileInfo(target).isSymLink());
    QVERIFY(met.seen);
    QVERIFY2(met.clipped.isEmpty(), qPrintable(met.clipped.join('|')));
    QVERIFY2(met.text.contains(fileErrorCause(FileReplacement::OtherFile)), qPrintable(met.text));
    QVERIFY(QFile::remove(target));
    QVERIFY(QFile::remove(thesis));
  }

  // A disk that fills during the save fails it, says so, and leaves the file it was to
  // replace whole.
  void copyCutOffByAFullDiskKeepsTheFile()
  {
    auto window = tavikp::test::openWindow();
    const QString source = folder.filePath(QStringLiteral("large.gcode"));
    const QString destination = folder.filePath(QStringLiteral("kept.gcode"));
    QVERIFY(writeBytes(source, 300000));
    const QByteArray before("; the user's own job\n");
    QVERIFY(Utilities::WriteWholeFile(destination, before.constData(), before.size()));
    const bool copied = tavikp::test::onFullDisk(100000, [&] {
      return window->copyFileWithProgress(source.toUtf8().constData(), destination.toUtf8().constData());
    });
    QVERIFY(!copied);
    QVERIFY(tavikp::test::shownMessage("MainMsg_SaveGCode_Fail"));
    QCOMPARE(readFile(destination), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).filter(QStringLiteral("kept.gcode")),
             QStringList{QStringLiteral("kept.gcode")});
  }

  // A copy that cannot be made fails and tells the user why: a save must never end in
  // silence with nothing written.
  void copyThatCannotBeMadeSaysSo_data()
  {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("message");
    QTest::newRow("destination not writable") << "small.gcode"
                                              << "no/such/folder/x.gcode"
                                              << "MainMsg_SaveGCode_Fail";
    QTest::newRow("no sliced file") << "gone.gcode"
                                    << "x.gcode"
                                    << "MainMsg_SaveGCode_NoSource";
  }

  void copyThatCannotBeMadeSaysSo()
  {
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, message);
    auto window = tavikp::test::openWindow();
    QVERIFY(writeBytes(folder.filePath(QStringLiteral("small.gcode")), 10));
    const QString target = folder.filePath(destination);
    QFile::remove(target);
    QVERIFY(!window->copyFileWithProgress(folder.filePath(source).toUtf8().constData(), target.toUtf8().constData()));
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY2(tavikp::test::shownMessage(qPrintable(message)), qPrintable(commonDialog::shownMessages().join('|')));
    QVERIFY(!QFileInfo::exists(target));
  }

  // A failed save is told once its progress box is gone: nothing covers the message, the
  // user's first Enter closes it, and it names the file and the system's cause. Here the
  // user may not write in the chosen folder.
  void failedSaveShowsItsMessageAlone_data()
  {
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("name");
    QTest::newRow("G-code") << "G-code"
                            << "closed/job.gcode";
    QTest::newRow("STL model") << "model"
                               << "closed/cube.stl";
    QTest::newRow("AMF model") << "model"
                               << "closed/cube.amf";
  }

  void failedSaveShowsItsMessageAlone()
  {
    QFETCH(QString, save);
    QFETCH(QString, name);
    const ReachableFolder place;
    QVERIFY(place.isValid());
    QVERIFY(QDir().mkdir(place.filePath(QStringLiteral("closed"))));
    QCOMPARE(::chmod(place.filePath(QStringLiteral("closed")).toUtf8().constData(), 0555), 0);
    const QString source = place.filePath(QStringLiteral("job.gcode"));
    QVERIFY(writeBytes(source, 300000));
    QCOMPARE(::chmod(source.toUtf8().constData(), 0644), 0);
    const QString cube = place.filePath(QStringLiteral("cube.stl"));
    QVERIFY(writeBoxes(cube, {{0, 0, 0, 10, 10, 10}}));
    auto window = tavikp::test::openWindow();
    window->loadModelFile(cube);
    const QString target = place.filePath(name);
    commonDialog::setNonInteractive(false);
    const auto headless = qScopeGuard([] { commonDialog::setNonInteractive(true); });
    MessageWatcher watcher;
    {
      const tavikp::test::ScopedUnprivilegedUser user;
      if (save == QLatin1String("G-code")) {
        QVERIFY(!window->copyFileWithProgress(source.toUtf8().constData(), target.toUtf8().constData()));
      } else {
        QTimer::singleShot(50, [target] {
          auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
          if (!dialog) return;
          tavikp::test::typeFileName(dialog, target);
          QMetaObject::invokeMethod(dialog, "accept");
        });
        window->SaveModelFile();
      }
    }
    const MetMessage& met = watcher.met;
    tavikp::test::saveScreenshot(met.screen, QStringLiteral("tavikPGCode_failed_save_") + QFileInfo(name).suffix());
    QVERIFY(met.seen);
    QVERIFY2(met.progressBoxes.isEmpty(), qPrintable(met.progressBoxes.join('|')));
    QVERIFY2(met.clipped.isEmpty(), qPrintable(met.clipped.join('|')));
    QVERIFY(met.closedByReturn);
    QVERIFY2(met.text.contains(QDir::toNativeSeparators(target)), qPrintable(met.text));
    const QString cause = QCoreApplication::translate("FileReplacement", "FileCause_PermissionDenied");
    QVERIFY2(met.text.contains(cause), qPrintable(met.text));
    QVERIFY(!QFileInfo::exists(target));
  }

  // A save over an existing file, by a user without privileges, keeps what the folder
  // allows: where no file can be made beside it, the file is written in place; a group's
  // file stays the group's with its mode; a disk that fills leaves it whole and says why.
  void saveOverAnExistingFileAsAUser_data()
  {
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("saved");
    QTest::newRow("folder without write permission, the file writable") << "closed folder" << true;
    QTest::newRow("sticky folder, another user's writable file") << "sticky folder" << true;
    QTest::newRow("group folder, another member's file") << "group folder" << true;
    QTest::newRow("full disk") << "full disk" << false;
    QTest::newRow("full sticky disk, written in place") << "full sticky disk" << false;
  }

  void saveOverAnExistingFileAsAUser()
  {
    QFETCH(QString, place);
    QFETCH(bool, saved);
    if (::geteuid() != 0) QSKIP("only root can make the unprivileged user, the other member's file and the small disk");
    constexpr unsigned kGroup = 4242;     // the group the user shares with the file's owner
    constexpr unsigned kOtherMember = 1;  // the file's owner
    const ReachableFolder base;
    QVERIFY(base.isValid());
    const QString folder = base.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    std::unique_ptr<tavikp::test::ScopedSmallDisk> disk;
    if (place.startsWith(QLatin1String("full"))) {
      disk = std::make_unique<tavikp::test::ScopedSmallDisk>(folder, 64 * 1024);
      if (!disk->mounted()) QSKIP("no small file system can be mounted here");
    }
    QString data;
    QString source;
    QVERIFY(makeUsersJob(base, data, source));
    const PathFinder::ScopedInstance dataFolder(data);
    const QString target = folder + QStringLiteral("/job.gcode");
    const QByteArray file = target.toUtf8();
    const QByteArray before("; the user's own job\n");
    QVERIFY(Utilities::WriteWholeFile(target, before.constData(), before.size()));
    QVector<unsigned> groups;
    if (place == QLatin1String("closed folder")) {
      QCOMPARE(::chmod(folder.toUtf8().constData(), 0555), 0);
      QCOMPARE(::chmod(file.constData(), 0666), 0);
    } else if (place.contains(QLatin1String("sticky"))) {
      QCOMPARE(::chmod(folder.toUtf8().constData(), 01777), 0);
      QCOMPARE(::chown(file.constData(), kOtherMember, kOtherMember), 0);
      QCOMPARE(::chmod(file.constData(), 0666), 0);
    } else if (place == QLatin1String("group folder")) {
      QCOMPARE(::chown(folder.toUtf8().constData(), 0, kGroup), 0);
      QCOMPARE(::chmod(folder.toUtf8().constData(), 0775), 0);
      QCOMPARE(::chown(file.constData(), kOtherMember, kGroup), 0);
      QCOMPARE(::chmod(file.constData(), 0660), 0);
      groups << kGroup;
    } else {
      QCOMPARE(::chmod(file.constData(), 0666), 0);
    }
    struct stat old {};
    QCOMPARE(::stat(file.constData(), &old), 0);
    auto window = tavikp::test::openWindow();
    commonDialog::clearShownMessages();
    bool copied = false;
    {
      const tavikp::test::ScopedUnprivilegedUser user(groups);
      QVERIFY(user.switched());
      copied = window->copyFileWithProgress(source.toUtf8().constData(), file.constData());
    }
    QCOMPARE(copied, saved);
    QCOMPARE(readFile(target), saved ? readFile(source) : before);
    struct stat now {};
    QCOMPARE(::stat(file.constData(), &now), 0);
    QCOMPARE(now.st_mode & 07777, old.st_mode & 07777);
    // Written in place, the file stays its owner's; replaced, it becomes the user's.
    if (place != QLatin1String("group folder")) QCOMPARE(now.st_uid, old.st_uid);
    QCOMPARE(now.st_gid, old.st_gid);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("job.gcode")});
    // A copy of the old content is gone once the file is whole again.
    QCOMPARE(QDir(data).entryList({QStringLiteral("job.gcode.old.*")}, QDir::Files | QDir::Hidden), QStringList());
    if (saved) {
      QVERIFY2(commonDialog::shownMessages().isEmpty(), qPrintable(commonDialog::shownMessages().join('|')));
      return;
    }
    QCOMPARE(commonDialog::shownMessages().size(), 1);
    const QString message = commonDialog::shownMessages().first();
    QVERIFY(tavikp::test::shownMessage("MainMsg_SaveGCode_Fail"));
    QVERIFY2(message.contains(target), qPrintable(message));
    QVERIFY2(message.contains(QCoreApplication::translate("FileReplacement", "FileCause_NoSpace")),
             qPrintable(message));
    QVERIFY2(message.endsWith(QCoreApplication::translate("tavikP", "MainMsg_SaveGCode_Unchanged")),
             qPrintable(message));
  }

  // A save of a file that another save writes in place now is refused as in use: the file
  // holds the other save's content, and the message does not claim it kept its own.
  void saveOfAFileBeingWrittenIsRefusedAsInUse()
  {
    if (::geteuid() != 0) QSKIP("only root can make the unprivileged user and the other user's file");
    const ReachableFolder base;
    QVERIFY(base.isValid());
    const QString folder = base.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(::chmod(folder.toUtf8().constData(), 01777), 0);
    QString data;
    QString source;
    QVERIFY(makeUsersJob(base, data, source));
    const PathFinder::ScopedInstance dataFolder(data);
    const QString target = folder + QStringLiteral("/job.gcode");
    QVERIFY(writeOthersJob(target, "; another user's job\n"));
    auto window = tavikp::test::openWindow();
    commonDialog::clearShownMessages();
    const QByteArray other(200000, 'W');
    bool copied = true;
    bool otherSaved = false;
    {
      const tavikp::test::ScopedUnprivilegedUser user;
      QVERIFY(user.switched());
      // Another window's save, half written.
      FileReplacement first(target, FileReplacement::Fallback::InPlaceWhenRefused);
      QVERIFY(first.open());
      QVERIFY(first.isInPlace());
      QVERIFY(first.write(other.constData(), other.size() / 2));
      copied = window->copyFileWithProgress(source.toUtf8().constData(), target.toUtf8().constData());
      otherSaved = first.write(other.constData() + other.size() / 2, other.size() - other.size() / 2) && first.commit();
    }
    QVERIFY(!copied);
    QVERIFY(otherSaved);
    QCOMPARE(readFile(target), other);
    QCOMPARE(commonDialog::shownMessages(),
             QStringList{QCoreApplication::translate("tavikP", "MainMsg_SaveGCode_Fail")
                             .arg(target, QCoreApplication::translate("FileReplacement", "FileCause_InUse"))});
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("job.gcode")});
    QCOMPARE(QDir(data).entryList({QStringLiteral("job.gcode.old.*")}, QDir::Files | QDir::Hidden), QStringList());
  }

  // A save written in place that does not end (a disk that fills, or Cancel) puts the old
  // content back; when another program filled the disk meanwhile and even that fails, the
  // file is left empty and the message, whole and alone, says so and where the copy is.
  void inPlaceSaveThatDoesNotEndTellsWhatBecameOfTheFile_data()
  {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("filledMeanwhile");  // another program fills the disk once the save began
    QTest::newRow("disk full: the old content back") << false << false;
    QTest::newRow("cancelled: the old content back, nothing to tell") << true << false;
    QTest::newRow("disk filled meanwhile: the old content kept elsewhere") << false << true;
    QTest::newRow("cancelled, disk filled meanwhile: the old content kept elsewhere") << true << true;
  }

  void inPlaceSaveThatDoesNotEndTellsWhatBecameOfTheFile()
  {
    QFETCH(bool, cancel);
    QFETCH(bool, filledMeanwhile);
    if (::geteuid() != 0) QSKIP("only root can make the unprivileged user, the other user's file and the small disk");
    const ReachableFolder base;
    QVERIFY(base.isValid());
    const QString folder = base.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    const tavikp::test::ScopedSmallDisk disk(folder, 64 * 1024);
    if (!disk.mounted()) QSKIP("no small file system can be mounted here");
    QCOMPARE(::chmod(folder.toUtf8().constData(), 01777), 0);
    QString data;
    QString source;
    QVERIFY(makeUsersJob(base, data, source));
    const PathFinder::ScopedInstance dataFolder(data);
    // Another user's job in the shared folder, which anyone may write.
    const QString target = folder + QStringLiteral("/job.gcode");
    const QByteArray before = QByteArray("; another user's job\n") + QByteArray(20000, ';');
    QVERIFY(writeOthersJob(target, before));

    auto window = tavikp::test::openWindow();
    commonDialog::setNonInteractive(false);
    const auto headless = qScopeGuard([] { commonDialog::setNonInteractive(true); });
    MessageWatcher watcher;
    // Once the save has begun writing in place, another program takes the disk's space,
    // and the user may press Cancel.
    const QString filler = folder + QStringLiteral("/other-program.data");
    ProgressWatcher progress([&](QProgressDialog& box) {
      if (filledMeanwhile) {
        QFile fill(filler);
        if (fill.open(QIODevice::WriteOnly))
          while (fill.write(QByteArray(4096, 'f')) == 4096 && fill.flush()) {
          }
      }
      if (cancel) box.cancel();
    });
    bool copied = true;
    {
      const tavikp::test::ScopedUnprivilegedUser user;
      QVERIFY(user.switched());
      copied = window->copyFileWithProgress(source.toUtf8().constData(), target.toUtf8().constData());
    }
    QFile::remove(filler);
    QVERIFY(!copied);
    QVERIFY(progress.acted);
    const MetMessage& met = watcher.met;
    const QStringList copies = QDir(data).entryList({QStringLiteral("job.gcode.old.*")}, QDir::Files | QDir::Hidden);
    if (!filledMeanwhile) {
      QCOMPARE(readFile(target), before);
      QCOMPARE(copies, QStringList());
      // Cancel with the file whole again needs no word; a failure names file, cause and
      // that the file is as it was.
      QCOMPARE(met.seen, !cancel);
      if (!cancel) {
        tavikp::test::saveScreenshot(met.screen, QStringLiteral("tavikPGCode_in_place_full_disk"));
        QVERIFY2(met.text.contains(target), qPrintable(met.text));
        QVERIFY2(met.text.contains(QCoreApplication::translate("FileReplacement", "FileCause_NoSpace")),
                 qPrintable(met.text));
        QVERIFY2(met.text.contains(QCoreApplication::translate("tavikP", "MainMsg_SaveGCode_Unchanged")),
                 qPrintable(met.text));
      }
    } else {
      QCOMPARE(readFile(target), QByteArray());
      QCOMPARE(copies.size(), 1);
      const QString kept = data + QLatin1Char('/') + copies.first();
      QCOMPARE(readFile(kept), before);
      tavikp::test::saveScreenshot(met.screen, cancel ? QStringLiteral("tavikPGCode_in_place_cancelled_not_restored")
                                                      : QStringLiteral("tavikPGCode_in_place_not_restored"));
      QVERIFY(met.seen);
      const QString notRestored =
          QCoreApplication::translate("tavikP", "MainMsg_SaveGCode_NotRestored")
              .arg(target, QCoreApplication::translate("FileReplacement", "FileCause_NoSpace"), kept);
      QVERIFY2(met.text.contains(notRestored), qPrintable(met.text));
      QCOMPARE(met.text.contains(QCoreApplication::translate("tavikP", "MainMsg_SaveGCode_Fail").section('%', 0, 0)),
               !cancel);
      QVERIFY(!met.text.contains(QCoreApplication::translate("tavikP", "MainMsg_SaveGCode_Unchanged")));
    }
    QVERIFY2(met.progressBoxes.isEmpty(), qPrintable(met.progressBoxes.join('|')));
    QVERIFY2(met.clipped.isEmpty(), qPrintable(met.clipped.join('|')));
    struct stat now {};
    QCOMPARE(::stat(target.toUtf8().constData(), &now), 0);
    QCOMPARE(now.st_uid, 1u);
    QCOMPARE(now.st_mode & 07777, 0666u);
  }

  // A name that a folder has, once ".gcode" is added, is refused before the question
  // whether to replace it. (The dialog itself opens a folder whose name is typed whole.)
  void folderNamedLikeTheJobIsRefusedUnasked()
  {
    const QTemporaryDir local;
    const QString model = local.filePath(QStringLiteral("part.stl"));
    QVERIFY(writeBoxes(model, {{0, 0, 0, 10, 10, 10}}));
    QVERIFY(QDir(local.path()).mkdir(QStringLiteral("part.gcode")));
    auto window = tavikp::test::openWindow();
    window->loadModelFile(model);
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    const auto restore = qScopeGuard([] { commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default); });
    commonDialog::clearShownMessages();
    const QString typed = local.filePath(QStringLiteral("part"));
    QTimer::singleShot(50, [typed] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      tavikp::test::typeFileName(dialog, typed);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    window->SaveGCode();
    // The question before the save, then the refusal alone.
    const QStringList shown = commonDialog::shownMessages();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.last(), QCoreApplication::translate("tavikP", "MainMsg_SaveGCode_Fail")
                               .arg(local.filePath(QStringLiteral("part.gcode")),
                                    QCoreApplication::translate("FileReplacement", "FileCause_IsFolder")));
    QVERIFY(QFileInfo(local.filePath(QStringLiteral("part.gcode"))).isDir());
  }

  // The name a G-code save writes: the model's own folder and name proposed, and a name
  // without ".gcode" (in any case) given it.
  void saveGCodeNamesItsFile_data()
  {
    QTest::addColumn<QString>("typed");  // empty: the proposal taken
    QTest::addColumn<QString>("written");
    QTest::newRow("the proposal for gp/part/part.stl") << ""
                                                       << "gp/part/part.gcode";
    QTest::newRow("typed without suffix") << "gp/job"
                                          << "gp/job.gcode";
    QTest::newRow("typed with another dot") << "gp/job.v2"
                                            << "gp/job.v2.gcode";
    QTest::newRow("suffix in capitals") << "gp/JOB.GCODE"
                                        << "gp/JOB.GCODE";
    // The printer takes these for G-code too.
    QTest::newRow("typed .gco") << "gp/job.gco"
                                << "gp/job.gco";
    QTest::newRow("typed .g") << "gp/job.g"
                              << "gp/job.g";
  }

  void saveGCodeNamesItsFile()
  {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    const QTemporaryDir local;
    QVERIFY(QDir(local.path()).mkpath(QStringLiteral("gp/part")));
    const QString model = local.filePath(QStringLiteral("gp/part/part.stl"));
    QVERIFY(writeBoxes(model, {{0, 0, 0, 10, 10, 10}}));
    auto window = tavikp::test::openWindow();
    window->loadModelFile(model);
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    const auto restore = qScopeGuard([] { commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default); });
    QString proposed;
    const QString name = typed.isEmpty() ? QString() : local.filePath(typed);
    QTimer::singleShot(50, [name, &proposed] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      proposed = dialog->selectedFiles().value(0);
      if (!name.isEmpty()) tavikp::test::typeFileName(dialog, name);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    window->SaveGCode();
    if (typed.isEmpty()) QCOMPARE(proposed, local.filePath(written));
    QVERIFY2(tavikp::test::shownMessage("MainMsgA"), qPrintable(commonDialog::shownMessages().join('|')));
    QCOMPARE(readFile(local.filePath(written)), readFile(window->slicingPipeline().finalGCodePath));
    const QString folder = QFileInfo(local.filePath(written)).path();
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.gcode"), QStringLiteral("*.GCODE"), QStringLiteral("*.v2"),
                                     QStringLiteral("*.gco"), QStringLiteral("*.g")},
                                    QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(written).fileName()});
  }

  // A file written by a slice opens in the layer view with its facts; the window is then
  // view-only until the scene changes.
  void openingGCodeShowsItViewOnly()
  {
    auto window = tavikp::test::openWindow();
    const QString cube = folder.filePath(QStringLiteral("cube.stl"));
    QVERIFY(writeBoxes(cube, {{0, 0, 0, 10, 10, 10}}));
    window->loadModelFile(cube);
    QVERIFY(window->Slice());
    const QString saved = folder.filePath(QStringLiteral("cube.gcode"));
    QFile::remove(saved);
    QVERIFY(QFile::copy(window->slicingPipeline().finalGCodePath, saved));
    const int sliceLayers = window->form().layerSlider->maximum();
    const QString summary = window->form().printString->text();

    window->LoadPathfromGCode(saved);
    QVERIFY(window->document().dataStorage.volumes.empty());
    QVERIFY(window->document().gcodeLoaded());
    QVERIFY(window->form().layerViewer->isChecked());
    QCOMPARE(window->form().layerSlider->maximum(), sliceLayers);
    QCOMPARE(window->form().printString->text(), summary);
    QCOMPARE(window->document().gcodeFile.gcodePrinterModel, QStringLiteral("TP-100"));
    for (QWidget* off : std::initializer_list<QWidget*>{window->form().menuMode, window->form().menuSetting,
                                                        window->form().menuAnalysis, window->form().normalViewer,
                                                        window->form().editViewer, window->form().settingIcon})
      QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    for (QAction* off : {window->form().actionNormal_Viewer, window->form().actionEdit_Support,
                         window->form().actionSave_GCode, window->form().actionReplication_Print})
      QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    tavikp::test::saveScreenshot(*window, QStringLiteral("tavikPGCode_opened_alone"));

    // Loading a model ends the view-only state.
    window->loadModelFile(cube);
    QVERIFY(!window->document().gcodeLoaded());
    QVERIFY(window->form().normalViewer->isEnabled());
    QVERIFY(window->form().normalViewer->isChecked());
  }

  // A file that cannot be read, or that holds no G-code moves, is refused with a message
  // before anything changes: the model and the sliced preview on show stay.
  void fileThatIsNoGCodeKeepsTheScene_data()
  {
    QTest::addColumn<QByteArray>("content");  // what the file holds; "<missing>": no file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << QByteArray("<missing>") << "MainMsg_LoadGCode_Fail";
    QTest::newRow("empty file") << QByteArray() << "MainMsg_LoadGCode_NoMoves";
    QTest::newRow("plain text") << QByteArray("Shopping list\nmilk\nbread\n") << "MainMsg_LoadGCode_NoMoves";
    QTest::newRow("a model file") << QByteArray(
                                         "solid cube\n facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n"
                                         "   vertex 1 0 0\n   vertex 0 1 0\n  endloop\n endfacet\nendsolid\n")
                                  << "MainMsg_LoadGCode_NoMoves";
    QTest::newRow("settings but no moves")
        << QByteArray(";FLAVOR:Marlin\nM104 S200\nM140 S60\n;LAYER:0\n;TYPE:FILL\n") << "MainMsg_LoadGCode_NoMoves";
  }

  void fileThatIsNoGCodeKeepsTheScene()
  {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    auto window = tavikp::test::openWindow();
    const QString cube = folder.filePath(QStringLiteral("keep.stl"));
    QVERIFY(writeBoxes(cube, {{0, 0, 0, 10, 10, 10}}));
    window->loadModelFile(cube);
    window->form().layerViewer->click();
    QVERIFY(window->form().layerViewer->isChecked());
    const int layers = static_cast<int>(window->form().viewer->vboPath.layers.size());
    QVERIFY(layers > 0);
    const QString summary = window->form().printString->text();
    commonDialog::clearShownMessages();

    const QString path = folder.filePath(QStringLiteral("refused.gcode"));
    QFile::remove(path);
    if (content != "<missing>") {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(content), qint64(content.size()));
    }
    window->LoadPathfromGCode(path);

    QCOMPARE(commonDialog::shownMessages().size(), 1);
    QVERIFY2(tavikp::test::shownMessage(qPrintable(message)), qPrintable(commonDialog::shownMessages().join('|')));
    QCOMPARE(int(window->document().dataStorage.volumes.size()), 1);
    QCOMPARE(int(window->form().viewer->vboPath.layers.size()), layers);
    QCOMPARE(window->form().printString->text(), summary);
    QVERIFY(window->form().layerViewer->isChecked());
    QVERIFY(!window->document().gcodeLoaded());
    QVERIFY(!window->document().isLoadingGCode());
    QVERIFY(window->document().gcodeFilePath.isEmpty());
  }

  // Files from other programs open with whatever facts they carry.
  void foreignFilesOpen_data()
  {
    QTest::addColumn<QString>("file");
    QTest::newRow("arcs, relative extrusion") << "other_arcs_relative.gcode";
    QTest::newRow("comment words") << "other_comment_words.gcode";
  }

  void foreignFilesOpen()
  {
    QFETCH(QString, file);
    auto window = tavikp::test::openWindow();
    window->LoadPathfromGCode(tavikp::test::dataDir() + QStringLiteral("/gcode/") + file);
    QVERIFY(window->document().gcodeLoaded());
    QVERIFY(window->form().layerViewer->isChecked());
    QVERIFY(window->form().layerSlider->maximum() >= 1);
    QVERIFY(commonDialog::shownMessages().isEmpty());
  }

  // Saving from the normal view slices first and ends in the layer view; the file is
  // the final file of that slice.
  void savingFromTheNormalViewSlicesFirst()
  {
    auto window = tavikp::test::openWindow();
    const QString cube = folder.filePath(QStringLiteral("save.stl"));
    QVERIFY(writeBoxes(cube, {{0, 0, 0, 10, 10, 10}}));
    window->loadModelFile(cube);
    const QString target = folder.filePath(QStringLiteral("saved.gcode"));
    QFile::remove(target);
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Yes);
    const auto restore = qScopeGuard([] { commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default); });
    QTimer::singleShot(50, [target] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      tavikp::test::typeFileName(dialog, target);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    window->SaveGCode();
    QVERIFY(window->form().layerViewer->isChecked());
    QVERIFY(QFileInfo::exists(target));
    QCOMPARE(readFile(target), readFile(window->slicingPipeline().finalGCodePath));
  }
};

TAVIKP_REGISTER_TEST(tavikPGCodeTest);
#include "tavikPGCodeTest.moc"
