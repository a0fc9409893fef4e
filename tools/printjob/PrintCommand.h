#pragma once

#include <QStringList>

// printjob print FILE (--address ADDRESS | --usb SERIAL) [--password TEXT] [--answer yes|no]
//                [--printer FOLDER [--easy PRESET] [--material MAT]]
// Sends a job to the network printer at ADDRESS, or to the attached USB printer with
// that serial number, through the program's own print-job thread. A G-code file
// (".gcode", ".gco", ".g") is sent as it is; model files are sliced first, when the job
// asks for it, with the options of `slicejob slice`. The password answers the printer's
// security-print question, --answer the job's question about short filament (default
// no). Before anything is sent, the job passes the window's printer-model checks: a
// printer that reports another model than the job's (--printer, else for a G-code file
// the printer's own) and a G-code file made for another model are refused with the
// window's messages. Progress goes to standard output; messages to standard error.
// Ctrl-C (or a termination request) stops the job at any stage within about a second:
// while slicing or asking a USB printer, before anything reaches the printer, it ends the
// program at once; otherwise the job is cancelled ("PrintMsgF", or, once the printer has
// the whole job, "PrintMsg_cancelledWhileReading") and a connection to the printer is
// reset. args are the whole command line. Returns the exit status: 0 when the printer
// took the whole file and then ended its side of the connection, 1 when the job was
// refused, failed or was cancelled (its message key and English text on standard error),
// 2 for bad arguments.
int printCommand(const QStringList& args);
