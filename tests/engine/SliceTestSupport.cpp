/*
 * Builds whole slices for tests and reads the resulting G-code back as plain values. SliceRig
 * loads one printer's profiles into its host and configs, then runs the slice sequence over them,
 * so loadPrinter comes before slice. The text readers cut the finished file into header, body,
 * lines and words. The two replays step through those lines with running position, E and nozzle
 * state: replay checks geometry and filament, while replayNozzles adds a clock and judges heaters,
 * fans and waits. Both collect readable fault texts instead of failing by themselves.
 */
#include "tests/engine/SliceTestSupport.h"

#include "common/Generals.h"
#include "common/PathFinder.h"
#include "engine/SliceSequence.h"
#include "profile/Profile.h"
#include "engine/gcode/TimeEstimateCalculator.h"
#include "profile/ProfileControl.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tavikp::slicetest {

// The processor is given addresses of its sibling members, so a rig has to stay where it was
// constructed.
SliceRig::SliceRig()
{
  processor.mainWindow = &host;
  processor.document = &host;
  processor.storage = &host.dataStorage;
  processor.gcode.setPreviewSink(&preview);
}

bool SliceRig::loadPrinter(const QString& folder, const QString& material)
{
  // This is static state, not part of the rig: the folder stays set after the call and applies to
  // the whole process until another load changes it.
  Profile::params[1] = folder;
  ProfileControl control(&host.sliceProfiles, &host.commonProfile, &configs);
  if (!control.loadProfileByMachine(QStringLiteral("easy"), true)) return false;
  const QString path = PathFinder::PathInApplicationOwnDirectory(QStringLiteral("profile")) + QLatin1Char('/') +
                       folder + QStringLiteral("/profile_setting_value_") + Generals::getMaterialShortName(material) +
                       QStringLiteral(".ini");
  // Every cartridge gets the same material file. A failure part way returns with the earlier
  // profiles already overwritten and the common profile not derived.
  for (SliceProfile& profile : host.sliceProfiles) {
    if (!profile.SetProfileDataDefault2(path.toUtf8().constData())) return false;
  }
  // Has to follow the loop, because it derives the common profile from the slice profiles just
  // filled.
  control.generateCommonProfileFromSliceProfile(-1, -1, -1, -1, {});
  return true;
}

bool SliceRig::slice(QByteArray* gcode)
{
  SliceSequence sequence(host, host, processor);
  const bool sliced = sequence.run(configs);
  failedStep = QString::fromStdString(sequence.failedStep);
  QFile file(processor.finalGCodePath);
  // False also covers a final file that cannot be opened, so failedStep alone does not tell
  // success from failure. The caller's gcode is untouched in both cases.
  if (!sliced || !file.open(QIODevice::ReadOnly)) return false;
  *gcode = file.readAll();
  return true;
}

Volume boxAt(double x, double y, double sx, double sy, double sz, int cartridge)
{
  // The box is given by its low corner and its size, hence the half sizes: centre 100 with width
  // 20 starts at 90. Z starts at 0, on the bed.
  Volume volume = enginetest::makeBoxes({{x - sx / 2, y - sy / 2, 0, sx, sy, sz}});
  volume.parts.front().cartridgeIdx = cartridge;
  return volume;
}

QMap<QString, QString> headerFacts(const QByteArray& gcode)
{
  // Anchored at both ends, and the value runs to the last bracket, so brackets inside a value are
  // kept. A key written twice keeps its later value, since insert replaces.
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
  // The leading newline ties the match to the start of a line and is part of the returned text.
  // Without a match the whole file comes back.
  const int at = gcode.indexOf("\n;PRINTER_MODEL: [");
  return at < 0 ? gcode : gcode.mid(at);
}

