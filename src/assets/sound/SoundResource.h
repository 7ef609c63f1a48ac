#pragma once
// A cue sheet in the sound manager's cache: its name, its holders and its load.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "assets/Resource.h"

namespace Vantor {

class SoundResource : public IResource {
 public:
  using OnLoadResource = std::function<void(IResource&)>;

  SoundResource() : m_OnLoad(std::make_unique<Listeners>()) {}

  const std::string& name() const override { return m_Name; }
  void setName(std::string name) override { m_Name = std::move(name); }
  int32_t reference() const override { return m_Reference; }
  void setReference(int32_t value) override { m_Reference = value; }
  std::shared_ptr<ITask> task() const override { return m_Task; }
  void setTask(std::shared_ptr<ITask> task) override { m_Task = std::move(task); }

  // The loaded event: a listener id for RemoveOnLoad (0 once the event was dropped by Unload).
  int AddOnLoad(OnLoadResource listener);
  void RemoveOnLoad(int id);
  size_t onLoadCount() const { return m_OnLoad ? m_OnLoad->size() : 0; }

  // Fires the loaded event with this resource.
  void OnLoad() override;
  bool IsLoadingDone() const override { return m_Task && m_Task->IsDone(); }
  bool HasError() const override { return m_Task && m_Task->HasError(); }
  // Unloads and drops the task, zeroes the holders and drops the loaded event; nothing without a task.
  void Unload() override;
  bool Retry() override { return m_Task && m_Task->Retry(); }
  void Term() override {
    if (m_Task) m_Task->Term();
  }

 private:
  using Listeners = std::map<int, OnLoadResource>;
  std::string m_Name;
  int32_t m_Reference = 0;
  std::shared_ptr<ITask> m_Task;
  std::unique_ptr<Listeners> m_OnLoad;
  int m_NextListener = 1;
};

}  // namespace Vantor
