#pragma once

#include "common/Generals.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <vector>

// Reader of a printer model's two profile lists, both named profile_list.xml: the
// standard list installed in the model's folder beside the program (never written), and
// the custom list of the user's own profiles in the model's folder of the data folder,
// which the reader creates, empty, when it is missing.
//
// The lists are UTF-8 XML: a root element (profiles) holding "standard" and "custom"
// groups; every "profile" element inside a group is one entry, with the child elements
// name, description, fileLocation and, in standard groups, visible.
//
// A fileLocation names a file inside the folder of its list. One that does not (an
// absolute path, or one that climbs out with "..") is refused: the entry is still
// listed, so positions in the list stay those of the file, but its fileLocation is
// empty and profileFilePath() gives no path for it.
class CustomProfileListReader {
public:
  // A reader of the current printer model's lists (the model folder of
  // Profile::params); makes sure the custom list exists.
  CustomProfileListReader();
  // A reader of the lists in two given folders (each ending in "/"): standardFolder
  // holds the standard list, customFolder the custom list and the custom key files.
  CustomProfileListReader(const QString& standardFolder, const QString& customFolder);

  // Makes sure the custom folder and the custom list exist, and sets the two list
  // paths. False when a missing custom list cannot be written; every later read through
  // this reader then gives an empty list.
  bool checkCustomPath();

  // The standard entries (when withStandard; only those whose visible is not "N" when
  // onlyVisible), followed by the custom entries, each in file order. Empty when a list
  // it needs cannot be read (no regular file, or larger than maxListBytes), is not
  // well-formed XML or nests deeper than maxListDepth;
  // that is logged. Reparses the custom list and keeps it as customDocument().
  std::vector<Generals::ProfileList> getProfileList(bool withStandard, bool onlyVisible);
  // The entries of the groups directly under root: "standard" groups when takeStandard,
  // "custom" groups always.
  static std::vector<Generals::ProfileList> getProfileList(QDomElement root, bool takeStandard, bool onlyVisible);

  // The path of an entry's profile key file: in the custom folder for a custom entry,
  // in the standard folder otherwise. Empty when the entry has no usable fileLocation.
  QString profileFilePath(const Generals::ProfileList& entry) const;
  // True when fileLocation names a file inside the folder of its list.
  static bool isInsideFolder(const QString& fileLocation);
  // True when fileLocation is the plain name of a file in the folder of its list: no
  // folder part of either kind, not "." or "..". A custom entry must be one, as the
  // program reads, writes and removes only such files for a custom profile.
  static bool isPlainFileName(const QString& fileLocation);

  // Writes document as the custom list: the XML declaration, then the elements indented
  // by one space per level. The old list is replaced only once the new one is complete,
  // so a failed write loses nothing; a document without a root element is refused.
  bool writeCustomList(const QDomDocument& document);

  // The deepest element nesting a list may have (a list holds four levels). The document
  // tree is built, walked and freed recursively, so a deeper file is refused unparsed.
  static constexpr int maxListDepth = 32;
  // The largest list file read, in bytes: thousands of profiles; a larger file would be
  // held whole, and parsed, in memory.
  static constexpr qint64 maxListBytes = qint64(16) << 20;

  // The custom list as parsed by the last getProfileList().
  QDomDocument& customDocument() { return customList; }
  const QString& standardListPath() const { return standardPath; }
  const QString& customListPath() const { return customPath; }

private:
  static bool parseList(const QString& path, QDomDocument* document);

  QString standardFolder;   // folder of the standard list and the factory key files, with "/"
  QString customFolder;     // folder of the custom list and the custom key files, with "/"
  QString standardPath;     // the standard list; empty until checkCustomPath succeeds
  QString customPath;       // the custom list; empty until checkCustomPath succeeds
  QDomDocument customList;  // the custom list of the last read
};
