#pragma once

#include <QStringList>

// slicejob gcode-info FILE: reads a G-code file the way the preview loads it and prints
// what it found as key=value lines: the header facts (each "missing" when the file does
// not carry it), the number of preview layers, the paths per type and the extent of the
// extruded paths. args are the whole command line. Returns the exit status: 0 when the
// file was read, 1 when it cannot be opened (said on standard error), 2 for bad
// arguments.
int gcodeInfoCommand(const QStringList& args);
