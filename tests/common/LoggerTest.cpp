/*
 * Checks what the log writes for inserted pieces, when they reach the file, and what happens with
 * many threads, a held lock or a file that cannot be opened; the mutex and its exception are
 * covered at the end. Tests of the shared log start this program again as a child, because that
 * log settles on its file at first use and one process can show this just once. The other log
 * tests construct a Logger on a path in a temporary folder. They read the file back and match it
 * against one common pattern for the time stamp.
 */
#include "tests/support/TestSupport.h"

#include "common/GlobalMutex.h"
#include "common/Logger.h"
#include "common/MutexException.h"
#include "common/PathFinder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

// The tail that std::endl adds: a space, the bracketed time with milliseconds, another space and
// the newline. In the raw string \n stays two characters, which the regular expression reads as a
// newline. The time is a capture group, so it shifts the numbers of groups that follow it in a
// larger pattern.
const char stampPattern[] = R"( \((\d{4}\.\d\d\.\d\d \d\d:\d\d:\d\d\.\d{3})\) \n)";

// Gives an empty array for a file that cannot be opened as well as for an empty one, so tests that
// care about the difference ask QFileInfo::exists.
QByteArray readAll(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs one function of this class in a new test process, where nothing has used the
// program log yet; the child gets its own temporary HOME from the test main.
void runInFreshProcess(const char* function)
{
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Tells the child to run the body of the test. Without it the child would start a child of its
  // own, and so on without end.
  env.insert(QStringLiteral("TAVIKP_LOGGER_CHILD"), QStringLiteral("1"));
  child.setProcessEnvironment(env);
  // Both output channels go into one stream, so the readAll() below shows all of the child's
  // report when it fails.
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("LoggerTest"), QString::fromLatin1(function)});
  // A failed check returns from this helper only; the callers return right after it, so the
  // failure still ends their test. On a timeout the destructor of QProcess kills the child.
  QVERIFY(child.waitForFinished(60000));
  QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAll().constData());
}

bool inChild() { return qEnvironmentVariableIsSet("TAVIKP_LOGGER_CHILD"); }

// A value whose insertion holds the log's lock until the gate opens, as a thread that
// hangs in the middle of a line.
struct HangingPiece {
  // Belongs to the test, which must keep it alive until the inserting thread is joined.
  std::atomic<bool>* inside;
  std::shared_future<void> gate;
};

std::ostream& operator<<(std::ostream& out, const HangingPiece& piece)
{
  // Must come before the wait: the test opens the gate only after it has seen this flag or given
  // up on it.
  piece.inside->store(true);
  piece.gate.wait();
  return out;
}

}  // namespace

class LoggerTest : public QObject {
  Q_OBJECT

private slots:
  void firstUseLogsIntoDataFolder()
  {
    if (!inChild()) return runInFreshProcess("firstUseLogsIntoDataFolder");
    // Makes sure that the log goes below the temporary home before anything is written.
    QVERIFY(PathFinder::GetInstace()->ApplicationDataLocation().startsWith(QDir::homePath()));
    PathFinder::CreateApplicationLocationDirectory();
    Logger::GetInstance() << ">>> Start Application, Mac Version : " << std::string("Debian") << std::endl;
    const QByteArray log = readAll(PathFinder::FilePathInApplictionDataLocationDirectory("Logger.log"));
    QVERIFY(QRegularExpression(QStringLiteral("^>>> Start Application, Mac Version : Debian") + stampPattern + "$")
                .match(QString::fromUtf8(log))
                .hasMatch());
  }

  // A first run in a fresh home has no data folder yet: the log makes it, so that the
  // run's first lines are kept.
  void firstUseMakesTheDataFolder()
  {
    if (!inChild()) return runInFreshProcess("firstUseMakesTheDataFolder");
    const QString data = PathFinder::GetInstace()->ApplicationDataLocation();
    QVERIFY(data.startsWith(QDir::homePath()));
    // The starting point the test depends on: with the folder already there, the log below would
    // not show who made it.
    QVERIFY(!QFileInfo::exists(data));
    Logger::GetInstance() << "first" << std::endl;
    Logger::GetInstance() << "second" << std::endl;
    const QByteArray log = readAll(PathFinder::FilePathInApplictionDataLocationDirectory("Logger.log"));
    QVERIFY2(QRegularExpression(QStringLiteral("^first") + stampPattern + "second" + stampPattern + "$")
                 .match(QString::fromUtf8(log))
                 .hasMatch(),
             log.constData());
  }

