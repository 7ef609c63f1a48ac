#pragma once
// The command processor: a component that, on each fixed step, drops the commands finished since the last
// step and, while running, lets its strategy start queued commands and advances the continuable ones.
//   auto& p = Processor::Create<Processor>(std::make_shared<StepProcessing>());
//   p.Run();
//   Command::Request(std::make_shared<MyCommand>(), p);
// A processor without a strategy executes nothing, running or not.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/korvet/BaseBehaviour.h"
#include "core/korvet/Command.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace Korvet::CommandProcess {

// Commands waiting to execute, first in first out.
class Queue {
 public:
  void Enqueue(std::shared_ptr<Command> command) { queue.push_back(std::move(command)); }
  // Null when empty.
  std::shared_ptr<Command> Dequeue();
  std::shared_ptr<Command> Peek() const { return queue.empty() ? nullptr : queue.front(); }
  void Clear() { queue.clear(); }
  int32_t GetCount() const { return static_cast<int32_t>(queue.size()); }
  bool IsEmpty() const { return queue.empty(); }
  bool IsContains(const Command* command) const;

  std::deque<std::shared_ptr<Command>> queue;
};

// Commands executed and not yet removed, in keeping order.
class Keeper {
 public:
  void Keep(std::shared_ptr<Command> target) { container.push_back(std::move(target)); }
  void Clear() { container.clear(); }
  bool IsEmpty() const { return container.empty(); }
  const std::vector<std::shared_ptr<Command>>& GetList() const { return container; }
  void RemoveFinished();

  std::vector<std::shared_ptr<Command>> container;
};

namespace processor_detail {
// The type's name without namespaces ("StepProcessor").
std::string ShortTypeName(const std::type_info& type);
}  // namespace processor_detail

// Subclasses derive as eng::ComponentT<MyProcessor, Processor>.
class Processor : public eng::ComponentT<Processor, BaseBehaviour> {
 public:
  class IQueueProcessing {
   public:
    virtual ~IQueueProcessing() = default;
    virtual void Execute(Processor* processor, Queue* queue, Keeper* keeper) = 0;
  };

  Processor() = default;
  Processor(const Processor& other) = default;

  // A new scene object named after T, carrying a T with the strategy.
  template <class T>
  static T& Create(std::shared_ptr<IQueueProcessing> processing) {
    eng::SceneObject& go = eng::CreateObject(processor_detail::ShortTypeName(typeid(T)));
    return AddToSceneObject<T>(go, std::move(processing));
  }
  template <class T>
  static T& AddToSceneObject(eng::SceneObject& go, std::shared_ptr<IQueueProcessing> processing) {
    T& processor = go.AddComponent<T>();
    processor.SetQueueProcessing(std::move(processing));
    return processor;
  }

  // Binds the command to this processor and queues it; a null command is refused (std::invalid_argument).
  void Request(std::shared_ptr<Command> command);
  void Run() { runningFlag = true; }
  void Stop() { runningFlag = false; }
  bool IsRunning() const { return runningFlag; }
  // Drops every queued and kept command unfinished; their finished callbacks are dropped with them.
  void CancelAll();
  void SetDataSet(std::shared_ptr<DataSet> set) { dataSet = std::move(set); }
  DataSet* GetDataSet() const { return dataSet.get(); }

  const Queue& GetQueue() const { return *queue; }
  const Keeper& GetKeeper() const { return *keeper; }

 protected:
  void SetQueueProcessing(std::shared_ptr<IQueueProcessing> processing) { queueProcessing = std::move(processing); }
  bool NeedSettingQueueProcessing() const { return queueProcessing == nullptr; }

  void OnFixedStep() override;

  // Copies of the component start with nothing queued or kept.
  eng::Transient<Queue> queue;
  eng::Transient<Keeper> keeper;
  std::shared_ptr<DataSet> dataSet;
  bool runningFlag = false;
  std::shared_ptr<IQueueProcessing> queueProcessing;
};

// Executes every queued command in one pass, including those queued during the pass.
class ImmediateProcessing : public Processor::IQueueProcessing {
 public:
  void Execute(Processor* processor, Queue* queue, Keeper* keeper) override;
};

// Executes one command at a time: the next starts on the fixed step after the previous one finished.
class StepProcessing : public Processor::IQueueProcessing {
 public:
  void Execute(Processor* processor, Queue* queue, Keeper* keeper) override;
};

}  // namespace Korvet::CommandProcess
