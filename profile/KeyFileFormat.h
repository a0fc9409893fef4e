#pragma once

#include "profile/ProfileDataB.h"
#include "profile/ProfileDataD.h"
#include "profile/ProfileDataI.h"

#include <QString>

class QFile;

#include <string>
#include <vector>

// The text format shared by profile key files and machine files: lines of a key and
// blank-separated value tokens. Numbers are read and written in the C locale whatever
// the user's locale, so a file means the same under every interface language.
class KeyFileFormat {
public:
  // Longest token that counts as a number in a profile key file; a longer token is no
  // number (it cannot come from the writer, which writes at most 13 characters).
  static constexpr std::size_t maxProfileToken = 31;
  // The same for machine files.
  static constexpr std::size_t maxMachineToken = 111;

  // Up to maxTokens runs of non-white-space characters of text, leading white space
  // skipped; later tokens are ignored.
  static std::vector<std::string> tokens(const std::string& text, std::size_t maxTokens);

  // The whole token as a decimal number with a dot as decimal point (an optional sign,
  // an exponent allowed). False for an empty token, anything else after the number, a
  // token longer than maxLength, and infinities and NaN.
  static bool parseDouble(const std::string& token, std::size_t maxLength, double* number);
  // The whole token as a base-10 integer that fits 32 bits; false otherwise.
  static bool parseInt(const std::string& token, std::size_t maxLength, int* number);
  // As above, with 0 for a token that is no number.
  static double toDouble(const std::string& token, std::size_t maxLength);
  static int toInt(const std::string& token, std::size_t maxLength);

  // printf's %g with precision 6 in the C locale: 0.4, 210, 1.75, -0.5, 1e+06.
  static std::string formatDouble(double value);

  // Splits a profile key-file line at its first colon or blank: the key is the text
  // before it, the value text follows it, past one more blank or colon when there is
  // one, so that "key: 5", "key:5" and "key : 5" all give the value text of 5. False
  // when the line has neither a colon nor a blank.
  static bool splitKeyLine(const std::string& line, std::string* key, std::string* valueText);
  // The name of a key as written: its text before the legend or the colon.
  static std::string keyName(const char* keyAsWritten);

  // The value, minimum and maximum texts of a value text, as the profile readers split
  // them: the value is set from the first token; the minimum and maximum, where asked
  // for, only when there are three tokens. With three tokens and both asked for, a value
  // outside the range prints messagePrefix + "min value - " (or "max value - "), the
  // limit text, ", current value - ", the value text and a line end on standard output.
  static void splitValueText(const std::string& text, QString* value, QString* min, QString* max,
                             const char* messagePrefix);
  // Typed reads on top of splitValueText; an absent or empty token leaves its target
  // as it was, a token that is no number gives 0, and a switch is true for a non-zero
  // integer.
  static void readValue(const std::string& text, double* value, double* min, double* max, const char* messagePrefix);
  static void readValue(const std::string& text, int* value, int* min, int* max, const char* messagePrefix);
  static void readValue(const std::string& text, bool* value);
  // The text as UTF-8 with leading and trailing white space removed.
  static QString readText(const std::string& text);

  // The same pointer for the same path, valid as long as the program runs, so that every
  // entry read from a file can name that file at the cost of a pointer.
  static const char* lastingPath(const char* path);
  // readValue into the entry from the value text of a line of file (a lasting path),
  // noting that file as the value's origin; the range counts as the file's when the text
  // gave three tokens and the range is other than 0 to 0. A text without a value leaves
  // the entry as it was.
  static void readEntry(ProfileDataD* entry, const std::string& valueText, const char* messagePrefix, const char* file);
  static void readEntry(ProfileDataI* entry, const std::string& valueText, const char* messagePrefix, const char* file);

  // Records in unread the value token as written when it is no number (isNumber false),
  // cut to fit with "..." at its end; empties it otherwise.
  static constexpr std::size_t unreadSize = sizeof(ProfileDataD::unread);
  static void noteUnread(char (&unread)[unreadSize], const std::string& token, bool isNumber);

  // Appends one key-file line: the key as written, a blank, the value (with the
  // minimum and maximum when range is set and the entry has a range: one its file gave,
  // or one other than 0 to 0 that holds the value) separated by blanks, and a line feed. A
  // value without a range is written without one, so that the file read back holds it to
  // no range it never had.
  static void appendLine(std::string* text, const char* key, const ProfileDataD& entry, bool range);
  static void appendLine(std::string* text, const char* key, const ProfileDataI& entry, bool range);
  static void appendLine(std::string* text, const char* key, const ProfileDataB& entry);

  // Longest line that a key file, a machine file or a start and end code file may hold: a
  // few KiB is far more than any setting or G-code line needs. A longer line is not kept
  // whole in memory, and the file is not read.
  static constexpr std::size_t maxLineBytes = 4096;
  // Why readLines read no lines.
  struct Refusal {
    enum class Kind {
      None,
      NotOpened,   // missing or unreadable
      NotRegular,  // a folder, a pipe, a device: a pipe would wait for a writer for ever
      LongLine,    // a line longer than maxLineBytes
    };
    Kind kind = Kind::None;
    std::string start;  // LongLine: the start of that line, at most startBytes of it
    static constexpr std::size_t startBytes = 80;
  };
  // Opens the file at path (UTF-8) for reading into file when it is a regular file,
  // without waiting for a pipe's writer; the reason in *refusal (NotOpened or NotRegular)
  // when it is not.
  static bool openRegular(const char* path, QFile* file, Refusal* refusal = nullptr);
  // The lines of the file at path (UTF-8), split at line feeds, carriage returns and the
  // two together (a last line without a line end counts). False, with the reason in
  // *refusal when given, for a file that cannot be opened, is no regular file or holds a
  // line longer than maxLineBytes.
  static bool readLines(const char* path, std::vector<std::string>* lines, Refusal* refusal = nullptr);
  // Writes content to the file at path (UTF-8) through a temporary file in the same
  // folder that then replaces it, so a failed write leaves the old file intact.
  static bool writeFile(const char* path, const std::string& content);

  static bool startsWith(const std::string& text, const std::string& prefix);
};
