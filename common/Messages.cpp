/*
 * Translates between the typed message calls and commonDialog, which takes a kind number and a row
 * of booleans and leaves clicked flags behind. tell and ask go through showMessage, whose
 * constructor call runs the box. askNoByDefault instead fills a box with setMessage, so that it
 * can change the default button before exec().
 */
#include "common/Messages.h"

#include "common/commonDialog.h"

namespace {

// The first flag set wins, in the order tested; a box closed with none set gives None.
MessageAnswer answerOf(const commonDialog& box)
{
  if (box.clickedOk) return MessageAnswer::Ok;
  if (box.clickedCancel) return MessageAnswer::Cancel;
  if (box.clickedYes) return MessageAnswer::Yes;
  if (box.clickedNo) return MessageAnswer::No;
  if (box.clickedContinue) return MessageAnswer::Continue;
  return MessageAnswer::None;
}

}  // namespace

MessageAnswer showMessage(QWidget* parent, MessageKind kind, const QString& text, MessageButtons buttons)
{
  // The running constructor, so that an empty text still shows an empty box, as it
  // always has.
  const commonDialog box(parent, text, static_cast<int>(kind), buttons.testFlag(MessageButton::Ok),
                         buttons.testFlag(MessageButton::Cancel), buttons.testFlag(MessageButton::Yes),
                         buttons.testFlag(MessageButton::No), buttons.testFlag(MessageButton::Busy),
                         buttons.testFlag(MessageButton::Continue));
  return answerOf(box);
}

void tell(QWidget* parent, MessageKind kind, const QString& text)
{
  showMessage(parent, kind, text, MessageButton::Ok);
}

bool ask(QWidget* parent, const QString& text)
{
  // Closing the box without a button gives None, which counts as No here.
  return showMessage(parent, MessageKind::Question, text, MessageButton::Yes | MessageButton::No) == MessageAnswer::Yes;
}

bool askNoByDefault(QWidget* parent, const QString& text)
{
  commonDialog box(parent);
  setMessage(box, MessageKind::Question, text, MessageButton::Yes | MessageButton::No);
  // Has to come before exec(), which returns only once the box is closed.
  box.makeNoTheDefault();
  box.exec();
  return answerOf(box) == MessageAnswer::Yes;
}

void setMessage(commonDialog& box, MessageKind kind, const QString& text, MessageButtons buttons)
{
  // All six flags are plain bools, so a swapped pair would still compile: Busy comes before
  // Continue here.
  box.setDialogContents(text, static_cast<int>(kind), buttons.testFlag(MessageButton::Ok),
                        buttons.testFlag(MessageButton::Cancel), buttons.testFlag(MessageButton::Yes),
                        buttons.testFlag(MessageButton::No), buttons.testFlag(MessageButton::Busy),
                        buttons.testFlag(MessageButton::Continue));
}

MessageButtons messageButtons(bool ok, bool cancel, bool yes, bool no, bool busy, bool continueVisible)
{
  // Starts empty; ok and busy alone give 0x01 | 0x20 = 0x21.
  MessageButtons buttons;
  buttons.setFlag(MessageButton::Ok, ok);
  buttons.setFlag(MessageButton::Cancel, cancel);
  buttons.setFlag(MessageButton::Yes, yes);
  buttons.setFlag(MessageButton::No, no);
  buttons.setFlag(MessageButton::Busy, busy);
  buttons.setFlag(MessageButton::Continue, continueVisible);
  return buttons;
}
