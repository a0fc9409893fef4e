#pragma once

#include <QString>

// One printer as every part of the program names it. A plain record: whoever makes one
// fills the fields directly.
struct PrinterData {
  QString connectionType;  // "Network" or "USB" exactly; anything else is neither
  QString printerName;     // the name the user sees
  QString address;         // dotted IPv4 address, or the serial number of a USB printer
  QString modelFolder;     // printer-model folder under "profile" that the printer's model maps to
};
