/*
 * Runs the writer's direct operations with their text diverted into a buffer instead of the
 * output. A StorageScope points the writer's heldText at the chosen storage, the direct operation
 * runs unchanged, and the scope's end puts the earlier target back. The printf-like variants share
 * one helper that formats the text first. Held text stays in its storage until writeStoredText
 * puts it out and clears it.
 */
#include "engine/gcode/GCodeExport.h"

#include "common/CLocale.h"

// The buffered operations of the G-code writer: the direct operations run inside a
// scope that holds their text back in a storage.

namespace engine {

// With toStorage false the scope leaves heldText as it is, so a call nested in an outer holding
// scope is still held there. A null storage selects the writer's own textStore.
GCodeExport::StorageScope::StorageScope(GCodeExport& writer, bool toStorage, GCodeStorage* storage)
    : writer(writer), previous(writer.heldText)
{
  if (toStorage) writer.heldText = storage != nullptr ? &storage->buffer : &writer.textStore.buffer;
}

// Restoring the earlier target rather than null lets scopes nest; they must end in reverse order
// of their creation.
GCodeExport::StorageScope::~StorageScope() { writer.heldText = previous; }

void GCodeExport::writeMove_ToStorage(bool toStorage, GCodeStorage* storage, ClipperLib::IntPoint p, int speed,
                                      int lineWidth, bool resetE)
{
  // The scope has to be a named local: an unnamed temporary would end before the move is written.
  const StorageScope scope(*this, toStorage, storage);
  writeMoveImpl(p, speed, lineWidth, resetE);
}

void GCodeExport::writeRetraction_ToStorage(bool toStorage, GCodeStorage* storage, bool force)
{
  const StorageScope scope(*this, toStorage, storage);
  writeRetraction(force);
}

void GCodeExport::switchExtruder_ToStorage(bool toStorage, GCodeStorage* storage, int newExtruder, bool noRetraction)
{
  const StorageScope scope(*this, toStorage, storage);
  switchExtruderImpl(newExtruder, noRetraction);
}

void GCodeExport::writeBedLifting_ToStorage(bool toStorage, GCodeStorage* storage, double speed, double z)
{
  const StorageScope scope(*this, toStorage, storage);
  writeBedLifting(speed, z);
}

void GCodeExport::writeExtrusion_ToStorage(bool toStorage, GCodeStorage* storage, int speed, double e)
{
  const StorageScope scope(*this, toStorage, storage);
  writeExtrusion(speed, e);
}

void GCodeExport::writeExtrusionReset_ToStorage(bool toStorage, GCodeStorage* storage, double e)
{
  const StorageScope scope(*this, toStorage, storage);
  writeExtrusionReset(e);
}

void GCodeExport::writeFanCommand_ToStorage(bool toStorage, GCodeStorage* storage, int cartridge, double percent)
{
  const StorageScope scope(*this, toStorage, storage);
  writeFanCommand(cartridge, percent);
}

void GCodeExport::writeDelay_ToStorage(bool toStorage, GCodeStorage* storage, double seconds)
{
  const StorageScope scope(*this, toStorage, storage);
  writeDelay(seconds);
}

void GCodeExport::writeNewLine_ToStorage(bool toStorage, GCodeStorage* storage)
{
  const StorageScope scope(*this, toStorage, storage);
  writeNewLine();
}

void GCodeExport::resetExtrusionValue_ToString(bool toStorage, GCodeStorage* storage)
{
  const StorageScope scope(*this, toStorage, storage);
  resetExtrusionValue();
}

void GCodeExport::storeFormatted(bool toStorage, GCodeStorage* storage, const char* prefix, const char* suffix,
                                 const char* format, std::va_list args)
{
  // Buffered texts are formatted into a fixed buffer of 1024 bytes; longer ones are cut.
  char text[1024];
  // A failed format leaves an empty text, yet prefix and suffix still follow, so a comment becomes
  // a bare ";" line.
  if (vsnprintfC(text, sizeof text, format, args) < 0) text[0] = '\0';
  const StorageScope scope(*this, toStorage, storage);
  put(prefix);
  put(text);
  // The suffix is put separately, so a text cut at 1023 characters still gets its line end.
  put(suffix);
}

void GCodeExport::writeString_ToStorage(bool toStorage, GCodeStorage* storage, const char* format, ...)
{
  std::va_list args;
  va_start(args, format);
  storeFormatted(toStorage, storage, "", "", format, args);
  va_end(args);
}

void GCodeExport::writeCode_ToStorage(bool toStorage, GCodeStorage* storage, const char* format, ...)
{
  std::va_list args;
  va_start(args, format);
  storeFormatted(toStorage, storage, "", "\n", format, args);
  va_end(args);
}

void GCodeExport::writeComment_ToStorage(bool toStorage, GCodeStorage* storage, const char* format, ...)
{
  std::va_list args;
  va_start(args, format);
  storeFormatted(toStorage, storage, ";", "\n", format, args);
  va_end(args);
}

void GCodeExport::updateBufferedTime()
{
  // The estimate is added before the reset, which keeps the same moves from being counted again
  // next time.
  bufferedTime += bufferedEstimator.calculate();
  bufferedEstimator.reset();
}

void GCodeExport::writeStoredText(GCodeStorage* storage)
{
  GCodeStorage& held = storage != nullptr ? *storage : textStore;
  // Text held back in the storage being written out must not be held back again.
  std::string* const holding = heldText;
  // With heldText still pointing at this buffer, the put below would append the buffer to itself.
  heldText = nullptr;
  put(held.buffer.data(), held.buffer.size());
  heldText = holding;
  held.clear();
}

}  // namespace engine
