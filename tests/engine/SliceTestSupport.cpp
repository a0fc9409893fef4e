#include "tests/engine/SliceTestSupport.h"

#include "common/Generals.h"
#include "common/PathFinder.h"
#include "engine/SliceSequence.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tavikp::slicetest {

SliceRig::SliceRig()
{
  processor.mainWindow = &host;
  processor.document = &host;
  processor.storage = &host.dataStorage;
  processor.gcode.setPreviewSink(&preview);
}

bool SliceRig::loadPrinter(const QString& folder, const QString& material)
{
  Profile::params[1] = folder;
  ProfileControl control(&host.sliceProfiles, &host.commonProfile, &configs);
  if (!control.loadProfileByMachine(QStringLiteral("easy"), true)) return false;
  const QString path = PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile")) + QLatin1Char('/') +
                       folder + QStringLiteral("/profile_setting_value_") + Generals::getMaterialShortName(material) +
                       QStringLiteral(".ini");
  for (SliceProfile& profile : host.sliceProfiles) {
    if (!profile.SetProfileDataDefault2(path.toUtf8().constData())) return false;
  }
  control.generateCommonProfileFromSliceProfile(-1, -1, -1, -1, {});
  return true;
}

bool SliceRig::slice(QByteArray* gcode)
{
  SliceSequence sequence(host, host, processor);
  const bool sliced = sequence.run(configs);
  failedStep = QString::fromStdString(sequence.failedStep);
  QFile file(processor.finalGCodePath);
  if (!sliced || !file.open(QIODevice::ReadOnly)) return false;
  *gcode = file.readAll();
  return true;
}

Volume boxAt(double x, double y, double sx, double sy, double sz, int cartridge)
{
  Volume volume = enginetest::makeBoxes({{x - sx / 2, y - sy / 2, 0, sx, sy, sz}});
  volume.parts.front().cartridgeIdx = cartridge;
  return volume;
}

QMap<QString, QString> headerFacts(const QByteArray& gcode)
{
  static const QRegularExpression keyLine(QStringLiteral("^;([A-Z][A-Z0-9_]*): \\[(.*)\\]$"));
  QMap<QString, QString> facts;
  for (const QByteArray& line : gcode.split('\n')) {
    if (line.startsWith(";Layer count:")) break;
    const QRegularExpressionMatch match = keyLine.match(QString::fromUtf8(line));
    if (match.hasMatch()) facts.insert(match.captured(1), match.captured(2));
  }
  return facts;
}

QByteArray printedPart(const QByteArray& gcode)
{
  const int at = gcode.indexOf("\n;PRINTER_MODEL: [");
  return at < 0 ? gcode : gcode.mid(at);
}

QList<QByteArray> bodyLines(const QByteArray& gcode)
{
  const QList<QByteArray> lines = gcode.split('\n');
  QList<QByteArray> body;
  bool inBody = false;
  for (const QByteArray& line : lines) {
    inBody = inBody || line.startsWith(";Layer count:");
    if (inBody) body.append(line);
  }
  return body;
}

QList<QByteArray> commandWords(QByteArray line)
{
  const int comment = line.indexOf(';');
  if (comment >= 0) line.truncate(comment);
  return line.simplified().split(' ');
}

bool wordValue(const QList<QByteArray>& words, char letter, double* value)
{
  for (const QByteArray& w : words) {
    if (w.size() > 1 && w.at(0) == letter) {
      bool ok = false;
      *value = w.mid(1).toDouble(&ok);
      return ok;
    }
  }
  return false;
}

Replay replay(const QByteArray& gcode)
{
  Replay result;
  double x = 0, y = 0, z = 0, e = 0;
  double printingZ = -1;
  int tool = -1;
  double segmentStart = 0, segmentMax = 0;
  const auto closeSegment = [&]() { result.filament[tool] += segmentMax - segmentStart; };
  const QList<QByteArray> lines = gcode.split('\n');
  for (int n = 0; n < lines.size(); ++n) {
    QByteArray line = lines.at(n);
    const int comment = line.indexOf(';');
    if (comment >= 0) line.truncate(comment);
    line = line.trimmed();
    if (line.isEmpty()) continue;
    const QList<QByteArray> words = line.split(' ');
    const QByteArray& command = words.front();
    if (command == "G91") break;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (command.size() > 1 && command.at(0) == 'T' && std::all_of(command.begin() + 1, command.end(), digit)) {
      const int next = command.mid(1).toInt();
      if (next != tool) {
        closeSegment();
        if (tool >= 0) ++result.toolChanges;
        tool = next;
        segmentStart = segmentMax = e;
      }
      continue;
    }
    double v = 0;
    if (command == "G92") {
      if (wordValue(words, 'E', &v)) {
        closeSegment();
        e = segmentStart = segmentMax = v;
      }
      continue;
    }
    if (command != "G0" && command != "G1") continue;
    const bool hasX = wordValue(words, 'X', &v);
    if (hasX) x = v;
    const bool hasY = wordValue(words, 'Y', &v);
    if (hasY) y = v;
    if (wordValue(words, 'Z', &v)) z = v;
    if (hasX || hasY) {
      result.minX = std::min(result.minX, x);
      result.maxX = std::max(result.maxX, x);
      result.minY = std::min(result.minY, y);
      result.maxY = std::max(result.maxY, y);
    }
    if (!wordValue(words, 'E', &v)) continue;
    const bool moves = hasX || hasY;
    if (moves && v < e - 1e-9)
      result.faults.append(
          QStringLiteral("line %1: E falls on a printing move: %2").arg(n + 1).arg(QString(lines.at(n))));
    if (moves && v > e) {
      if (z < printingZ - 1e-9)
        result.faults.append(QStringLiteral("line %1: printing at Z %2 after Z %3").arg(n + 1).arg(z).arg(printingZ));
      printingZ = std::max(printingZ, z);
    }
    e = v;
    segmentMax = std::max(segmentMax, e);
  }
  closeSegment();
  return result;
}

}  // namespace tavikp::slicetest
