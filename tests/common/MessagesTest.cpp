/*
 * Checks the functions that fill, show and evaluate message boxes, from the kind and buttons of a
 * box to the answer the caller gets. Most tests run headless: a guard object sets the answer that
 * the boxes give themselves, and commonDialog records the texts it would have shown. That state is
 * static, so the guard clears the record first and restores interactive boxes at the end. One test
 * leaves the boxes interactive and presses the buttons from a timer, because the call blocks until
 * the box is closed.
 */
#include "tests/support/TestSupport.h"

#include "common/Messages.h"
#include "common/commonDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The order counts, since the expected strings in the tables list the parts in this order. The
// lengths are written out where the lists are passed on, 6 and 5, and must follow any change here.
const char* const kButtonNames[] = {"buttonOK", "buttonCancel", "buttonYes", "buttonNo", "buttonContinue", "delay"};
const char* const kKindParts[] = {"img_info", "img_alert", "img_error", "img_confirm", "progressBar"};

// The named parts of the box that are shown (to the box; a headless box itself stays
// hidden), in the order of the lists above, e.g. "buttonYes,buttonNo".
QString shownParts(commonDialog& box, const char* const* names, int count)
{
  QStringList shown;
  for (int i = 0; i < count; ++i) {
    auto* part = box.findChild<QWidget*>(QLatin1String(names[i]));
    // A name without a widget is treated like a hidden part, so a renamed button shows up as
    // missing from the result.
    if (part && part->isVisibleTo(&box)) shown << QLatin1String(names[i]);
  }
  return shown.join(QLatin1Char(','));
}

QString shownButtons(commonDialog& box) { return shownParts(box, kButtonNames, 6); }
QString shownKind(commonDialog& box) { return shownParts(box, kKindParts, 5); }

// Runs one test with headless message boxes that give `answer`, then goes back to
// interactive boxes.
class Headless {
public:
  explicit Headless(commonDialog::Answer answer)
  {
    commonDialog::setNonInteractive(true);
    commonDialog::setNonInteractiveAnswer(answer);
    // The record may hold texts of earlier tests, while the tests compare it as a whole.
    commonDialog::clearShownMessages();
  }
  // Interactive boxes must be back even when a check has returned early, because the on-screen
  // test presses real buttons.
  ~Headless()
  {
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
    commonDialog::setNonInteractive(false);
  }
};

}  // namespace

// Needed for use as a table column and in QFETCH. It has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(MessageKind)
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageAnswer)
Q_DECLARE_METATYPE(commonDialog::Answer)

class MessagesTest : public QObject {
  Q_OBJECT

private slots:
  void kindShowsItsIcon_data()
  {
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("notice") << MessageKind::Notice << "";
    QTest::newRow("information") << MessageKind::Information << "img_info";
    QTest::newRow("warning") << MessageKind::Warning << "img_alert";
    QTest::newRow("error") << MessageKind::Error << "img_error";
    QTest::newRow("question") << MessageKind::Question << "img_confirm";
    QTest::newRow("progress") << MessageKind::Progress << "progressBar";
  }
  // The box is filled twice. The first kind is Error, or Question when Error is the one under
  // test, so the icon has to change in every row.
  void kindShowsItsIcon()
  {
    QFETCH(MessageKind, kind);
    QFETCH(QString, shown);
    const Headless headless(commonDialog::Answer::Default);
    commonDialog box(nullptr);
    // A box refilled with another kind must not keep the icon of the one before.
    setMessage(box, kind == MessageKind::Error ? MessageKind::Question : MessageKind::Error, "before",
               MessageButton::Ok);
    setMessage(box, kind, "Nozzle 2 is heating", MessageButton::Ok);
    QCOMPARE(shownKind(box), shown);
    // Filling a headless box is enough to record its text, so both fillings appear, in order.
    QCOMPARE(commonDialog::shownMessages(), (QStringList{"before", "Nozzle 2 is heating"}));
  }

