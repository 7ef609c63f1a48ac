#pragma once
// The second-level navigation screen that grows out of one big button of its parent screen: the chosen button
// rises to the top, the others drop and fade, and the second-level buttons slide in; Out plays it backwards.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class UIGlobalNaviSecondScreenAnimation
    : public eng::ComponentT<UIGlobalNaviSecondScreenAnimation, eng::Behaviour> {
 public:
  UIGlobalNaviSecondScreenAnimation() = default;
  UIGlobalNaviSecondScreenAnimation(const UIGlobalNaviSecondScreenAnimation& other);
  ~UIGlobalNaviSecondScreenAnimation() override;

  // True while PlayAnime or Out runs.
  rx::Observable<bool> IsAnimation() const { return isAnimation->AsObservable(); }
  bool isAnimationValue() const { return isAnimation->Value(); }

  // `name`: the parent button chosen (bound in the screen's asset).
  void PlayAnime(const std::string& name);
  void Out(const std::string& name);

  eng::Transient<rx::ReactiveProperty<bool>> isAnimation;
  eng::Fresh<eng::Ref<eng::SceneObject>> parent;
  eng::Fresh<eng::Ref<eng::SceneObject>> parentTitle;
  eng::Fresh<std::vector<eng::Ref<eng::SceneObject>>> parentBtnList;
  std::vector<std::string> parentNameList{"BtnRight", "BtnLeft", "BtnCenter"};
  std::vector<eng::Ref<eng::SceneObject>> btnList;
  eng::Transient<std::optional<tw::Sequence>> slideInSequence;
  eng::Ref<eng::Object> button;
  float moveX = 1200;
  eng::Fresh<std::vector<eng::Vector2>> btnPos;

 protected:
  void OnWake() override;
  void OnDestroyed() override { KillSequence(); }

 private:
  void KillSequence();
  void Begin();
};

}  // namespace Vantor
