/*
 * Keeps one static table of cartridge records and custom colours, locking its mutex in each public
 * function that touches it. Colours are stored as text and parsed when read. The colour rules are
 * free functions that take a table and do not lock, so they serve the shared table and a snapshot
 * alike. The mutex is not recursive: code that already holds it must call resetLocked, not
 * cartInit or a getter.
 */
#include "profile/CartridgeInfo.h"

#include "common/Logger.h"
#include "profile/Profile.h"

#include <algorithm>

const CartData CartridgeInfo::cartData;
std::mutex CartridgeInfo::mutex;
CartDatas CartridgeInfo::cartDatas;

namespace {

// The same colour as the default record's text, so a missing or unreadable colour looks like an
// untouched record.
const QColor defaultColor(230, 240, 50);
const QString secondCartridgeColor = QStringLiteral("255,148,53");

// Colour text "r,g,b": split at every ",", empty parts kept; a part that is no number
// reads as 0 and parts after the third are ignored. False with fewer than three parts.
bool parseColor(const QString& text, QColor* color)
{
  const QStringList parts = text.split(QLatin1Char(','));
  // Empty text splits into one empty part and fails here, which is how an unset custom colour
  // falls through to the reported one.
  if (parts.size() < 3) return false;
  *color = QColor(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
  return true;
}

QString colorText(const QColor& color)
{
  return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

void logBadIndex(const char* operation, int index, int count)
{
  Logger::GetInstance() << ">>> CartridgeInfo::" << operation << ": cartridge index " << index << " is out of range ("
                        << count << " entries); nothing changed" << std::endl;
}

// The colour rules on a table the caller has locked.
QColor customColorOf(const CartDatas& table, int index)
{
  if (index < 0 || index >= table.customColorList.size()) return defaultColor;
  QColor color;
  if (parseColor(table.customColorList.at(index), &color)) return color;
  // Needs its own bound, because the custom list can be longer than the record list. With two
  // custom entries and one record, index 1 without a custom colour gets the default.
  if (index >= table.cartList.size()) return defaultColor;
  if (parseColor(table.cartList.at(index).color, &color)) return color;
  return defaultColor;
}

QColor cartColorOf(const CartDatas& table, int index)
{
  if (index < 0 || index >= table.cartList.size()) return defaultColor;
  const QString& reported = table.cartList.at(index).color;
  // Comes before the switch, so a cartridge with an empty report shows the default colour even
  // while custom colours are on.
  if (reported.isEmpty()) return defaultColor;
  if (table.usingCustomColor) return customColorOf(table, index);
  QColor color;
  return parseColor(reported, &color) ? color : defaultColor;
}

}  // namespace

QColor CartridgeInfo::getCartColor(int index)
{
  std::lock_guard<std::mutex> lock(mutex);
  return cartColorOf(cartDatas, index);
}

QColor CartridgeInfo::getCustomColor(int index)
{
  std::lock_guard<std::mutex> lock(mutex);
  return customColorOf(cartDatas, index);
}

QString CartridgeInfo::getCartColorString(int index) { return colorText(getCartColor(index)); }

QString CartridgeInfo::getCustomColorString(int index) { return colorText(getCustomColor(index)); }

bool CartridgeInfo::setCartColor(int index, const QColor& color)
{
  std::lock_guard<std::mutex> lock(mutex);
  // Checked under the lock, since a reset on another thread could shorten the list between the
  // check and the write.
  if (index < 0 || index >= cartDatas.cartList.size()) {
    logBadIndex("setCartColor", index, cartDatas.cartList.size());
    return false;
  }
  cartDatas.cartList[index].color = colorText(color);
  return true;
}

bool CartridgeInfo::setCustomColor(int index, const QColor& color)
{
  // Takes no lock here, because setCustomColorString does and a second lock on the same thread
  // would hang or worse.
  return setCustomColorString(index, colorText(color));
}

bool CartridgeInfo::setCustomColorString(int index, const QString& color)
{
  std::lock_guard<std::mutex> lock(mutex);
  if (index < 0 || index >= cartDatas.customColorList.size()) {
    logBadIndex("setCustomColorString", index, cartDatas.customColorList.size());
    return false;
  }
  cartDatas.customColorList[index] = color;
  return true;
}

bool CartridgeInfo::isColorText(const QString& text)
{
  const QStringList parts = text.split(QLatin1Char(','));
  // Stricter than parseColor, which ignores extra parts and reads bad ones as 0. Here "1, 2,3"
  // passes because parts are trimmed, while "1,2,3,4", "1,,3" and "256,0,0" fail.
  if (parts.size() != 3) return false;
  for (const QString& part : parts) {
    bool number = false;
    const int value = part.trimmed().toInt(&number);
    if (!number || value < 0 || value > 255) return false;
  }
  return true;
}

int CartridgeInfo::getCartCount()
{
  std::lock_guard<std::mutex> lock(mutex);
  return cartDatas.cartList.size();
}

bool CartridgeInfo::getCartData(int index, CartData* out)
{
  std::lock_guard<std::mutex> lock(mutex);
  if (index < 0 || index >= cartDatas.cartList.size()) {
    logBadIndex("getCartData", index, cartDatas.cartList.size());
    return false;
  }
  *out = cartDatas.cartList.at(index);
  return true;
}

QList<CartData> CartridgeInfo::getCartList()
{
  std::lock_guard<std::mutex> lock(mutex);
  QList<CartData> copy = cartDatas.cartList;
  // A deep copy, so the caller's list shares no data with the table once the lock is gone.
  copy.detach();
  return copy;
}

CartDatas CartridgeInfo::snapshot()
{
  std::lock_guard<std::mutex> lock(mutex);
  CartDatas copy = cartDatas;
  copy.cartList.detach();
  copy.customColorList.detach();
  return copy;
}

QString CartridgeInfo::getCartColorString(const CartDatas& table, int index)
{
  // Needs no lock, since the table is the caller's own copy.
  return colorText(cartColorOf(table, index));
}

bool CartridgeInfo::isUsingCustomColor()
{
  std::lock_guard<std::mutex> lock(mutex);
  return cartDatas.usingCustomColor;
}

void CartridgeInfo::setUsingCustomColor(bool on)
{
  std::lock_guard<std::mutex> lock(mutex);
  cartDatas.usingCustomColor = on;
}

void CartridgeInfo::cartInit() { cartInit(Profile::machineProfile.extruder_count.value); }

void CartridgeInfo::cartInit(int n)
{
  std::lock_guard<std::mutex> lock(mutex);
  resetLocked(n);
}

// The caller must hold the mutex. The user's colours survive a reset: only missing entries are
// added, as empty text that reads as no custom colour. The records are all rebuilt from the
// default.
void CartridgeInfo::resetLocked(int n)
{
  while (cartDatas.customColorList.size() < n) cartDatas.customColorList.append(QString());
  cartDatas.cartList.clear();
  for (int i = 0; i < n; ++i) cartDatas.cartList.append(cartData);
  // Index 1 exists only from two cartridges on.
  if (n >= 2) cartDatas.cartList[1].color = secondCartridgeColor;
}

bool CartridgeInfo::fillFromPrinter(const QList<CartData>& reported, bool reset, ExtraCartridges extra)
{
  // Read before locking: the machine record is not guarded by this mutex.
  const int modelCount = reset ? int(Profile::machineProfile.extruder_count.value) : 0;
  std::lock_guard<std::mutex> lock(mutex);
  if (reset) resetLocked(modelCount);
  // Tested after the reset, so a refused report leaves fresh default records and not the old ones:
  // a model count of 1 and a report of 2 leave one default record.
  if (extra == ExtraCartridges::Refuse && reported.size() > cartDatas.cartList.size()) {
    Logger::GetInstance() << ">>> CartridgeInfo: the printer reports " << reported.size()
                          << " cartridges, the table holds " << cartDatas.cartList.size() << "; the report is not used"
                          << std::endl;
    return false;
  }
  // The shorter list decides. Two reported and one held fills only record 0; one reported and two
  // held leaves record 1 as it was.
  const int n = std::min(reported.size(), cartDatas.cartList.size());
  for (int i = 0; i < n; ++i) cartDatas.cartList[i] = reported.at(i);
  return true;
}
