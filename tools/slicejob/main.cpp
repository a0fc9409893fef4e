// slicejob: loads models with the program's own readers and reports on them, or slices
// them into G-code the way the main window does.
//
//   slicejob info FILE...   one line of key=value pairs per model (AMF: per object)
//   slicejob slice MODEL... --printer FOLDER [--easy normal|fast|silent|fine]
//                  [--material MAT] -o OUT.gcode
//                           the models side by side in the middle of the bed, sliced with
//                           the printer model's factory profile (or easy-mode preset) for
//                           the material; prints the stage times, the print time and the
//                           filament per cartridge
//   slicejob gcode-info FILE  what the preview reads from a G-code file
//
// SIGINT, SIGTERM, SIGHUP, SIGQUIT or a SIGPIPE sent from outside stops a slice as its
// Cancel would, within about a second; the driver then says that it was stopped, takes its
// temporary G-code away and ends as the first of those signals ends a program, with the
// output left as it was. A signal that comes once the new output is in place ends nothing
// early: the run ends as written. A closed standard output or error output ends nothing
// either: the status is the slice's.
//
// The printer commands are printjob's: without them this program starts without the
// network, SNMP and USB libraries.
#include "model/LoaderThreads.h"
#include "model/ModelIO.h"
#include "model/Volume.h"
#include "tools/slicejob/DriverEnd.h"
#include "tools/slicejob/DriverSetup.h"
#include "tools/slicejob/GCodeInfoCommand.h"
#include "tools/slicejob/SliceCommand.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// Fewer faces than this are counted on the calling thread alone.
constexpr std::size_t parallelFaces = 65536;

// Ends a run whose files are complete and closed, without tearing down what it built (the
// models, or the scene with its layers and the processor: millions of small blocks whose
// freeing one by one takes longer than the system's dropping the whole address space).
// Only the buffered output streams need writing out; nothing else the run keeps open
// buffers (the log writes through at every piece).
[[noreturn]] void leave(int status)
{
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}

// One line per model the file holds (AMF: one per object), each with its part records:
// the end of each part's face range, its material id and its colour as r,g,b,a. The
// models are left in volumes (empty on entry).
bool info(const QString& path, std::vector<Volume>& volumes)
{
  const QByteArray file = path.toUtf8();
  ModelIO reader;
  // The reason is said below, once, in the driver's name.
  reader.setFailureToldByCaller(true);
  QElapsedTimer timer;
  timer.start();
  const bool loaded = reader.loadModel(file.constData(), volumes);
  const double loadMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  if (!loaded) {
    std::fprintf(stderr, "slicejob: cannot load %s: %s\n", file.constData(), reader.errorString().toUtf8().constData());
    return false;
  }
  for (std::size_t m = 0; m < volumes.size(); ++m) {
    const Volume& volume = volumes[m];
    const std::vector<VolumeFace>& faces = volume.faces;
    const long long openEdges = LoaderThreads::foldInOrder(
        faces.size(), parallelFaces, 0LL,
        [&](long long count, std::size_t first, std::size_t end) {
          for (std::size_t j = first; j < end; ++j) {
            for (int k = 0; k < 3; ++k) count += faces[j].neighborIdx[k] == -1 ? 1 : 0;
          }
          return count;
        },
        [](long long a, long long b) { return a + b; });
    const FPoint3 lo = volume.minF();
    const FPoint3 hi = volume.maxF();
    std::printf(
        "file=%s format=%s model=%zu vertices=%zu faces=%zu parts=%zu open_edges=%lld min=%.3f,%.3f,%.3f "
        "max=%.3f,%.3f,%.3f volume=%.3f load_ms=%.1f",
        file.constData(), ModelIO::formatName(reader.loadedFormat()), m, volume.vertices.size(), volume.faces.size(),
        volume.parts.size(), openEdges, lo.x, lo.y, lo.z, hi.x, hi.y, hi.z, ModelIO::calcVolume(&volume), loadMs);
    for (std::size_t k = 0; k < volume.parts.size(); ++k) {
      const VolumePart& part = volume.parts[k];
      std::printf(" part%zu_face_end=%d part%zu_material=%d part%zu_color=%d,%d,%d,%d", k, part.faceEnd, k,
                  part.materialId, k, part.color.red(), part.color.green(), part.color.blue(), part.color.alpha());
    }
    std::printf("\n");
  }
  std::fflush(stdout);
  return true;
}

// slicejob info FILE...: every argument is read before any file.
int infoCommand(const QStringList& args)
{
  if (!takesOnlyOptions(args)) return 2;
  if (args.size() < 3) {
    refuseCommandLine(QStringLiteral("no model file is given"));
    return 2;
  }
  // Each file's models are freed before the next file is read; the last file's are left
  // to the end of the process (see leave()). Held from a static, so that leak checkers
  // see them as still in use.
  static std::vector<Volume>* const models = new std::vector<Volume>;
  bool allLoaded = true;
  for (int i = 2; i < args.size(); ++i) {
    models->clear();
    allLoaded = info(args.at(i), *models) && allLoaded;
  }
  // The report is what the command makes: one that could not be written is no success.
  leave(standardOutputWritten() && allLoaded ? 0 : 1);
}

int sliceAndLeave(const QStringList& args)
{
  int result = 2;
  {
    const DriverEnd::SliceUnderSignals underSignals;
    result = sliceCommand(args, SliceMemory::LeaveToProcessEnd, DriverEnd::SliceUnderSignals::nameSliceFiles);
  }
  // A signal that came once the output was written changes nothing: the status says
  // what is on disk.
  if (!DriverEnd::settled()) DriverEnd::endIfSignalled();
  if (result == 2) return result;
  leave(result);
}

}  // namespace

int main(int argc, char** argv)
{
  return runDriver(argc, argv,
                   "usage: slicejob info FILE...\n"
                   "       slicejob slice MODEL... --printer FOLDER [--easy normal|fast|silent|fine]"
                   " [--material MAT] -o OUT.gcode\n"
                   "       slicejob gcode-info FILE\n",
                   {{"info", infoCommand}, {"slice", sliceAndLeave}, {"gcode-info", gcodeInfoCommand}});
}
