#include "profile/KeyFileFormat.h"

#include "common/Diagnostics.h"
#include "common/Utilities.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <set>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The digits of a number token without a leading plus sign, which the C library's
// readers accept and std::from_chars does not.
const char* numberStart(const std::string& token)
{
  const char* first = token.data();
  if (!token.empty() && token[0] == '+' && token.size() > 1 && token[1] != '-' && token[1] != '+') ++first;
  return first;
}

// The entry's value came from this value text of a line of file, unless the text holds
// no value; its range is the file's when the text gave three tokens.
bool readable(const ProfileDataD&, const std::string& token)
{
  double number = 0;
  return KeyFileFormat::parseDouble(token, KeyFileFormat::maxProfileToken, &number);
}

bool readable(const ProfileDataI&, const std::string& token)
{
  int number = 0;
  return KeyFileFormat::parseInt(token, KeyFileFormat::maxProfileToken, &number);
}

template <typename Entry>
void noteOrigin(Entry* entry, const std::string& valueText, const char* file)
{
  const std::vector<std::string> parts = KeyFileFormat::tokens(valueText, 3);
  if (parts.empty()) return;
  entry->file = file;
  if (parts.size() == 3)
    entry->setRange(entry->min, entry->max);
  else
    entry->ranged = false;
  KeyFileFormat::noteUnread(entry->unread, parts[0], readable(*entry, parts[0]));
}

}  // namespace

std::vector<std::string> KeyFileFormat::tokens(const std::string& text, std::size_t maxTokens)
{
  std::vector<std::string> result;
  std::size_t i = 0;
  while (result.size() < maxTokens) {
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i == text.size()) break;
    const std::size_t start = i;
    while (i < text.size() && !isBlank(text[i])) ++i;
    result.push_back(text.substr(start, i - start));
  }
  return result;
}

bool KeyFileFormat::parseDouble(const std::string& token, std::size_t maxLength, double* number)
{
  if (token.empty() || token.size() > maxLength) return false;
  const char* last = token.data() + token.size();
  double parsed = 0;
  const auto [end, error] = std::from_chars(numberStart(token), last, parsed);
  if (error != std::errc() || end != last || !std::isfinite(parsed)) return false;
  *number = parsed;
  return true;
}

bool KeyFileFormat::parseInt(const std::string& token, std::size_t maxLength, int* number)
{
  if (token.empty() || token.size() > maxLength) return false;
  const char* last = token.data() + token.size();
  int parsed = 0;
  const auto [end, error] = std::from_chars(numberStart(token), last, parsed, 10);
  if (error != std::errc() || end != last) return false;
  *number = parsed;
  return true;
}

double KeyFileFormat::toDouble(const std::string& token, std::size_t maxLength)
{
  double number = 0;
  return parseDouble(token, maxLength, &number) ? number : 0;
}

int KeyFileFormat::toInt(const std::string& token, std::size_t maxLength)
{
  int number = 0;
  return parseInt(token, maxLength, &number) ? number : 0;
}

