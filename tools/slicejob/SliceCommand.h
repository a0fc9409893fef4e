#pragma once

#include <QStringList>

// slicejob slice MODEL... --printer FOLDER [--easy normal|fast|silent|fine] [--material MAT]
// -o OUT.gcode: slices the models with the road the main window takes and puts the final
// G-code at OUT. args are the whole command line. Returns the exit status: 0 when OUT was
// written, 1 when a step failed (said on standard error), 2 for bad arguments.
//
// What the slice builds (the scene, its layers, the processor) is freed before the return,
// or with LeaveToProcessEnd never: a caller that ends the process right after lets the
// system take that memory back, which is faster than freeing millions of small blocks.
//
// temporaryFiles, when given, learns the paths of the slice's two temporary G-code files
// before anything is written there, so that a caller that must end the process at once
// can take them away.
//
// The last line, "wrote OUT", names the output for a user who named it; a caller whose
// output is a work file of its own (printjob's job) leaves it out with OutputNamed::No.
enum class SliceMemory { Free, LeaveToProcessEnd };
enum class OutputNamed { Yes, No };
using TemporaryFilesNamed = void (*)(const QString& incomplete, const QString& final);
int sliceCommand(const QStringList& args, SliceMemory memory = SliceMemory::Free,
                 TemporaryFilesNamed temporaryFiles = nullptr, OutputNamed named = OutputNamed::Yes);
