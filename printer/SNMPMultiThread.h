#pragma once

#include "printer/SnmpReply.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <atomic>
#include <string>

// One SNMP v2c GET of one object on the calling thread, with a Net-SNMP session of its
// own (the name notwithstanding, it starts no thread). execute() opens the session, sends
// the request and waits until the answer has come, the library has given up or the
// caller's stop flag is set. The answer is taken from the variable itself (an octet
// string's bytes, a number's value), never from a text printed for people. The session is
// closed when the object goes.
class SNMPMultiThread {
public:
  SNMPMultiThread(const std::string& peer, const std::string& community);
  ~SNMPMultiThread();
  SNMPMultiThread(const SNMPMultiThread&) = delete;
  SNMPMultiThread& operator=(const SNMPMultiThread&) = delete;

  // Time-out per try in milliseconds and the number of resends; a negative value keeps
  // the library's default. Takes effect at the next execute().
  void setTiming(int timeoutMs, int retries);
  // A set flag ends the wait within 50 ms with nothing read (reply() Abandoned), for a
  // caller that is cancelled or whose thread is being stopped; null waits for the
  // library as usual.
  void setAbandon(const std::atomic<bool>* flag) { abandon = flag; }

  // Opens the session, sends the GET of oidText (numeric, dotted, with its instance) and
  // waits; true when anything was read from the network.
  bool execute(const std::string& oidText);
  // The wait loop; true when a datagram was read at least once.
  bool IterateSnmp();
  // Records the value of a received answer; an answer with an error status or without a
  // value records nothing. Returns 0.
  int print_result(int status, snmp_session* session, snmp_pdu* pdu);
  // The answer's value: an octet string's bytes exactly as they came (no encoding
  // assumed), a number in decimal; empty when reply() is not Value.
  std::string& getResponse() { return answer; }
  // How the question ended.
  SnmpReply reply() const { return outcome; }
  // False only for the agent's "no such object" text.
  bool IsResponseValid(const std::string& text) const;
  // The session callback's work: records a received answer or the time-out and counts
  // the request as done. Returns 1.
  int processNotification(int operation, snmp_session* session, int requestId, snmp_pdu* pdu);

  // The value of one variable as getResponse() gives it; false for a variable that
  // carries none (no such object or instance, the end of the agent's view, a null, a type
  // the printers never send).
  static bool valueOf(const netsnmp_variable_list& variable, std::string* value);

private:
  std::string peer;        // the printer's dotted IPv4 address
  std::string community;   // read community; never printed
  void* handle = nullptr;  // the open session; null until opened and when opening failed
  snmp_session sessionTemplate;
  oid oidBuffer[MAX_OID_LEN];
  size_t oidLength = 0;                        // sub-identifiers in oidBuffer
  std::string answer;                          // the value of the answer
  SnmpReply outcome = SnmpReply::None;         // how the question ended
  int pending = 0;                             // requests sent and neither answered nor given up
  int timeoutMs = -1;                          // per try; -1 the library's default
  int retries = -1;                            // resends; -1 the library's default
  const std::atomic<bool>* abandon = nullptr;  // the caller's stop flag, or none
};

// The session callback: `magic` is the SNMPMultiThread that sent the request.
int asynch_response2(int operation, snmp_session* session, int requestId, snmp_pdu* pdu, void* magic);
