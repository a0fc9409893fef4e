#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

// The PJL variables a reply is recognised by, and the cutting of a value out of a reply.
// One read-only instance serves every thread.
class PJLCommandHandler {
public:
  static const PJLCommandHandler& GetPJLCommandHanlder();

  // The value that follows variable in reply: the text after the first line feed behind
  // the variable's name, up to the next carriage return or the end of the reply. Empty
  // when the name or that line feed is missing. count is not needed: the reply's size is
  // its received count.
  std::string ParsePJL(const std::string& reply, int count, const QString& variable) const;
  // The first of the eight known names, in their fixed order, that occurs anywhere in
  // reply; empty when none does. A reply that names another variable than the one asked
  // is one left over from an earlier inquiry.
  std::string FindCommandofResponse(const std::string& reply) const;

  const std::string& TLI_Command() const { return tli; }
  const std::string& Machine_Name() const { return machineName; }
  const std::string& PrinterOnlineCommand() const { return printOnline; }
  const std::string& SerialNumber() const { return serial; }
  const std::string& Filament_Len() const { return filamentLength; }
  const std::string& Filament_Used() const { return filamentUsed; }
  const std::string& Filament_Matrial() const { return filamentMaterial; }
  const std::string& Filament_Color() const { return filamentColor; }

private:
  PJLCommandHandler();

  std::string tli = "TLI";                    // the printer model code
  std::string machineName = "MECHNAME";       // the name the user gave the printer
  std::string printOnline = "PRINTONLINE";    // "Y" or "N"
  std::string serial = "SERIAL";              // the serial number
  std::string filamentLength = "FILALENGTH";  // per cartridge, ":"-separated
  std::string filamentUsed = "FILAUSED";      // per cartridge
  std::string filamentMaterial = "FILAMATERIAL";
  std::string filamentColor = "FILACOLOR";
  std::vector<std::reference_wrapper<const std::string>> known;  // the eight, in the order tried
};
