#pragma once

#include <QString>

// Questions to a network printer. For now no printer is asked: every getter gives the
// answer of a printer that does not reply.
class NetworkControl {
public:
  // The printer's state code ("3" idle, "4" printing, ...); "2", no answer, for now.
  QString getStatus(QString ip);
  // The security-print flag, a comma and the password digest; the off value "0,0000",
  // no answer, for now.
  QString getSecurityPrint(QString ip);
};
