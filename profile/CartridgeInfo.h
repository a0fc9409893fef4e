#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>

// One filament cartridge as the printer last reported it.
struct CartData {
  // The material text of a cartridge the printer reports nothing about. Printers, the
  // window and the dialogs compare with it; the window shows its translation.
  static constexpr char noInfo[] = "No Info.";

  QString material = QLatin1String(noInfo);      // e.g. "PLA", "FLEXIBLE"; noInfo when unknown
  QString color = QStringLiteral("230,240,50");  // "red,green,blue" in decimal; may be empty
  int totalLength = 100;                         // filament length of the cartridge, printer's unit
  int usedLength = 0;                            // used so far, same unit; remaining = total - used
};

// The table itself. Only CartridgeInfo touches it, under its mutex; readers get copies.
struct CartDatas {
  bool usingCustomColor = false;  // show the user's colours instead of the reported ones
  QList<CartData> cartList;       // one record per cartridge, index = cartridge index
  QStringList customColorList;    // the user's colour per cartridge index, as colour text;
                                  // may be longer than cartList
};

// The program-wide table of the chosen printer's cartridges. The cartridge-state thread
// of the printer communication resets and fills it while the interface thread reads it,
// so every access takes the table's one mutex, every getter returns a copy, and a reset
// followed by the printer's answers is applied as one step (fillFromPrinter): a reader
// sees either the whole old table or the whole new one. Never instantiated.
class CartridgeInfo {
public:
  CartridgeInfo() = delete;

  // The default record: "No Info.", "230,240,50", 100, 0.
  static const CartData cartData;

  // Display colour of a cartridge: the reported colour, or the user's colour while
  // usingCustomColor is on; (230, 240, 50) for an unknown index or an empty report.
  static QColor getCartColor(int index);
  // The user's colour of a cartridge, falling back to the reported one, then the default.
  static QColor getCustomColor(int index);
  static QString getCartColorString(int index);
  static QString getCustomColorString(int index);

  // Store a colour as colour text. An index outside the list fails with a log line and
  // changes nothing.
  static bool setCartColor(int index, const QColor& color);
  static bool setCustomColor(int index, const QColor& color);
  // The user's colour as colour text, stored as given (the settings store keeps them so).
  static bool setCustomColorString(int index, const QString& color);

  // The colour text is exactly "r,g,b" with three whole numbers 0 to 255. Colours that
  // came from a printer are checked with this before they reach a style sheet.
  static bool isColorText(const QString& text);

  static int getCartCount();
  // A copy of one record; false (and a log line) when the index has no record.
  static bool getCartData(int index, CartData* out);
  // A copy of every record, taken at one moment.
  static QList<CartData> getCartList();
  // The whole table, switch and both lists, copied at one moment; with the overload
  // below a reader takes records and display colours from the same version of the table.
  static CartDatas snapshot();
  static QString getCartColorString(const CartDatas& table, int index);
  static bool isUsingCustomColor();
  static void setUsingCustomColor(bool on);

  // Resets the table for the printer model's cartridge count.
  static void cartInit();
  // Resets the table to n default records (the second one coloured "255,148,53") and
  // grows the custom colour list to n entries; it is never shortened.
  static void cartInit(int n);

  // What to do with a report that names more cartridges than the table holds.
  enum class ExtraCartridges {
    Ignore,  // fill the records that exist, drop the rest
    Refuse   // change no record and return false
  };
  // The printer readers' fill, done under the mutex as one step: with reset, first the
  // cartInit() reset for the model's cartridge count; then record i (for i below both
  // lengths) takes material, colour, total and used length of reported[i]. Records past
  // the report keep their contents. False only when a refused report left the records
  // untouched (after the reset, when one was asked for).
  static bool fillFromPrinter(const QList<CartData>& reported, bool reset, ExtraCartridges extra);

private:
  static void resetLocked(int n);

  static std::mutex mutex;  // guards cartDatas, the switch and every record
  static CartDatas cartDatas;
};
