#pragma once

#include <QString>

class QDomNode;

// Reads the data-folder rule of Config.xml: every "Configuration" child element of the
// document element sets both values, so the last one wins.
class ConfigParser {
public:
  // Reads `path`; a missing or malformed file leaves both values empty.
  explicit ConfigParser(const QString& path);

  // False when the file cannot be opened or is not well-formed XML.
  bool LoadFile(const QString& path);
  // Takes Location and Version from a "Configuration" element; ignores any other node.
  void ParseNode(const QDomNode& node);

  const QString& ApplicationDataLocation() const;
  const QString& Version() const;

private:
  QString location;  // text of the Location element, exactly as read
  QString version;   // text of the Version element; nothing reads it
};
