#pragma once

#include "engine/FFFProcessor.h"
#include "common/FileReplacement.h"
#include "engine/JobDocument.h"
#include "model/VolumeAnalysis.h"
#include "printer/PrintJobHost.h"
#include "printer/PrinterStateHost.h"
#include "profile/ConfigSettings.h"
#include "profile/SliceProfile.h"
#include "ui/dialogs/LayerPanelHost.h"
#include "ui/dialogs/WindowHost.h"
#include "ui_tavikP.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <QVector2D>

#include <cstdio>
#include <memory>
#include <vector>

class ColoredLayerDialog;
class FindPrinterInfo;
class PrintReadinessCheck;
class commonDialog;
class IconDialog;
class ModelMatchList;
class MyPrinters;
class OptimizedDialog;
struct PrinterData;
class PrinterInfo;
class SelectCartridgeDialog;
class UIProfile;
class VboVolume;
class VolumeAnalysisDialog;
class printControl;
class QAction;
class QActionGroup;
class QPushButton;

// The main window: it starts the program, owns the profiles, the scene, the slicing
// pipeline and the 3D view, and carries every menu entry, button, key and drop to the
// part of the program that does the work. There is exactly one; main() keeps it on its
// stack. Dialogs reach it as the WindowHost of their parent, the 3D view as its
// ViewerHost, the slicing pipeline as its EngineHost, the layer-change panel as its
// LayerPanelHost, a running print job as its PrintJobHost and the printer-state thread
// as its PrinterStateHost.
class tavikP : public QMainWindow,
               public WindowHost,
               public LayerPanelHost,
               public PrintJobHost,
               public PrinterStateHost {
  Q_OBJECT

  // First of the members, so that it outlives every member that points into it.
  JobDocument doc;  // the job the window shows and slices
  Ui_tavikPClass ui;
  FFFProcessor processor;                                 // the slicing pipeline
  QPointer<VolumeAnalysisDialog> analysisDialog;          // the open thickness and overhang panel
  VolumeAnalysis volumeAnalysis;                          // wall thickness and overhangs of the analysed model
  std::unique_ptr<VolumeAnalysis::Host> analysisHost;     // the analyses' way to the scene, profiles and view
  QPointer<OptimizedDialog> optimizedDialog;              // the print-orientation dialog
  QString language;                                       // interface language at start-up
  int closeCount = 0;                                     // close confirmations already given
  bool volumesOverlap = false;                            // result of the last slice's overlap test
  int printStringPoints = 12;                             // the summary's font size for its line count, points
  std::unique_ptr<PrinterInfo> printerInfo;               // reader of the printer's cartridge state
  QPointer<SelectCartridgeDialog> selectCartridgeDialog;  // the open cartridge-assignment panel
  QPointer<ColoredLayerDialog> coloredLayerDialog;        // the open layer-colour panel
  QTranslator englishTranslator;                          // English, installed beneath the chosen language
  QTranslator translator;                                 // the chosen language's translation
  QTranslator qtTranslator;                               // the toolkit's own texts in the interface language
  int printerStateTurn = 0;                               // counts printer choices; only the last one's thread reports
  std::unique_ptr<ModelMatchList> modelMatchList;         // printer model names and folders

public:
  explicit tavikP(QWidget* parent = nullptr);
  ~tavikP() override;

  // The settings store, opened anew on every call; every write is synced at once.
  QString getProps(QString key) override;
  void setProps(QString key, QString value) override;

  // The OpenGL version text of the 3D view's context; empty when it has none.
  QString openGLVersion();

  // The job: scene, profiles, layer lists and the last slice's results.
  JobDocument& document() override { return doc; }
  // The window's widgets, as its form made them.
  const Ui_tavikPClass& form() const { return ui; }

  // EngineHost
  bool coloredLayerSwitchOn() const override;
  bool replicationPrintChecked() const override;
  QWidget* dialogParent() override;
  // The printing area from the models' outlines seen from above, widened by the raft
  // (mode 3) or by the skirt when the first cartridge prints one.
  void calculatePrintingArea(int mode) override;
  // One flag per cartridge, from getUsedCartIdx of the common profile.
  void getUsedCartridgeStateFromIndex() override;
  // Back to the normal edit view.
  void sliceDoesNotFitBed() override { setNormalViewUI(); }
  // The view's picture of the scene, made at the start of each slice.
  QString jobPicture() const override;
  // ViewerHost
  FFFProcessor& slicingPipeline() override { return processor; }
  QAbstractSlider* layerSlider() override;
  QAbstractSlider* editSlider() override;

  // The printer-model change: saves the profiles of the model left, loads the new
  // model's and refreshes menus, scene, filament panel and view.
  bool modelChanged(QString model, bool reloadMachine) override;
  void afterProfileChanged(bool reslice) override;
  QString getCurrentVersion() override;
  // Loads one model file into the scene and places it on the plate; an empty path does
  // nothing. A file that cannot be read is named in a message; a cancelled load changes
  // nothing.
  void loadModelFile(QString path);
  // The files a save of `count` models as STL under the chosen name writes: the chosen
  // folder and base name with ".stl" for the first model, "_1.stl", "_2.stl", ... after it.
  // A chosen ".STL" in another case keeps its case, so that the files asked about and
  // written are those the user named.
  static QStringList stlFileNames(const QString& chosen, int count);
  // The folder and base name of the scene's model file, which the save dialogs propose;
  // empty when the model came from no file.
  QString proposedSaveName() const;
  // `name` unless its suffix is already `suffix` in any case; else the name with "." and
  // the suffix after the whole of it ("bracket.v2" becomes "bracket.v2.amf").
  static QString withSuffix(const QString& name, const QString& suffix);
  // True when none of the files exists, or the user agreed to replace those that do
  // (asked once, naming them, with No as the default). A name the save would be refused
  // (a folder's, a special file's, a file or folder the user may not write, as the save
  // writes by `fallback`) is refused first, without the question: `failure` is told with
  // the name as %1 and the cause as %2, and the result is false. `answers`, when given,
  // takes what the answer holds for, one for each target: the file each name led to when
  // asked, or none.
  bool mayReplace(const QStringList& targets, const QString& failure,
                  std::vector<FileReplacement::Answer>* answers = nullptr,
                  FileReplacement::Fallback fallback = FileReplacement::Fallback::None);
  // Shows a G-code file in the layer view.
  void LoadPathfromGCode(QString path);
  // Shows or hides the cartridge-panel button for the current view mode.
  void setSelectCartDlgVisible();
  // Enables the save entries and the Analysis menu when the scene holds models.
  void setSaveMenuStatus();

  // Slicing helpers.
  // False refuses the slice: the two cartridges used hold materials that cannot print together.
  bool validateMaterialCombination(const std::vector<SliceProfile>* profiles);
  void SplitAllBeforeSlicing();
  void MergingAllAfterSlicing();
  bool isVolumeOverlap();
  std::vector<int> generatePauseListFromColoredLayerList(std::vector<ColoredLayer> list);
  std::vector<ColoredLayer> generateCartridgeLayerList(std::vector<ColoredLayer> list, std::vector<int> pauses);
  // Per cartridge: the last G-code extrudes with it.
  std::vector<bool> getUsedCartridgeStateFromSlicing();
  // Corners of the models' outlines inside the printable area, mm; (999, 999) and (0, 0)
  // when there is none.
  QVector2D calculateMinPointOfModel();
  QVector2D calculateMaxPointOfModel();
  // The cartridges a job uses, ascending, without repeats.
  std::vector<int> getUsedCartIdx(SliceProfileForCommon common);
  // World positions of a model from its placement in the view (mm and truncated µm), with
  // its box and the scene's box.
  void update_VBO_to_Volume(int index);
  void update_VBO_to_Volume_All() override;
  // LayerPanelHost
  Viewer* layerPanelViewer() override { return ui.viewer; }
  QPushButton* cartridgeButton() override { return ui.Button_SelectCartridge; }
  // One model per part record; a model of one part gives one copy.
  std::vector<Volume> splitVolume_onlyMaterial(const Volume* model);
  // One model per edge-connected shell of each part record.
  std::vector<Volume> splitVolume(const Volume* model);
  // Merges the second and later models into the first and rebuilds it; fewer than two
  // models change nothing. The merged models stay as they were.
  void mergingVolumes(std::vector<Volume*> volumes);
  // Bytes in an open file, measured at its end; the read position is left where it was.
  // -1 when the file cannot be measured; a file past the int range gives its largest value.
  static int getFileSize(std::FILE* file);

  // After slicing: layer controls, print summary and warnings.
  void updateLayerViewerAfterSlicing();
  // filament in mm and mass in g per cartridge.
  void setPrintString(std::vector<double> filament, std::vector<double> mass);
  // Sets the summary's font: its size for the line count, smaller where the bar is too
  // small for the wrapped text.
  void fitPrintString();
  // kind 0: thin walls and overhangs; 1: thin walls; 2: overhangs.
  void showWarningAboutModel_Thin_Overhang(bool hidden, int kind);
  void showWarningAboutModel_RaftPathLength();
  // The raft-path and thin-wall or overhang warnings of the last slice, as its findings say.
  void showSliceWarnings();
  // Slices the scene again for the layer view; a refused or cancelled slice leaves the
  // layer view. False when nothing was sliced.
  bool resliceLayerView();

  // "easy" or "advanced", as the settings key "mode" stores it.
  const QString& settingModeKey() const { return settingMode; }
  // Cartridges of the printer model in use.
  int modelCartridgeCount() const { return cartridgeCount; }
  // The thin-wall and overhang warning after slicing is skipped: its check box was left
  // ticked and no model was loaded since.
  bool thinOverhangWarningHidden() const { return hideThinOverhangWarning; }
  // Makes `printer` the chosen printer without asking it for its state (getPrinterInfo
  // does both).
  void setCurrentPrinterRecord(const PrinterData& printer);
  // The last print job started and its message box; null once each has ended.
  printControl* currentPrintJob() const;
  commonDialog* currentJobMessageBox() const;
  // The printer-state threads started, in order; ended ones read as null.
  const QList<QPointer<FindPrinterInfo>>& startedPrinterStateThreads() const { return printerStateThreads; }
  // The print button's printer checks while they run, else null.
  PrintReadinessCheck* runningPrintCheck() const;
  // The floating move, scale or rotate panel, else null.
  IconDialog* floatingPanel() const;
  // Per model before the last split for slicing: its first piece and its piece count.
  const std::vector<int>& lastSplitIndices() const { return splitVolumeIndices; }
  const std::vector<int>& lastSplitCounts() const { return splitVolumeCounts; }

signals:
  void customColorChanged();

public slots:
  // Language, temperature unit, screen and information boxes.
  void screenChanged();
  void ShowShortcutInfoDialog();
  void ShowInformationDialog();
  void CheckOpenGLversion();
  void ProgramVersion();
  void langChanged(QAction* action);
  void setTemperatureUnit();
  void changeTemperatureUnit(QAction* action);
  // The load and settings buttons' pictures for a language: Korean has its own.
  void setIconLang(QString lang);

  // Models.
  void LoadModelFile();
  void SaveModelFile();
  // Both keep in saveFailure the file that could not be written and why. With `answers`
  // (as mayReplace gives them), a file that is no longer the one the user was asked about
  // is not written.
  bool saveAMF(QString filename, const std::vector<FileReplacement::Answer>* answers = nullptr);
  bool saveSTL(QString filename, const std::vector<FileReplacement::Answer>* answers = nullptr);
  void autoScaling_maxSize(VboVolume* curV, double refSize);
  void autoScaling_inchToMM(VboVolume* curV, double refSize);
  void DeleteVolume(int index);
  void DeleteSelectedVolume() override;
  void DeleteVolume_All() override;
  void ReloadVolume_All() override;
  void MultiplySelectedObject(int num = 1) override;
  void SplitSelectedObject() override;
  void MergingSelectedObjects() override;
  void ShowMultiplyDialog() override;

  // View modes, support editing and floating panels.
  bool EditSupport();
  void DeleteAllSupports() override;
  void ResetAllSupports() override;
  void setBrushRadius(int r_int);
  void ShowAnalysisDialog();
  void DeleteAnalysisDialog() override;
  bool isShownAnalysisDialog() override;
  bool analysisDialogShown() const override { return analysisPanelShown; }
  void setAnalysisDialogShown(bool shown) override { analysisPanelShown = shown; }
  VolumeAnalysis* analysis() override { return &volumeAnalysis; }
  bool analysisShowsOverhang() override;
  // Enables or disables everything but the 3D view while the analysis panel is open.
  void setAllMenuEnabled(bool on);
  void ShowOptimizedDialog();
  void setNormalViewerModeForAction();
  void setEditViewerModeForAction();
  void setLayerViewerModeForAction();
  void setNormalViewerMode();
  void setEditViewerMode();
  void finishedDialog(int result);
  void showScaleDialog();
  void showMoveDialog();
  void showRotateDialog();
  void checkVolumeSelection();
  void setVolumeColor();
  void setNormalViewUI();

  // Slicing, the layer view and G-code files.
  // Checks, splits, slices and writes the final temporary G-code file; true when it is
  // complete and the layer preview is filled. The scene is merged back on every way out.
  bool Slice();
  void SliceForPrint() override;
  void resetColoredLayer();
  // Enters the layer view: slices when the user pressed its button, else only switches.
  void setLayerViewerMode() override;
  void LoadPathfromGCode();
  // Copies the final temporary G-code file to a file the user chooses, slicing first
  // unless the layer view shows the last slice.
  void SaveGCode();
  // True when the whole file was copied and the destination closed; a cancel deletes
  // the partial copy. Paths are UTF-8. With `answer`, a destination that is no longer the
  // file the user was asked about is not written.
  bool copyFileWithProgress(const char* source, const char* destination,
                            const FileReplacement::Answer* answer = nullptr);

  // Printers and the filament panel.
  MyPrinters* showMyPrinters();
  void showAddNetPrinter();
  void showAddUSBPrinter();
  void showFindIPPrinter();
  void addMyPrinterComp(QString connectionType, QString printerName, QString ip, QString model);
  void getDefaultPrinter();
  void getPrinterInfo(QString connectionType, QString ip, QString printerName, QString model);
  void setReplicationPrintModeForAction();
  void deleteFilaInfo();
  void addFilaInfo(int idx, int filaRemainCnt, QString rgb, QString material);
  void showCartridgeInfoDlg() override;
  PrinterData currentPrinterRecord() const override;
  PrinterInfo* currentPrinterInfo() override;
  void refreshFilaInfo() override;

  // Printing.
  void viewBrowser();
  void startPrint();
  // True for the printer states that take a job; otherwise tells the user why not.
  bool checkPrinterStatus(QString status);
  // A print job runs: its thread has started and not yet finished.
  bool printJobRunning() const;
  // A print is under way: its checks or questions before the job, or its job, run; a
  // press of Print is refused meanwhile.
  bool printUnderWay() const;
  // The program is asked to end from outside (SIGTERM, SIGHUP, SIGINT), which has already
  // told every event loop to end: a running job is cancelled, which resets its
  // connection, checks under way are abandoned, and the window goes without asking.
  void endOnRequest();
  // Loads the model named on the command line as the program starts (none when path is
  // empty); false when the program has been asked to end, before or during the load, so
  // that the caller ends it with TerminationRequests::exitStatus() instead of entering
  // the main event loop: the load's progress box runs event loops of its own, which a
  // request to end leaves before the main one has started.
  bool loadStartupModel(const QString& path);
  // The alert box for a message that carries a printer's texts, which replace %1, %2, ...
  // of the sentence, each cut in its middle when long; shown as plain text, never as
  // markup or a link.
  static void alertPlain(QWidget* parent, const QString& sentence, const QStringList& printerTexts = QStringList());
  void setDialogContents(QString p_message, int p_type, bool p_OkVisible = true, bool p_cancelVisible = false,
                         bool p_yesVisible = false, bool p_noVisible = false, bool p_delay = false) override;
  void setDialogExec(QString p_message, int p_type, bool p_OkVisible = true, bool p_cancelVisible = false,
                     bool p_yesVisible = false, bool p_noVisible = false, bool p_delay = false) override;
  QObject* hostObject() override { return this; }
  void showJobMessage(const QString& text, MessageKind kind, MessageButtons buttons) override;
  void setJobProgress(int percent) override;
  void closeJobMessage() override;

  // Printer model, profiles and settings mode.
  QString getCurrentMode();
  void ViewProfileSettingMultiDlg();
  void ViewProfileSettingEasymodeDlg();
  void ViewProfileSettingMachineDlg();
  void ViewProfileSettingCustomProfileDlg();
  void ViewStartEndGcodeDlg();
  void ResetProfile();
  void ImportProfile();
  void ImportProfile(int profileSelectedIndex) override;
  void ExportProfile();
  void ExportProfile(int profileSelectedIndex) override;
  void saveRecentProfile();
  void setSettingMode(QString mode);
  void changeSettingMode(QAction* action);
  // Fills the job record with the scene's models and parts, the layer changes, each
  // cartridge's profile written to a temporary file in the data folder, and the printer
  // model's machine and start/end-code files.
  void generateUIProfile(UIProfile* profile);

private slots:
  void chkVersion();
  void faqOpen();
  void showSelectCartridgeDlg();

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  void getInitValue();
  // Both corners of calculateMinPointOfModel and calculateMaxPointOfModel at once.
  void modelExtent(QVector2D& low, QVector2D& high);
  void setUI();
  void init();
  void setConnection();
  // The mode the view-mode buttons and the coloured-layer switch show.
  ViewMode viewMode() const;
  // Hands the view that mode; called on every change of the buttons or the switch.
  void showViewMode();
  // Sets the window to the view mode of one of the three mode buttons.
  void setViewerButton(QPushButton* button);
  // The mode button of the view the window shows now (by its slider panel).
  QPushButton* shownModeButton() const;
  // The print summary's text in the normal and support-edit views.
  QString replicationSummary();
  // The layer view's print summary; oneLine tells whether it fits one line.
  QString printSummary(double seconds, const std::vector<bool>& used, int count, const std::vector<double>& filament,
                       const std::vector<double>& mass, bool replication, bool* oneLine);
  // A model lies outside the printable area (the view's last range check).
  bool anyModelOutOfRange() const;
  // Why the models lie outside the printable area: the message that names the settings
  // of what is printed around them (the skirt, brim or raft, the support's expansion)
  // when the view's range check passes every model without that margin, else the
  // request to move them. The models' range flags stay as they were.
  QString outOfRangeMessage();
  // The message box of a check that stops an action: alert icon, OK alone, modal.
  static void alert(QWidget* parent, const QString& text);
  // Runs the printer checks of a print on their own thread while the window keeps
  // answering, with a box whose Cancel ends them; null when the user cancelled or the
  // window is closing.
  std::unique_ptr<PrintReadinessCheck> checkPrinterReadiness(bool modelMatches);
  // The current printer's name in the side panel, cut in its middle when it does not fit
  // the panel's lines; again whenever the panel changes its size.
  void showPrinterName();
  // Tells the printer-state threads still running that their printer is no longer the
  // chosen one; they end without touching the cartridge table or the panel.
  void abandonPrinterStateThreads();
  // The layer-colour label's rich text, turquoise while the switch is on, else white.
  static QString layerColourLabel(bool on, const QString& text);
  // Closes the cartridge-assignment and layer-colour panels.
  void closeSidePanels();
  // Deletes the floating move, scale or rotate panel, if any.
  void deleteControlDialog();
  // Opens the floating panel of the kind beside its button; the same button again closes it.
  template <typename Panel>
  void showControlDialog(QPushButton* button);
  // Redraws the support-edit plane at the edit slider's height.
  void redrawEditPlane();
  // Keeps the analysed-model index on its model after model `deleted` is removed.
  void forgetAnalysedModel(int deleted);
  // The analyses' host, made on first use.
  VolumeAnalysis::Host* analysisHostOf();
  // Loads the logo for the window's pixel ratio into the logo label.
  void loadLogo();
  void createLangMenu(QString lang);
  void retranslateAppMenu();
  // Installs languages/tavikp_<lang>.qm beside the program above the English texts, and
  // Qt's own texts in that language; false when the language has no file here, which
  // leaves English alone.
  bool loadTranslation(const QString& lang);
  // The printer-model folders installed beside the program.
  static QStringList installedModels();
  // Ends the process with the requested status when the program was asked to end while
  // the constructor showed a box (the printer-model chooser among them): the box returned
  // at once, and the window must not be built on its answer.
  static void endIfRequested();

  QString settingMode;                                   // "easy" or "advanced"
  bool hideThinOverhangWarning = false;                  // skip the thin-wall warning after slicing
  int cartridgeCount = 0;                                // of the current printer model
  std::unique_ptr<PrinterData> currentPrinter;           // the chosen printer
  QPointer<printControl> printJob;                       // the last print job started; null once it has ended
  QPointer<commonDialog> jobMessageBox;                  // that job's progress and message box
  QList<QPointer<FindPrinterInfo>> printerStateThreads;  // started and maybe still running
  QPointer<PrintReadinessCheck> printCheck;              // the print button's printer checks while they run
  bool printStarting = false;                            // startPrint runs: checks and questions before the job
  int jobProgress = 0;                  // per cent of the running job the printer has taken, as last sent
  bool isSavingModel = false;           // the save-model dialog is open
  FileFailure saveFailure;              // the file the last model save could not write, and why
  QPointer<IconDialog> controlDialog;   // the floating move, scale or rotate panel
  std::vector<int> splitVolumeIndices;  // per model before splitting, its first piece
  std::vector<int> splitVolumeCounts;   // per model before splitting, its piece count
  bool analysisPanelShown = false;      // the thickness and overhang panel is open; cleared when it is destroyed
  QActionGroup* modeGroup = nullptr;    // Easy and Advanced, exclusive
  QAction* aboutAction = nullptr;       // the about entry of the Help menu, made once
};
