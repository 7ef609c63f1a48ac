#pragma once
// The battle menu's opening: its rank, free and room buttons rise in one after another, each cover slides
// down after its button, then the decorations fade and settle. A named object missing from the view is
// skipped (with a warning); the rest still animate.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class UIRoomBattleAnimation : public eng::ComponentT<UIRoomBattleAnimation, AnimationBase> {
 public:
  static constexpr float kButtonDelay = 0.08f;

  UIRoomBattleAnimation() = default;
  UIRoomBattleAnimation(const UIRoomBattleAnimation& other);

  void Initialize() override;
  void SetupInAnimation(Callback onComplete) override;

  std::vector<std::string> nameList{"BtnRank", "BtnFree", "BtnRoom"};
  std::vector<eng::Ref<eng::SceneObject>> buttonList;
  std::vector<eng::Vector3> buttonPositonList;
  // Aligned with buttonList; a missing part stays empty.
  std::vector<eng::Ref<eng::SceneObject>> backGroundList;
  std::vector<eng::Ref<eng::SceneObject>> decorationTopList;
  std::vector<eng::Ref<eng::SceneObject>> decorationBottomList;
  std::vector<eng::Ref<eng::SceneObject>> decorationLineList;
  std::string path = "TransitionBtnBase/Decoration/";
  eng::Transient<std::optional<tw::Sequence>> slideInSequence;
};

}  // namespace Vantor
