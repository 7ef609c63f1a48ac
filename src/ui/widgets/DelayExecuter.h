#pragma once
// Runs a callback once after a delay of whole seconds, then removes itself; killed early it never runs.

#include <cstdint>
#include <functional>

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class DelayExecuter : public NUIBehaviour {
 public:
  // Attached under `behaviour`, without a transform.
  DelayExecuter(IBehaviour* behaviour, std::function<void()> action, int32_t duration);

  void OnUpdateState() override;
  void OnKill() override;

 private:
  std::function<void()> m_DelayAction;
  int32_t m_Duration = 0;
};

}  // namespace Vantor
