#pragma once

#include <QStringList>

// printjob print FILE (--address ADDRESS | --usb SERIAL) [--password TEXT] [--answer yes|no]
//                [--printer FOLDER] [--easy PRESET] [--material MAT]
// Sends a job to the network printer at ADDRESS, or to the attached USB printer with
// that serial number, through the program's own print-job thread. A G-code file
// (".gcode", ".gco", ".g") is sent as it is; model files are sliced first, when the job
// asks for it, with the options of `slicejob slice`, for the printer model --printer
// names, else for the printer's own model (a printer that names none is refused: the
// job needs --printer then). --printer may be given once, and must name a model installed
// here (else the installed ones are listed). The password answers the
// printer's security-print question, --answer the job's question about short filament
// (default no). Before anything is sent, the job passes the window's checks, with the
// window's messages: a G-code file must be one the window opens (it can be read and
// holds moves; else it is refused, named, before any printer is asked), this computer
// must be on a network and the printer must answer; a printer that reports another model
// than the job's (--printer, else the printer's own) and a G-code file made for another
// model are refused; the slice is made for the model the checks passed, before the job
// starts; then every cartridge the job uses must hold its material (a G-code file's
// header, or the slice's, judged as the window judges an opened file, or its scene).
// Progress goes to standard output; messages to standard error, each once. Ctrl-C (or a
// termination request) stops the job at any stage within about a second: while slicing
// or asking the printer before the job starts, before anything reaches the printer, it
// ends the program, as the signal ends it, and removes the job's work folder first; once
// the job has started it is cancelled ("PrintMsgF", or, once the printer has the whole
// job, "PrintMsg_cancelledWhileReading") and a connection to the printer is reset.
// After the printer has acknowledged the whole job, the job
// waits for it to end its side for as long as it talks, and counts as sent once it has
// said nothing for 90 s. args are the whole command line. Returns the exit status: 0
// when the printer took the whole file (and then ended its side, or went silent), 1 when
// the job was refused, failed or was cancelled (its message key and English text on
// standard error), 2 for bad arguments, 3 when the printer reset the connection at the
// end of the job, after the whole job went out ("PrintMsg_printerResetAtEnd": it may not
// have all of it; look at the printer before sending the job again).
int printCommand(const QStringList& args);
