#pragma once
// Sits on a camera and adds any number of overlapping shakes to its position after the frame's other
// movement. A standing camera (shakes started with isStopped) is held at its rest position plus the
// offsets, also after the last shake, until a shake starts with none running; a moving one is only offset.

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class CameraShaker : public eng::ComponentT<CameraShaker, eng::Behaviour> {
 public:
  // One running shake: its current offset, the strength it was given and its tween. The tween writes into
  // its own record and removes that record when it ends, so shakes never write into each other.
  struct ShakeSlot {
    eng::Vector3 offset{0, 0, 0};
    eng::Vector3 strength{0, 0, 0};
    tw::Tween tween;
  };

  static constexpr eng::Vector3 kDefaultStrength{0.4f, 0.4f, 0};

  // One more shake, with an amplitude that is the sum of the strengths of every running shake, this one
  // included; it fades out over `duration`.
  void ShakeCamera(bool isStopped, float duration, std::optional<eng::Vector3> strength = std::nullopt,
                   int vibrato = 10, float randomness = 90);

  const std::vector<std::shared_ptr<ShakeSlot>>& slots() const { return m_Slots; }
  const std::optional<eng::Vector3>& previousPosition() const { return m_previousPosition; }

  CameraShaker() = default;
  // A copy starts with no shake.
  CameraShaker(const CameraShaker& other) : eng::ComponentT<CameraShaker, eng::Behaviour>(other) {}

 protected:
  void OnLatePass() override;
  void OnDestroyed() override;

 private:
  void Remove(const ShakeSlot* slot);

  std::vector<std::shared_ptr<ShakeSlot>> m_Slots;
  std::optional<eng::Vector3> m_previousPosition;
};

}  // namespace Vantor
