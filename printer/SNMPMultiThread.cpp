#include "printer/SNMPMultiThread.h"

#include "common/GlobalMutex.h"

#include <net-snmp/library/large_fd_set.h>

#include <cerrno>
#include <cstring>
#include <cstdint>
#include <thread>

namespace {

const char noSuchObject[] = "No Such Object available on this agent at this OID";

// Serialises the opening of sessions: the library's first-use set-up and its session
// list are not safe to enter from two threads at once. Sending and waiting need no lock.
GlobalMutex& sessionOpening()
{
  static GlobalMutex mutex;
  return mutex;
}

class Locked {
public:
  explicit Locked(Lock& lock) : held(lock) { held.lock(); }
  ~Locked() { held.unlock(); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

private:
  Lock& held;
};

// A descriptor set of the library's that grows to any descriptor number, freed on scope exit.
class DescriptorSet {
public:
  DescriptorSet() { netsnmp_large_fd_set_init(&set, FD_SETSIZE); }
  ~DescriptorSet() { netsnmp_large_fd_set_cleanup(&set); }
  DescriptorSet(const DescriptorSet&) = delete;
  DescriptorSet& operator=(const DescriptorSet&) = delete;
  netsnmp_large_fd_set* get() { return &set; }

private:
  netsnmp_large_fd_set set;
};

void pause() { std::this_thread::sleep_for(std::chrono::microseconds(100)); }

// The longest single wait while a stop flag is watched.
const long abandonStepUs = 50000;

}  // namespace

int asynch_response2(int operation, snmp_session* session, int requestId, snmp_pdu* pdu, void* magic)
{
  return static_cast<SNMPMultiThread*>(magic)->processNotification(operation, session, requestId, pdu);
}

SNMPMultiThread::SNMPMultiThread(const std::string& peer, const std::string& community)
    : peer(peer), community(community)
{
  std::memset(&sessionTemplate, 0, sizeof sessionTemplate);
  std::memset(oidBuffer, 0, sizeof oidBuffer);
}

SNMPMultiThread::~SNMPMultiThread()
{
  if (handle) snmp_sess_close(handle);
}

void SNMPMultiThread::setTiming(int timeoutMs, int retries)
{
  this->timeoutMs = timeoutMs;
  this->retries = retries;
}

bool SNMPMultiThread::execute(const std::string& oidText)
{
  {
    Locked lock(sessionOpening());
    snmp_sess_init(&sessionTemplate);
    sessionTemplate.version = SNMP_VERSION_2c;
    // The library copies both texts into the session it opens.
    sessionTemplate.peername = const_cast<char*>(peer.c_str());
    sessionTemplate.community = reinterpret_cast<u_char*>(const_cast<char*>(community.c_str()));
    sessionTemplate.community_len = community.size();
    if (timeoutMs > 0) sessionTemplate.timeout = static_cast<long>(timeoutMs) * 1000L;
    if (retries >= 0) sessionTemplate.retries = retries;
    sessionTemplate.callback = asynch_response2;
    sessionTemplate.callback_magic = this;
    handle = snmp_sess_open(&sessionTemplate);
    sessionTemplate.peername = nullptr;
    sessionTemplate.community = nullptr;
  }
  if (!handle) return false;

  oidLength = MAX_OID_LEN;
  if (!snmp_parse_oid(oidText.c_str(), oidBuffer, &oidLength)) return false;

  snmp_pdu* request = snmp_pdu_create(SNMP_MSG_GET);
  if (!request) return false;
  snmp_add_null_var(request, oidBuffer, oidLength);
  if (!snmp_sess_send(handle, request)) {
    snmp_free_pdu(request);
    return false;
  }
  ++pending;
  return IterateSnmp();
}

bool SNMPMultiThread::IterateSnmp()
{
  bool read = false;
  // A plain fd_set holds descriptors below 1024 only; a program with many files or
  // threads open gets its session socket above that, so the set grows with the socket.
  DescriptorSet descriptors;
  pause();
  while (pending != 0) {
    if (abandon && abandon->load(std::memory_order_acquire)) {
      outcome = SnmpReply::Abandoned;
      break;
    }
    NETSNMP_LARGE_FD_ZERO(descriptors.get());
    int count = 0;
    int block = 1;
    timeval timeout{};
    snmp_sess_select_info2(handle, &count, descriptors.get(), &timeout, &block);
    // The request always waits with a time-out; without one the library holds nothing
    // of ours and a wait with no limit would never end.
    if (block) break;
    // Cut short so that the stop flag is looked at; the library resends only once a
    // request's own time is up, so an early snmp_sess_timeout() changes nothing.
    if (abandon && (timeout.tv_sec > 0 || timeout.tv_usec > abandonStepUs)) {
      timeout.tv_sec = 0;
      timeout.tv_usec = abandonStepUs;
    }
    const int ready = netsnmp_large_fd_set_select(count, descriptors.get(), nullptr, nullptr, &timeout);
    if (ready < 0) {
      // A signal meant for another part of the program is no reason to give up.
      if (errno == EINTR) continue;
      break;
    }
    if (ready > 0) {
      snmp_sess_read2(handle, descriptors.get());
      read = true;
    } else {
      snmp_sess_timeout(handle);
    }
    pause();
  }
  return read;
}

int SNMPMultiThread::print_result(int status, snmp_session* /*session*/, snmp_pdu* pdu)
{
  if (status != 0 || !pdu) return 0;
  if (pdu->errstat != SNMP_ERR_NOERROR) {
    outcome = SnmpReply::Error;
    return 0;
  }
  // One object is asked, so the first binding is its answer.
  const netsnmp_variable_list* variable = pdu->variables;
  answer.clear();
  outcome = variable && valueOf(*variable, &answer) ? SnmpReply::Value : SnmpReply::NoSuchObject;
  return 0;
}

int SNMPMultiThread::processNotification(int operation, snmp_session* session, int /*requestId*/, snmp_pdu* pdu)
{
  if (operation == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE)
    print_result(0, session, pdu);
  else if (operation == NETSNMP_CALLBACK_OP_TIMED_OUT)
    outcome = SnmpReply::Silent;
  --pending;
  return 1;
}

bool SNMPMultiThread::valueOf(const netsnmp_variable_list& variable, std::string* value)
{
  switch (variable.type) {
    case ASN_OCTET_STR:
      // An empty string may come without a buffer.
      if (variable.val_len > 0 && !variable.val.string) return false;
      value->assign(reinterpret_cast<const char*>(variable.val.string), variable.val_len);
      return true;
    case ASN_INTEGER:
      if (!variable.val.integer) return false;
      // Signed 32 bits on the wire, kept in a long.
      *value = std::to_string(static_cast<std::int32_t>(*variable.val.integer));
      return true;
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER:
      if (!variable.val.integer) return false;
      *value = std::to_string(static_cast<std::uint32_t>(*variable.val.integer));
      return true;
    case ASN_COUNTER64:
      if (!variable.val.counter64) return false;
      *value = std::to_string(static_cast<std::uint64_t>(variable.val.counter64->high) << 32 |
                              static_cast<std::uint32_t>(variable.val.counter64->low));
      return true;
    default:
      return false;
  }
}

bool SNMPMultiThread::IsResponseValid(const std::string& text) const { return text != noSuchObject; }
