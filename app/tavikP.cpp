#include "app/tavikP.h"

#include "app/InterfaceFonts.h"
#include "app/TerminationRequests.h"
#include "app/checkVersion.h"
#include "common/AppInfo.h"
#include "common/LanguageDetector.h"
#include "common/Logger.h"
#include "common/Messages.h"
#include "common/PathFinder.h"
#include "common/ProgramEnd.h"
#include "common/SettingsStore.h"
#include "common/commonDialog.h"
#include "engine/StageProgress.h"
#include "model/DataStorage.h"
#include "printer/FindPrinterInfo.h"
#include "printer/PrintReadinessCheck.h"
#include "printer/PrinterData.h"
#include "printer/PrinterInfo.h"
#include "printer/printControl.h"
#include "profile/CartridgeInfo.h"
#include "profile/ModelMatchList.h"
#include "profile/Profile.h"
#include "profile/ProfileControl.h"
#include "ui/dialogs/ColoredLayerDialog.h"
#include "ui/dialogs/IconDialog.h"
#include "ui/dialogs/SlicingProgressDialog.h"
#include "ui/dialogs/Switch.h"
#include "ui/printers/SelectCartridgeDialog.h"
#include "ui/printers/SelectModelDialog.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QScreen>
#include <QShowEvent>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QOperatingSystemVersion>
#include <QPixmap>
#include <QSysInfo>
#include <QWindow>

#include <cstdlib>
#include <stdexcept>

namespace {

const char* const kMaker = "Tarvel";

bool makersEdition() { return AppInfo::getCompanyName() == QLatin1String(kMaker); }

// The logo, the grey camera icons and the black bars of an edition sold under another
// company's name.
const char* const kOtherEditionStyle =
    "#menubarFrame, #pilaInfo, #rightMenuFrame{background-color: rgb(0, 0, 0);}\n"
    "QPushButton{border-radius: 0px;}\n"
    "QPushButton:hover:enabled{background-color:grey;}\n"
    "QPushButton:checked{background-color: rgb(110, 110, 110);border-style: inset;border-color: rgb(70,70,70);border-width: 1px}\n"
    "QPushButton:pressed{background-color: rgb(110, 110, 110);border-style: inset;border-color: rgb(70,70,70);border-width: 1px}";

}  // namespace

tavikP::tavikP(QWidget* parent) : QMainWindow(parent)
{
  Q_INIT_RESOURCE(tavikP);
  PathFinder::ApplictionDataLocationDirectoryCopy();
  Logger::GetInstance() << ">>> Start Application, Mac Version : " << QSysInfo::prettyProductName().toStdString()
                        << std::endl;
  Logger::GetInstance() << ">>> Display Ratio : x" << static_cast<int>(devicePixelRatioF()) << std::endl;
  getInitValue();
  setUI();
  init();
  setConnection();
}

tavikP::~tavikP()
{
  // Nothing of the teardown opens a box or waits for a user: there is nobody to answer.
  const ProgramEnd::Teardown teardown;
  // Dialogs still open are hidden first and go before the window, while they and the
  // translator are whole: an editor that loses its focus as its dialog goes may still
  // check its value and warn, which then reaches only the log, in the user's language.
  QList<QPointer<QDialog>> dialogs;
  for (QDialog* dialog : findChildren<QDialog*>()) dialogs << dialog;
  for (const QPointer<QDialog>& dialog : dialogs)
    if (dialog) dialog->hide();
  // A job still streaming is stopped and joined: it must not outlive the window it asks.
  delete printJob.data();
  delete jobMessageBox.data();
  // The printer-state threads read through the window's cartridge reader; told to give
  // up, each ends within a network wait step.
  abandonPrinterStateThreads();
  for (const QPointer<FindPrinterInfo>& state : printerStateThreads)
    if (state) state->wait();
  delete selectCartridgeDialog.data();
  delete coloredLayerDialog.data();
  setProps(QStringLiteral("usingCustomColor"),
           CartridgeInfo::isUsingCustomColor() ? QStringLiteral("Y") : QStringLiteral("N"));
  const int count = Profile::machineProfile.extruder_count.value;
  for (int i = 0; i < count; ++i)
    setProps(QStringLiteral("CustomColor_%1").arg(i), CartridgeInfo::getCustomColorString(i));
  saveRecentProfile();
  if (!processor.finalGCodePath.isEmpty()) QFile::remove(processor.finalGCodePath);
  for (const QPointer<QDialog>& dialog : dialogs) delete dialog.data();
  Logger::GetInstance() << ">>> Exit Application" << std::endl;
  deleteControlDialog();
}

