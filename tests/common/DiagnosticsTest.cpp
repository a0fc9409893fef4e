#include "tests/support/TestSupport.h"

#include "common/Diagnostics.h"
#include "tests/support/DiagnosticCapture.h"

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

// The lines the libraries report go to a stream the caller chooses, so a driver whose
// standard output carries its results can keep them apart.
class DiagnosticsTest : public QObject {
  Q_OBJECT

private slots:
  // The stream tests below are about where lines go, so their category is on.
  void init()
  {
    rules = std::make_unique<tavikp::test::ScopedLoggingRules>(QStringLiteral("tavikp.engine.debug=true"));
  }
  void cleanup() { rules.reset(); }

  // A normal run prints none of a library's lines; a logging rule turns on one library's.
  void linesAreOffUnlessTheirCategoryIsOn_data()
  {
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("no rule") << QString() << QByteArray();
    QTest::newRow("engine on") << QStringLiteral("tavikp.engine.debug=true") << QByteArray("engine 1\n");
    QTest::newRow("every library on") << QStringLiteral("tavikp.*.debug=true") << QByteArray("engine 1\nmodel 2\n");
    QTest::newRow("engine on, then off") << QStringLiteral("tavikp.engine.debug=true\ntavikp.engine.debug=false")
                                         << QByteArray();
  }

  void linesAreOffUnlessTheirCategoryIsOn()
  {
    QFETCH(QString, rules);
    QFETCH(QByteArray, expected);
    this->rules.reset();
    File file(std::tmpfile());
    QVERIFY(file);
    {
      const tavikp::test::ScopedLoggingRules scoped(rules);
      ScopedDiagnosticStream redirected(file.get());
      diagnostic(lcEngine(), "engine %d\n", 1);
      diagnostic(lcModel(), "model %d\n", 2);
    }
    QCOMPARE(tavikp::test::streamContents(file.get()), expected);
  }

  void linesGoToTheChosenStreamAndBackAfterwards()
  {
    File first(std::tmpfile());
    File second(std::tmpfile());
    QVERIFY(first && second);
    {
      ScopedDiagnosticStream outer(first.get());
      diagnostic(lcEngine(), "stage %s : %d\n", "slicing", 3);
      {
        ScopedDiagnosticStream inner(second.get());
        diagnostic(lcEngine(), "inner\n");
      }
      diagnostic(lcEngine(), "outer again\n");
    }
    QCOMPARE(tavikp::test::streamContents(first.get()), QByteArray("stage slicing : 3\nouter again\n"));
    QCOMPARE(tavikp::test::streamContents(second.get()), QByteArray("inner\n"));
    // Restored to standard output once the last scope ends.
    std::FILE* restored = setDiagnosticStream(nullptr);
    QCOMPARE(restored, stdout);
    setDiagnosticStream(restored);
  }

  void aNullStreamDropsTheLines()
  {
    File file(std::tmpfile());
    QVERIFY(file);
    {
      ScopedDiagnosticStream dropped(nullptr);
      diagnostic(lcEngine(), "never seen\n");
    }
    ScopedDiagnosticStream kept(file.get());
    diagnostic(lcEngine(), "seen\n");
    QCOMPARE(tavikp::test::streamContents(file.get()), QByteArray("seen\n"));
  }

  // Failures keep to their own stream: redirecting the progress lines must not swallow
  // them, and they start on standard error.
  void failuresGoToTheirOwnStream()
  {
    File progress(std::tmpfile());
    File failures(std::tmpfile());
    QVERIFY(progress && failures);
    std::FILE* previous = setDiagnosticErrorStream(failures.get());
    QCOMPARE(previous, stderr);
    {
      ScopedDiagnosticStream redirected(progress.get());
      diagnostic(lcEngine(), "stage %d\n", 1);
      diagnosticError("cannot write the G-code %s\n", "/tmp/x.gcode");
    }
    setDiagnosticErrorStream(nullptr);
    diagnosticError("dropped\n");
    setDiagnosticErrorStream(previous);
    QCOMPARE(tavikp::test::streamContents(progress.get()), QByteArray("stage 1\n"));
    QCOMPARE(tavikp::test::streamContents(failures.get()), QByteArray("cannot write the G-code /tmp/x.gcode\n"));
  }

private:
  std::unique_ptr<tavikp::test::ScopedLoggingRules> rules;
};

TAVIKP_REGISTER_TEST(DiagnosticsTest);
#include "DiagnosticsTest.moc"
