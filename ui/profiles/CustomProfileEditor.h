#pragma once

#include "profile/SliceProfile.h"
#include "profile/SliceProfileForCommon.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class CustomProfileEditor;
}

// The "Edit Custom Profile" dialog: the per-cartridge panel and the support and
// adhesion panel over one custom profile, saved to its key file in the printer model's
// data folder. Either it reads the profile from its file, or it edits a caller's
// profile objects in place. Until one of the two has filled the panels nothing can be
// saved. Shown modal over the dialog that opens it, its parent, whose profile objects it
// may edit; it deletes itself when closed.
class CustomProfileEditor : public QDialog {
  Q_OBJECT

public:
  explicit CustomProfileEditor(QWidget* parent);
  ~CustomProfileEditor() override;

  // Reads the profile from data folder/model/fileLocation into the editor's own objects,
  // writes it straight back under `name` and shows it. False, with the panels left
  // unfilled, when fileLocation is not a file of the model folder or cannot be read.
  bool loadProfile(QString fileLocation, QString name);
  // Edits the caller's profile and common profile in place (they must outlive the
  // editor); the reference objects give the values against which changes are marked.
  bool loadProfile(QString fileLocation, QString name, SliceProfile* profile, SliceProfileForCommon* common,
                   SliceProfile* referenceProfile, SliceProfileForCommon* referenceCommon);
  void LoadSettingValue(SliceProfile* profile, SliceProfileForCommon* common, SliceProfile* referenceProfile,
                        SliceProfileForCommon* referenceCommon);
  // Takes the panels' values into the profile objects and writes the key file. False,
  // after telling the user, when the file could not be written; nothing at all when no
  // profile was loaded.
  bool SaveSettingValue();

  // The key file this editor writes; empty until a profile is loaded.
  QString profileFilePath() const;

public slots:
  void setUI();
  void showMessage(QString message);
  void pushButton_ok_clicked();
  void pushButton_apply_clicked();

signals:
  // After every save that reached the key file.
  void edit_finished_sig(SliceProfile* profile, SliceProfileForCommon* common);
  // After the save made by OK reached the key file, before the editor closes.
  void edit_ok_sig(SliceProfile* profile, SliceProfileForCommon* common);
  // A save did not reach the key file at `path`; the editor stays open.
  void edit_failed_sig(QString path);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void setConnection();
  void setSavingEnabled(bool enabled);
  // Writes the profile to path, and says whether the file now holds it; a failure is told.
  bool writeProfile(const QString& path);

  Ui::CustomProfileEditor* ui;
  QString fileLocation;                      // key file name in the model's data folder
  QString modelFolder;                       // that folder, with "/"; set by a load
  std::unique_ptr<SliceProfile> ownProfile;  // edited by the file-reading load
  std::unique_ptr<SliceProfileForCommon> ownCommon;
  SliceProfile* profile;          // the edited profile: the own one or the caller's
  SliceProfileForCommon* common;  // the edited shared values
  bool loaded = false;            // the panels hold a profile
  int pressX = 0;                 // last mouse-press point, dialog coordinates
  int pressY = 0;
};
