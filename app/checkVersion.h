#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

// The check for a newer version of the program against the maker's version service. It
// asks once, from its constructor, and reports by message boxes: a newer version always
// (with the offer to open the download page), everything else only when the user asked.
// It lives as long as the window it is given, which owns it.
class checkVersion : public QObject {
  Q_OBJECT

public:
  checkVersion(QWidget* mainWindow, QString currentVersion, bool manual);
  ~checkVersion() override;

  // Settings keys of the service's address (text ending with "type=") and of the longest
  // wait for its answer in milliseconds. An address that is not https (plain http only
  // to a loopback address) and a missing or out-of-range wait fall back to the defaults.
  static const char* const addressKey;
  static const char* const timeoutKey;
  static constexpr int maxTimeoutMs = 10000;

  // The address asked: the stored or default address followed by the platform.
  static QString requestAddress();
  // True when `latest` is a newer version than `current`: the texts are compared part
  // by part between the "." over as many parts as the shorter has; a part that is no
  // number counts as 0.
  static bool isNewer(const QString& latest, const QString& current);

  QString currentVersion;         // the running program's version
  QWidget* mainWindow = nullptr;  // parent of the boxes it shows
  QNetworkAccessManager* networkManager = nullptr;
  bool isManual = false;  // the user asked for the check

public slots:
  void replyFinished(QNetworkReply* reply);
  void fetch();
};
