#pragma once

#include <QString>

// Whether a job may go to a printer as far as printer models go: the one rule of the
// window's print button and of the shell's `printjob print`, so that neither sends a job
// the other refuses. Each check returns the key of the message that refuses the job, in
// the window's translation context ("tavikP"), or an empty text when the job may go.
class PrinterModelRule {
public:
  // A G-code file whose header names gcodeModel ("NONE": it names none) for a printer
  // model of the group group: a file of the group fits; one that names no model fits
  // every group but the one that insists on files made for it. The refusal's %1 is the
  // printer model's machine_model.
  static QString refusalOfGCode(const QString& gcodeModel, const QString& group);
  // A printer whose model maps to the folder printerFolder (empty: it names no model) for
  // a job made for the model folder jobModel: a printer that names no model passes.
  static QString refusalOfPrinter(const QString& printerFolder, const QString& jobModel);

  static constexpr const char* gcodeRefusal = "MainMsg_DifferentModel_Gcode";
  static constexpr const char* printerRefusal = "MainMsg_DiffrentModel";
};
