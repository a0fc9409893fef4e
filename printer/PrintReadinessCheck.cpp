/*
 * Takes one printer through a fixed series of checks and records the last stage passed. run()
 * builds a network or USB transport on its own stack, checkThrough() questions it and stops at the
 * first refusal, and only after that are the cartridges read into the shared table. Results are
 * plain members written by the thread, so they may be read only once it has finished; an atomic
 * flag carries cancellation in. The material helpers are static and need no thread: one derives a
 * G-code job's needs, the other compares needs with cartridge records.
 */
#include "printer/PrintReadinessCheck.h"

#include "common/Generals.h"
#include "printer/NetworkConnection.h"
#include "printer/NetworkControl.h"
#include "printer/PJLControl.h"
#include "printer/PrinterInfo.h"
#include "profile/Profile.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Seven seconds, the limit given for the job port to answer.
const int reachTimeoutMs = 7000;

using Transport = PrintReadinessCheck::Transport;
using Step = Transport::Step;

// A network printer: a local network address, the job port, then SNMP inquiries.
class NetworkTransport : public Transport {
public:
  NetworkTransport(const PrinterData& printer, std::atomic<bool>* abandoned)
      : Transport(printer.address), abandoned(abandoned)
  {
    // Both calls belong before the first question: the flag lets a waiting question be given up,
    // and registering the control is what makes silent() able to report true for this connection.
    control.setAbandon(abandoned);
    asksThrough(&control);
  }

  Step localLink() override { return connection.checkNetwork() ? Step::Passed : Step::Failed; }
  bool reach() override
  {
    // The flag is read again after the connection, so a cancel that arrives just as the port
    // answers does not count as reached.
    return connection.checkConnection(address, reachTimeoutMs, abandoned) &&
           !abandoned->load(std::memory_order_acquire);
  }
  QString state() override { return control.getStatus(address); }
  QString securityAnswer() override { return control.getSecurityPrint(address); }

private:
  std::atomic<bool>* abandoned;
  NetworkConnection connection;
  NetworkControl control;
};

// A USB printer: the attached transport, its four PJL answers, whose first gives the state.
class UsbTransport : public Transport {
public:
  explicit UsbTransport(const PrinterData& printer) : Transport(printer.address) {}

  bool reach() override
  {
    transport = pjl.getSelectPrinter(address, false);
    return transport.hasTransport();
  }
  Step preliminaryAnswers() override
  {
    answers = pjl.getPJLValue(transport, QStringList{QStringLiteral("PRINTONLINE"), QStringLiteral("FILAMATERIAL"),
                                                     QStringLiteral("FILAUSED"), QStringLiteral("FILALENGTH")});
    // The list has one entry per name even when the printer is mute, so such a printer passes this
    // step; its empty first answer then becomes state "2", which takes no job.
    return answers.size() == 4 ? Step::Passed : Step::Failed;
  }
  // PRINTONLINE answers "Y" or "N"; read as the printer's state, as the status inquiry
  // does, so that an online USB printer can print.
  QString state() override { return PJLControl::statusOfOnlineAnswer(answers.first().trimmed()); }
  QString securityAnswer() override { return pjl.getSecurityPrint(transport); }

private:
  PJLControl pjl;
  CommunicationInterface<Communication> transport;
  QStringList answers;
};

}  // namespace

PrintReadinessCheck::PrintReadinessCheck(const PrinterData& printer, bool modelMatches, PrinterInfo* reader)
    : QThread(nullptr), printer(printer), modelMatches(modelMatches), reader(reader)
{
}

PrintReadinessCheck::~PrintReadinessCheck()
{
  // The order keeps the join short. It has to happen in this body, because run() uses members that
  // are destroyed right after it.
  abandon();
  wait();
}

bool PrintReadinessCheck::statusTakesJob(const QString& status)
{
  return status == QLatin1String("3") || status == QLatin1String("4");
}

void PrintReadinessCheck::run()
{
  bool passed = false;
  if (printer.connectionType == QLatin1String("Network")) {
    NetworkTransport network(printer, &abandoned);
    passed = checkThrough(network);
  } else {
    UsbTransport usb(printer);
    passed = checkThrough(usb);
  }
  if (!passed || wasAbandoned()) return;
  // The printer's cartridges as they are now, not as the panel last showed them.
  const bool filled = reader && readCartridges(*reader, printer, Profile::machineProfile.extruder_count.value,
                                               &abandoned, PrinterInfo::PortCheck::First);
  // A cancel during the read leaves the stage at StateAndModel, so a possibly incomplete table is
  // not reported as read.
  if (wasAbandoned()) return;
  // A network printer that stopped answering between the questions: its cartridges are
  // unknown, which must not read as empty bays.
  if (reader && !filled && printer.connectionType == QLatin1String("Network")) {
    printerSilent = true;
    return;
  }
  reached = Stage::Cartridges;
}

