/*
 * Exact, case-sensitive comparisons of model names that answer with a message key, or an empty
 * text for a pass.
 */
#include "printer/PrinterModelRule.h"

QString PrinterModelRule::refusalOfGCode(const QString& gcodeModel, const QString& group)
{
  if (gcodeModel == group) return QString();
  // "NONE" passes for every group except QN741.
  if (gcodeModel == QLatin1String("NONE") && group != QLatin1String("QN741")) return QString();
  return QString::fromLatin1(gcodeRefusal);
}

QString PrinterModelRule::refusalOfPrinter(const QString& printerFolder, const QString& jobModel)
{
  if (printerFolder.isEmpty() || printerFolder == jobModel) return QString();
  return QString::fromLatin1(printerRefusal);
}
