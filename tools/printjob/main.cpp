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

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <cstdio>

namespace {

int usage()
{
  std::fprintf(stderr,
               "usage: printjob printer-info (ADDRESS | --usb SERIAL)\n"
               "       printjob print FILE... (--address ADDRESS | --usb SERIAL) [--password TEXT]"
               " [--answer yes|no] [--printer FOLDER] [--easy PRESET] [--material MAT]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv)
{
  guardStandardStreams();
  QCoreApplication app(argc, argv);
  setUpDriverStreams();
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    refuseCommandLine(QStringLiteral("no command is given"));
    return usage();
  }
  QTranslator english;
  installEnglishTexts(english);
  int result = 2;
  if (args.at(1) == QLatin1String("print"))
    result = printCommand(args);
  else if (args.at(1) == QLatin1String("printer-info"))
    result = printerInfoCommand(args);
  // --help asks for the usage: no reason to give.
  else if (args.at(1) != QLatin1String("--help"))
    refuseCommandLine(QStringLiteral("unknown command %1").arg(args.at(1)));
  return result == 2 ? usage() : result;
}