void tavikP::alert(QWidget* parent, const QString& text) { tell(parent, MessageKind::Warning, text); }

QString tavikP::getProps(QString key) { return SettingsStore::value(key); }

void tavikP::setProps(QString key, QString value) { SettingsStore::setValue(key, value); }

void tavikP::getInitValue()
{
  closeCount = 0;
  const QString damaged = SettingsStore::setAsideDamaged();
  const QString stored = getProps(QStringLiteral("lang"));
  language = stored;
  if (language.isEmpty()) language = makersEdition() ? LanguageDetector::WhatLanguage() : QStringLiteral("en");
  // A language without a translation file here (the C locale names none) reads in
  // English, and the store and the language menu say so.
  if (!loadTranslation(language)) language = QStringLiteral("en");
  if (language != stored) setProps(QStringLiteral("lang"), language);
  // Without a store the chooser's answer is lost and the program would end unexplained.
  if (!SettingsStore::isWritable()) {
    tell(this, MessageKind::Error, tr("MainMsg_SettingsNotWritable").arg(SettingsStore::fileName()));
    endIfRequested();
    std::exit(1);
  }
  if (!damaged.isEmpty()) tell(this, MessageKind::Warning, tr("MainMsg_SettingsDamaged").arg(damaged));
  endIfRequested();
  doc.easyModeQuality = QStringLiteral("normal");
  Profile::params[0] = getProps(QStringLiteral("temperatureUnit"));
  if (Profile::params[0].isEmpty()) {
    Profile::params[0] = QStringLiteral("C");
    setProps(QStringLiteral("temperatureUnit"), Profile::params[0]);
  }
  Logger::GetInstance() << ">>> Init Value()" << std::endl;
}

