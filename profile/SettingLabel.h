#pragma once

#include <QString>
#include <QStringList>

#include <string>

// How the window names a setting to its user: by the label of the editor that shows it,
// in the window's language. Messages that refuse a setting name it this way, so that the
// user finds the value where it is edited, with the key beside it for whoever mends the
// file.
class SettingLabel {
public:
  SettingLabel() = delete;

  // The label of the editor of setting key (its name as its key file writes it, legend
  // left out), in the current language and without the temperature unit the window adds;
  // empty for a setting no editor shows.
  static QString of(const std::string& key);
  // The setting as a message names it: its editor's label with the key beside it in
  // brackets, "Extra Margin (mm) (raft_margin)"; the key alone where no editor shows it,
  // and in a program without a window.
  static QString named(const std::string& key);
  // Whether this program shows the editors: a program with a window. Without one, the
  // user edits the files, which name a setting by its key.
  static bool editorsShown();
  // The name the editors give the cartridge of that index (0 = the first), "Cartridge(1)",
  // in the current language.
  static QString cartridge(int index);
  // The names the editor's list of setting key shows, in the order of their codes (the
  // first is code 0), in the current language; empty for a setting no editor lists.
  static QStringList choices(const std::string& key);
};
