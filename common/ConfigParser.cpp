/*
 * Loads an XML file into a DOM and passes each child of the root to ParseNode, which stores the
 * two texts that the accessors return by reference.
 */
#include "common/ConfigParser.h"

#include <QDomDocument>
#include <QFile>

ConfigParser::ConfigParser(const QString& path) { LoadFile(path); }

bool ConfigParser::LoadFile(const QString& path)
{
  QFile file(path);
  // Both failure returns come before any member changes, so a failed reload keeps the earlier
  // values.
  if (!file.open(QIODevice::ReadOnly)) return false;
  QDomDocument document;
  if (!document.setContent(&file, false)) return false;
  for (QDomNode node = document.documentElement().firstChild(); !node.isNull(); node = node.nextSibling())
    ParseNode(node);
  return true;
}

void ConfigParser::ParseNode(const QDomNode& node)
{
  if (node.isNull() || !node.isElement() || node.nodeName() != QLatin1String("Configuration")) return;
  // An absent child yields a null element with empty text, so it clears the earlier value.
  location = node.firstChildElement(QStringLiteral("Location")).text();
  version = node.firstChildElement(QStringLiteral("Version")).text();
}

const QString& ConfigParser::ApplicationDataLocation() const { return location; }

const QString& ConfigParser::Version() const { return version; }
