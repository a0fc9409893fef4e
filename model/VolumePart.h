#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

// One part of a model: one AMF volume element, else the whole file. Part k covers the
// faces from the previous part's faceEnd (0 for the first) up to its own faceEnd.
struct VolumePart {
  std::int32_t materialId = -1;       // AMF material id, -1 when the file names none
  QColor color = QColor(0, 0, 0, 0);  // own colour; alpha 0 means the cartridge colour applies
  std::int32_t faceEnd = 0;           // exclusive end of the part's face range
  std::int32_t cartridgeIdx = 0;      // cartridge that prints the part, 0-based
  QString fileName;                   // file the part was read from
};
