#pragma once
// Lowers the BGM volume while a battle direction plays and restores it afterwards.

#include <cstdint>
#include <optional>

#include "core/tree/NUIBehaviour.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class SoundManager;

struct DuckingParameter {
  float level = 1.0f;
  float duration = 0.3f;  // seconds
};

class DuckingBehaviour : public NUIBehaviour {
 public:
  enum class State : int32_t { In = 0, Stay = 1, Out = 2 };

  // Remembers the BGM volume now and aims at that volume times `param.level`.
  DuckingBehaviour(IBehaviour* parent, DuckingParameter param);
  ~DuckingBehaviour() override;

  // Starts the restore; in Out it does nothing.
  void Out();

  void OnUpdateState() override;
  // The BGM is back at its volume from before, exactly, whenever the node dies.
  void OnKill() override;

  DuckingParameter param;
  std::optional<tw::Tween> volumeTween;
  float volume = 0;
  float defaultVolume = 0;
  float targetVolume = 0;

 private:
  SoundManager* Sound() const;
  void KillTween();
  void StartTween(float to, bool restoring);
};

}  // namespace Vantor
