/*
 * Cuts values out of PJL reply text and recognises which variable a reply names, both by plain,
 * case-sensitive substring search.
 */
#include "printer/PJLCommandHandler.h"

// The list refers to this object's own strings, which are declared before it and so already exist
// here.
PJLCommandHandler::PJLCommandHandler()
    : known{tli, machineName, printOnline, serial, filamentLength, filamentUsed, filamentMaterial, filamentColor}
{
}

const PJLCommandHandler& PJLCommandHandler::GetPJLCommandHanlder()
{
  static const PJLCommandHandler handler;
  return handler;
}

std::string PJLCommandHandler::ParsePJL(const std::string& reply, int, const QString& variable) const
{
  const std::string name = variable.toStdString();
  if (name.empty()) return std::string();
  const std::size_t at = reply.find(name);
  if (at == std::string::npos) return std::string();
  const std::size_t lineFeed = reply.find('\n', at + name.size());
  if (lineFeed == std::string::npos) return std::string();
  // For SERIAL, a reply of "SERIAL", CR, LF, "AB12", CR gives "AB12": the carriage return before
  // the line feed is passed over.
  const std::size_t carriageReturn = reply.find('\r', lineFeed + 1);
  if (carriageReturn == std::string::npos) return reply.substr(lineFeed + 1);
  return reply.substr(lineFeed + 1, carriageReturn - lineFeed - 1);
}

std::string PJLCommandHandler::FindCommandofResponse(const std::string& reply) const
{
  for (const std::string& name : known) {
    if (reply.find(name) != std::string::npos) return name;
  }
  return std::string();
}
