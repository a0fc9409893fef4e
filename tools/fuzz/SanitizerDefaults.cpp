// Undefined behaviour stops a fuzz run like a memory error does, with the stack that led
// to it; UBSAN_OPTIONS in the environment still overrides this.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
