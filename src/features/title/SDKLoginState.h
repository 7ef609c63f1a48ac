#pragma once
// The channel SDK's login: skipped at once when no SDK is initialised, else the SDK's own login screens
// run on the shared task host and answer once.

#include <cstdint>

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class SDKLoginState : public NUIBehaviour {
 public:
  enum class State : int32_t { Start = 0, Succeed = 1, Failed = 2, Skipped = 3 };

  SDKLoginState(IBehaviour* parent, eng::Transform* transform);

  bool IsSucceed() { return state().IsState(static_cast<int>(State::Succeed)); }
  bool IsFailed() { return state().IsState(static_cast<int>(State::Failed)); }
  bool IsSkipped() { return state().IsState(static_cast<int>(State::Skipped)); }

  void OnUpdateState() override;
};

}  // namespace Vantor
