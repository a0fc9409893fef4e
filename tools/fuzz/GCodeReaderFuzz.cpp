// Feeds arbitrary bytes to the G-code reader as a file. A crash, a sanitizer report, a
// preview record of an unknown type, per-cartridge facts that disagree in length with
// the used-cartridge flags or a file said to hold moves that gives no layer is a
// finding; keep the input under tests/data/gcode/fuzz/.
#include "engine/gcode/GCodeExport.h"
#include "engine/gcode/GCodeReader.h"
#include "engine/gcode/PathType.h"
#include "engine/gcode/PreviewSink.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Checks every layer handed over instead of keeping it.
class CheckingSink : public engine::PreviewSink {
public:
  void addLayer(const engine::LayerPathG& layer, int) override
  {
    for (const engine::PreviewPath& path : layer.paths) {
      if (path.type >= engine::PATH_TYPE_COUNT || path.points.size() < 2) std::abort();
      for (const engine::PreviewPoint& p : path.points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) std::abort();
      }
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  static const std::string path = "/dev/shm/tavikp-gcode-fuzz-" + std::to_string(getpid()) + ".gcode";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  static engine::GCodeExport* gcode = [] {
    auto* writer = new engine::GCodeExport;
    static CheckingSink sink;
    writer->setPreviewSink(&sink);
    return writer;
  }();
  // The look before reading must agree with the read: a file with moves gives layers.
  const engine::GCodeReader::Content content = engine::GCodeReader::inspect(path.c_str());
  if (content == engine::GCodeReader::Content::Unreadable) std::abort();
  engine::GCodeReader reader;
  engine::GCodeFileFacts facts;
  if (!reader.read(path.c_str(), *gcode, facts)) std::abort();
  if (content == engine::GCodeReader::Content::Moves && reader.layerCount == 0) std::abort();
  if (reader.profileBlockFound) {
    const std::size_t n = facts.gcodeUsedCartridges.size();
    if (facts.usedCartridgesFound &&
        (facts.gcodeFilament.size() != n || facts.gcodeMass.size() != n || facts.gcodeMaterials.size() != n)) {
      std::abort();
    }
  }
  (void)reader.infoText(facts);
  std::remove(path.c_str());
  return 0;
}
