#include "profile/CustomProfileListReader.h"

#include "common/Diagnostics.h"
#include "common/Logger.h"
#include "common/PathFinder.h"
#include "common/Utilities.h"
#include "profile/KeyFileFormat.h"
#include "profile/ProfileControl.h"
#include "profile/Profile.h"

#include <QDir>
#include <QDomNodeList>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

const char* const listFileName = "profile_list.xml";

// True when no element of the XML text lies deeper than maxDepth. The stream reader
// keeps its open elements in a list, so counting cannot exhaust the stack as the
// document tree's recursive walks can.
bool nestedWithin(const QByteArray& text, int maxDepth)
{
  QXmlStreamReader reader(text);
  int depth = 0;
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement:
        if (++depth > maxDepth) return false;
        break;
      case QXmlStreamReader::EndElement:
        --depth;
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace

CustomProfileListReader::CustomProfileListReader()
{
  const QString model = Profile::params[1];
  standardFolder = ProfileControl::modelFolderOf(model) + "/";
  try {
    customFolder = PathFinder::FilePathInApplictionDataLocationDirectory2(model);
  } catch (const std::runtime_error& error) {
    // Without the model's data folder no list can be read or created; every read
    // through this reader gives an empty list.
    Logger::GetInstance() << ">>> CustomProfileListReader: " << error.what() << std::endl;
    return;
  }
  checkCustomPath();
}

CustomProfileListReader::CustomProfileListReader(const QString& standardFolder, const QString& customFolder)
    : standardFolder(standardFolder), customFolder(customFolder)
{
  checkCustomPath();
}

bool CustomProfileListReader::checkCustomPath()
{
  if (customFolder.isEmpty()) return false;
  const QString candidate = customFolder + listFileName;
  Generals::checkPath(customFolder);

  // Only a list that is not there at all is created: one that exists but cannot be
  // read is the user's and stays as it is (its reads then fail and are logged).
  if (!QFileInfo::exists(candidate)) {
    diagnostic(lcProfile(), "create custom list.xml why no file..\n");
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("profiles"));
    document.appendChild(root);
    root.appendChild(document.createElement(QStringLiteral("custom")));
    customPath = candidate;
    if (!writeCustomList(document)) {
      diagnosticError("Failed to open file for writing.\n");
      customPath.clear();
      return false;
    }
  }
  standardPath = standardFolder + listFileName;
  customPath = candidate;
  return true;
}

std::vector<Generals::ProfileList> CustomProfileListReader::getProfileList(bool withStandard, bool onlyVisible)
{
  std::vector<Generals::ProfileList> result;
  if (withStandard) {
    QDomDocument standard;
    if (!parseList(standardPath, &standard)) return {};
    result = getProfileList(standard.documentElement(), true, onlyVisible);
  }
  if (!parseList(customPath, &customList)) return {};
  const std::vector<Generals::ProfileList> custom =
      getProfileList(customList.documentElement(), withStandard, onlyVisible);
  result.insert(result.end(), custom.begin(), custom.end());
  return result;
}

std::vector<Generals::ProfileList> CustomProfileListReader::getProfileList(QDomElement root, bool takeStandard,
                                                                           bool onlyVisible)
{
  std::vector<Generals::ProfileList> result;
  for (QDomNode group = root.firstChild(); !group.isNull(); group = group.nextSibling()) {
    if (!group.isElement()) continue;
    const QString groupName = group.toElement().tagName();
    const bool standard = groupName == QLatin1String("standard");
    if (!(standard ? takeStandard : groupName == QLatin1String("custom"))) continue;

    const QDomNodeList profiles = group.toElement().elementsByTagName(QStringLiteral("profile"));
    for (int i = 0; i < profiles.count(); ++i) {
      Generals::ProfileList entry;
      entry.isCustom = !standard;
      for (QDomElement value = profiles.item(i).firstChildElement(); !value.isNull();
           value = value.nextSiblingElement()) {
        const QString tag = value.tagName();
        if (tag == QLatin1String("name"))
          entry.name = value.text();
        else if (tag == QLatin1String("description"))
          entry.description = value.text();
        else if (tag == QLatin1String("fileLocation"))
          entry.fileLocation = value.text();
        else if (standard && tag == QLatin1String("visible"))
          entry.visible = value.text();
      }
      if (standard && onlyVisible && entry.visible == QLatin1String("N")) continue;
      const bool usable = standard ? isInsideFolder(entry.fileLocation) : isPlainFileName(entry.fileLocation);
      if (!entry.fileLocation.isEmpty() && !usable) {
        Logger::GetInstance() << ">>> CustomProfileListReader: refused the file location \""
                              << Utilities::OneLine(entry.fileLocation) << "\" of the profile \""
                              << Utilities::OneLine(entry.name) << "\"; it leaves the folder of its list" << std::endl;
        entry.fileLocation.clear();
      }
      result.push_back(entry);
    }
  }
  return result;
}

