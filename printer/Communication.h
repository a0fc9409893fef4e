#pragma once

// A byte pipe to one printer: one direction out, one in. Everything above the transport
// (PJL inquiries, the job stream) sees only this.
class Communication {
public:
  virtual ~Communication() = default;

  // True when all length bytes went out.
  virtual bool WriteDataToPrinter(const char* data, int length) = 0;
  // How many bytes of the last WriteDataToPrinter reached the printer. A write that
  // failed may still have moved some (a time-out in the middle of a transfer); the
  // caller writes only the rest again. A transport that cannot tell says 0.
  virtual int lastWriteCount() const { return 0; }
  // Reads at most capacity bytes into *buffer; the count read, 0 on error or time-out.
  virtual int ReadDataFromPrinter(char** buffer, int capacity) = 0;
  // Not reached by the program, like ReadAllRemainDataFromPrinter: no caller resets or
  // drains a transport. Both stay part of every transport.
  virtual bool ResetAllPipe() = 0;
  // Reads until the printer has nothing more to say.
  virtual void ReadAllRemainDataFromPrinter(char** buffer, int capacity) = 0;
};
