#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

// The check for a newer version of the program. It does not reach the maker's version
// service yet: an automatic check reports nothing, and a check the user asked for says
// that the version could not be checked. It lives for the rest of the run; nobody keeps
// a pointer to it.
class checkVersion : public QObject {
  Q_OBJECT

public:
  checkVersion(QWidget* mainWindow, QString currentVersion, bool manual);
  ~checkVersion() override;

  QString currentVersion;                          // the running program's version
  QWidget* mainWindow = nullptr;                   // parent of the boxes it shows
  QNetworkAccessManager* networkManager = nullptr;
  bool isManual = false;                           // the user asked for the check

public slots:
  void replyFinished(QNetworkReply* reply);
  void fetch();
};