std::string KeyFileFormat::formatDouble(double value)
{
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

bool KeyFileFormat::splitKeyLine(const std::string& line, std::string* key, std::string* valueText)
{
  const std::size_t separator = line.find_first_of(": ");
  if (separator == std::string::npos) return false;
  *key = line.substr(0, separator);
  std::size_t start = separator + 1;
  // The writer puts one blank after the colon; a line written without it keeps the
  // first character of its value.
  if (start < line.size() && (line[start] == ' ' || line[start] == ':')) ++start;
  *valueText = start < line.size() ? line.substr(start) : std::string();
  return true;
}

std::string KeyFileFormat::keyName(const char* keyAsWritten)
{
  const std::string key(keyAsWritten);
  return key.substr(0, key.find_first_of("(:"));
}

void KeyFileFormat::splitValueText(const std::string& text, QString* value, QString* min, QString* max,
                                   const char* messagePrefix)
{
  const std::vector<std::string> parts = tokens(text, 3);
  if (parts.empty()) return;
  if (value) *value = QString::fromStdString(parts[0]);
  if (parts.size() < 3) return;
  if (min) *min = QString::fromStdString(parts[1]);
  if (max) *max = QString::fromStdString(parts[2]);
  if (!min || !max) return;

  const double number = toDouble(parts[0], maxProfileToken);
  if (toDouble(parts[1], maxProfileToken) > number)
    diagnostic(lcProfile(), "%smin value - %s, current value - %s\n", messagePrefix, parts[1].c_str(),
               parts[0].c_str());
  if (number > toDouble(parts[2], maxProfileToken))
    diagnostic(lcProfile(), "%smax value - %s, current value - %s\n", messagePrefix, parts[2].c_str(),
               parts[0].c_str());
}

void KeyFileFormat::readValue(const std::string& text, double* value, double* min, double* max,
                              const char* messagePrefix)
{
  QString valueText, minText, maxText;
  splitValueText(text, &valueText, min ? &minText : nullptr, max ? &maxText : nullptr, messagePrefix);
  if (!valueText.isEmpty()) *value = toDouble(valueText.toStdString(), maxProfileToken);
  if (!minText.isEmpty()) *min = toDouble(minText.toStdString(), maxProfileToken);
  if (!maxText.isEmpty()) *max = toDouble(maxText.toStdString(), maxProfileToken);
}

void KeyFileFormat::readValue(const std::string& text, int* value, int* min, int* max, const char* messagePrefix)
{
  QString valueText, minText, maxText;
  splitValueText(text, &valueText, min ? &minText : nullptr, max ? &maxText : nullptr, messagePrefix);
  if (!valueText.isEmpty()) *value = toInt(valueText.toStdString(), maxProfileToken);
  if (!minText.isEmpty()) *min = toInt(minText.toStdString(), maxProfileToken);
  if (!maxText.isEmpty()) *max = toInt(maxText.toStdString(), maxProfileToken);
}

void KeyFileFormat::readValue(const std::string& text, bool* value)
{
  QString valueText;
  splitValueText(text, &valueText, nullptr, nullptr, "");
  if (!valueText.isEmpty()) *value = toInt(valueText.toStdString(), maxProfileToken) != 0;
}

QString KeyFileFormat::readText(const std::string& text)
{
  return QString::fromUtf8(text.data(), int(text.size())).trimmed();
}

const char* KeyFileFormat::lastingPath(const char* path)
{
  // A set's elements never move, so their texts stay where they are; the lock lets any
  // thread read a profile.
  static std::mutex lock;
  static std::set<std::string> paths;
  const std::lock_guard<std::mutex> guard(lock);
  return paths.insert(path).first->c_str();
}

void KeyFileFormat::readEntry(ProfileDataD* entry, const std::string& valueText, const char* messagePrefix,
                              const char* file)
{
  readValue(valueText, &entry->value, &entry->min, &entry->max, messagePrefix);
  noteOrigin(entry, valueText, file);
}

void KeyFileFormat::readEntry(ProfileDataI* entry, const std::string& valueText, const char* messagePrefix,
                              const char* file)
{
  readValue(valueText, &entry->value, &entry->min, &entry->max, messagePrefix);
  noteOrigin(entry, valueText, file);
}

void KeyFileFormat::appendLine(std::string* text, const char* key, const ProfileDataD& entry, bool range)
{
  *text += key;
  *text += ' ' + formatDouble(entry.value);
  // Only a range the entry holds is written: bounds left from an earlier file whose line
  // the value no longer comes from would give the file read back a range nobody chose.
  if (range && entry.hasRange()) *text += ' ' + formatDouble(entry.min) + ' ' + formatDouble(entry.max);
  *text += '\n';
}

void KeyFileFormat::appendLine(std::string* text, const char* key, const ProfileDataI& entry, bool range)
{
  *text += key;
  *text += ' ' + std::to_string(entry.value);
  if (range && entry.hasRange()) *text += ' ' + std::to_string(entry.min) + ' ' + std::to_string(entry.max);
  *text += '\n';
}

void KeyFileFormat::appendLine(std::string* text, const char* key, const ProfileDataB& entry)
{
  *text += key;
  *text += entry.value ? " 1\n" : " 0\n";
}

void KeyFileFormat::noteUnread(char (&unread)[unreadSize], const std::string& token, bool isNumber)
{
  std::size_t length = isNumber ? 0 : token.size();
  if (length >= unreadSize) {
    // A value too long to show whole keeps its start and says it goes on.
    length = unreadSize - 4;
    token.copy(unread, length);
    std::copy_n("...", 3, unread + length);
    length += 3;
  } else {
    token.copy(unread, length);
  }
  unread[length] = '\0';
}

bool KeyFileFormat::openRegular(const char* path, QFile* file, Refusal* refusal)
{
  const auto refuse = [&](Refusal::Kind kind) {
    if (refusal) *refusal = Refusal{kind, {}};
    return false;
  };
  // Opened without waiting, so that a pipe with no writer does not block the open; only a
  // regular file is read (the C library would read a folder as an empty file).
  const int descriptor = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return refuse(Refusal::Kind::NotOpened);
  struct stat info {};
  if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(descriptor);
    return refuse(Refusal::Kind::NotRegular);
  }
  if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return refuse(Refusal::Kind::NotOpened);
  }
  return true;
}

bool KeyFileFormat::readLines(const char* path, std::vector<std::string>* lines, Refusal* refusal)
{
  Refusal found;
  const auto refuse = [&](Refusal::Kind kind) {
    found.kind = kind;
    if (refusal) *refusal = found;
    return false;
  };
  QFile file;
  if (!openRegular(path, &file, refusal)) return false;
  lines->clear();
  // A line feed, a carriage return and the two together each end a line: files saved on
  // any system read alike, and no carriage return ends up inside the G-code or the values.
  std::string line;
  bool afterReturn = false;  // the last character was a carriage return
  bool open = false;         // characters, or none, after the last line end
  char chunk[65536];
  while (true) {
    const qint64 length = file.read(chunk, qint64(sizeof chunk));
    if (length < 0) return refuse(Refusal::Kind::NotOpened);
    if (length == 0) break;
    for (qint64 k = 0; k < length; ++k) {
      const char c = chunk[k];
      if (c == '\n' && afterReturn) {
        afterReturn = false;
        continue;
      }
      afterReturn = c == '\r';
      if (c == '\n' || c == '\r') {
        lines->push_back(std::move(line));
        line.clear();
        open = false;
        continue;
      }
      open = true;
      // A line that does not end within the limit is too long; the rest of it is never
      // kept.
      if (line.size() == maxLineBytes) {
        found.start.assign(line, 0, Refusal::startBytes);
        return refuse(Refusal::Kind::LongLine);
      }
      line += c;
    }
  }
  // A last line without a line end counts.
  if (open) lines->push_back(std::move(line));
  return true;
}

bool KeyFileFormat::writeFile(const char* path, const std::string& content)
{
  return Utilities::WriteWholeFile(QString::fromUtf8(path), content.data(), qint64(content.size()));
}

bool KeyFileFormat::startsWith(const std::string& text, const std::string& prefix)
{
  return text.compare(0, prefix.size(), prefix) == 0;
}
