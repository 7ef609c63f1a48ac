#pragma once

#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Task.h"

namespace eng {

// A component that can be enabled and disabled and runs tasks. Disabling keeps its tasks running;
// deactivating its object or destroying it stops them.
class Behaviour : public Component {
 public:
  Behaviour();
  Behaviour(const Behaviour& other);  // copies the enabled flag, not the tasks
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const { return Component::isActiveAndEnabled(); }

  // Steps the task once at once (to its first wait); later steps once per frame. On an inactive object the
  // task is not started, an error is logged and the handle is Done.
  CoroutineHandle StartCoroutine(Task task);
  void StopCoroutine(const CoroutineHandle& handle);
  void StopAllCoroutines();

 private:
  TaskRunner* runner() override { return tasks_->get(); }
  Transient<std::unique_ptr<TaskRunner>> tasks_;
};

}  // namespace eng
