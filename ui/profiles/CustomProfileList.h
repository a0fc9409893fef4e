#pragma once

#include <QDialog>

// The dialog listing the user's custom profiles; it shows only a Close button for now
// and changes no list or profile file. Modal; it deletes itself when closed. (The
// reader of the profile lists is CustomProfileListReader.)
class CustomProfileList : public QDialog {
  Q_OBJECT

public:
  explicit CustomProfileList(QWidget* parent);
  ~CustomProfileList() override;
};
