// Feeds arbitrary bytes to the mesh readers. The first byte picks the file extension, the
// rest is the file. A crash, a sanitizer report or a load that claims success with broken
// indices is a finding; keep the input under tests/data/model/fuzz/.
#include "model/ModelIO.h"
#include "model/Volume.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size < 1) return 0;
  static const char* const extensions[] = {".stl", ".ply", ".obj", ".amf"};
  static const std::string base = "/dev/shm/tavikp-fuzz-" + std::to_string(getpid());
  const std::string path = base + extensions[data[0] % 4];
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data + 1, 1, size - 1, file);
  std::fclose(file);

  // The readers report on standard output; the fuzzer's own output is enough.
  static std::FILE* quiet = std::freopen("/dev/null", "w", stdout);
  (void)quiet;
  std::vector<Volume> volumes;
  ModelIO reader;
  if (reader.loadModel(path.c_str(), volumes)) {
    const Volume& volume = volumes.front();
    for (const VolumeFace& face : volume.faces) {
      for (int k = 0; k < 3; ++k) {
        if (face.vertexIdx[k] < 0 || face.vertexIdx[k] >= static_cast<int>(volume.vertices.size())) std::abort();
        if (face.neighborIdx[k] < -1 || face.neighborIdx[k] >= static_cast<int>(volume.faces.size())) std::abort();
      }
    }
    std::vector<int> labels;
    volume.split(labels);
  }
  std::remove(path.c_str());
  return 0;
}
