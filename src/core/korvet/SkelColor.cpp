#include "core/korvet/SkelColor.h"

void SkelColor::OnWake() {
  skeletonAnimation = sceneObject().GetComponent<kit::skel::SkeletonAnimation>();
  RegisterMessage("OnChangeAlpha", [this](const eng::MessageArg& arg) { OnChangeAlpha(arg.floatValue); });
}

void SkelColor::OnStart() {
  skelAlpha = 1;
  nowAlpha = 1;
  OnChangeAlpha(1);
}

void SkelColor::OnChangeAlpha(float a) {
  // The skeleton exists once its renderer has been initialised.
  if (skeletonAnimation)
    if (auto* s = skeletonAnimation->skeleton()) s->SetColor({1, 1, 1, a});
  nowAlpha = a;
}
