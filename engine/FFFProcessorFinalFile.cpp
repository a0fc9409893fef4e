// The final G-code file: the header block of job facts that the printer and the G-code
// reader read back, the start code, the layer body copied unchanged and the end code.
#include "engine/FFFProcessor.h"

#include "common/CLocale.h"
#include "common/Diagnostics.h"
#include "common/Utilities.h"
#include "engine/EngineHost.h"
#include "engine/GCodeHeaderText.h"
#include "engine/JobDocument.h"
#include "model/DataStorage.h"
#include "model/MeshFileReading.h"
#include "profile/Profile.h"
#include "profile/ProfileToConfig.h"

#include <QDebug>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A filament length in whole millimetres, truncated toward zero as the header has it; a
// length past what the header's number holds stops there instead of wrapping.
long long wholeMillimetres(double length)
{
  // NaN is caught first because std::clamp would hand it through unchanged, and converting NaN to
  // an integer is undefined.
  if (std::isnan(length)) return 0;
  // Both bounds fit in a signed 64-bit integer, which ends near 9.22e18, so the cast is defined
  // even for infinities. 1234.9 gives 1234 and -1.5 gives -1.
  return static_cast<long long>(std::clamp(length, -9.0e18, 9.0e18));
}

// Appends all of from, which nothing has read yet, to to. The kernel copies the bytes
// where the two files allow it; otherwise they pass through large blocks. False when a
// read or a write failed.
bool appendWhole(std::FILE* from, std::FILE* to)
{
  // The kernel copy below works on the descriptors and bypasses the stream's buffer. Text still
  // buffered in to must reach the file first, or it would end up behind the copied bytes.
  if (std::fflush(to) != 0) return false;
  const int in = fileno(from);
  const int out = fileno(to);
  bool copied = false;
  for (;;) {
    // With null offsets the kernel uses and advances both descriptors' own positions, so each
    // round of at most 1 GiB continues where the last one ended.
    const ssize_t n = copy_file_range(in, nullptr, out, nullptr, std::size_t(1) << 30, 0);
    // Zero is the end of the input, so an empty file counts as copied.
    if (n == 0) return true;
    if (n > 0) {
      copied = true;
      continue;
    }
    // Files the kernel cannot copy between (other file systems, an older kernel) are
    // refused before any byte moves; a failure after that is a real one.
    const bool refused = errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP;
    if (copied || !refused) return false;
    break;
  }
  // No byte has moved when this point is reached, so the stream still reads from the start of the
  // file.
  std::vector<char> block(std::size_t(1) << 20);
  std::size_t got;
  while ((got = std::fread(block.data(), 1, block.size(), from)) > 0) {
    if (std::fwrite(block.data(), 1, got, to) != got) return false;
  }
  // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
  return std::ferror(from) == 0;
}

}  // namespace

