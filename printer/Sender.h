#pragma once

// Where a printer object sends job bytes.
class Sender {
public:
  virtual ~Sender() = default;
  // True when all length bytes went out.
  virtual bool WriteDataToPrinter(const char* data, int length) = 0;
};