  // When the data folder cannot be made (a file stands where a folder on its way should
  // be), the run logs nothing and goes on.
  void firstUseWhereNoDataFolderCanBeMadeLogsNothing()
  {
    if (!inChild()) return runInFreshProcess("firstUseWhereNoDataFolderCanBeMadeLogsNothing");
    const QString data = PathFinder::GetInstace()->ApplicationDataLocation();
    QVERIFY(data.startsWith(QDir::homePath()));
    // The file takes the place of the data folder's parent. For a data folder a/b/c, mkpath makes
    // a, the file becomes a/b, and a/b/c can then not be made.
    const QFileInfo parent(QFileInfo(data).absolutePath());
    QVERIFY(QDir().mkpath(parent.absolutePath()));
    QFile blocker(parent.absoluteFilePath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Logger::GetInstance() << "lost" << std::endl;
    QVERIFY(!QFileInfo::exists(data));
    // Making the folder later does not reopen the log.
    QVERIFY(blocker.remove());
    // With the blocker gone this succeeds, so a missing Logger.log afterwards comes from the log
    // having given up at its first use, not from the folder.
    PathFinder::CreateApplicationLocationDirectory();
    Logger::GetInstance() << "lost too" << std::endl;
    QVERIFY(!QFileInfo::exists(PathFinder::FilePathInApplictionDataLocationDirectory("Logger.log")));
  }

  void writesPiecesThenTimeStamp_data()
  {
    // An insertion chain cannot be stored in a table, so each row carries the number of a case in
    // the switch below, and the two must be kept in step.
    QTest::addColumn<int>("chain");
    QTest::addColumn<QByteArray>("pieces");
    QTest::newRow("text literal") << 0 << QByteArray("commonDialog - OK Clicked");
    QTest::newRow("bool true and false") << 1 << QByteArray("flag 1 0");
    QTest::newRow("integers and a double") << 2 << QByteArray("-7 42 2.5");
    // The length is given because the constructors would otherwise stop at the NUL: a, b, NUL, c
    // and d make 5 bytes. The same holds for the std::string in case 3.
    QTest::newRow("std::string with a NUL inside") << 3 << QByteArray("ab\0cd", 5);
    QTest::newRow("end of line alone") << 4 << QByteArray();
    QTest::newRow("null text writes nothing and keeps the log") << 5 << QByteArray("before after");
  }
  void writesPiecesThenTimeStamp()
  {
    QFETCH(int, chain);
    QFETCH(QByteArray, pieces);
    QTemporaryDir dir;
    const QString path = dir.filePath("Logger.log");
    // The range is a millisecond wider at both ends, so that rounding to the stamp's milliseconds
    // cannot push the time outside it.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    {
      // The inner block destroys the logger, and so ends its use of the file, before the file is
      // read.
      Logger log(path.toUtf8().constData());
      switch (chain) {
        case 0:
          log << "commonDialog - OK Clicked" << std::endl;
          break;
        case 1:
          log << "flag " << true << " " << false << std::endl;
          break;
        case 2:
          log << -7 << ' ' << 42u << " " << 2.5 << std::endl;
          break;
        case 3:
          log << std::string("ab\0cd", 5) << std::endl;
          break;
        case 4:
          log << std::endl;
          break;
        case 5:
          log << "before " << static_cast<const char*>(nullptr) << "after" << std::endl;
          break;
      }
    }
    const QDateTime after = QDateTime::currentDateTime().addMSecs(1);
    const QByteArray text = readAll(path);
    // First the pieces, then exactly one stamp and nothing more. For the row with empty pieces
    // this check always passes and the pattern alone decides.
    QVERIFY2(text.startsWith(pieces), text.constData());
    const QRegularExpressionMatch stamp =
        QRegularExpression(QStringLiteral("^") + stampPattern + "$").match(QString::fromUtf8(text.mid(pieces.size())));
    QVERIFY2(stamp.hasMatch(), text.constData());
    const QDateTime when = QDateTime::fromString(stamp.captured(1), QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz"));
    QVERIFY(when >= before && when <= after);
  }

  void eachPieceReachesTheFileAtOnce()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath("Logger.log");
    Logger log(path.toUtf8().constData());
    log << "open line";
    // Read while the logger is still alive and before any std::endl, so a piece that waited in a
    // buffer would be missing here.
    QCOMPARE(readAll(path), QByteArray("open line"));
    // A line left open is continued by the next insertion.
    log << " continued" << std::endl;
    QVERIFY(readAll(path).startsWith("open line continued ("));
  }

