#pragma once

#include <QString>

class QTranslator;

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
// take: an option it does not know, or one of its own (among valued) left without its value.
bool refuseOption(const QStringList& args, int at, const QStringList& valued);
