#pragma once
// Small plain members of the battle screens and effects: the data count's move, the endlessly turning
// spell area and target cursor, the card removal marker, and the particle effects that play or remove
// themselves.

#include <optional>

#include "core/korvet/ParticleBase.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class BattleDataCountAnimation : public eng::ComponentT<BattleDataCountAnimation, eng::Behaviour> {
 public:
  // Joins to `sequence` a move of its local y to the small or the normal place over 0.5 s.
  void Move(tw::Sequence& sequence, bool isSmall);

  float battleDataCountSmallPositionY = 0;
  float battleDataCountNomalPositionY = 290;

 protected:
  void OnWake() override;
};

// Turns towards (0, −720, 0) over 12 s by the shortest path, again and again.
class BattleSpelAttackAreaEffect : public eng::ComponentT<BattleSpelAttackAreaEffect, eng::Behaviour> {
 public:
  eng::Ref<eng::SceneObject> magicCircle;
  std::optional<tw::Tween> rotation;

 protected:
  void OnStart() override;
  void OnDestroyed() override;
};

// Swings to (0, 0, 80) and back over 2 s each way, without end.
class BattleTargetCoursor : public eng::ComponentT<BattleTargetCoursor, eng::Behaviour> {
 public:
  std::optional<tw::Tween> rotation;

 protected:
  void OnStart() override;
  void OnDestroyed() override;
};

class BattleCardRemoveAction : public eng::ComponentT<BattleCardRemoveAction, eng::Behaviour> {};

// A target effect: plays its systems and, unless one of them loops, removes its object after the longest
// start lifetime among them.
class TargetEffectAnimation : public eng::ComponentT<TargetEffectAnimation, ParticleBase> {
 public:
  void Play() override;

  bool isSetup = false;
  bool isLoop = false;
  float lifetime = 0;

 protected:
  void OnStart() override;

 private:
  void Setup();
};

class AttackEffect10001 : public eng::ComponentT<AttackEffect10001, eng::Behaviour> {
 public:
  // Every particle system on it and below.
  void Play();
};

class AttackEffectBaseAnimation : public eng::ComponentT<AttackEffectBaseAnimation, ParticleBase> {};

}  // namespace Vantor
