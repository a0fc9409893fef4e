#pragma once

#include <QString>

#include <vector>

namespace engine {

// The job facts of a G-code file's header block, as the window shows them for a loaded
// file. A read updates the record in place: facts that the file does not carry keep the
// values they had, except the printer model, the used-cartridge count and the materials,
// which every read sets. The ...Found flags tell which facts this file actually held.
struct GCodeFileFacts {
  QString gcodePrinterModel = QStringLiteral("NONE");  // printer model name; "NONE" when absent
  bool gcodeReplicationPrint = false;                  // the file starts replication printing (M605 S2)
  double gcodePrintTime = 0;                           // estimated print time, s
  std::vector<double> gcodeFilament;                   // per cartridge, mm
  std::vector<double> gcodeMass;                       // per cartridge, g
  std::vector<QString> gcodeMaterials;                 // per cartridge; "NONE" for an unused cartridge
  int gcodeCartridgeCount = 0;                         // cartridges of the printer model the file was made for
  int gcodeUsedNozzle = 0;                             // cartridges the job uses
  std::vector<bool> gcodeUsedCartridges;               // per cartridge: used by the job

  bool printerModelFound = false;    // a PRINTER_MODEL line with a value was read
  bool printTimeFound = false;       // a well-formed ESTIMATION_TIME line was read
  bool filamentFound = false;        // at least one filament value was read
  bool massFound = false;            // at least one mass value was read
  bool materialFound = false;        // at least one material name was read
  bool cartridgeCountFound = false;  // the cartridge count was read or implied
  bool usedNozzleFound = false;      // the used-cartridge count was read or implied
  bool usedCartridgesFound = false;  // the used-cartridge flags were read or implied
};

}  // namespace engine