// The whole header is built in memory, then header, layer body and end code are written in that
// order. The layer stage must have finished: the print time, the filament totals and the height in
// printingArea come from it.
bool FFFProcessor::writeStartEndCode()
{
  if (!ready() || !mainWindow || !document) return false;
  EngineHost& host = *mainWindow;
  JobDocument& job = *document;
  const ConfigSettings& c0 = configs.front();
  const MachineData& machine = Profile::machineProfile;
  const int count = std::max(machine.extruder_count.value, 0);
  const std::vector<bool>& used = job.usedCartridgesAfterSlicing;
  // A cartridge beyond the end of the used list counts as unused, so the list may be shorter than
  // the machine's cartridge count.
  const auto isUsed = [&](int i) {
    return static_cast<std::size_t>(i) < used.size() && used[static_cast<std::size_t>(i)];
  };
  const auto profileOf = [&](int i) -> SliceProfile* {
    return i >= 0 && static_cast<std::size_t>(i) < job.sliceProfiles.size()
               ? &job.sliceProfiles[static_cast<std::size_t>(i)]
               : nullptr;
  };

  // Held so that a failed allocation while the header is built closes both files.
  const MeshFileReading::FileHandle body(std::fopen(incompleteGCodePath.toLocal8Bit().constData(), "rb"));
  // The body is opened before the output because "wb" empties an existing file: an unreadable body
  // leaves the previous final file as it was.
  if (!body) {
    diagnosticError("cannot read the layer G-code %s\n", incompleteGCodePath.toLocal8Bit().constData());
    showMessage("ProcessorMsg_GCodeNotWritten");
    return false;
  }
  MeshFileReading::FileHandle out(std::fopen(finalGCodePath.toLocal8Bit().constData(), "wb"));
  if (!out) {
    diagnosticError("cannot write the G-code %s\n", finalGCodePath.toLocal8Bit().constData());
    showMessage("ProcessorMsg_GCodeNotWritten");
    return false;
  }

  std::string header = GCodeHeaderText::currentVersionOutput();
  for (int i = 0; i < count; ++i) {
    SliceProfile* profile = profileOf(i);
    if (!isUsed(i) || profile == nullptr) continue;
    // The common settings are merged into a copy, so the job's own profile keeps its values.
    SliceProfile copy = *profile;
    job.commonProfile.SetSliceProfileDataFromCommon(&copy);
    header += GCodeHeaderText::currentProfileOutput(copy, i);
  }
  header += c0.imageText;
  header += GCodeHeaderText::encodeFileName(storage->getFullFileName());
  header += "\n;PRINTER_MODEL: [" + Utilities::OneLine(machine.machine_model) + "]";
  header += c0.emailText;

  const int seconds = static_cast<int>(gcode.getTotalPrintTime());
  // 3725 seconds come out as [0001:02:05]: 3725 / 3600 is 1, the remaining 125 / 60 is 2, and 3725
  // % 60 is 5.
  header += formatC(256, ";ESTIMATION_TIME: [%04d:%02d:%02d]\n\n", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  header += formatC(256, ";DIMENSION: [%d:%d:%d]\n", storage->sceneSize.x / 1000, storage->sceneSize.y / 1000,
                    storage->sceneSize.z / 1000);
  // The array holds a low and a high bound per axis: 0 and 1 for X, 2 and 3 for Y, 4 and 5 for Z.
  // The corner is rounded down and the extents up, so X from 10.4 to 50.6 gives location 10 and
  // size 41.
  const double* area = job.printingArea;
  header += formatC(256, ";LOCATION: [%d:%d]\n", static_cast<int>(std::floor(area[0])),
                    static_cast<int>(std::floor(area[2])));
  header += formatC(256, ";OPERATINGZONE: [%d:%d:%d]\n\n", static_cast<int>(std::ceil(area[1] - area[0])),
                    static_cast<int>(std::ceil(area[3] - area[2])), static_cast<int>(std::ceil(area[5] - area[4])));

  filamentPerCartridge.resize(static_cast<std::size_t>(count), 0.0);
  massPerCartridge.resize(static_cast<std::size_t>(count), 0.0);
  header += formatC(256, ";CARTRIDGE_COUNT_TOTAL: [%d]\n", count);
  header += formatC(256, ";USEDNOZZLE: [%d]\n", GCodeHeaderText::getUsedCountFromCartridgeState(used));
  header +=
      formatC(256, ";CARTRIDGE_USED_STATE: [%s]\n\n", GCodeHeaderText::getTFstringFromCartridgeState(used).c_str());

  double totalMass = 0;
  for (int i = 0; i < count; ++i) {
    if (!isUsed(i)) continue;
    const std::size_t u = static_cast<std::size_t>(i);
    const QString material = profileOf(i) ? profileOf(i)->filament_material : QString();
    filamentPerCartridge[u] = gcode.getTotalFilamentUsed(i);
    massPerCartridge[u] = filamentMass(filamentPerCartridge[u], materialDensity[materialDensityRow(material)]);
    header += formatC(256, ";ESTIMATION_FILAMENT_CARTRIDGE_%d: [%lld]\n", i, wholeMillimetres(filamentPerCartridge[u]));
    header += formatC(256, ";MASS_CARTRIDGE_%d: [%.1f]\n", i, massPerCartridge[u]);
    header += ";MATERIAL_CARTRIDGE_" + std::to_string(i) + ": [" +
              Utilities::OneLine(material.toLatin1().toStdString()) + "]\n";
    // The sum takes the unrounded masses, so the total can differ from the sum of the printed
    // lines: twice 1.04 prints as 1.0 and 1.0, but totals 2.1.
    totalMass += massPerCartridge[u];
  }
  header += "\n";
  if (count == 1) {
    header += formatC(256, ";ESTIMATION_FILAMENT: [%lld]\n", wholeMillimetres(filamentPerCartridge[0]));
    header += formatC(256, ";MASS: [%.1f]\n", massPerCartridge[0]);
    const QString material = profileOf(0) ? profileOf(0)->filament_material : QString();
    header += ";MATERIAL: [" + Utilities::OneLine(material.toLatin1().toStdString()) + "]\n";
  }
  header += formatC(256, "\n;TOTAL_MASS: [%.1f]\n", totalMass);

  const bool raft = job.commonProfile.platform_adhesion.value == codeOf(AdhesionType::Raft);
  // The 2 stands for the base and interface layers that writeRaftGCode prints under the surface
  // layers, so 3 surface layers give 5.
  header += formatC(256, ";TOTAL_RAFTLAYER: [%d]\n", raft ? c0.raftSurfaceLayers + 2 : 0);
  int first;
  if (raft) {
    first = adhesionCartridge();
    header += formatC(256, "\nT%d\t;Raft Cartridge No: [%d]", first, first);
  } else {
    // front() needs an entry, so an empty order becomes cartridge 0; the change stays in the job
    // after this call.
    if (job.cartridgeOrder.empty()) job.cartridgeOrder = {0, 0};
    first = job.cartridgeOrder.front();
    header += formatC(256, "\nT%d\t;First Cartridge No: [%d]", first, first);
  }
  if (host.replicationPrintChecked()) header += "\n\nM605 S2\t;Replication Print";
  header += c0.startCode;
  qCDebug(lcEngine, "slicing 8");
  // The offset code is made for the cartridge selected by the T line above; without a profile for
  // it, none is added.
  if (SliceProfile* profile = profileOf(first))
    header += ProfileToConfig().GenerateZoffsetCode(profile, &job.commonProfile);

  bool written = std::fwrite(header.data(), 1, header.size(), out.get()) == header.size();
  written = written && appendWhole(body.get(), out.get());
  qCDebug(lcEngine, "slicing 9");
  // The end code goes through the stream again and lands behind the body, because the copy left
  // the descriptor's position there.
  written = written && std::fwrite(c0.endCode.data(), 1, c0.endCode.size(), out.get()) == c0.endCode.size();
  qCDebug(lcEngine, "slicing 10");
  // Closing writes out what is still buffered, so a full disk may show only here. fclose stands
  // left of && to run even after an earlier failure, and release() keeps the handle from closing
  // the file a second time.
  written = std::fclose(out.release()) == 0 && written;
  if (!written) {
    diagnosticError("the G-code %s could not be written completely\n", finalGCodePath.toLocal8Bit().constData());
    showMessage("ProcessorMsg_GCodeNotWritten");
    return false;
  }
  return true;
}
