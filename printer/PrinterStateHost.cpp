/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "printer/PrinterStateHost.h"

PrinterStateHost::~PrinterStateHost() = default;
