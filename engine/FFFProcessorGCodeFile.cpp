// G-code files read back into the preview, and the scene edits after which the written
// G-code and its preview no longer belong to the scene.
#include "engine/FFFProcessor.h"

#include "engine/EngineHost.h"
#include "engine/JobDocument.h"
#include "engine/gcode/GCodeReader.h"
#include "model/DataStorage.h"

namespace {

// Empties the writer and the preview it feeds.
void dropPreview(engine::GCodeExport& gcode)
{
  gcode.clear();
  if (engine::PreviewSink* sink = gcode.getPreviewSink()) sink->clear();
}

}  // namespace

bool FFFProcessor::loadPathfromGCode(const char* path)
{
  if (!document || !storage) return false;
  engine::GCodeReader reader;
  if (!reader.read(path, gcode, document->gcodeFile)) return false;
  ownGCodeFile = reader.ownGCodeFile;
  profileBlockFound = reader.profileBlockFound;
  profileBlockMissing = reader.profileBlockMissing;
  storage->boxMin = reader.boxMin;
  storage->boxMax = reader.boxMax;
  storage->sceneSize = reader.boxSize;
  return true;
}

std::pair<bool, std::vector<char*>> FFFProcessor::parserGcodeCommand(char* line, const char* key,
                                                                     const char* delimiters)
{
  return engine::GCodeReader::parserGcodeCommand(line, key, delimiters);
}

void FFFProcessor::deleteVolume(int index)
{
  if (!storage || !storage->deleteVolume(index)) return;
  // The crystal plans follow the models' positions in the scene and point at them.
  if (static_cast<std::size_t>(index) < infillVoxels.size()) infillVoxels.erase(infillVoxels.begin() + index);
  dropPreview(gcode);
  storage->updateDataChange();
}

void FFFProcessor::deleteVolumeAll()
{
  if (!storage) return;
  storage->deleteVolumeAll();
  infillVoxels.clear();
  dropPreview(gcode);
}
