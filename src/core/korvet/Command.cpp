/*
 * Carries a command from its request to its callback: Execute does the work or prepares a routine
 * that Update steps, and Finish sets the flag and queues the callback as a command of its own.
 */
#include "core/korvet/Command.h"

#include <utility>

#include "core/korvet/Processor.h"

namespace Korvet::CommandProcess {

void Command::RequestRaw(const std::shared_ptr<Command>& command, Processor& processor) {
  processor.Request(command);
}

DataSet* Command::GetDataSet() const {
  if (Processor* p = processor.get()) return p->GetDataSet();
  throw std::logic_error("Command.GetDataSet: the command is bound to no processor");
}

Processor* Command::GetProcessor() const { return processor.get(); }

void Command::Finish() {
  finishFlag = true;
  if (!finishedAction) return;
  if (Processor* p = processor.get()) {
    CallAction::Request(*p, finishedAction);
    return;
  }
  // Nowhere to queue it: run it now rather than lose it.
  CallbackAction action = finishedAction;
  // Calls a local copy, so a callback that replaces finishedAction does not destroy the function
  // being run.
  action();
}

void ContinuableCommand::Execute(DataSet* /*set*/) { process = ContinualExecute(); }

void ContinuableCommand::Update() {
  if (finishFlag) return;
  if (!process.valid() || process.Done()) {
    Finish();
    return;
  }
  bool more = false;
  stepping_ = true;
  try {
    more = process.Tick(eng::TaskPhase::AnyWait);
  } catch (...) {
    // The stepping state is reset before the exception goes on, and a frame that Finish marked for
    // dropping is released now that its step is over.
    stepping_ = false;
    if (dropAfterStep_) {
      dropAfterStep_ = false;
      process = eng::Task();
    }
    throw;
  }
  stepping_ = false;
  if (dropAfterStep_) {
    dropAfterStep_ = false;
    process = eng::Task();
    return;
  }
  // A routine that ends in this step finishes the command at once; the flag check keeps the
  // callback from being handed on twice.
  if (!more && !finishFlag) Finish();
}

void ContinuableCommand::Finish() {
  Command::Finish();
  // The routine may be the caller (Finish from inside it): its frame is dropped once its step returns.
  if (stepping_)
    dropAfterStep_ = true;
  else
    process = eng::Task();
}

std::shared_ptr<CallAction> CallAction::Request(Processor& processor, CallbackAction action) {
  return Command::Request(std::make_shared<CallAction>(std::move(action)), processor);
}

void CallAction::Execute(DataSet* /*set*/) {
  if (action) action();
  Finish();
}

}  // namespace Korvet::CommandProcess