QList<QByteArray> bodyLines(const QByteArray& gcode)
{
  const QList<QByteArray> lines = gcode.split('\n');
  QList<QByteArray> body;
  bool inBody = false;
  for (const QByteArray& line : lines) {
    // The flag latches: the layer-count line itself is included, and everything after it up to the
    // end of the file. Without that line the list is empty.
    inBody = inBody || line.startsWith(";Layer count:");
    if (inBody) body.append(line);
  }
  return body;
}

QList<QByteArray> commandWords(QByteArray line)
{
  const int comment = line.indexOf(';');
  if (comment >= 0) line.truncate(comment);
  // A blank or comment-only line still yields one empty word, so callers can take front() without
  // checking for an empty list.
  return line.simplified().split(' ');
}

bool wordValue(const QList<QByteArray>& words, char letter, double* value)
{
  for (const QByteArray& w : words) {
    // A bare letter is passed over and the search goes on, but the first word with a number part
    // decides. If that part does not parse, value has already been overwritten with 0, so callers
    // must check the result.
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
  // Until the first T word, filament is booked under cartridge -1. That entry is present in the
  // result even when it holds 0.
  int tool = -1;
  double segmentStart = 0, segmentMax = 0;
  // A segment counts its peak E less its starting E, so a retraction and its return add nothing: E
  // 0, 5, 3, 5, 8 gives 8, not 10.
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
      // Selecting the current cartridge again is no change, and the first selection is not
      // counted: T0, T0, T1, T0 gives 2.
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
        // G92 renames the current E without moving filament, so the old segment is closed first
        // and a new one starts at the new value.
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
      // An axis not written yet counts at 0, so a first move with only X also stretches the Y
      // range to 0.
      result.minX = std::min(result.minX, x);
      result.maxX = std::max(result.maxX, x);
      result.minY = std::min(result.minY, y);
      result.maxY = std::max(result.maxY, y);
    }
    if (!wordValue(words, 'E', &v)) continue;
    const bool moves = hasX || hasY;
    // A retraction on the spot is allowed; only a line that writes X or Y counts as moving. The
    // tolerance absorbs floating-point noise.
    if (moves && v < e - 1e-9)
      result.faults.append(
          QStringLiteral("line %1: E falls on a printing move: %2").arg(n + 1).arg(QString(lines.at(n))));
    if (moves && v > e) {
      if (z < printingZ - 1e-9)
        result.faults.append(QStringLiteral("line %1: printing at Z %2 after Z %3").arg(n + 1).arg(z).arg(printingZ));
      // Only extruding moves raise this height, so a travel hop does not count: printing at 0.2,
      // hopping to 0.6 and printing at 0.2 again is fine, but printing at 0.4 and then 0.2 is a
      // fault.
      printingZ = std::max(printingZ, z);
    }
    e = v;
    segmentMax = std::max(segmentMax, e);
  }
  // The last segment has no T or G92 after it to close it.
  closeSegment();
  return result;
}

// The position in the list is the nozzle number. The rate settings are in thousandths of a degree
// per second: 2000 becomes 2 °C/s.
std::vector<NozzleHeater> nozzleHeaters(const std::vector<ConfigSettings>& configs)
{
  std::vector<NozzleHeater> heaters;
  for (const ConfigSettings& c : configs)
    heaters.push_back({double(c.print_temperature), c.preheatHeatingRate / 1000.0, c.preheatCoolingRate / 1000.0});
  return heaters;
}