  // The line a thread writes as it ends the program at once reaches the file while
  // another thread holds the log's lock, and stands on a line of its own after what that
  // thread wrote, whether it stopped after a whole line or in the middle of one.
  void lastLineGetsPastAHeldLock_data()
  {
    QTest::addColumn<bool>("midLine");
    QTest::addColumn<QString>("before");  // what the file holds before the last line
    // These texts become part of a regular expression. A line left open is closed by a bare
    // newline and gets no stamp of its own, hence "half\n" in the other row.
    QTest::newRow("after a whole line") << false << QString("whole") + stampPattern;
    QTest::newRow("in the middle of a line") << true << QString("half\n");
  }
  void lastLineGetsPastAHeldLock()
  {
    QFETCH(bool, midLine);
    QFETCH(QString, before);
    QTemporaryDir dir;
    const QString path = dir.filePath("Logger.log");
    Logger log(path.toUtf8().constData());
    std::promise<void> opening;
    std::atomic<bool> inside{false};
    // Writes its text and then hangs inside an insertion, which keeps the log's lock until the
    // gate opens.
    std::thread holder([&] {
      if (midLine)
        log << "half";
      else
        log << "whole" << std::endl;
      log << HangingPiece{&inside, opening.get_future().share()};
    });
    std::atomic<bool> written{false};
    // Declared out here so that it can be joined at the end; it stays empty when the holder never
    // got the lock.
    std::thread ender;
    const bool held = QTest::qWaitFor([&] { return inside.load(); }, 30000);
    if (held) ender = std::thread([&] {
      log.lastLine(">>> ending now");
      written.store(true);
    });
    const bool done = held && QTest::qWaitFor([&] { return written.load(); }, 30000);
    // Must be read while the gate is still closed. Later the holder would have let go of the lock,
    // and the line could have arrived in the ordinary way.
    const QByteArray text = readAll(path);
    // The gate is opened and both threads are joined before the checks, since a failing check
    // returns at once and destroying a thread that is still joinable ends the whole program.
    opening.set_value();
    holder.join();
    if (ender.joinable()) ender.join();
    QVERIFY(held);
    QVERIFY(done);
    QVERIFY2(QRegularExpression(QStringLiteral("^") + before + ">>> ending now" + stampPattern + "$")
                 .match(QString::fromUtf8(text))
                 .hasMatch(),
             text.constData());
  }

