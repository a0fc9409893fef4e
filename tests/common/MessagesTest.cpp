#include "tests/support/TestSupport.h"

#include "common/Messages.h"
#include "common/commonDialog.h"

#include <QPushButton>
#include <QTest>

namespace {

const char* const kButtonNames[] = {"buttonOK", "buttonCancel", "buttonYes", "buttonNo", "buttonContinue", "delay"};
const char* const kKindParts[] = {"img_info", "img_alert", "img_error", "img_confirm", "progressBar"};

// The named parts of the box that are shown (to the box; a headless box itself stays
// hidden), in the order of the lists above, e.g. "buttonYes,buttonNo".
QString shownParts(commonDialog& box, const char* const* names, int count)
{
  QStringList shown;
  for (int i = 0; i < count; ++i) {
    auto* part = box.findChild<QWidget*>(QLatin1String(names[i]));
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
    commonDialog::clearShownMessages();
  }
  ~Headless()
  {
    commonDialog::setNonInteractiveAnswer(commonDialog::Answer::Default);
    commonDialog::setNonInteractive(false);
  }
};

}  // namespace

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
    QCOMPARE(commonDialog::shownMessages(), (QStringList{"before", "Nozzle 2 is heating"}));
  }

  // The named buttons show what the dialog's row of flags shows, and the row converts to
  // the same buttons.
  void buttonsShowWhatTheyName_data()
  {
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<QString>("shown");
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

    const bool ok = buttons.testFlag(MessageButton::Ok), cancel = buttons.testFlag(MessageButton::Cancel),
               yes = buttons.testFlag(MessageButton::Yes), no = buttons.testFlag(MessageButton::No),
               busy = buttons.testFlag(MessageButton::Busy), cont = buttons.testFlag(MessageButton::Continue);
    commonDialog row(nullptr);
    row.setDialogContents("text", 2, ok, cancel, yes, no, busy, cont);
    QCOMPARE(shownButtons(row), shown);
    QCOMPARE(messageButtons(ok, cancel, yes, no, busy, cont), buttons);
  }

  void showMessageReturnsTheButtonThatClosedIt_data()
  {
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<commonDialog::Answer>("chosen");
    QTest::addColumn<MessageAnswer>("answer");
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
    QTest::newRow("Return with nothing to press")
        << (MessageButton::Cancel | MessageButton::Busy) << commonDialog::Answer::Default << MessageAnswer::None;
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

  void askIsTrueOnlyForYes_data()
  {
    QTest::addColumn<commonDialog::Answer>("chosen");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Return") << commonDialog::Answer::Default << true;
    QTest::newRow("Yes") << commonDialog::Answer::Yes << true;
    QTest::newRow("No") << commonDialog::Answer::No << false;
    // OK is not shown on a question: the box closes unanswered.
    QTest::newRow("OK not shown") << commonDialog::Answer::Ok << false;
  }
  void askIsTrueOnlyForYes()
  {
    QFETCH(commonDialog::Answer, chosen);
    QFETCH(bool, yes);
    const Headless headless(chosen);
    QWidget parent;
    QCOMPARE(ask(&parent, "MainMsgR"), yes);
    QCOMPARE(commonDialog::shownMessages(), QStringList{"MainMsgR"});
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
    tell(&parent, MessageKind::Error, QString::fromUtf8("Düse 2 – Fehler"));
    QCOMPARE(commonDialog::shownMessages(), QStringList{QString::fromUtf8("Düse 2 – Fehler")});
  }
};

TAVIKP_REGISTER_TEST(MessagesTest);
#include "MessagesTest.moc"
