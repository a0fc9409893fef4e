/*
 * Answers a dialog's questions to its window from plain fields and fixed values, and logs the
 * requests that would change something. A test sets the fields, lets the dialog act, then reads
 * the log, or reacts during a call through onCall. The logged requests have no further effect
 * here, whereas the job, the slicing pipeline and the two sliders are real objects that dialogs
 * can work on.
 */
#pragma once

#include "engine/FFFProcessor.h"
#include "engine/JobDocument.h"
#include "ui/dialogs/WindowHost.h"

#include <QSlider>
#include <QStringList>
#include <QWidget>

#include <functional>

// A stand-in for the main window in dialog tests: a plain widget that implements
// WindowHost and writes down every call a dialog makes back into it, e.g.
// "ExportProfile(2)".
class RecordingWindowHost : public QWidget, public WindowHost {
public:
  // Oldest first, as "name(arguments)"; a call without arguments ends in "()".
  QStringList calls;
  // May be left empty. It receives a reference to the entry in calls, so a callback that changes
  // that list must not use its argument afterwards.
  std::function<void(const QString&)> onCall;  // runs at each call, after it is written down
  QString version = QStringLiteral("1.4.2");   // what getCurrentVersion() answers
  bool modelChangeSucceeds = true;             // what modelChanged() answers
  bool analysisPanelOpen = false;              // what analysisDialogShown() answers
  JobDocument job;                             // the job the dialogs read and edit

  // Hands out the job itself and not a copy, so a dialog's edits show up in the field that the
  // test reads.
  JobDocument& document() override { return job; }

  bool coloredLayerSwitchOn() const override { return false; }
  bool replicationPrintChecked() const override { return false; }
  QWidget* dialogParent() override { return this; }
  void calculatePrintingArea(int) override {}
  void sliceDoesNotFitBed() override {}
  void getUsedCartridgeStateFromIndex() override { job.markUsedCartridges(getCartridgeCountTotal(), false, false); }

  FFFProcessor& slicingPipeline() override { return processor; }
  QAbstractSlider* layerSlider() override { return &layerSliderWidget; }
  QAbstractSlider* editSlider() override { return &editSliderWidget; }
  // Stays false whatever analysisPanelOpen holds; analysisDialogShown() is the one that follows
  // that field.
  bool isShownAnalysisDialog() override { return false; }
  bool analysisDialogShown() const override { return analysisPanelOpen; }
  void setAnalysisDialogShown(bool shown) override { analysisPanelOpen = shown; }
  void DeleteSelectedVolume() override { record("DeleteSelectedVolume", QString()); }
  void MergingSelectedObjects() override { record("MergingSelectedObjects", QString()); }
  void SplitSelectedObject() override { record("SplitSelectedObject", QString()); }
  void ShowMultiplyDialog() override { record("ShowMultiplyDialog", QString()); }
  void DeleteVolume_All() override { record("DeleteVolume_All", QString()); }
  void ReloadVolume_All() override { record("ReloadVolume_All", QString()); }
  void DeleteAllSupports() override { record("DeleteAllSupports", QString()); }
  void ResetAllSupports() override { record("ResetAllSupports", QString()); }

  QString getProps(QString) override { return QString(); }
  // Written down as "setProps(key=value)" but not stored: getProps() goes on answering with an
  // empty string.
  void setProps(QString key, QString value) override { record("setProps", key + "=" + value); }
  QString getCurrentVersion() override { return version; }
  void afterProfileChanged(bool reslice) override { record("afterProfileChanged", reslice ? "true" : "false"); }
  bool modelChanged(QString model, bool reload) override
  {
    // Logged before the answer is given, so a refused change appears in the log too.
    record("modelChanged", model + (reload ? ",true" : ",false"));
    return modelChangeSucceeds;
  }
  void ImportProfile(int index) override { record("ImportProfile", QString::number(index)); }
  void ExportProfile(int index) override { record("ExportProfile", QString::number(index)); }
  void MultiplySelectedObject(int num) override { record("MultiplySelectedObject", QString::number(num)); }
  void refreshFilaInfo() override { record("refreshFilaInfo", QString()); }
  void showCartridgeInfoDlg() override { record("showCartridgeInfoDlg", QString()); }
  void DeleteAnalysisDialog() override { record("DeleteAnalysisDialog", QString()); }

private:
  FFFProcessor processor;
  QSlider layerSliderWidget;
  QSlider editSliderWidget;

  void record(const char* name, const QString& args)
  {
    // Both arguments are filled in by one arg() call, so a "%1" inside a logged value stays as it
    // is instead of being replaced.
    calls << QString("%1(%2)").arg(name, args);
    if (onCall) onCall(calls.last());
  }
};