  void constructionEmptiesTheOldLog()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath("Logger.log");
    {
      // The logger is a temporary, gone at the end of the statement, so the second one opens a
      // file that nobody is using.
      Logger(path.toUtf8().constData()) << "first run" << std::endl;
    }
    {
      Logger(path.toUtf8().constData()) << "second run" << std::endl;
    }
    const QByteArray text = readAll(path);
    QVERIFY(text.startsWith("second run ("));
    QVERIFY(!text.contains("first run"));
  }

  void unopenableFileDropsEveryWrite()
  {
    QTemporaryDir dir;
    // A logger given a path does not make the missing folder, unlike the shared log, which makes
    // its data folder.
    const QString path = dir.filePath("missing/Logger.log");
    Logger log(path.toUtf8().constData());
    log << "dropped " << 1 << std::endl;
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
  }

  void profilerWritesNowhere()
  {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // A file opened under a relative name would land in this empty folder, where the listing at
    // the end finds it, hidden ones included.
    QVERIFY(QDir::setCurrent(dir.path()));
    Logger& profiler = Logger::Profiler();
    QCOMPARE(&(profiler << "nothing" << 3 << std::endl), &profiler);
    QCOMPARE(&Logger::Profiler(), &profiler);
    // Goes back before the check, which returns on failure, and before the temporary folder is
    // removed.
    QDir::setCurrent(previous);
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
  }

  // Eight threads write lines of three long pieces at once. Pieces of different threads
  // may interleave within a line, but parsing the file back piece by piece must find
  // every piece and every time stamp whole, each thread's pieces in order, and nothing
  // else.
  void manyThreadsLoseAndSplitNothing()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath("Logger.log");
    const int threads = 8;
    const int lines = 1500;
    const int piecesPerLine = 3;
    {
      Logger log(path.toUtf8().constData());
      std::vector<std::thread> workers;
      for (int t = 0; t < threads; ++t)
        workers.emplace_back([&log, t] {
          // Each thread fills its pieces with its own letter, a for thread 0 up to h for thread 7,
          // so bytes from another thread inside a piece break the pattern.
          const std::string padding(150, 'a' + t);
          for (int i = 0; i < lines; ++i) {
            // The text is joined before it is inserted, so the log receives it as one piece.
            for (int p = 0; p < piecesPerLine; ++p)
              log << "[t" + std::to_string(t) + " i" + std::to_string(i) + " p" + std::to_string(p) + " " + padding +
                         "]";
            log << std::endl;
          }
        });
      for (auto& worker : workers) worker.join();
    }
    const QString text = QString::fromUtf8(readAll(path));
    // Matches one piece or one stamp. Group 4 is the first padding letter and \4{149} repeats it,
    // which makes up the 150. Groups 1 to 4 belong to a piece, so the stamp's time is group 5.
    const QRegularExpression token(QStringLiteral("\\[t(\\d) i(\\d+) p(\\d) ([a-h])\\4{149}\\]|") + stampPattern);
    std::vector<int> next(threads, 0);  // next expected piece of each thread
    int stamps = 0;
    int at = 0;
    QRegularExpressionMatchIterator it = token.globalMatch(text);
    while (it.hasNext()) {
      const QRegularExpressionMatch m = it.next();
      // A match must begin where the one before ended; globalMatch would otherwise skip over
      // damaged text without a word.
      QVERIFY2(m.capturedStart() == at, qPrintable("split or foreign text: " + text.mid(at, 60)));
      at = m.capturedEnd();
      // An empty thread number means that the other half of the pattern, the stamp, has matched.
      if (m.capturedLength(1) == 0) {
        ++stamps;
        continue;
      }
      const int t = m.captured(1).toInt();
      QCOMPARE(m.captured(4), QString(QChar('a' + t)));
      QCOMPARE(m.captured(2).toInt() * piecesPerLine + m.captured(3).toInt(), next[t]++);
    }
    // Text after the last match would not show up in the loop.
    QCOMPARE(at, text.size());
    for (int t = 0; t < threads; ++t) QCOMPARE(next[t], lines * piecesPerLine);
    QCOMPARE(stamps, threads * lines);
  }

  // One piece per line: then lines do not interleave at all, and every thread's lines
  // arrive complete and in order.
  void linesOfOnePieceNeverMix()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath("Logger.log");
    const int threads = 8;
    const int lines = 1500;
    {
      Logger log(path.toUtf8().constData());
      std::vector<std::thread> workers;
      for (int t = 0; t < threads; ++t)
        workers.emplace_back([&log, t] {
          // The newline is part of the piece and std::endl is not used, so these lines carry no
          // stamp.
          for (int i = 0; i < lines; ++i)
            log << ("thread " + std::to_string(t) + " line " + std::to_string(i) + " " + std::string(200, 'a' + t) +
                    "\n");
        });
      for (auto& worker : workers) worker.join();
    }
    const QList<QByteArray> written = readAll(path).split('\n');
    // The text ends with a newline, so split gives one empty element after the 12000 lines.
    QCOMPARE(written.size(), threads * lines + 1);
    QVERIFY(written.last().isEmpty());
    std::vector<int> next(threads, 0);
    // A repeated group keeps its last match, so group 3 is the last of the 200 letters.
    const QRegularExpression line(QStringLiteral("^thread (\\d) line (\\d+) ([a-h]){200}$"));
    for (int k = 0; k < threads * lines; ++k) {
      const QRegularExpressionMatch m = line.match(QString::fromLatin1(written.at(k)));
      QVERIFY2(m.hasMatch(), written.at(k).constData());
      const int t = m.captured(1).toInt();
      QCOMPARE(m.captured(2).toInt(), next[t]++);
      QCOMPARE(m.captured(3), QString(QChar('a' + t)));
    }
  }

  void mutexExcludesOtherThreads()
  {
    GlobalMutex mutex;
    long counter = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
      workers.emplace_back([&] {
        for (int i = 0; i < 20000; ++i) {
          mutex.lock();
          // Reading, yielding and writing back in separate steps invites another thread in
          // between; without the lock, increments would be lost and the sum would fall short of 4
          // * 20000.
          const long seen = counter;
          std::this_thread::yield();
          counter = seen + 1;
          mutex.unlock();
        }
      });
    for (auto& worker : workers) worker.join();
    QCOMPARE(counter, 80000L);
  }

  void mutexFailureIsNoStdException_data()
  {
    QTest::addColumn<QByteArray>("detail");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("creation") << QByteArray("Intialization fails for mutex")
                              << QByteArray("Error from GlobalMutex::Intialization fails for mutex");
    QTest::newRow("lock") << QByteArray("pthread_mutex_lock fails!!!")
                          << QByteArray("Error from GlobalMutex::pthread_mutex_lock fails!!!");
  }
  void mutexFailureIsNoStdException()
  {
    QFETCH(QByteArray, detail);
    QFETCH(QByteArray, message);
    // Settles at compile time that a handler for std::exception does not take a mutex failure; the
    // nested try blocks below show the same at run time.
    static_assert(!std::is_base_of_v<std::exception, MutexException>);
    QByteArray caught;
    try {
      try {
        throw MutexException(detail.toStdString());
      } catch (const std::exception&) {
        QFAIL("caught as std::exception");
      }
    } catch (const CommonDef::Excpetion& e) {
      // Caught through the program's own exception type. If nothing were caught, the text would
      // stay empty and the comparison would fail.
      caught = e.GetMessage();
    }
    QCOMPARE(caught, message);
  }
};

TAVIKP_REGISTER_TEST(LoggerTest);
#include "LoggerTest.moc"
