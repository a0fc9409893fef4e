#pragma once

#include <QFrame>

// The frame of one part row in the cartridge assignment panel. It reports the pointer
// entering and leaving it with the model and part index that its object name carries
// ("meshFrame_<model>_<part>").
class frameMouseEvent : public QFrame {
  Q_OBJECT

public:
  explicit frameMouseEvent(QWidget* parent);

  // Reads the model and part index out of a row widget's name "<prefix>_<model>_<part>";
  // false when the name carries no such pair.
  static bool indexesOf(const QString& objectName, int* model, int* part);

signals:
  void frameMouseEnter(int model, int part);
  void frameMouseLeave(int model, int part);

protected:
  void enterEvent(QEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  int modelIndex = -1;  // read from the object name at each entry
  int partIndex = -1;
};
