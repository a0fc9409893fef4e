#pragma once

#include <QFrame>
#include <QMargins>
#include <QString>
#include <QVBoxLayout>

// Empties a frame whose rows are rebuilt from a signal of one of its own widgets (a
// colour button, a cartridge combo): the old widgets leave the frame at once, so no name
// lookup finds them, and are deleted once that signal has returned. The frame gets a new
// vertical layout, found by its name when rows are added.
inline QVBoxLayout* emptyFrameForRows(QFrame* frame, const QString& layoutName, int spacing, const QMargins& margins)
{
  for (QWidget* child : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    child->hide();
    child->setParent(nullptr);
    child->deleteLater();
  }
  delete frame->layout();
  auto* layout = new QVBoxLayout(frame);
  layout->setObjectName(layoutName);
  layout->setSpacing(spacing);
  layout->setContentsMargins(margins);
  return layout;
}
