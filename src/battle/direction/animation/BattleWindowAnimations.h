#pragma once
// The battle's windows: the battle menu, the pop-up window, the result screen and the player area.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

// The battle menu: the dark back and the header come in at 1.0 s, the avatars, details and pop-up menu at
// 1.2 s (1.9 s in all); out, it fades at 1.0 s and its back at 1.2 s. Neither reports completion.
class BattleMenuAnimation : public eng::ComponentT<BattleMenuAnimation, AnimationBase> {
 public:
  void Initialize() override;
  void SetupInAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;

  // "CommonBgBlack", looked up in the whole scene.
  eng::Ref<eng::SceneObject> commonBgBlack;
  eng::Ref<eng::SceneObject> enemyAvater;
  eng::Ref<eng::SceneObject> playerAvater;
  eng::Ref<eng::SceneObject> popUpMenu;
  eng::Ref<eng::SceneObject> battleHeader;
  eng::Ref<eng::SceneObject> enemyDetail;
  eng::Ref<eng::SceneObject> playerDetail;
  eng::Ref<eng::SceneObject> popUpRetire;
  eng::Ref<eng::ui::CanvasGroup> canvasGroup;

 private:
  eng::SceneObject* Background();
};

// A pop-up window: rises by yNum from below while it fades in (at 1.2 s); out, it sinks and fades at 1.0 s
// and reports completion at 1.5 s.
class CommonBasePopUpAnimation : public eng::ComponentT<CommonBasePopUpAnimation, AnimationBase> {
 public:
  void Initialize() override;
  void SetupInAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;

  float yNum = 300;
  eng::Ref<eng::SceneObject> commonBgBlack;

 private:
  eng::SceneObject* Background();
};

// The result screen: its phases start at once and report completion (In at 1.5 s, Play at 0.3 s) whether
// or not the queue waits on them.
class UIBattleResultAnimation : public eng::ComponentT<UIBattleResultAnimation, AnimationBase> {
 public:
  void Initialize() override;
  void SetupInAnimation(Callback onComplete) override;
  void SetupPlayAnimation(Callback onComplete) override;

  eng::Ref<eng::ui::CanvasGroup> resultCanvasGroup;
  eng::Ref<eng::ui::CanvasGroup> characterCanvasGroup;
  eng::Ref<eng::ui::CanvasGroup> contents;
  eng::Ref<eng::ui::CanvasGroup> godeckButton;
  eng::Ref<eng::ui::CanvasGroup> retryButton;
  eng::Ref<eng::ui::CanvasGroup> gohomeButton;
  eng::Ref<eng::Transform> resultTransform;
  eng::Ref<eng::Transform> characterTransform;
};

// The player area: every phase is the base one.
class BattlePlayerAreaAnimation : public eng::ComponentT<BattlePlayerAreaAnimation, AnimationBase> {};

}  // namespace Vantor
