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

NozzleReplay replayNozzles(const QByteArray& gcode, const std::vector<double>& printTemperatures, bool fansOn)
{
  NozzleReplay result;
  std::map<int, double> known;  // per nozzle: the temperature it is known to have reached, °C
  std::map<int, int> fan;       // per nozzle: fan speed, 0-255
  std::map<int, bool> beenHot;  // per nozzle: known to have reached its print temperature once
  int active = 0;
  int layer = -1;  // model layer; raft layers and the start code count as -1
  double e = 0;
  const auto printTemperature = [&](int nozzle) {
    return nozzle >= 0 && std::size_t(nozzle) < printTemperatures.size() ? printTemperatures[std::size_t(nozzle)] : 0.0;
  };
  const QList<QByteArray> lines = gcode.split('\n');
  for (int n = 0; n < lines.size(); ++n) {
    const QByteArray& text = lines.at(n);
    const QString where = QStringLiteral("line %1 (%2)").arg(n + 1).arg(QString::fromUtf8(text).simplified());
    if (text.startsWith(";LAYER:")) {
      bool ok = false;
      const int number = text.mid(7).trimmed().toInt(&ok);
      layer = ok ? number : -1;
      continue;
    }
    const QList<QByteArray> words = commandWords(text);
    const QByteArray& command = words.front();
    if (command == "G91") break;
    double v = 0;
    if (command.size() > 1 && command.at(0) == 'T') {
      bool ok = false;
      const int next = command.mid(1).toInt(&ok);
      if (ok) active = next;
    } else if (command == "M104" || command == "M109") {
      const int nozzle = wordValue(words, 'T', &v) ? int(v) : active;
      if (!wordValue(words, 'S', &v)) continue;
      result.hottest[nozzle] = std::max(result.hottest[nozzle], v);
      // A preheat is timed from the standby of a nozzle that printed before, not from the
      // initial standby of one that never did.
      const bool preheat = text.contains("preheat code") && beenHot[nozzle];
      if (command == "M109" || preheat || v < known[nozzle]) known[nozzle] = v;
      if (known[nozzle] >= printTemperature(nozzle)) beenHot[nozzle] = true;
    } else if (command == "M106" || command == "M107") {
      const int nozzle = wordValue(words, 'T', &v) ? int(v) : active;
      const int speed = command == "M107" ? 0 : wordValue(words, 'S', &v) ? int(v) : 255;
      fan[nozzle] = speed;
      result.fastestFan[nozzle] = std::max(result.fastestFan[nozzle], speed);
    } else if (command == "G92") {
      if (wordValue(words, 'E', &v)) e = v;
    } else if (command == "G0" || command == "G1") {
      double xy = 0;
      const bool moves = wordValue(words, 'X', &xy) || wordValue(words, 'Y', &xy);
      if (!wordValue(words, 'E', &v)) continue;
      if (moves && v > e) {
        ++result.linesLaid[active];
        // A fault repeats on every line after it: the first few tell it.
        const bool told = result.faults.size() >= 10;
        if (!told && known[active] < printTemperature(active))
          result.faults.append(QStringLiteral("%1: T%2 lays a line at %3 °C, its print temperature %4")
                                   .arg(where)
                                   .arg(active)
                                   .arg(known[active])
                                   .arg(printTemperature(active)));
        if (!told && fansOn && layer >= 1 && fan[active] == 0)
          result.faults.append(
              QStringLiteral("%1: T%2 prints layer %3 with its fan off").arg(where).arg(active).arg(layer));
      }
      e = v;
    }
  }
  for (const auto& [nozzle, hottest] : result.hottest) {
    if (result.linesLaid[nozzle] > 0) continue;
    if (hottest >= printTemperature(nozzle))
      result.faults.append(QStringLiteral("T%1 lays no line but is heated to %2 °C").arg(nozzle).arg(hottest));
  }
  for (const auto& [nozzle, fastest] : result.fastestFan) {
    if (result.linesLaid[nozzle] == 0 && fastest > 0)
      result.faults.append(QStringLiteral("T%1 lays no line but its fan runs at %2").arg(nozzle).arg(fastest));
  }
  return result;
}

}  // namespace tavikp::slicetest
