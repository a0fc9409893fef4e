#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class QTranslator;

namespace engine {
class GCodeExport;
class GCodeReader;
struct GCodeFileFacts;
}  // namespace engine

// What the shell drivers (slicejob, printjob) set up before a command runs.

// First thing in main, before anything opens a file: a standard stream closed when the
// program started (`>&-`, `2>&-`) is opened on /dev/null, so that no file the program
// opens takes its number and gets its output. standardOutputWritten() remembers a closed
// standard output.
void guardStandardStreams();

// Figures are written with a decimal point whatever the user's locale; standard output
// carries only the result lines, and what the library code reports while it works goes to
// standard error.
// The driver's log is <program name>.log in its data folder. The ending signals end the
// driver from here on as the first one ends a program (DriverEnd); a closed standard
// output or error output ends nothing: what is written to it is lost, and the run goes
// on to the status of what it did.
void setUpDriverStreams();

// A command of a driver: its name, the command line's first argument, and what runs it,
// given the whole command line; that returns the exit status, 2 for an argument error.
struct DriverCommand {
  const char* name;
  int (*run)(const QStringList& args);
};

// A driver's main: sets up its streams (guardStandardStreams, setUpDriverStreams) and its
// English texts, and runs the command the command line names. No command, an unknown one
// and an argument error (status 2) show usage, the driver's usage text, on standard error
// after their reason, as --help shows it without one. Returns the exit status.
int runDriver(int argc, char** argv, const char* usage, std::initializer_list<DriverCommand> commands);

// For a command whose standard output is its product (a report): writes out what is left
// of it, and returns true when all of it could be written; else says why on standard error
// ("<program>: cannot write to standard output: <cause>") and returns false, for status 1.
// Call it once, at the command's end.
bool standardOutputWritten();

// Loads the English texts of the message keys, installed beside the driver, into english
// and installs it: the engine and the printer code tell the user through those keys.
// english must outlive the commands.
void installEnglishTexts(QTranslator& english);

// Why the driver's data folder, where a slice writes its temporary G-code, cannot take a
// file of a slice's size, in the driver's own words with the folder's path and the cause;
// empty when it can. Asked before a slice, so that a folder that is read-only or full is
// refused before the work rather than after it.
QString dataFolderFault();

// Why the printer-model folder of that name, installed beside the driver, cannot serve a
// job: it is missing ("no printer model ... installed"), or a file a job cannot do
// without cannot be read or is no such file (the machine file, or list.ini, which names
// the printers of the model), in the driver's own words with the folder's path; empty
// when the folder is whole. folder must be a plain folder name.
// With no model installed at all, says so and names the folders found damaged.
QString printerModelFault(const QString& folder);

// Why a printer that reports the model modelName, which leads to no model folder here,
// is not led to its own: the damaged folders that could be its own (ModelMatchList::
// foldersNotLeadingTo), in the driver's own words with their paths; empty when there are none.
QString printersOwnModelFault(const QString& modelName);

// Reads the G-code file at path (as given) into reader, gcode and facts as the window
// opens one: only a file that can be read and holds moves (GCodeReader::inspect). Returns
// why it cannot, in the driver's own words: "<program>: FILE holds no G-code moves: it is
// not a G-code file", or "<program>: cannot read the G-code file FILE"; empty once read.
QString readGCodeFile(const QString& path, engine::GCodeReader& reader, engine::GCodeExport& gcode,
                      engine::GCodeFileFacts& facts);

// Whether preset names an easy-mode preset (normal, fast, silent, fine); says why not on
// standard error when it does not, as an argument error.
bool takesEasyPreset(const QString& preset);

// Whether name may name a printer-model folder on the command line (a plain folder name,
// no path); says why not on standard error when it may not.
bool takesPrinterFolderName(const QString& name);

// Says on standard error why the command line cannot be used, as "<program>: <reason>";
// returns false, for a parser's refusal. The driver then shows its usage.
bool refuseCommandLine(const QString& reason);
// The reason for an argument at args[at] that starts with '-' and that the command did not
// take: an option it does not know, or one of its own (among valued) left without its value;
// none for --help, which asks for the usage alone.
bool refuseOption(const QStringList& args, int at, const QStringList& valued);
// For a command whose only options are own, handled by the command: false, once it is
// said why (refuseOption), when an argument after the command is another option.
bool takesOnlyOptions(const QStringList& args, const QStringList& own = {});
