#pragma once

#include "app/tavikP.h"
#include "common/SettingsStore.h"
#include "common/Utilities.h"
#include "common/commonDialog.h"
#include "tests/support/ShownMessage.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>

#include <memory>

namespace tavikp::test {

// The main window as a user sees it after a start with `model` already chosen (so no
// chooser appears), shown at 1280 x 1024 and exposed.
inline std::unique_ptr<tavikP> openWindow(const QString& model = QStringLiteral("TP-100"))
{
  SettingsStore::setValue(QStringLiteral("model"), model);
  auto window = std::make_unique<tavikP>();
  window->resize(1280, 1024);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the window was not exposed");
  return window;
}

// The window on `printer` with the model file loaded as a user opens one.
inline std::unique_ptr<tavikP> openWindowWithModel(const QString& printer, const QString& modelFile)
{
  auto window = openWindow(printer);
  window->loadModelFile(modelFile);
  return window;
}

// A row for each stage of a slice, named as a user would name it, with the label of its
// progress box in the column "stage".
inline void addSliceStageRows()
{
  QTest::addColumn<QString>("stage");
  QTest::newRow("slicing") << QStringLiteral("Generating polygons..");
  QTest::newRow("walls") << QStringLiteral("Generating Inset..");
  QTest::newRow("skins") << QStringLiteral("Generating Skin..");
  QTest::newRow("layer G-code") << QStringLiteral("Generating GCode..");
}

// Whether a non-interactive box showed the message of the key (its text up to the first
// placeholder), in the window's translation.
inline bool shownMessage(const char* key, const char* context = "tavikP")
{
  const QString start = QCoreApplication::translate(context, key).section(QLatin1Char('%'), 0, 0);
  for (const QString& message : commonDialog::shownMessages())
    if (message.startsWith(start)) return true;
  return false;
}

// Types `path` into a Qt file dialog as a user would: its folder is opened and its file
// name typed into the name box, which selectFile() alone leaves as it was while the box
// has the keyboard focus.
inline void typeFileName(QFileDialog* dialog, const QString& path)
{
  dialog->selectFile(path);
  if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    edit->setText(QFileInfo(path).fileName());
}

// Answers the next Qt file dialog with `path`.
// afterAccept runs once the dialog has taken the name, before the caller gets it back.
inline void answerFileDialog(const QString& path, std::function<void()> afterAccept = {})
{
  QTimer::singleShot(20, [path, afterAccept] {
    QFileDialog* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* candidate = qobject_cast<QFileDialog*>(widget); candidate && candidate->isVisible()) dialog = candidate;
    if (!dialog) {
      answerFileDialog(path, afterAccept);
      return;
    }
    // A whole path is lost when the dialog already shows its folder; give them apart.
    dialog->setDirectory(QFileInfo(path).absolutePath());
    dialog->selectFile(QFileInfo(path).fileName());
    // The dialog may empty its name field when its folder finishes loading; fill it last.
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      name->setText(QFileInfo(path).fileName());
    QMetaObject::invokeMethod(dialog, "accept");
    if (afterAccept) afterAccept();
  });
}

// What a user meets when `act` opens a message box, the boxes shown for real: the text
// its label shows and what keeps the box from showing it whole (unshownParts); the box is
// saved as the screenshot `screenshot` and closed. Headless boxes again afterwards.
struct SeenBox {
  QString text;
  QStringList unshown;
};
inline SeenBox seenInBox(const std::function<void()>& act, const QString& screenshot)
{
  SeenBox seen;
  onOpenBox([&](QDialog& box) {
    seen.text = shownText(*box.findChild<QLabel*>(QStringLiteral("Message")));
    seen.unshown = unshownParts(box, seen.text);
    saveScreenshot(box, screenshot);
  });
  commonDialog::setNonInteractive(false);
  const auto headless = qScopeGuard([] { commonDialog::setNonInteractive(true); });
  act();
  return seen;
}

// Runs `act` on the next box that asks something once it is open (the program's own, or
// a Qt message box), past any file dialog before it; gives up after ten seconds.
inline void onQuestion(const std::function<void(QDialog&)>& act, int triesLeft = 500)
{
  QTimer::singleShot(20, [act, triesLeft] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box || qobject_cast<QFileDialog*>(box) || !box->isVisible()) {
      if (triesLeft > 0) onQuestion(act, triesLeft - 1);
      return;
    }
    act(*box);
  });
}

// The text a question box shows, and Yes pressed on it.
inline QString questionText(QDialog& box)
{
  if (auto* qt = qobject_cast<QMessageBox*>(&box)) return qt->text();
  auto* label = box.findChild<QLabel*>(QStringLiteral("Message"));
  return label ? label->text() : QString();
}

inline void pressYes(QDialog& box)
{
  if (auto* qt = qobject_cast<QMessageBox*>(&box)) {
    qt->button(QMessageBox::Yes)->click();
    return;
  }
  if (auto* yes = box.findChild<QPushButton*>(QStringLiteral("buttonYes"))) yes->click();
}

inline bool writeFile(const QString& path, const QByteArray& content)
{
  return Utilities::WriteWholeFile(path, content.constData(), content.size());
}

inline QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace tavikp::test
