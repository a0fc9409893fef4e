#pragma once

#include <QString>

#include <atomic>

// The two folders the program works with, and every path in them. The application
// folder holds the executable and what is installed beside it (Config.xml, profile/,
// languages/). The data folder holds everything the program writes; it is chosen once,
// from the rule in the application folder's Config.xml, and never changes during a run.
class PathFinder {
public:
  // The program-wide instance, built on first use (thread-safe) from the application
  // folder's Config.xml.
  static PathFinder* GetInstace();

  // An instance whose data folder follows the rule in `configFile` (a missing or
  // malformed file gives the per-user data location).
  explicit PathFinder(const QString& configFile);

  // The data folder, without a trailing "/".
  const QString& ApplicationDataLocation() const;

  // The application folder, "/" and name.
  static QString PathInApplicationOwnDirectory(const QString& name);
  // The data folder, "/" and name; creates nothing.
  static QString FilePathInApplictionDataLocationDirectory(const QString& name);
  // The data folder, "/", sub and "/"; creates data folder/sub (with its parents) when
  // missing and throws std::runtime_error when that fails.
  static QString FilePathInApplictionDataLocationDirectory2(const QString& sub);
  // The data folder, "/", sub, "/" and name; creates data folder/sub like the above.
  static QString FilePathInApplictionDataLocationDirectory1(const QString& sub, const QString& name);
  // name + "_" + program version + ".ini", e.g. "recent_1.3.860.ini".
  QString AppendVersion(const QString& name) const;
  // The versioned file `name` in data folder/sub (created when missing).
  static QString GetReceneSettingFileName(const QString& sub, const QString& name);
  // Creates the data folder with its parents when missing; throws std::runtime_error
  // when that fails.
  static void CreateApplicationLocationDirectory();
  // Moves the data folder of an older installation ("ZEFTA_Desktop" beside the data
  // folder) into the data folder. The old folder is removed only when every file in it
  // was copied (or was already present); otherwise it is kept as it is. Links are never
  // followed, and nothing outside the two folders is changed.
  static void ApplictionDataLocationDirectoryCopy();
  // Seeds the versioned recent-profile file in the data folder from the application
  // folder's recent_profile_setting_value.ini unless it already exists; true when the
  // file is there afterwards.
  bool CopySettingFilesInApplicationDataLocation() const;

  // While one lives, GetInstace() returns an instance whose data folder is `dataFolder`
  // instead of the program's own, and, when `applicationFolder` is given, the application
  // folder is that one instead of the executable's (an inner guard without one keeps the
  // outer's), so tests can point every data path, and the installed printer models, at
  // temporary folders. Guards nest; each restores the previous instance when it ends.
  class ScopedInstance {
  public:
    explicit ScopedInstance(const QString& dataFolder, const QString& applicationFolder = QString());
    ~ScopedInstance();
    ScopedInstance(const ScopedInstance&) = delete;
    ScopedInstance& operator=(const ScopedInstance&) = delete;

  private:
    PathFinder* replacement;
    PathFinder* previous;
  };

private:
  PathFinder() = default;

  static std::atomic<PathFinder*> replaced;  // set only by ScopedInstance

  QString dataLocation;  // the data folder, without a trailing "/"
  QString ownFolder;     // set by ScopedInstance only: the application folder in place of the executable's
};

// Copies the folder `from` into `to` (created when missing; its parent must exist).
// Files already present in `to` are left untouched; links are skipped, never followed;
// sub-folders are copied recursively. Returns true only when every entry was copied or
// already present: false for an unreadable source, an entry that is neither a file, a
// folder nor a link, or any file or folder that could not be copied.
bool copyDir(const QString& from, const QString& to);
