#pragma once

#include <QString>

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
};
