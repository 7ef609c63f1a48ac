#pragma once
// The themed cover of a sequence change, animated by its view's animator.

#include "core/sequence/ScreenEffectType.h"
#include "platform/engine/core/Component.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/view/AnimatorView.h"

namespace Vantor {

class TransitionEffectView : public eng::ComponentT<TransitionEffectView, AnimatorView> {};

class TransitionEffect : public ScreenEffectBase<TransitionEffectView>, public IScreenEffect {
 public:
  TransitionEffect(IBehaviour* parent, eng::Transform* transform, UISetting setting, TransitionEffectType type)
      : ScreenEffectBase(parent, transform, setting), type(type) {}

  // Loads the kind's view asset and opens without auto-run.
  using IScreenEffect::Setup;
  void Setup() override;
  void OnLoaded(TransitionEffectView& view) override {}

  TransitionEffectType type;
};

}  // namespace Vantor
