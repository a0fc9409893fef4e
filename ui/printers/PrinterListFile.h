#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reading of the printer list file, myPrinters.ini: one value a line, five lines a
// printer (type, name, model folder, address, default flag). Its values end up in list
// rows, the window's title bar and paths, so what is read is bounded: a printer sends a
// name of a few dozen characters and a model folder is a plain name; a file past these
// bounds was not written by this program and is not read at all.
namespace PrinterListFile {

// Largest file read: thousands of printers.
constexpr qint64 maxFileBytes = qint64(1) << 20;
// Longest value a line may hold, in characters.
constexpr int maxValueLength = 255;
// Lines of one printer and the line of the model folder in it.
constexpr int fieldCount = 5;
constexpr int modelField = 2;

enum class Reading {
  Read,     // *lines holds the file's lines, line ends stripped
  Missing,  // no file (or none that can be opened)
  Refused,  // a file past the bounds, or a model entry that leaves the profile folder
};

// Reads the file at path into lines; *why tells a refusal (for the log).
Reading read(const QString& path, QStringList* lines, QString* why);

// One printer of the list: its five lines in file order.
struct Printer {
  QString connectionType;  // "Network" or "USB"
  QString name;            // as the user sees it
  QString modelFolder;     // a plain folder name (checked by read), or empty
  QString address;         // IPv4 address, or a USB serial number
  QString defaultFlag;     // "Y" for a default printer, "N" otherwise
  bool isDefault() const { return defaultFlag == QLatin1String("Y"); }
};

// Lines after the last whole printer: the start-up reader passes over them, the list
// dialog, which writes the file back, refuses such a file so that a save cannot lose them.
enum class TrailingLines { Ignore, Refuse };

// read, then the lines grouped into printers.
Reading readPrinters(const QString& path, TrailingLines trailing, QList<Printer>* printers, QString* why);

}  // namespace PrinterListFile
