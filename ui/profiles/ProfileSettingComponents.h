#pragma once

#include <QObject>

// An empty object of the profile value-widget family; it holds and does nothing.
class ProfileSettingComponents : public QObject {
  Q_OBJECT

public:
  explicit ProfileSettingComponents(QObject* parent = nullptr);
  ~ProfileSettingComponents() override;
};
