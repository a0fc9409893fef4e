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
  void linesGoToTheChosenStreamAndBackAfterwards()
  {
    File first(std::tmpfile());
    File second(std::tmpfile());
    QVERIFY(first && second);
    {
      ScopedDiagnosticStream outer(first.get());
      diagnostic("stage %s : %d\n", "slicing", 3);
      {
        ScopedDiagnosticStream inner(second.get());
        diagnostic("inner\n");
      }
      diagnostic("outer again\n");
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
      diagnostic("never seen\n");
    }
    ScopedDiagnosticStream kept(file.get());
    diagnostic("seen\n");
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
      diagnostic("stage %d\n", 1);
      diagnosticError("cannot write the G-code %s\n", "/tmp/x.gcode");
    }
    setDiagnosticErrorStream(nullptr);
    diagnosticError("dropped\n");
    setDiagnosticErrorStream(previous);
    QCOMPARE(tavikp::test::streamContents(progress.get()), QByteArray("stage 1\n"));
    QCOMPARE(tavikp::test::streamContents(failures.get()), QByteArray("cannot write the G-code /tmp/x.gcode\n"));
  }
};

TAVIKP_REGISTER_TEST(DiagnosticsTest);
#include "DiagnosticsTest.moc"
