#pragma once

#include <QStringList>

// slicejob slice MODEL... --printer FOLDER [--easy normal|fast|silent|fine] [--material MAT]
// -o OUT.gcode: slices the models with the road the main window takes and copies the
// final G-code to OUT. args are the whole command line. Returns the exit status: 0 when
// OUT was written, 1 when a step failed (said on standard error), 2 for bad arguments.
int sliceCommand(const QStringList& args);