  // The named buttons show what the dialog's row of flags shows, and the row converts to
  // the same buttons.
  void buttonsShowWhatTheyName_data()
  {
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<QString>("shown");
    // A column takes exactly its declared type, so a single button must be converted to the flag
    // set; the | in the rows below already yields one.
    QTest::newRow("none") << MessageButtons(MessageButton::None) << "";
    QTest::newRow("OK") << MessageButtons(MessageButton::Ok) << "buttonOK";
    QTest::newRow("Yes and No") << (MessageButton::Yes | MessageButton::No) << "buttonYes,buttonNo";
    QTest::newRow("Cancel while busy") << (MessageButton::Cancel | MessageButton::Busy) << "buttonCancel,delay";
    QTest::newRow("OK and Continue") << (MessageButton::Ok | MessageButton::Continue) << "buttonOK,buttonContinue";
    QTest::newRow("every one") << (MessageButton::Ok | MessageButton::Cancel | MessageButton::Yes | MessageButton::No |
                                   MessageButton::Continue | MessageButton::Busy)
                               << "buttonOK,buttonCancel,buttonYes,buttonNo,buttonContinue,delay";
  }
  void buttonsShowWhatTheyName()
  {
    QFETCH(MessageButtons, buttons);
    QFETCH(QString, shown);
    const Headless headless(commonDialog::Answer::Default);
    commonDialog named(nullptr);
    setMessage(named, MessageKind::Warning, "text", buttons);
    QCOMPARE(shownButtons(named), shown);

    // Takes the set apart into the separate flags that the older call and messageButtons expect.
    const bool ok = buttons.testFlag(MessageButton::Ok), cancel = buttons.testFlag(MessageButton::Cancel),
               yes = buttons.testFlag(MessageButton::Yes), no = buttons.testFlag(MessageButton::No),
               busy = buttons.testFlag(MessageButton::Busy), cont = buttons.testFlag(MessageButton::Continue);
    commonDialog row(nullptr);
    // Busy comes before Continue here, the other way round than in kButtonNames. All six are bool,
    // so a swap would compile; the row "Cancel while busy" would catch it.
    row.setDialogContents("text", 2, ok, cancel, yes, no, busy, cont);
    QCOMPARE(shownButtons(row), shown);
    QCOMPARE(messageButtons(ok, cancel, yes, no, busy, cont), buttons);
  }

  void showMessageReturnsTheButtonThatClosedIt_data()
  {
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<commonDialog::Answer>("chosen");
    QTest::addColumn<MessageAnswer>("answer");
    // Answer::Default stands for the Return key, so the box itself picks the button.
    QTest::newRow("Return on OK") << MessageButtons(MessageButton::Ok) << commonDialog::Answer::Default
                                  << MessageAnswer::Ok;
    QTest::newRow("Return on a question")
        << (MessageButton::Yes | MessageButton::No) << commonDialog::Answer::Default << MessageAnswer::Yes;
    QTest::newRow("Return prefers OK to Yes")
        << (MessageButton::Ok | MessageButton::Yes) << commonDialog::Answer::Default << MessageAnswer::Ok;
    QTest::newRow("No") << (MessageButton::Yes | MessageButton::No) << commonDialog::Answer::No << MessageAnswer::No;
    QTest::newRow("Cancel") << (MessageButton::Ok | MessageButton::Cancel) << commonDialog::Answer::Cancel
                            << MessageAnswer::Cancel;
    QTest::newRow("Continue") << (MessageButton::Ok | MessageButton::Continue) << commonDialog::Answer::Continue
                              << MessageAnswer::Continue;
    // Return presses neither Cancel nor the busy display, so the box closes without an answer.
    QTest::newRow("Return with nothing to press")
        << (MessageButton::Cancel | MessageButton::Busy) << commonDialog::Answer::Default << MessageAnswer::None;
    // A chosen answer does not fall back to another button when its own is not on the box.
    QTest::newRow("chosen button not shown")
        << MessageButtons(MessageButton::Ok) << commonDialog::Answer::No << MessageAnswer::None;
  }
  void showMessageReturnsTheButtonThatClosedIt()
  {
    QFETCH(MessageButtons, buttons);
    QFETCH(commonDialog::Answer, chosen);
    QFETCH(MessageAnswer, answer);
    const Headless headless(chosen);
    QWidget parent;
    QCOMPARE(showMessage(&parent, MessageKind::Information, "Layer 3 is empty", buttons), answer);
    QCOMPARE(commonDialog::shownMessages(), QStringList{"Layer 3 is empty"});
  }

