// Speed of reading a large G-code file back into the preview, one core:
//   build/bin/bench_gcode_reader [megabytes=100] [folder=/tmp] [keep]
// With "keep" the file stays (its path is printed), so that the window can open it.
// The file is written first with the program's own G-code writer: this program's header
// block, then layers of walls, fill and support with retractions, as a slice writes them.
// Reported: the file size, the read time with a sink that only counts (the reader's own
// cost) and with a sink that keeps every layer (as the preview does).
#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/GCodeReader.h"
#include "engine/gcode/PathType.h"
#include "engine/gcode/RecordingPreviewSink.h"

#include <polyclipping/clipper.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

class CountingSink : public engine::PreviewSink {
public:
  long long points = 0;
  void addLayer(const engine::LayerPathG& layer, int) override
  {
    for (const engine::PreviewPath& path : layer.paths) points += static_cast<long long>(path.points.size());
  }
};

const char* HEADER =
    "\n;ZEFTA Desktop Version : 1.3.860\n\n\n;[Cartridge_Number] : <0>\n;-----------------------------------------\n"
    ";IMAGE[1/1] iVBORw0KGgo=\n\n;PRINTER_MODEL: [ZEFTA X1]\n;ESTIMATION_TIME: [0012:34:56]\n\n"
    ";CARTRIDGE_COUNT_TOTAL: [2]\n;USEDNOZZLE: [1]\n;CARTRIDGE_USED_STATE: [T:F]\n\n"
    ";ESTIMATION_FILAMENT_CARTRIDGE_0: [123456]\n;MASS_CARTRIDGE_0: [368.2]\n;MATERIAL_CARTRIDGE_0: [PLA]\n\n"
    "T0\t;First Cartridge No: [0]\nG28\n";

// Writes layers until the file holds at least the given number of bytes.
long writeFile(const std::string& path, long bytes)
{
  engine::GCodeExport g;
  g.clear();
  if (!g.setFilename(path.c_str())) return -1;
  g.setRetractionSettings(1000, 40, 0, 0, 0, 0);
  g.eFactor[0] = 0.05;
  g.writeCode(HEADER);
  const int types[] = {engine::PATH_WALL_OUTER, engine::PATH_WALL_INNER, engine::PATH_FILL, engine::PATH_SUPPORT};
  for (int layer = 0; g.getFileSize() < bytes; ++layer) {
    g.writeComment("LAYER:%d", layer);
    g.setZ(200 * (layer + 1));
    for (int island = 0; island < 8; ++island) {
      for (int type : types) {
        const int x0 = 20000 + island * 25000;
        g.pathType = engine::PATH_TRAVEL;
        g.writeMove(ClipperLib::IntPoint(x0, 20000), 150, 0);
        g.pathType = static_cast<std::uint8_t>(type);
        g.writeComment("TYPE:%s", engine::pathTypeName(type));
        for (int k = 0; k < 40; ++k) {
          g.writeMove(ClipperLib::IntPoint(x0 + (k % 2) * 20000 + layer % 7, 20000 + k * 400), 50, 400);
        }
        g.writeRetraction(true);
      }
    }
    g.preview.clear();
  }
  const long size = g.getFileSize();
  return g.close() ? size : -1;
}

template <typename Sink>
double readSeconds(const std::string& path, Sink& sink, engine::GCodeReader& reader)
{
  engine::GCodeExport gcode;
  gcode.setPreviewSink(&sink);
  engine::GCodeFileFacts facts;
  const auto start = std::chrono::steady_clock::now();
  if (!reader.read(path.c_str(), gcode, facts)) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
  const long megabytes = argc > 1 ? std::atol(argv[1]) : 100;
  const std::string folder = argc > 2 ? argv[2] : "/tmp";
  const std::string path = folder + "/tavikp-bench-" + std::to_string(getpid()) + ".gcode";
  const long size = writeFile(path, megabytes * 1000 * 1000);
  if (size < 0) {
    std::fprintf(stderr, "bench_gcode_reader: cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("file: %.1f MB\n", size / 1e6);
  for (int run = 0; run < 3; ++run) {
    CountingSink counting;
    engine::GCodeReader reader;
    const double counted = readSeconds(path, counting, reader);
    engine::RecordingPreviewSink keeping;
    engine::GCodeReader keepingReader;
    const double kept = readSeconds(path, keeping, keepingReader);
    std::printf("run %d: read %.3f s (counting sink), %.3f s (keeping sink); layers %d, points %lld\n", run, counted,
                kept, reader.layerCount, counting.points);
  }
  if (argc > 3 && std::string(argv[3]) == "keep")
    std::printf("kept: %s\n", path.c_str());
  else
    std::remove(path.c_str());
  return 0;
}