bool PrintReadinessCheck::readCartridges(PrinterInfo& reader, const PrinterData& printer, int cartridgeCount,
                                         const std::atomic<bool>* abandon, PrinterInfo::PortCheck port)
{
  // Resetting first keeps the cartridges of a previously read printer from surviving a failed
  // read.
  CartridgeInfo::cartInit(cartridgeCount);
  // The reader takes a non-const pointer, so it gets a copy and the caller's record stays
  // unchanged.
  PrinterData asked = printer;
  return reader.setFilamentData(&asked, abandon, port);
}

PrintReadinessCheck::JobMaterials PrintReadinessCheck::gcodeMaterials(const std::vector<QString>& materials,
                                                                      const std::vector<bool>& used)
{
  JobMaterials job;
  job.fromGCode = true;
  for (std::size_t k = 0; k < materials.size(); ++k) {
    // Unused materials are added too, so that the position stays the cartridge index. Materials
    // {A, B} with flags {false, true} give two names and used {1}; a missing flag counts as
    // unused.
    job.perCartridge.push_back(Generals::getMaterialShortName(materials[k]));
    if (k < used.size() && used[k]) job.used.push_back(static_cast<int>(k));
  }
  return job;
}

// The first cartridge that does not match decides the message. With needs {PLA, ABS}, both used,
// and two PLA cartridges, index 0 passes and index 1 refuses: MainMsgY with "PLA" for G-code,
// MainMsgK for a sliced scene.
PrintReadinessCheck::Refusal PrintReadinessCheck::materialRefusal(JobMaterials& job, const QList<CartData>& cartridges)
{
  // The material a cartridge reports; CartData::noInfo where it reports none.
  const auto reported = [&cartridges](int index) {
    return index >= 0 && index < cartridges.size() ? cartridges.at(index).material : QLatin1String(CartData::noInfo);
  };
  if (job.replication) {
    // Compared before used is narrowed to cartridge 0, since afterwards the loop no longer looks
    // at cartridge 1.
    if (reported(0) != reported(1)) return {QT_TRANSLATE_NOOP("tavikP", "msg_replicate_diff"), QString()};
    job.used = {0};
  }
  for (const int c : job.used) {
    // A cartridge the job needs that the job names no material for cannot be matched.
    const QString needed =
        c >= 0 && c < static_cast<int>(job.perCartridge.size()) ? job.perCartridge[std::size_t(c)] : QString();
    const QString material = reported(c);
    if (material == needed) continue;
    if (job.fromGCode) return {QT_TRANSLATE_NOOP("tavikP", "MainMsgY"), material};
    if (material == QLatin1String(CartData::noInfo))
      return {QT_TRANSLATE_NOOP("tavikP", "MainMsg_cartridge_not_detected"), QString()};
    return {QT_TRANSLATE_NOOP("tavikP", "MainMsgK"), QString()};
  }
  return {};
}

// A stage is recorded only after its answer allowed the print, so reached names the last success.
// A skipped step neither fails nor advances it.
bool PrintReadinessCheck::checkThrough(Transport& transport)
{
  const Step link = transport.localLink();
  if (link == Step::Failed) return false;
  if (link == Step::Passed) reached = Stage::Network;
  if (!transport.reach()) return false;
  reached = Stage::Transport;
  const Step answers = transport.preliminaryAnswers();
  if (answers == Step::Failed || wasAbandoned()) return false;
  if (answers == Step::Passed) reached = Stage::Answers;
  // Stored before it is judged, so a refused print still has its state to show. The model, though
  // known beforehand, is judged after this for the same reason.
  status = transport.state();
  printerSilent = transport.silent();
  if (wasAbandoned() || printerSilent || !statusTakesJob(status) || !modelMatches) return false;
  reached = Stage::StateAndModel;
  security = transport.securityAnswer();
  printerSilent = transport.silent();
  return !wasAbandoned() && !printerSilent;
}