  // A question whose Yes cannot be undone has No as its default: there only a Yes that
  // was chosen says yes.
  void askIsTrueOnlyForYes_data()
  {
    QTest::addColumn<commonDialog::Answer>("chosen");
    QTest::addColumn<bool>("noByDefault");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Return") << commonDialog::Answer::Default << false << true;
    QTest::newRow("Yes") << commonDialog::Answer::Yes << false << true;
    QTest::newRow("No") << commonDialog::Answer::No << false << false;
    // OK is not shown on a question: the box closes unanswered.
    QTest::newRow("OK not shown") << commonDialog::Answer::Ok << false << false;
    // The same key press that answers yes in the first row must answer no here, which is the whole
    // difference between ask and askNoByDefault.
    QTest::newRow("Return, No by default") << commonDialog::Answer::Default << true << false;
    QTest::newRow("Yes, No by default") << commonDialog::Answer::Yes << true << true;
    QTest::newRow("No, No by default") << commonDialog::Answer::No << true << false;
  }
  void askIsTrueOnlyForYes()
  {
    QFETCH(commonDialog::Answer, chosen);
    QFETCH(bool, noByDefault);
    QFETCH(bool, yes);
    const Headless headless(chosen);
    QWidget parent;
    QCOMPARE(noByDefault ? askNoByDefault(&parent, "MainMsgR") : ask(&parent, "MainMsgR"), yes);
    QCOMPARE(commonDialog::shownMessages(), QStringList{"MainMsgR"});
  }

  // On a shown box the user's Return lands on No, whichever widget has the focus, and the
  // text is shown as written; a click on Yes still says yes.
  void askNoByDefaultOnScreen_data()
  {
    QTest::addColumn<bool>("pressYes");
    QTest::newRow("Return") << false;
    QTest::newRow("click on Yes") << true;
  }
  void askNoByDefaultOnScreen()
  {
    QFETCH(bool, pressYes);
    QWidget parent;
    parent.show();
    QString defaultButton;
    // Starts with a value that the final comparison rejects, as does the empty button name, so the
    // test cannot pass when the timer finds no box.
    Qt::TextFormat format = Qt::AutoText;
    // Set up before the question is asked, because askNoByDefault returns only once the box is
    // closed; the timer fires while it waits.
    QTimer::singleShot(50, [&] {
      auto* box = qobject_cast<commonDialog*>(QApplication::activeModalWidget());
      if (!box) return;
      // Looks at the buttons on show only, since the box also owns hidden ones.
      for (auto* button : box->findChildren<QPushButton*>())
        if (button->isVisibleTo(box) && button->isDefault()) defaultButton = button->objectName();
      format = box->findChild<QLabel*>(QStringLiteral("Message"))->textFormat();
      if (pressYes) {
        box->findChild<QPushButton*>(QStringLiteral("buttonYes"))->click();
        return;
      }
      // Return goes first to the widget with the focus, where a user's key press would land, and
      // then to the box itself, so that both ways lead to No.
      QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
      QTest::keyClick(focus, Qt::Key_Return);
      QTest::keyClick(box, Qt::Key_Return);
    });
    // The text contains tags on purpose: as rich text they would disappear and the name would turn
    // bold, while plain text shows them as written.
    QCOMPARE(askNoByDefault(&parent, "<b>part.stl</b> already exists."), pressYes);
    QCOMPARE(defaultButton, QStringLiteral("buttonNo"));
    QCOMPARE(format, Qt::PlainText);
  }

  // A message needs no answer; whatever the headless run chooses, it is shown once and
  // returns.
  void tellShowsTheTextOnce_data()
  {
    QTest::addColumn<commonDialog::Answer>("chosen");
    QTest::newRow("Return") << commonDialog::Answer::Default;
    QTest::newRow("Yes not shown") << commonDialog::Answer::Yes;
  }
  void tellShowsTheTextOnce()
  {
    QFETCH(commonDialog::Answer, chosen);
    const Headless headless(chosen);
    QWidget parent;
    // The umlaut and the dash must come through unchanged, hence the explicit UTF-8 conversion on
    // both sides.
    tell(&parent, MessageKind::Error, QString::fromUtf8("Düse 2 – Fehler"));
    QCOMPARE(commonDialog::shownMessages(), QStringList{QString::fromUtf8("Düse 2 – Fehler")});
  }
};

TAVIKP_REGISTER_TEST(MessagesTest);
#include "MessagesTest.moc"
