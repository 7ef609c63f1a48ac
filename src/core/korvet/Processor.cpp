#include "core/korvet/Processor.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Korvet::CommandProcess {

std::shared_ptr<Command> Queue::Dequeue() {
  if (queue.empty()) return nullptr;
  std::shared_ptr<Command> head = std::move(queue.front());
  queue.pop_front();
  return head;
}

bool Queue::IsContains(const Command* command) const {
  return std::any_of(queue.begin(), queue.end(), [command](const auto& c) { return c.get() == command; });
}

void Keeper::RemoveFinished() {
  std::erase_if(container, [](const std::shared_ptr<Command>& c) { return !c || c->IsFinish(); });
}

namespace processor_detail {
std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  // Strip the namespaces of the outer name only ("a::Foo<b::Bar>" -> "Foo<b::Bar>").
  size_t cut = 0;
  int depth = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (depth == 0 && name.compare(i, 2, "::") == 0) cut = i + 2;
  }
  return name.substr(cut);
}
}  // namespace processor_detail

void Processor::Request(std::shared_ptr<Command> command) {
  if (!command) throw std::invalid_argument("Processor.Request: command is null");
  command->processor = this;
  queue->Enqueue(std::move(command));
}

void Processor::CancelAll() {
  for (auto& c : queue->queue)
    if (c) c->finishedAction = nullptr;
  for (auto& c : keeper->container)
    if (c) c->finishedAction = nullptr;
  queue->Clear();
  keeper->Clear();
}

void Processor::OnFixedStep() {
  keeper->RemoveFinished();
  if (!runningFlag || NeedSettingQueueProcessing()) return;
  std::shared_ptr<IQueueProcessing> strategy = queueProcessing;
  strategy->Execute(this, &*queue, &*keeper);
  // A copy: commands may request, finish or cancel while being advanced.
  const std::vector<std::shared_ptr<Command>> kept = keeper->GetList();
  for (const auto& c : kept) {
    auto* continuable = dynamic_cast<ContinuableCommand*>(c.get());
    if (!continuable) continue;
    const auto& now = keeper->GetList();
    if (std::find(now.begin(), now.end(), c) == now.end()) continue;  // cancelled meanwhile
    continuable->Update();
  }
}

void ImmediateProcessing::Execute(Processor* processor, Queue* queue, Keeper* keeper) {
  if (!processor || !queue || !keeper) return;
  while (!queue->IsEmpty()) {
    std::shared_ptr<Command> command = queue->Dequeue();
    if (!command) continue;
    command->Execute(processor->GetDataSet());
    keeper->Keep(std::move(command));
  }
}

void StepProcessing::Execute(Processor* processor, Queue* queue, Keeper* keeper) {
  if (!processor || !queue || !keeper) return;
  if (!keeper->IsEmpty() || queue->IsEmpty()) return;
  std::shared_ptr<Command> command = queue->Dequeue();
  if (!command) return;
  command->Execute(processor->GetDataSet());
  keeper->Keep(std::move(command));
}

}  // namespace Korvet::CommandProcess
