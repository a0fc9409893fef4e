#pragma once

#include <QStringList>

// printjob printer-info --usb SERIAL: the same for the attached USB printer with that
// serial number, read by PJL; 1 (said on standard error, with the number of the maker's
// printers found) when none has it.
// printjob printer-info ADDRESS: reads a network printer over SNMP the way the program
// does and prints what it read as key=value lines: the maker check, the name, the model
// name and folder, the status, the free job memory, security print on or off, the
// open-material flag and each cartridge's material, colour, length and used length. The
// security digest and the community are never printed. args are the whole command line.
// A printer that lets one question go unanswered in its whole time is asked nothing
// more: the values it did not give are unknown. Returns the exit status: 0 when the
// printer answered, 1 when it cannot be reached, stopped answering or the address is no
// IPv4 address (said on standard error), 2 for bad arguments.
int printerInfoCommand(const QStringList& args);
