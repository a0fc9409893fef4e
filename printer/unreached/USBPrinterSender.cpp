/*
 * Looks the transport up in the constructor and throws when there is none, so later writes go
 * straight to it without asking again.
 */
#include "printer/unreached/USBPrinterSender.h"

#include "printer/unreached/CommonException.h"
#include "printer/PJLControl.h"

USBPrinterSender::USBPrinterSender(const QString& serial, bool flag)
    : transport(PJLControl().getSelectPrinter(serial, flag))
{
  if (!transport.hasTransport()) throw CommonException("USBPrinterSender fail to find interface to usb");
}

bool USBPrinterSender::WriteDataToPrinter(const char* data, int length)
{
  return transport->WriteDataToPrinter(data, length);
}
