#pragma once
// The title screen's background changes: the clip events of the title animation bring one of three
// backgrounds to the front and tell the event hub which one shows. It overrides no phase.

#include "core/app/TitleBgType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class UITitleAnimation : public eng::ComponentT<UITitleAnimation, AnimationBase> {
 public:
  using BgType = TitleBgType;

  void ArdSlide();
  void PortSlide();
  void CalSlide();

  eng::Ref<eng::SceneObject> logo;
  eng::Ref<eng::SceneObject> Ard;
  eng::Ref<eng::SceneObject> Port;
  eng::Ref<eng::SceneObject> Cal;

 protected:
  // The clip events call the slides by name.
  void OnWake() override;

 private:
  void Slide(eng::SceneObject* background, const char* line, BgType type);
};

}  // namespace Vantor
