/*
 * Compares SpinBoxControl with a plain QSpinBox while a typed number is still uncommitted. prepare
 * brings a box to the text "57" with the value 5; the tests then send one key and look at text,
 * value and signals. Return and Enter must only raise enterPressed, whereas the other listed keys
 * must have the same effect on both boxes.
 */
#include "tests/support/TestSupport.h"

#include "ui/dialogs/widgets/SpinBoxControl.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

// A spin box at 5 of 0..99 with the digit 7 typed after it but not yet committed.
void prepare(QSpinBox& box)
{
  box.setRange(0, 99);
  // With keyboard tracking on, typing the 7 would set the value to 57 at once and leave nothing
  // uncommitted.
  box.setKeyboardTracking(false);
  box.setValue(5);
  box.show();
  box.setFocus();
  // The cursor goes behind the 5 with nothing selected, so the 7 is appended; typed over a
  // selection it would replace the 5.
  box.findChild<QLineEdit*>()->end(false);
  QTest::keyClick(&box, Qt::Key_7);
}

}  // namespace

class SpinBoxControlTest : public QObject {
  Q_OBJECT

private slots:
  void returnAndEnterAreReportedOnly_data()
  {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  }
  void returnAndEnterAreReportedOnly()
  {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    SpinBoxControl box;
    prepare(box);
    // The spies start after prepare, so signals raised while setting up are not counted.
    QSignalSpy entered(&box, &SpinBoxControl::enterPressed);
    QSignalSpy finished(&box, &QAbstractSpinBox::editingFinished);
    QTest::keyClick(&box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(entered.count(), 1);
    // The spin box itself would commit the typed 57 and report the edit as finished.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(box.value(), 5);
    QCOMPARE(box.text(), QString("57"));
    // The text is still uncommitted, and a second press must be reported again.
    QTest::keyClick(&box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(entered.count(), 2);
  }

  void otherKeysWorkAsInAPlainSpinBox_data()
  {
    QTest::addColumn<int>("key");
    QTest::newRow("up") << int(Qt::Key_Up);
    QTest::newRow("down") << int(Qt::Key_Down);
    QTest::newRow("page up") << int(Qt::Key_PageUp);
    QTest::newRow("digit") << int(Qt::Key_3);
    QTest::newRow("backspace") << int(Qt::Key_Backspace);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
  }
  void otherKeysWorkAsInAPlainSpinBox()
  {
    QFETCH(int, key);
    QSpinBox plain;
    SpinBoxControl box;
    prepare(plain);
    prepare(box);
    QSignalSpy entered(&box, &SpinBoxControl::enterPressed);
    QSignalSpy plainFinished(&plain, &QAbstractSpinBox::editingFinished);
    QSignalSpy finished(&box, &QAbstractSpinBox::editingFinished);
    QTest::keyClick(&plain, Qt::Key(key));
    QTest::keyClick(&box, Qt::Key(key));
    QCOMPARE(entered.count(), 0);
    QCOMPARE(box.text(), plain.text());
    QCOMPARE(box.value(), plain.value());
    // The plain box sets the expected count, so keys that finish the edit and keys that do not
    // share one check.
    QCOMPARE(finished.count(), plainFinished.count());
  }
};

TAVIKP_REGISTER_TEST(SpinBoxControlTest);
#include "SpinBoxControlTest.moc"
