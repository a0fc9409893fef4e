#include "ui/printers/PrinterListFile.h"

#include "profile/ProfileControl.h"

#include <QFile>
#include <QTextStream>

PrinterListFile::Reading PrinterListFile::read(const QString& path, QStringList* lines, QString* why)
{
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
  QTextStream in(content);
  in.setCodec("UTF-8");
  QStringList read;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.size() > maxValueLength) {
      *why = QStringLiteral("line %1 holds %2 characters, more than %3")
                 .arg(read.size() + 1)
                 .arg(line.size())
                 .arg(maxValueLength);
      return Reading::Refused;
    }
    // A model folder is looked up under the installed profiles: a name with a separator
    // or of dots would load one from elsewhere.
    if (read.size() % fieldCount == modelField && !line.isEmpty() && !ProfileControl::isPlainFolderName(line)) {
      *why = QStringLiteral("line %1 names the model folder \"%2\", which is no plain folder name")
                 .arg(read.size() + 1)
                 .arg(line);
      return Reading::Refused;
    }
    read.append(line);
  }
  *lines = read;
  return Reading::Read;
}

PrinterListFile::Reading PrinterListFile::readPrinters(const QString& path, TrailingLines trailing,
                                                       QList<Printer>* printers, QString* why)
{
  printers->clear();
  QStringList lines;
  const Reading reading = read(path, &lines, why);
  if (reading != Reading::Read) return reading;
  if (trailing == TrailingLines::Refuse && lines.size() % fieldCount != 0) {
    *why = QStringLiteral("%1 lines are no whole printers").arg(lines.size());
    return Reading::Refused;
  }
  for (int first = 0; first + fieldCount <= lines.size(); first += fieldCount)
    printers->append(Printer{lines.at(first), lines.at(first + 1), lines.at(first + modelField), lines.at(first + 3),
                             lines.at(first + 4)});
  return Reading::Read;
}
