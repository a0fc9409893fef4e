/*
 * Defines the virtual destructor out of line, outside the interface's header.
 */
#include "printer/PrintJobHost.h"

PrintJobHost::~PrintJobHost() = default;
