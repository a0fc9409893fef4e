#pragma once

#include <QByteArray>
#include <QString>

// The benchmark model the benchmarks and the tests slice and read: benchy.stl in the
// benchmark folder when it is there (the folder the build was configured with,
// TAVIKP_BENCH_DIR, or the one the environment variable of that name gives), else the
// fluted vase the build itself makes with tools/bench-model/make-fluted-vase, so that a
// clone alone has one.
struct BenchModel {
  enum Kind { None, Benchy, FlutedVase };
  Kind kind = None;
  QString path;  // empty for None
  QString name;  // for messages and table rows: "benchy.stl", "the fluted vase"

  // The path as the mesh readers take it.
  QByteArray localPath() const { return path.toLocal8Bit(); }
};

BenchModel benchModel();
