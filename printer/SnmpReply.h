#pragma once

// How one SNMP question to a printer ended.
enum class SnmpReply {
  None,          // not asked, or ended without a word: no session, a bad object name, a failed send or wait
  Value,         // the printer answered with a value (an empty text is a value too)
  NoSuchObject,  // the printer answered that it has no such object or instance
  Error,         // the printer answered with an error status
  Silent,        // no answer within the time-out and all its resends
  Abandoned,     // the caller's stop flag ended the wait
};
