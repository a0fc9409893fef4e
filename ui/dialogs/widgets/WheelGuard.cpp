#include "ui/dialogs/widgets/WheelGuard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace {

bool isValueEditor(const QObject* object)
{
  return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object);
}

class Guard : public QObject {
public:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // Left unaccepted, the wheel goes on to the editor's parents, up to a scroll area.
    if (event->type() == QEvent::Wheel && isValueEditor(watched) && !static_cast<QWidget*>(watched)->hasFocus()) {
      event->ignore();
      return true;
    }
    return false;
  }
};

Guard& theGuard()
{
  static Guard* guard = new Guard;  // lives as long as the program's widgets
  return *guard;
}

}  // namespace

namespace WheelGuard {

void guard(QWidget* editor)
{
  if (!isValueEditor(editor)) return;
  // The toolkit's own policy for these editors also focuses one under a turning wheel,
  // before any filter sees the wheel.
  editor->setFocusPolicy(Qt::StrongFocus);
  editor->installEventFilter(&theGuard());
}

void guardInside(QWidget* content)
{
  if (!content) return;
  for (QWidget* editor : content->findChildren<QWidget*>())
    if (isValueEditor(editor)) guard(editor);
}

}  // namespace WheelGuard
