// printjob: the headless driver's printer commands, a program of their own so that the
// slicing driver starts without the network, SNMP and USB libraries they need.
//
//   printjob printer-info (ADDRESS | --usb SERIAL)
//                           what the program reads from the printer
//   printjob print FILE... (--address ADDRESS | --usb SERIAL) [--password TEXT]
//                  [--answer yes|no] [--printer FOLDER] [--easy PRESET] [--material MAT]
//                           sends a G-code file (or the slice of model files, with the
//                           options of slicejob slice, for --printer's model or the
//                           printer's own) to the printer through the print-job thread
#include "tools/printjob/PrintCommand.h"
#include "tools/printjob/PrinterInfoCommand.h"
#include "tools/slicejob/DriverSetup.h"

int main(int argc, char** argv)
{
  return runDriver(argc, argv,
                   "usage: printjob printer-info (ADDRESS | --usb SERIAL)\n"
                   "       printjob print FILE... (--address ADDRESS | --usb SERIAL) [--password TEXT]"
                   " [--answer yes|no] [--printer FOLDER] [--easy PRESET] [--material MAT]\n",
                   {{"print", printCommand}, {"printer-info", printerInfoCommand}});
}