// Works in two passes. The line loop moves the clock and heaters and records lines, fans and
// waits; the loops after it judge what needs the whole file, such as whether a nozzle lays another
// line later.
NozzleReplay replayNozzles(const QByteArray& gcode, const std::vector<NozzleHeater>& heaters, bool fansOn)
{
  NozzleReplay result;
  constexpr double room = 25;      // °C, every heater before the start code
  constexpr double clearance = 3;  // mm between a wait and the lines around it
  // A nozzle without settings gets zeros: no line is too cold for it, and its temperature changes
  // at once.
  const auto heaterOf = [&](int nozzle) {
    return nozzle >= 0 && std::size_t(nozzle) < heaters.size() ? heaters[std::size_t(nozzle)] : NozzleHeater{};
  };
  struct Heater {
    double now = room;
    double target = room;
  };
  std::map<int, Heater> heat;
  for (std::size_t n = 0; n < heaters.size(); ++n) heat[int(n)] = Heater{};
  double clock = 0, firstLineAt = -1;
  // Time passes for every heater.
  const auto pass = [&](double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    clock += seconds;
    for (auto& [nozzle, heater] : heat) {
      const NozzleHeater facts = heaterOf(nozzle);
      // The change is linear and stops at the target: from 25 towards 200 at 2 °C/s, 10 seconds
      // give 45. A rate of 0 jumps straight to the target.
      if (heater.now < heater.target)
        heater.now = facts.heating > 0 ? std::min(heater.target, heater.now + facts.heating * seconds) : heater.target;
      else if (heater.now > heater.target)
        heater.now = facts.cooling > 0 ? std::max(heater.target, heater.now - facts.cooling * seconds) : heater.target;
    }
  };

  struct Segment {
    double x0, y0, x1, y1;
    bool tower;
  };
  std::vector<std::vector<Segment>> laid;  // per layer section
  std::map<int, int> lastSection;          // per nozzle: the last section it laid a line in
  struct FanOn {
    int nozzle;
    int section;
    QString where;
  };
  std::vector<FanOn> idleFans;  // a fan running while another nozzle lays
  std::map<int, int> fan;       // per nozzle: fan speed, 0-255
  int active = 0;
  int layer = -1;    // the number of the section's ;LAYER: comment; -1 before the first
  int section = -1;  // ordinal of the layer section
  bool onTower = false;
  double x = 0, y = 0, z = 0, e = 0, feed = 0;  // mm, mm/s
  // The moves between two other commands are timed together under the printer model's
  // motion limits; a heater's target stays the same along them, so it is at its coolest
  // at their start or their end.
  engine::TimeEstimateCalculator motion;
  motion.updateInitValue();
  QString laidCold;  // where the active nozzle laid a line among the moves being timed
  const auto timeMoves = [&]() {
    const double print = heaterOf(active).print;
    // Taken before the time passes, because the lower of the two ends is what counts: a nozzle
    // cooling from 200 to 185 during the moves is reported at 185.
    const double before = heat[active].now;
    pass(motion.calculate());
    motion.reset();
    if (!laidCold.isEmpty() && std::min(before, heat[active].now) < print - 1e-6 && result.faults.size() < 10)
      result.faults.append(QStringLiteral("%1: T%2 lays a line at %3 °C, its print temperature %4")
                               .arg(laidCold)
                               .arg(active)
                               .arg(std::min(before, heat[active].now))
                               .arg(print));
    laidCold.clear();
  };
  const QList<QByteArray> lines = gcode.split('\n');
  for (int n = 0; n < lines.size(); ++n) {
    const QByteArray& text = lines.at(n);
    const auto where = [&]() { return QStringLiteral("line %1 (%2)").arg(n + 1).arg(QString::fromUtf8(text).simplified()); };
    if (text.startsWith(";LAYER:")) {
      bool ok = false;
      const int number = text.mid(7).trimmed().toInt(&ok);
      layer = ok ? number : -1;
      // Kept in step with laid, so section is the index of its newest entry. The layer number
      // cannot serve as an index, as it may be negative or unreadable.
      ++section;
      laid.emplace_back();
      continue;
    }
    if (text.startsWith(";TYPE:")) {
      onTower = text.trimmed() == ";TYPE:WIPE_TOWER";
      continue;
    }
    const QList<QByteArray> words = commandWords(text);
    const QByteArray& command = words.front();
    if (command == "G91") break;
    double v = 0;
    // The queued moves must be timed before the command takes effect, otherwise they would run
    // under the new target or be charged to the new nozzle. Comments and blank lines do not break
    // a batch.
    if (!command.isEmpty() && command != "G0" && command != "G1") timeMoves();
    if (command.size() > 1 && command.at(0) == 'T') {
      bool ok = false;
      const int next = command.mid(1).toInt(&ok);
      if (ok) active = next;
    } else if (command == "M104" || command == "M109") {
      const int nozzle = wordValue(words, 'T', &v) ? int(v) : active;
      if (!wordValue(words, 'S', &v)) continue;
      result.hottest[nozzle] = std::max(result.hottest[nozzle], v);
      Heater& heater = heat[nozzle];
      heater.target = v;
      // Neither case takes time. An M109 for a nozzle already at or above the temperature does not
      // stand until it cools, but is still recorded as a wait of 0 seconds, so its place is
      // checked below.
      if (command == "M104" || heater.now >= v) {
        if (command == "M109" && firstLineAt >= 0) result.waits.push_back({n + 1, nozzle, section, x, y, 0});
        continue;
      }
      const double heating = heaterOf(nozzle).heating;
      const double standing = heating > 0 ? (v - heater.now) / heating : 0;
      // The other heaters go on changing during the wait: 25 to 205 at 2 °C/s stands 90 seconds
      // for all of them. The next line then sets the exact value, which also covers a heating rate
      // of 0.
      pass(standing);
      heater.now = v;
      if (firstLineAt >= 0) {
        result.waits.push_back({n + 1, nozzle, section, x, y, standing});
        result.standing += standing;
      }
    } else if (command == "M106" || command == "M107") {
      const int nozzle = wordValue(words, 'T', &v) ? int(v) : active;
      // M106 without an S word means full speed.
      const int speed = command == "M107" ? 0 : wordValue(words, 'S', &v) ? int(v) : 255;
      fan[nozzle] = speed;
      result.fastestFan[nozzle] = std::max(result.fastestFan[nozzle], speed);
    } else if (command == "G4") {
      if (wordValue(words, 'P', &v)) pass(v / 1000);
      else if (wordValue(words, 'S', &v)) pass(v);
    } else if (command == "G92") {
      if (wordValue(words, 'E', &v)) {
        e = v;
        // The planner must follow the new E, or the next move would be measured from the old one:
        // after 500 and a reset to 0, E1 would look like a pull of 499 mm.
        motion.setPosition(engine::TimeEstimateCalculator::Position(x, y, z, e));
      }
    } else if (command == "G0" || command == "G1") {
      // Feed rates are in mm per minute, so F1800 is 30 mm/s. The value holds for later moves that
      // give none.
      if (wordValue(words, 'F', &v)) feed = v / 60;
      const double x0 = x, y0 = y;
      if (wordValue(words, 'X', &v)) x = v;
      if (wordValue(words, 'Y', &v)) y = v;
      if (wordValue(words, 'Z', &v)) z = v;
      const bool moves = x != x0 || y != y0;
      double e1 = e;
      const bool extrudes = wordValue(words, 'E', &e1);
      motion.plan(engine::TimeEstimateCalculator::Position(x, y, z, e1), feed);
      if (extrudes && moves && e1 > e) {
        // The clock stands at the last timed command, so travel moves queued since then fall
        // inside the reported time.
        if (firstLineAt < 0) firstLineAt = clock;
        ++result.linesLaid[active];
        lastSection[active] = section;
        if (section >= 0) laid[std::size_t(section)].push_back({x0, y0, x, y, onTower});
        if (laidCold.isEmpty()) laidCold = where();
        // A fault repeats on every line after it: the first few tell it.
        const bool told = result.faults.size() >= 10;
        // Reading the map gives 0 for a fan that was never set, so it counts as off.
        if (!told && fansOn && layer >= 1 && fan[active] == 0)
          result.faults.append(
              QStringLiteral("%1: T%2 prints layer %3 with its fan off").arg(where()).arg(active).arg(layer));
        for (const auto& [nozzle, speed] : fan) {
          if (nozzle == active || speed == 0) continue;
          // Folds repeats only against the newest entry. Whether an entry is a fault is settled
          // after the loop, when the nozzle's last section is known.
          if (idleFans.empty() || idleFans.back().nozzle != nozzle || idleFans.back().section != section)
            idleFans.push_back({nozzle, section, where()});
        }
      }
      if (extrudes) e = e1;
    }
  }
  // Moves at the end of the file, or before G91, have no later command to time them, and the total
  // below needs them.
  timeMoves();
  result.time = firstLineAt >= 0 ? clock - firstLineAt : 0;

  for (const auto& [nozzle, hottest] : result.hottest) {
    // Heating an unused nozzle below its print temperature is accepted.
    if (result.linesLaid[nozzle] > 0) continue;
    if (hottest >= heaterOf(nozzle).print)
      result.faults.append(QStringLiteral("T%1 lays no line but is heated to %2 °C").arg(nozzle).arg(hottest));
  }
  for (const auto& [nozzle, fastest] : result.fastestFan) {
    if (result.linesLaid[nozzle] == 0 && fastest > 0)
      result.faults.append(QStringLiteral("T%1 lays no line but its fan runs at %2").arg(nozzle).arg(fastest));
  }
  std::map<int, bool> toldFan;
  for (const FanOn& on : idleFans) {
    const auto last = lastSection.find(on.nozzle);
    // A fan may idle as long as its nozzle lays a line in that section or a later one: with its
    // last line in section 12, idling in 12 passes and in 13 is a fault. Only the first is told
    // for each nozzle.
    if (toldFan[on.nozzle] || (last != lastSection.end() && last->second >= on.section)) continue;
    toldFan[on.nozzle] = true;
    result.faults.append(QStringLiteral("%1: T%2's fan still runs above the last layer it laid a line on")
                             .arg(on.where)
                             .arg(on.nozzle));
  }
  for (const NozzleWait& wait : result.waits) {
    // Over the wipe tower: within the box of its lines on the layer or the one below.
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    double nearest = 1e9;
    // Runs after the replay, so lines laid after the wait in its own section count as well as
    // those before it.
    for (int s = wait.section - 1; s <= wait.section; ++s) {
      if (s < 0 || std::size_t(s) >= laid.size()) continue;
      for (const Segment& segment : laid[std::size_t(s)]) {
        if (segment.tower) {
          left = std::min({left, segment.x0, segment.x1});
          right = std::max({right, segment.x0, segment.x1});
          bottom = std::min({bottom, segment.y0, segment.y1});
          top = std::max({top, segment.y0, segment.y1});
          continue;
        }
        const double dx = segment.x1 - segment.x0, dy = segment.y1 - segment.y0;
        const double length2 = dx * dx + dy * dy;
        // The nearest point is clamped to the segment's ends: for a line from (0,0) to (10,0) and
        // a wait at (12,1), t is cut from 1.2 to 1 and the distance is about 2.24 mm, a fault.
        const double t =
            length2 > 0 ? std::clamp(((wait.x - segment.x0) * dx + (wait.y - segment.y0) * dy) / length2, 0.0, 1.0)
                        : 0.0;
        nearest = std::min(nearest, std::hypot(segment.x0 + t * dx - wait.x, segment.y0 + t * dy - wait.y));
      }
    }
    const bool overTower = wait.x >= left && wait.x <= right && wait.y >= bottom && wait.y <= top;
    if (!overTower && nearest < clearance)
      result.faults.append(QStringLiteral("line %1: the wait for T%2 stands %3 mm from a line at X%4 Y%5")
                               .arg(wait.line)
                               .arg(wait.nozzle)
                               .arg(nearest, 0, 'f', 2)
                               .arg(wait.x)
                               .arg(wait.y));
  }
  return result;
}

}  // namespace tavikp::slicetest
