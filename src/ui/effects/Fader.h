#pragma once
// The plain cover of a sequence change: fades in over `openDuration`, out over `closeDuration`.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "ui/animation/UIAlphaFadeAnimation.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class FaderView : public eng::ComponentT<FaderView, ViewBase> {
 public:
  UIAlphaFadeAnimation* animation() const { return m_Animation.get(); }

  // The fade on the view's object; set in the layout.
  eng::Ref<UIAlphaFadeAnimation> m_Animation;
};

class Fader : public ScreenEffectBase<FaderView>, public IScreenEffect {
 public:
  static constexpr const char* kViewName = "UIFader";

  using ScreenEffectBase::ScreenEffectBase;

  // Stores the durations, loads "UIFader" and opens without auto-run.
  using IScreenEffect::Setup;
  void Setup(float openDuration, float closeDuration) override;
  void OnLoaded(FaderView& view) override;

  float openDuration = 0.0f;
  float closeDuration = 0.0f;
};

}  // namespace Vantor