QString CustomProfileListReader::profileFilePath(const Generals::ProfileList& entry) const
{
  if (entry.isCustom ? !isPlainFileName(entry.fileLocation) : !isInsideFolder(entry.fileLocation)) return QString();
  const QString& folder = entry.isCustom ? customFolder : standardFolder;
  return folder.isEmpty() ? QString() : folder + entry.fileLocation;
}

bool CustomProfileListReader::isInsideFolder(const QString& fileLocation)
{
  if (fileLocation.isEmpty() || !QDir::isRelativePath(fileLocation)) return false;
  const QStringList parts = fileLocation.split('/');
  // A location ending in "." ("." or "a/.") names a folder, not a file.
  return !parts.contains(QStringLiteral("..")) && !parts.contains(QString()) && parts.last() != QLatin1String(".");
}

bool CustomProfileListReader::isPlainFileName(const QString& fileLocation)
{
  return !fileLocation.isEmpty() && fileLocation != QLatin1String(".") && fileLocation != QLatin1String("..") &&
         !fileLocation.contains(QLatin1Char('/')) && !fileLocation.contains(QLatin1Char('\\'));
}

bool CustomProfileListReader::writeCustomList(const QDomDocument& document)
{
  // A document that failed to parse has no root; writing it would replace the user's
  // list with nothing.
  if (customPath.isEmpty() || document.documentElement().isNull()) return false;
  // The parser keeps the XML declaration of a file it read with single quotes; the
  // list is always written with the declaration in its own form.
  QDomDocument written = document.cloneNode(true).toDocument();
  const QDomProcessingInstruction declaration =
      written.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\""));
  const QDomNode first = written.firstChild();
  if (first.isProcessingInstruction() && first.nodeName() == QLatin1String("xml"))
    written.replaceChild(declaration, first);
  else
    written.insertBefore(declaration, first);

  const QByteArray bytes = written.toByteArray(1);
  return Utilities::WriteWholeFile(customPath, bytes.constData(), bytes.size());
}

bool CustomProfileListReader::parseList(const QString& path, QDomDocument* document)
{
  *document = QDomDocument();
  // Only a regular file, of a size a list of profiles can have: a pipe would wait for a
  // writer for ever.
  QFile file;
  if (!KeyFileFormat::openRegular(path.toUtf8().constData(), &file) || file.size() > maxListBytes) {
    Logger::GetInstance() << ">>> CustomProfileListReader: cannot read the profile list " << path.toStdString()
                          << std::endl;
    return false;
  }
  const QByteArray text = file.readAll();
  if (!nestedWithin(text, maxListDepth)) {
    Logger::GetInstance() << ">>> CustomProfileListReader: the profile list " << path.toStdString()
                          << " nests its elements deeper than " << maxListDepth << " levels" << std::endl;
    return false;
  }
  QString message;
  int line = 0, column = 0;
  if (!document->setContent(text, &message, &line, &column)) {
    *document = QDomDocument();
    Logger::GetInstance() << ">>> CustomProfileListReader: the profile list " << path.toStdString()
                          << " is not well-formed XML (line " << line << ", column " << column << ": "
                          << Utilities::OneLine(message) << ")" << std::endl;
    return false;
  }
  return true;
}
