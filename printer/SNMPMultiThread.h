#pragma once

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <atomic>
#include <string>

// One SNMP v2c GET of one object on the calling thread, with a Net-SNMP session of its
// own (the name notwithstanding, it starts no thread). execute() opens the session, sends
// the request and waits until the answer has come or the library has given up; the
// answer is kept as the library prints the value, and getResponse() cuts it down to the
// bare text. The session is closed when the object goes.
class SNMPMultiThread {
public:
  SNMPMultiThread(const std::string& peer, const std::string& community);
  ~SNMPMultiThread();
  SNMPMultiThread(const SNMPMultiThread&) = delete;
  SNMPMultiThread& operator=(const SNMPMultiThread&) = delete;

  // Time-out per try in milliseconds and the number of resends; a negative value keeps
  // the library's default. Takes effect at the next execute().
  void setTiming(int timeoutMs, int retries);
  // A set flag ends the wait within 50 ms with nothing read, for a caller whose thread
  // is being stopped; null waits for the library as usual.
  void setAbandon(const std::atomic<bool>* flag) { abandon = flag; }
  // The answer is a secret: the diagnostic lines show "<redacted>" in place of its value.
  void hideValue() { secret = true; }

  // Opens the session, sends the GET of oidText (numeric, dotted, with its instance) and
  // waits; true when anything was read from the network.
  bool execute(const std::string& oidText);
  // The wait loop; true when a datagram was read at least once.
  bool IterateSnmp();
  // Records the values of a received answer; an answer with an error status records
  // nothing. Returns 0.
  int print_result(int status, snmp_session* session, snmp_pdu* pdu);
  // The cut of the answer text.
  std::string ExtractStringPart();
  // Cuts the answer text in place and returns it; throws std::runtime_error when the
  // agent said it has no such object.
  std::string& getResponse();
  // False only for the agent's "no such object" text.
  bool IsResponseValid(const std::string& text) const;
  // The session callback's work: records a received answer and counts the request as
  // done, whether it was answered or timed out. Returns 1.
  int processNotification(int operation, snmp_session* session, int requestId, snmp_pdu* pdu);

  // The bare text inside a value as the library prints it: the text between the first
  // and the last double quote of an octet string, the number of an integer, anything
  // else unchanged.
  static std::string cutPrinted(const std::string& printed);
  // What getResponse() does to an answer text: an empty text stays; otherwise it becomes
  // its cut, and the cut "No Such Object available on this agent at this OID" throws
  // std::runtime_error.
  static std::string& cutAnswer(std::string& answer);

private:
  std::string peer;        // the printer's dotted IPv4 address
  std::string community;   // read community; never printed
  void* handle = nullptr;  // the open session; null until opened and when opening failed
  snmp_session sessionTemplate;
  oid oidBuffer[MAX_OID_LEN];
  size_t oidLength = 0;                        // sub-identifiers in oidBuffer
  std::string answer;                          // printed values of the answer, in the answer's order
  int pending = 0;                             // requests sent and neither answered nor given up
  int timeoutMs = -1;                          // per try; -1 the library's default
  int retries = -1;                            // resends; -1 the library's default
  bool secret = false;                         // keep the value out of the diagnostic lines
  const std::atomic<bool>* abandon = nullptr;  // the caller's stop flag, or none
};

// The session callback: `magic` is the SNMPMultiThread that sent the request.
int asynch_response2(int operation, snmp_session* session, int requestId, snmp_pdu* pdu, void* magic);
