#include "ui/printers/PrinterListFile.h"

#include "profile/ProfileControl.h"

#include <QFile>

namespace {

// The file's lines, line ends stripped; Refused when the file is past the size bound.
PrinterListFile::Reading readLines(const QString& path, QStringList* lines, QString* why)
{
  using PrinterListFile::maxFileBytes;
  using PrinterListFile::Reading;
  lines->clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Reading::Missing;
  if (file.size() > maxFileBytes) {
    *why = QStringLiteral("the file holds %1 bytes, more than %2").arg(file.size()).arg(maxFileBytes);
    return Reading::Refused;
  }
  // The size can change between the look and the read; no more than the bound is taken.
  const QByteArray content = file.read(maxFileBytes + 1);
  if (content.size() > maxFileBytes) {
    *why = QStringLiteral("the file grew past %1 bytes").arg(maxFileBytes);
    return Reading::Refused;
  }
  // Each line is decoded on its own and wholly, so that a byte that begins no valid
  // character (the end of a file cut short) costs nothing but itself.
  QList<QByteArray> raw = content.split('\n');
  if (raw.last().isEmpty()) raw.removeLast();
  for (QByteArray& line : raw) {
    if (line.endsWith('\r')) line.chop(1);
    lines->append(PrinterText::decode(line));
  }
  return Reading::Read;
}

}  // namespace

QString PrinterListFile::oneLine(QString value)
{
  // Kept in UTF-16: a way through UTF-8 and back would drop a byte-order mark at the start.
  value.replace(QLatin1Char('\n'), QLatin1Char(' '));
  value.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return value;
}

QString PrinterListFile::listedName(const QString& name) { return PrinterText::boundedName(oneLine(name)); }

QString PrinterListFile::problemOf(const Printer& printer)
{
  const QStringList values{printer.connectionType, printer.name, printer.modelFolder, printer.address,
                           printer.defaultFlag};
  for (int field = 0; field < values.size(); ++field) {
    if (values.at(field).size() > maxValueLength)
      return QStringLiteral("value %1 holds %2 characters, more than %3")
          .arg(field + 1)
          .arg(values.at(field).size())
          .arg(maxValueLength);
  }
  // A model folder is looked up under the installed profiles: a name with a separator or
  // of dots would load one from elsewhere.
  if (!printer.modelFolder.isEmpty() && !ProfileControl::isPlainFolderName(printer.modelFolder))
    return QStringLiteral("the model folder \"%1\" is no plain folder name").arg(printer.modelFolder);
  return QString();
}

PrinterListFile::Reading PrinterListFile::readPrinters(const QString& path, TrailingLines trailing,
                                                       QList<Printer>* printers, QString* why, QList<LeftOut>* leftOut)
{
  printers->clear();
  if (leftOut) leftOut->clear();
  QStringList lines;
  const Reading reading = readLines(path, &lines, why);
  if (reading != Reading::Read) return reading;
  if (trailing == TrailingLines::Refuse && lines.size() % fieldCount != 0) {
    *why = QStringLiteral("%1 lines are no whole printers").arg(lines.size());
    return Reading::Refused;
  }
  for (int first = 0; first + fieldCount <= lines.size(); first += fieldCount) {
    const Printer printer{lines.at(first), listedName(lines.at(first + 1)), lines.at(first + modelField),
                          lines.at(first + 3), lines.at(first + 4)};
    const QString problem = problemOf(printer);
    if (problem.isEmpty())
      printers->append(printer);
    else if (leftOut)
      leftOut->append(LeftOut{printer, QStringLiteral("the printer of line %1: %2").arg(first + 1).arg(problem)});
  }
  return Reading::Read;
}
