#pragma once
// The three-button navigation screen: the big buttons rise in one after another with their covers and
// decorations; it vanishes at once on Out.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class UIGlobalNaviScreenAnimation : public eng::ComponentT<UIGlobalNaviScreenAnimation, AnimationBase> {
 public:
  static constexpr float kButtonDelay = 0.08f;

  UIGlobalNaviScreenAnimation() = default;
  UIGlobalNaviScreenAnimation(const UIGlobalNaviScreenAnimation& other);

  void SetupInAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;

  std::vector<eng::Ref<eng::SceneObject>> btnList;
  std::vector<std::string> nameList{"BtnLeft", "BtnCenter", "BtnRight"};
  std::vector<eng::Vector3> buttonPositonList;
  std::vector<eng::Ref<eng::SceneObject>> backGroundList;
  std::vector<eng::Ref<eng::SceneObject>> decorationTopList;
  eng::Ref<eng::SceneObject> title;
  std::string path = "TransitionBtnBase/Decoration/";
  eng::Transient<std::optional<tw::Sequence>> slideInSequence;
  eng::Ref<eng::ui::CanvasGroup> BaseCanvasGroup;

 protected:
  void OnWake() override;
};

}  // namespace Vantor