bool tavikP::loadTranslation(const QString& lang)
{
  const QString folder = PathFinder::PathInApplicationOwnDirectory(QStringLiteral("languages"));
  // English stays installed beneath every language and is searched last, so a text that a
  // language lacks reads in English, never as its key.
  if (englishTranslator.isEmpty() && englishTranslator.load(QStringLiteral("tavikp_en.qm"), folder))
    qApp->installTranslator(&englishTranslator);
  qApp->removeTranslator(&translator);
  qApp->removeTranslator(&qtTranslator);
  if (lang == QLatin1String("en") || !translator.load(QStringLiteral("tavikp_%1.qm").arg(lang), folder)) {
    InterfaceFonts::use(QStringLiteral("en"));
    return lang == QLatin1String("en") && !englishTranslator.isEmpty();
  }
  InterfaceFonts::use(lang);
  qApp->installTranslator(&translator);
  // The toolkit's own texts (the buttons of its boxes and file dialogs) follow the same
  // language: beside the program when shipped there, else where Qt keeps them. Qt names
  // its Simplified Chinese by region; English is Qt's own.
  const QString qtFile = QStringLiteral("qtbase_") + (lang == QLatin1String("zh") ? QStringLiteral("zh_CN") : lang);
  if (qtTranslator.load(qtFile, folder) ||
      qtTranslator.load(qtFile, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
    qApp->installTranslator(&qtTranslator);
  return true;
}

void tavikP::loadLogo()
{
  const QString path = makersEdition() ? QStringLiteral(":/tavikP/Resources/ci_ver.png")
                                       : QStringLiteral(":/tavikP/Resources/ci_ver_s.png");
  QPixmap logo(path);
  logo.setDevicePixelRatio(devicePixelRatioF());
  ui.ci->setPixmap(logo);
}

void tavikP::setUI()
{
  ui.setupUi(this);
  setWindowTitle(AppInfo::getAppName());
  ui.menuHelp->removeAction(ui.actionInformation);
  if (!makersEdition()) {
    ui.ci->setFixedHeight(27);
    ui.ci->setMargin(0);
    ui.isometric->setIcon(QIcon(QStringLiteral(":/tavikP/Resources/isometric-grey.png")));
    ui.front->setIcon(QIcon(QStringLiteral(":/tavikP/Resources/front-grey.png")));
    ui.top->setIcon(QIcon(QStringLiteral(":/tavikP/Resources/top-grey.png")));
    ui.left->setIcon(QIcon(QStringLiteral(":/tavikP/Resources/left-grey.png")));
    ui.right->setIcon(QIcon(QStringLiteral(":/tavikP/Resources/right-grey.png")));
    ui.menubarFrame->setStyleSheet(QString::fromLatin1(kOtherEditionStyle));
    ui.rightMenuFrame->setStyleSheet(QString::fromLatin1(kOtherEditionStyle));
    for (QAction* action : {ui.actionKorean, ui.actionChinese, ui.actionJapanese, ui.actionGerman})
      ui.menuLanguage->removeAction(action);
  }
  loadLogo();
  ui.actionEasy_Mode->setVisible(true);
  ui.actionLoad_GCode->setVisible(true);
  ui.actionSlice->setVisible(false);
  ui.actionReplication_Print->setVisible(false);
  // The window opens in the normal view, which shows neither the layer slider nor the
  // support brush; the form alone would show both until the first mode switch.
  ui.layerFrame->setVisible(false);
  ui.editFrame->setVisible(false);
  // The form's label is the colour of a switch that is on; the switch starts off.
  ui.lab_coloredLayer->setText(layerColourLabel(false, tr("Layer Color")));
  setSaveMenuStatus();
  setAcceptDrops(true);
  ui.printString->installEventFilter(this);

  for (int n = 1; n <= 5; ++n)
    ui.radiusSize->addItem(QIcon(QStringLiteral(":/tavikP/Resources/radiusSize%1.png").arg(n)), QString::number(n));
  ui.radiusSize->setCurrentIndex(2);
  // The right bar is 52 pixels wide: with the style's own padding and arrow the chosen
  // radius would be cut off.
  ui.radiusSize->setStyleSheet(QStringLiteral(
      "QComboBox { padding: 0px 0px 0px 2px; background-color: white; border: 1px solid rgb(120, 120, 120); }"
      "QComboBox::drop-down { width: 10px; border: none; }"
      "QComboBox::down-arrow { image: url(:/tavikP/Resources/FilaDown.png); width: 8px; height: 8px; }"));
  processor.supportEditor.setRadius(12);

  ui.actionNormal_Viewer->setEnabled(false);
  modeGroup = new QActionGroup(this);
  modeGroup->setExclusive(true);
  modeGroup->addAction(ui.actionEasy_Mode);
  modeGroup->addAction(ui.actionAdvanced_Mode);
  connect(modeGroup, &QActionGroup::triggered, this, &tavikP::changeSettingMode);

  QFont radiusFont(QStringLiteral("Liberation Sans"));
  radiusFont.setWeight(QFont::Bold);
  radiusFont.setPointSize(language == QLatin1String("de") ? 7 : 10);
  ui.radiusSizeTxt->setFont(radiusFont);

  settingMode = getProps(QStringLiteral("mode"));
  if (settingMode.isEmpty()) {
    settingMode = QStringLiteral("easy");
    setProps(QStringLiteral("mode"), settingMode);
  }
}

QStringList tavikP::installedModels() { return ProfileControl::installedModels(); }

void tavikP::init()
{
  setStageProgressFactory(&SlicingProgressDialog::create);
  ui.viewer->mainWindow = this;
  ui.viewer->document = &doc;
  // The view draws the scene and the printer model's bed anew whenever either changes.
  connect(&doc, &JobDocument::sceneChanged, ui.viewer, QOverload<>::of(&QWidget::update));
  connect(&doc, &JobDocument::profilesChanged, ui.viewer, QOverload<>::of(&QWidget::update));
  // So do the save entries and the Analysis menu (by the models), and the printing-mode
  // label (by the profiles' mode and easy-mode preset).
  connect(&doc, &JobDocument::sceneChanged, this, &tavikP::setSaveMenuStatus);
  connect(&doc, &JobDocument::profilesChanged, this, [this] { ui.printingMode->setText(getCurrentMode()); });
  processor.mainWindow = this;
  processor.document = &doc;
  processor.storage = &doc.dataStorage;
  // The writer hands every layer it writes to the view's tool-path preview.
  processor.gcode.setPreviewSink(&ui.viewer->vboPath);

  hideThinOverhangWarning = true;
  doc.gcodeFile.gcodePrinterModel = QStringLiteral("NONE");
  doc.gcodeFile.gcodeReplicationPrint = false;
  coloredLayerDialog = nullptr;

  cartridgeCount = Profile::machineProfile.extruder_count.value;
  const std::size_t cartridges = static_cast<std::size_t>(std::max(cartridgeCount, 0));
  doc.sliceProfiles.resize(cartridges);
  doc.configs.resize(cartridges);
  resetColoredLayer();

  try {
    PathFinder::CreateApplicationLocationDirectory();
  } catch (const std::runtime_error&) {
    // Later file operations report their own errors.
  }
  Profile::params[1] = doc.currentModel;
  selectCartridgeDialog = nullptr;

  // A printer model whose folder is gone, whose machine file is missing, or whose files
  // cannot be loaded (the loading says which) is chosen again; the chooser ends the
  // program when the user cancels it.
  QString model = getProps(QStringLiteral("model"));
  const QStringList models = installedModels();
  // A stored model whose folder is still there but broken is told about below; one whose
  // folder is gone is simply chosen again.
  if (!model.isEmpty() && !models.contains(model) &&
      !QFileInfo(ProfileControl::modelFolderOf(model)).isDir())
    model.clear();
  while (true) {
    if (model.isEmpty()) {
      SelectModelDialog chooser(this);
      endIfRequested();
      if (chooser.cancelled) std::exit(0);
      model = getProps(QStringLiteral("model"));
      if (model.isEmpty()) std::exit(0);
    }
    // A machine file that is there but cannot be loaded is told about by the loading.
    if (!QFile::exists(ProfileControl::machineFileOf(model)))
      tell(this, MessageKind::Error, tr("MainMsg_ModelFolderBroken").arg(model));
    else if (ProfileControl::modelFault(model) == ProfileControl::ModelFault::PrinterList)
      tell(this, MessageKind::Error, tr("MainMsg_ModelFolderNoPrinterList").arg(model));
    else if (modelChanged(model, true))
      break;
    endIfRequested();
    setProps(QStringLiteral("model"), QString());
    // The chooser offers the installed models only, and picks the only one by itself: with
    // none, or that one being the broken one, there is nothing to choose.
    if (models.isEmpty() || models == QStringList{model}) std::exit(1);
    model.clear();
  }

  printerInfo = std::make_unique<PrinterInfo>();
  currentPrinter = std::make_unique<PrinterData>();
  modelMatchList = std::make_unique<ModelMatchList>();
  getDefaultPrinter();

  CartridgeInfo::setUsingCustomColor(getProps(QStringLiteral("usingCustomColor")) == QLatin1String("Y"));
  for (int i = 0; i < cartridgeCount; ++i)
    CartridgeInfo::setCustomColorString(i, getProps(QStringLiteral("CustomColor_%1").arg(i)));

  processor.setConfig(doc.configs);
  modelMatchList->setMatchList();

  new checkVersion(this, getCurrentVersion(), false);

  ui.viewer->setMachineSize();
  ui.viewer->creatContextMenu();

  setSettingMode(settingMode);
  setTemperatureUnit();
  createLangMenu(language);
  retranslateAppMenu();
  Logger::GetInstance() << ">>> Init()" << std::endl;
}

void tavikP::setConnection()
{
  connect(ui.actionLoad_model_file, &QAction::triggered, this, &tavikP::LoadModelFile);
  connect(ui.actionSave_model_file, &QAction::triggered, this, &tavikP::SaveModelFile);
  connect(ui.actionLoad_GCode, &QAction::triggered, this, QOverload<>::of(&tavikP::LoadPathfromGCode));
  connect(ui.actionSave_GCode, &QAction::triggered, this, &tavikP::SaveGCode);
  connect(ui.actionSlice, &QAction::triggered, this, &tavikP::Slice);
  connect(ui.actionDelete_All, &QAction::triggered, this, &tavikP::DeleteVolume_All);
  connect(ui.isometric, &QPushButton::clicked, ui.viewer, &Viewer::IsometricCamera);
  connect(ui.top, &QPushButton::clicked, ui.viewer, &Viewer::TopView);
  connect(ui.left, &QPushButton::clicked, ui.viewer, &Viewer::LeftView);
  connect(ui.right, &QPushButton::clicked, ui.viewer, &Viewer::RightView);
  connect(ui.front, &QPushButton::clicked, ui.viewer, &Viewer::FrontView);
  connect(ui.actionReload_All, &QAction::triggered, this, &tavikP::ReloadVolume_All);
  connect(ui.actionMachine_Setting, &QAction::triggered, this, &tavikP::ViewProfileSettingMachineDlg);
  connect(ui.actionCartridge_Information, &QAction::triggered, this, &tavikP::showCartridgeInfoDlg);
  connect(ui.actionStartEnd_Gcode, &QAction::triggered, this, &tavikP::ViewStartEndGcodeDlg);
  connect(ui.actionReset_Profile, &QAction::triggered, this, &tavikP::ResetProfile);
  connect(ui.actionImport_Profile, &QAction::triggered, this, QOverload<>::of(&tavikP::ImportProfile));
  connect(ui.actionExport_Profile, &QAction::triggered, this, QOverload<>::of(&tavikP::ExportProfile));
  connect(ui.actionMy_Printers, &QAction::triggered, this, &tavikP::showMyPrinters);
  connect(ui.actionAdd_My_Printer, &QAction::triggered, this, &tavikP::showAddNetPrinter);
  connect(ui.actionAdd_Local_Printer, &QAction::triggered, this, &tavikP::showAddUSBPrinter);
  connect(ui.actionAdd_IP_Address, &QAction::triggered, this, &tavikP::showFindIPPrinter);
  connect(ui.actionCheck_OpenGL_ver, &QAction::triggered, this, &tavikP::CheckOpenGLversion);
  connect(ui.actionProgram_Version, &QAction::triggered, this, &tavikP::ProgramVersion);
  connect(ui.actionThickness_Overhang, &QAction::triggered, this, &tavikP::ShowAnalysisDialog);
  connect(ui.actionOptimized_Direction, &QAction::triggered, this, &tavikP::ShowOptimizedDialog);
  connect(ui.actionShortcutInfo, &QAction::triggered, this, &tavikP::ShowShortcutInfoDialog);
  connect(ui.actionInformation, &QAction::triggered, this, &tavikP::ShowInformationDialog);
  connect(ui.loadIcon, &QPushButton::clicked, this, &tavikP::LoadModelFile);
  connect(ui.actionHome, &QAction::triggered, ui.viewer, &Viewer::IsometricCamera);
  connect(ui.actionPosition, &QAction::triggered, this, &tavikP::showMoveDialog);
  connect(ui.actionScale, &QAction::triggered, this, &tavikP::showScaleDialog);
  connect(ui.actionRotation, &QAction::triggered, this, &tavikP::showRotateDialog);
  connect(ui.actionNormal_Viewer, &QAction::triggered, this, &tavikP::setNormalViewerModeForAction);
  connect(ui.actionEdit_Support, &QAction::triggered, this, &tavikP::setEditViewerModeForAction);
  connect(ui.actionLayer_Viewer, &QAction::triggered, this, &tavikP::setLayerViewerModeForAction);
  connect(ui.actionPrint_2, &QAction::triggered, this, &tavikP::startPrint);
  connect(ui.actionWeb_Browser, &QAction::triggered, this, &tavikP::viewBrowser);
  connect(ui.actionReplication_Print, &QAction::toggled, this, &tavikP::setReplicationPrintModeForAction);
  connect(ui.move, &QPushButton::clicked, this, &tavikP::showMoveDialog);
  connect(ui.scale, &QPushButton::clicked, this, &tavikP::showScaleDialog);
  connect(ui.rotate, &QPushButton::clicked, this, &tavikP::showRotateDialog);
  // The view's mode follows the buttons and the switch before any handler below runs.
  connect(ui.normalViewer, &QAbstractButton::toggled, this, &tavikP::showViewMode);
  connect(ui.editViewer, &QAbstractButton::toggled, this, &tavikP::showViewMode);
  connect(ui.layerViewer, &QAbstractButton::toggled, this, &tavikP::showViewMode);
  connect(ui.btn_coloredLayer, &Switch::coloredLayerSignal, this, &tavikP::showViewMode);
  showViewMode();
  connect(ui.normalViewer, &QPushButton::clicked, this, &tavikP::setNormalViewerMode);
  connect(ui.editViewer, &QPushButton::clicked, this, &tavikP::setEditViewerMode);
  connect(ui.btn_coloredLayer, &Switch::coloredLayerSignal, this, &tavikP::setNormalViewerMode);
  connect(ui.layerViewer, &QPushButton::clicked, this, &tavikP::setLayerViewerMode);
  connect(ui.print, &QPushButton::clicked, this, &tavikP::startPrint);
  connect(ui.layerSlider, &QSlider::valueChanged, ui.CurLayerNo, QOverload<int>::of(&QLabel::setNum));
  connect(ui.layerSlider, &QSlider::valueChanged, ui.viewer, &Viewer::SetLayer);
  connect(ui.MoveLine, &QCheckBox::toggled, ui.viewer, &Viewer::setVisualMoveLine);
  connect(ui.editSlider, &QSlider::valueChanged, ui.viewer, &Viewer::SetLayer);
  connect(ui.radiusSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &tavikP::setBrushRadius);
  connect(ui.actionUpdate, &QAction::triggered, this, &tavikP::chkVersion);
  connect(ui.actionOnline_FAQ, &QAction::triggered, this, &tavikP::faqOpen);
  connect(ui.Button_SelectCartridge, &QPushButton::clicked, this, &tavikP::showSelectCartridgeDlg);
  connect(ui.viewer, &Viewer::VolumeSelected, this, &tavikP::checkVolumeSelection);
  connect(ui.viewer, &Viewer::NoSelectedVolume, this, &tavikP::checkVolumeSelection);
  connect(ui.viewer, &Viewer::resetColoredLayerListSig, this, &tavikP::resetColoredLayer);
  connect(ui.actionCustom_Profile, &QAction::triggered, this, &tavikP::ViewProfileSettingCustomProfileDlg);
}

void tavikP::showEvent(QShowEvent* event)
{
  // The native window, and with it the handle that reports a move to another screen,
  // exists only once the window is shown; it stays for the window's life.
  if (QWindow* handle = windowHandle())
    connect(handle, &QWindow::screenChanged, this, &tavikP::screenChanged, Qt::UniqueConnection);
  QMainWindow::showEvent(event);
}

bool tavikP::eventFilter(QObject* watched, QEvent* event)
{
  // The summary's bar is laid out again after the texts beside it change (a language
  // switch, another settings mode) or the window is resized: the font is chosen for the
  // width it has then.
  if (watched == ui.printString && event->type() == QEvent::Resize && ui.layerViewer->isChecked() &&
      !ui.printString->text().isEmpty())
    fitPrintString();
  return QMainWindow::eventFilter(watched, event);
}

bool tavikP::event(QEvent* event)
{
  if (event->type() == QEvent::ActivationChange && controlDialog) {
    if (!isActiveWindow() && !controlDialog->isActiveWindow())
      controlDialog->OnHide();
    else if (!controlDialog->isActiveWindow())
      controlDialog->OnShow();
  }
  return QMainWindow::event(event);
}

void tavikP::closeEvent(QCloseEvent* event)
{
  event->ignore();
  if (closeCount != 0) return;
  if (ask(this, tr("MainMsgR"))) {
    ++closeCount;
    // Printer checks still asking end now, so that nothing keeps the window from going.
    if (printCheck) printCheck->abandon();
    event->accept();
  } else {
    closeCount = 0;
  }
}

void tavikP::endOnRequest()
{
  ++closeCount;
  if (printCheck) printCheck->abandon();
  // Stopped as Cancel stops it, without a message: the window goes. Deleting the window
  // joins the job, whose connection resets.
  if (printJob) printJob->stopJob();
}

bool tavikP::loadStartupModel(const QString& path)
{
  if (TerminationRequests::exitStatus() == 0 && !path.isEmpty()) loadModelFile(path);
  // A signal that stopped the load may not have been read yet: no event loop ran since.
  if (ProgramEnd::requested()) QCoreApplication::processEvents();
  return TerminationRequests::exitStatus() == 0;
}

void tavikP::endIfRequested()
{
  // The window is only half built: nothing of it needs taking down yet.
  if (const int status = TerminationRequests::exitStatus()) std::exit(status);
}

bool tavikP::coloredLayerSwitchOn() const { return ui.btn_coloredLayer->state; }

bool tavikP::replicationPrintChecked() const { return ui.actionReplication_Print->isChecked(); }

QWidget* tavikP::dialogParent() { return this; }

ViewMode tavikP::viewMode() const
{
  if (ui.normalViewer->isChecked()) return coloredLayerSwitchOn() ? ViewMode::ColoredLayer : ViewMode::Normal;
  if (ui.layerViewer->isChecked()) return ViewMode::Layer;
  if (ui.editViewer->isChecked()) return ViewMode::SupportEdit;
  return ViewMode::None;
}

void tavikP::showViewMode() { ui.viewer->setMode(viewMode()); }

QAbstractSlider* tavikP::layerSlider() { return ui.layerSlider; }

QAbstractSlider* tavikP::editSlider() { return ui.editSlider; }
