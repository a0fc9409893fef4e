/*
 * Defines the virtual destructor that lets connections be deleted through their base.
 */
#include "printer/PrinterConnection.h"

PrinterConnection::~PrinterConnection() = default;
