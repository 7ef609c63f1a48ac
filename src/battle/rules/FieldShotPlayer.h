#pragma once
// A shot: an effect flown from one point of the field to another, straight or in one arc, then its hit.
// The node lives under the unit registry until the hit has played and gives the effect back with it.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "battle/direction/effects/FieldEffectAnimation.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Math.h"
#include "platform/tween/Tween.h"

namespace Vantor {

struct FieldShotPlayParameter {
  eng::Vector3 initPosition{0, 0, 0};
  eng::Vector3 initRotation{0, 0, 0};  // Euler angles in degrees
  float initScale = 1;
  eng::Vector3 toPosition{0, 0, 0};
  float waitTime = 0;  // seconds between the start and the flight
  float flyTime = 0;
  float jumpPower = 0;
  bool straight = false;
  float delay = 0;  // seconds before the shot may start, counted from its creation
};

class FieldShotPlayer : public NUIBehaviour {
 public:
  enum class State : int32_t { Pre = 0, Wait = 1, Fly = 2, Hit = 3 };
  enum class Flag : uint32_t { None = 0, OnSetup = 1 };

  // A node under the registry; the effect goes under `transform`.
  FieldShotPlayer(IBehaviour* registry, eng::Transform* transform);

  // Keeps the parameter and loads the effect at `path` (a full asset path). A load that ends without an
  // animated effect ends the shot with an error line naming the path.
  void Setup(const std::string& path, const FieldShotPlayParameter& param);

  void OnUpdateState() override;
  void OnKill() override;

  // The loaded effect; none before the load and after the end.
  FieldEffectAnimation* effect() const { return m_EffectPrefab ? m_EffectPrefab->entity() : nullptr; }
  State currentState() { return static_cast<State>(state().GetState()); }

  NodeRef<IBehaviour> manager;
  FieldShotPlayParameter param;
  // Where the flight started.
  eng::Vector3 prePostion;
  Korvet::MaskFlag<Flag> flags;
  tw::Tween flight;

 private:
  ManagedPrefab<FieldEffectAnimation>& effectPrefab();
  void OnLoaded();
  // The load has ended and gave no effect (or the effect is gone).
  bool EffectLost() const;
  void EndWithoutEffect();
  void EnterFly(FieldEffectAnimation& fx);
  // Forward along the flight so far; forward itself while it has not moved.
  void FaceFlight(FieldEffectAnimation& fx) const;

  std::unique_ptr<ManagedPrefab<FieldEffectAnimation>> m_EffectPrefab;
  std::string m_Path;
};

}  // namespace Vantor
