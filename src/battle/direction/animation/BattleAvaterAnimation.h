#pragma once
// The avatar panel's hit: the panel dips, its toughness icon pops with the damage, the damage number pops.

#include <optional>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/textfx/TextEffects.h"
#include "platform/tween/Tween.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

// The damage number: a quick swell and shrink, then it drifts up as it fades. Reports completion at 0.9 s.
class BattleDamageCountAnimation : public eng::ComponentT<BattleDamageCountAnimation, AnimationBase> {
 public:
  void Initialize() override;
  void SetDamage(int damage);
  void SetupPlayAnimation(Callback onComplete) override;

  // "Scale/Count", with its text.
  eng::Ref<eng::SceneObject> countObject;
  eng::Ref<eng::ui::Text> countText;
  eng::Vector3 defaultPosition;
};

// The toughness icon: Damage pops it while the count shows what is left.
class CommonIconBaseToughnessAnimation : public eng::ComponentT<CommonIconBaseToughnessAnimation, AnimationBase> {
 public:
  void Initialize() override;
  // Queued; it plays when the icon's queue next runs. The count never goes below 0.
  void Damage(int fromCount, int damageNum);
  void SetupPlayAnimation(Callback onComplete) override;

  // "CommonTextToughnessCount" with its text, gradient and outline.
  eng::Ref<eng::ui::Text> toughnessText;
  eng::Ref<kit::textfx::TextGradient> toughnessGradient;
  eng::Ref<kit::textfx::TextOutline> toughnessOutline;
};

class BattleAvaterAnimation : public eng::ComponentT<BattleAvaterAnimation, AnimationBase> {
 public:
  void Initialize() override;
  void SetPlayer(bool player) { isPlayer = player; }
  void SetLoop(bool loop) { isLoop = loop; }
  // Back to the saved place and a new dip (0.7 s; endless when looping).
  void Init();
  // Queues the dip; no completion is reported.
  void SetupPlayAnimation(Callback onComplete) override;
  void Pause() override;
  void kill();

  eng::Ref<eng::Transform> parent;
  eng::Ref<CommonIconBaseToughnessAnimation> commonIconBaseToughness;
  eng::Ref<BattleDamageCountAnimation> battleDamageCount;
  eng::Ref<eng::SceneObject> backGround;
  bool isPlayer = false;
  bool isLoop = false;
  std::optional<tw::Sequence> sequence;

 protected:
  void OnDestroyed() override;

 private:
  eng::Vector3 parentPosition_;
};

}  // namespace Vantor
