#pragma once

namespace CommonDef {

// Root of the program's own exceptions. It is deliberately not a std::exception: code
// that handles std::exception does not swallow these, a handler for this type does.
class Excpetion {
public:
  virtual const char* GetMessage() const = 0;
  virtual ~Excpetion() = default;
};

}  // namespace CommonDef
