#pragma once

#include "printer/PrinterText.h"

#include <QList>
#include <QString>
#include <QStringList>

// Reading of the printer list file, myPrinters.ini: one value a line, five lines a
// printer (type, name, model folder, address, default flag), each line decoded as a
// printer's text is (PrinterText::decode), so that no byte of it is lost. Its values end
// up in list rows, the window's title bar and paths, so what is read is bounded: a file
// past the size bound, or whose lines are no whole printers, was not written by this
// program and is not read at all; a name is cut as every name the list takes is
// (listedName); a printer whose other values are past their bounds is left out, and the
// others are read as usual, so that one bad entry never costs the user the rest.
namespace PrinterListFile {

// Largest file read: thousands of printers.
constexpr qint64 maxFileBytes = qint64(1) << 20;
// Longest value a line may hold, in characters: a printer's name is cut to it (listedName).
constexpr int maxValueLength = PrinterText::maxNameLength;
// Lines of one printer and the line of the model folder in it.
constexpr int fieldCount = 5;
constexpr int modelField = 2;

enum class Reading {
  Read,     // the file was read; printers past the bounds may have been left out
  Missing,  // no file (or none that can be opened)
  Refused,  // a file past the size bound, or (when refused) lines that are no whole printers
};

// One printer of the list: its five lines in file order.
struct Printer {
  QString connectionType;  // "Network" or "USB"
  QString name;            // as the user sees it
  QString modelFolder;     // a plain folder name, or empty
  QString address;         // IPv4 address, or a USB serial number
  QString defaultFlag;     // "Y" for a default printer, "N" otherwise
  bool isDefault() const { return defaultFlag == QLatin1String("Y"); }
};

// A printer of the file that was left out, and why (for the log).
struct LeftOut {
  Printer printer;
  QString why;
};

// Lines after the last whole printer: the start-up reader passes over them, the list
// dialog, which writes the file back, refuses such a file so that a save cannot lose them.
enum class TrailingLines { Ignore, Refuse };

// Reads the file's printers; *why tells a refusal (for the log). Printers that the list
// cannot hold go to *leftOut (when given) instead of *printers.
Reading readPrinters(const QString& path, TrailingLines trailing, QList<Printer>* printers, QString* why,
                     QList<LeftOut>* leftOut = nullptr);

// A value as the list keeps it: on one line, each line break a blank, every other
// character as it is (a byte-order mark at the start included).
QString oneLine(QString value);

// A printer's name as the list keeps it: on one line (a line break becomes a blank), cut
// to maxValueLength by PrinterText::boundedName. The file, adding and editing a printer
// all keep names through it, so that what one road keeps another never drops.
QString listedName(const QString& name);

// Why the list cannot hold this printer: a value longer than maxValueLength, or a model
// entry that would leave the profile folder; empty when it can.
QString problemOf(const Printer& printer);

}  // namespace PrinterListFile
