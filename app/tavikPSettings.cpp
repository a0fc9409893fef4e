// The main window's language, temperature unit, screen changes and information boxes.
#include "app/tavikP.h"

#include "app/InterfaceFonts.h"
#include "common/Diagnostics.h"
#include "common/Logger.h"
#include "common/Messages.h"
#include "profile/Profile.h"
#include "ui/dialogs/ColoredLayerDialog.h"
#include "ui/dialogs/InformationDialog.h"
#include "ui/dialogs/ShortcutInfoDialog.h"
#include "ui/dialogs/Switch.h"
#include "ui/printers/SelectCartridgeDialog.h"

#include <QActionGroup>
#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QIcon>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

void tavikP::createLangMenu(QString lang)
{
  auto* group = new QActionGroup(ui.menuLanguage);
  group->setExclusive(true);
  connect(group, &QActionGroup::triggered, this, &tavikP::langChanged);
  for (QAction* action : {ui.actionKorean, ui.actionEnglish, ui.actionChinese, ui.actionFrench, ui.actionSpanish,
                          ui.actionJapanese, ui.actionGerman}) {
    group->addAction(action);
    const QString code = action->property("lang").toString();
    if (code == lang) action->setChecked(true);
    // Each language's own name in its own font, whatever the window speaks.
    const QString family = InterfaceFonts::familyFor(code);
    if (!family.isEmpty()) {
      QFont font = ui.menuLanguage->font();
      font.setFamily(family);
      action->setFont(font);
    }
  }
}

void tavikP::langChanged(QAction* action)
{
  QString lang = action->property("lang").toString();
  if (loadTranslation(lang)) {
    qCDebug(lcApp) << QStringLiteral("tavikp_%1.qm").arg(lang);
  } else {
    // A language without its file here reads in English, and the menu and the store say so.
    Logger::GetInstance() << ">>> No translation file for \"" << lang.toStdString() << "\", English is shown"
                          << std::endl;
    lang = QStringLiteral("en");
    ui.actionEnglish->setChecked(true);
  }
  ui.retranslateUi(this);
  retranslateAppMenu();
  ui.viewer->changeLang();
  // The form's own text for the summary is empty; the layer view's summary is rebuilt in
  // the new language from what it shows.
  if (ui.layerViewer->isChecked()) {
    if (doc.gcodeLoaded())
      setPrintString(doc.gcodeFile.gcodeFilament, doc.gcodeFile.gcodeMass);
    else
      setPrintString(processor.filamentPerCartridge, processor.massPerCartridge);
  } else if (ui.normalViewer->isChecked()) {
    ui.printString->setText(replicationSummary());
  }

  ui.lab_coloredLayer->setText(layerColourLabel(ui.btn_coloredLayer->state, tr("Layer Color")));
  ui.printingMode->setText(getCurrentMode());
  QFont radiusFont(QStringLiteral("Liberation Sans"));
  radiusFont.setWeight(QFont::Bold);
  radiusFont.setPointSize(lang == QLatin1String("de") ? 7 : 10);
  ui.radiusSizeTxt->setFont(radiusFont);
  if (selectCartridgeDialog) selectCartridgeDialog->close();
  if (coloredLayerDialog) coloredLayerDialog->close();
  setProps(QStringLiteral("lang"), lang);
}

void tavikP::retranslateAppMenu()
{
  // Linux has no application menu to take an about entry, so the entry lives in the
  // form's Help menu, made once and retranslated: one Help menu however often the
  // language changes.
  if (!aboutAction) {
    aboutAction = new QAction(this);
    aboutAction->setMenuRole(QAction::AboutRole);
    connect(aboutAction, &QAction::triggered, this, &tavikP::ShowInformationDialog);
    ui.menuHelp->addAction(aboutAction);
  }
  aboutAction->setText(tr("&About"));
}

void tavikP::setTemperatureUnit()
{
  auto* group = new QActionGroup(ui.menuTemperature);
  group->setExclusive(true);
  connect(group, &QActionGroup::triggered, this, &tavikP::changeTemperatureUnit);
  group->addAction(ui.actionCelsius);
  group->addAction(ui.actionFahrenheit);
  const QString& unit = Profile::params[0];
  const QList<QAction*> entries = ui.menuTemperature->actions();
  if (unit == QLatin1String("C") && !entries.isEmpty()) entries.at(0)->setChecked(true);
  if (unit == QLatin1String("F") && entries.size() > 1) entries.at(1)->setChecked(true);
  setProps(QStringLiteral("temperatureUnit"), unit);
}

void tavikP::changeTemperatureUnit(QAction* action)
{
  Profile::params[0] = action->property("temperatureUnit").toString();
  setProps(QStringLiteral("temperatureUnit"), Profile::params[0]);
}

void tavikP::screenChanged()
{
  diagnostic(lcApp(), "pixelRatio: %d\n", static_cast<int>(devicePixelRatioF()));
  loadLogo();
  ui.viewer->changeScreen();
  ui.viewer->update();
}

QString tavikP::openGLVersion()
{
  ui.viewer->makeCurrent();
  QOpenGLContext* context = QOpenGLContext::currentContext();
  const auto* text = context ? context->functions()->glGetString(GL_VERSION) : nullptr;
  const QString version = text ? QString::fromLatin1(reinterpret_cast<const char*>(text)) : QString();
  ui.viewer->doneCurrent();
  return version;
}

void tavikP::CheckOpenGLversion() { tell(this, MessageKind::Information, openGLVersion()); }

void tavikP::ProgramVersion() { tell(this, MessageKind::Information, QStringLiteral("ver : 0.487")); }

void tavikP::ShowShortcutInfoDialog() { ShortcutInfoDialog dialog(this); }

void tavikP::ShowInformationDialog() { InformationDialog dialog(this, this); }

void tavikP::setIconLang(QString lang)
{
  const QString suffix = lang == QLatin1String("ko") ? QStringLiteral("_ko") : QString();
  const auto icon = [&suffix](const QString& name) {
    const QString folder = QStringLiteral(":/tavikP/Resources/");
    const QString localised = folder + name + suffix + QStringLiteral(".png");
    // An edition without the localised pictures keeps the plain ones instead of blank
    // buttons, and a disabled button stays grey as the form draws it.
    QIcon picture(QFile::exists(localised) ? localised : folder + name + QStringLiteral(".png"));
    picture.addFile(folder + name + QStringLiteral("_grey.png"), QSize(), QIcon::Disabled);
    return picture;
  };
  ui.loadIcon->setIcon(icon(QStringLiteral("menu_load")));
  ui.settingIcon->setIcon(icon(QStringLiteral("menu_adjust")));
}
