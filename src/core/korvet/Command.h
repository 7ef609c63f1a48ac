#pragma once
// Commands of the command processor: one-shot (Command) or spread over fixed steps (ContinuableCommand).
// Commands are shared objects: the processor's queue and keeper hold them, callers may keep them too.
//
// A command is bound to the processor it is requested on (Command::Request and Processor::Request alike).
// GetDataSet on a command bound to no live processor throws std::logic_error. A finished callback is queued
// on the bound processor as a CallAction; with no live processor (ExecuteNow of an unbound command) it runs
// at once inside Finish, so it is never lost.

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Task.h"

namespace Korvet::CommandProcess {

using CallbackAction = std::function<void()>;

class Processor;

// The data the commands of one processor share; derive the concrete set from it.
class DataSet {
 public:
  virtual ~DataSet() = default;

 protected:
  DataSet() = default;
};

class Command {
 public:
  virtual ~Command() = default;

  virtual void Execute(DataSet* set) = 0;

  // Binds the command to the processor and appends it to the processor's queue.
  template <class C>
  static std::shared_ptr<C> Request(std::shared_ptr<C> command, Processor& processor) {
    RequestRaw(command, processor);
    return command;
  }
  // Executes at once with the given set, outside any queue or keeper.
  template <class C>
  static std::shared_ptr<C> ExecuteNow(std::shared_ptr<C> command, DataSet* set) {
    if (!command) throw std::invalid_argument("Command.ExecuteNow: command is null");
    command->Execute(set);
    return command;
  }

  bool IsFinish() const { return finishFlag; }
  // The bound processor's data set (null when it has none).
  DataSet* GetDataSet() const;
  void SetCallbackOnFinished(CallbackAction action) { finishedAction = std::move(action); }
  // The bound processor while it lives, else null.
  Processor* GetProcessor() const;

 protected:
  Command() = default;
  Command(const Command&) = default;

  // Marks the command finished and hands its callback on (see the top of this file).
  virtual void Finish();

  eng::Ref<Processor> processor;
  CallbackAction finishedAction;
  bool finishFlag = false;

 private:
  friend class Processor;
  static void RequestRaw(const std::shared_ptr<Command>& command, Processor& processor);
};

// A command whose work is a routine advanced exactly one step per Update (what it awaits is ignored).
class ContinuableCommand : public Command {
 public:
  // Stores ContinualExecute(); the first step runs at the first Update.
  void Execute(DataSet* set) override;
  // One step; finishes when there is no routine or the routine has ended. An exception of the routine is
  // passed on to the caller once; the next Update then finishes the command.
  void Update();
  bool IsInProcess() const { return process.valid(); }

 protected:
  void Finish() override;
  virtual eng::Task ContinualExecute() = 0;

  eng::Task process;

 private:
  bool stepping_ = false;
  bool dropAfterStep_ = false;  // Finish ran inside the routine's own step
};

class CallAction : public Command {
 public:
  explicit CallAction(CallbackAction action) : action(std::move(action)) {}

  static std::shared_ptr<CallAction> Request(Processor& processor, CallbackAction action);
  // Runs the callback, then finishes.
  void Execute(DataSet* set) override;

  CallbackAction action;
};

}  // namespace Korvet::CommandProcess
