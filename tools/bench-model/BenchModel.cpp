/*
 * Picks the benchmark model by probing the disk anew on each call, giving kind None when neither
 * file exists.
 */
#include "tools/bench-model/BenchModel.h"

#include <QDir>
#include <QFileInfo>

BenchModel benchModel()
{
  const QByteArray env = qgetenv("TAVIKP_BENCH_DIR");
  // A variable set but empty counts as unset, so the configured folder applies.
  const QString folder = env.isEmpty() ? QStringLiteral(TAVIKP_BENCH_DIR) : QString::fromLocal8Bit(env);
  const QString benchy = QDir(folder).absoluteFilePath(QStringLiteral("benchy.stl"));
  if (QFileInfo(benchy).isFile()) return {BenchModel::Benchy, benchy, QStringLiteral("benchy.stl")};
  const QString made = QStringLiteral(TAVIKP_MADE_BENCH_MODEL);
  if (QFileInfo(made).isFile()) return {BenchModel::FlutedVase, made, QStringLiteral("the fluted vase")};
  return {};
}
