#pragma once

class QTranslator;

// What the shell drivers (slicejob, printjob) set up before a command runs.

// Figures are written with a decimal point whatever the user's locale; standard output
// carries only the result lines, and what the library code reports while it works goes to
// standard error.
// The driver's log is <program name>.log in its data folder.
void setUpDriverStreams();

// Loads the English texts of the message keys, installed beside the driver, into english
// and installs it: the engine and the printer code tell the user through those keys.
// english must outlive the commands.
void installEnglishTexts(QTranslator& english);
