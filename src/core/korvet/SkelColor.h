#pragma once
// Fades the world skeleton on its object; OnChangeAlpha can be bound to animation events ("OnChangeAlpha",
// float argument).

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/kits/skel/SkeletonAnimation.h"

class SkelColor : public eng::ComponentT<SkelColor, eng::Behaviour> {
 public:
  eng::Ref<kit::skel::SkeletonAnimation> skeletonAnimation;
  float skelAlpha = 0;
  float nowAlpha = 1;

  void OnChangeAlpha(float a);

 protected:
  void OnWake() override;
  void OnStart() override;
};
