#include "ui/layouts/BarLayouts.h"

#include <string>

#include "assets/PathUtility.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/Curve.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/bars/FooterPresenter.h"
#include "ui/bars/HeaderItemPresenter.h"
#include "ui/bars/HeaderPresenter.h"

namespace Vantor::layouts {

using eng::anim::AnimatedProperty;
using eng::anim::AnimationClip;
using eng::anim::AnimationCurve;
using eng::anim::AnimatorConditionMode;
using eng::anim::AnimatorControllerParameterType;

std::shared_ptr<eng::anim::AnimatorController> BarAnimator() {
  auto controller = eng::anim::AnimatorController::Create("Bar");
  auto& layer = controller->baseLayer();
  auto hidden = AnimationClip::Create("BarHidden", 1.0f, true);
  hidden->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Constant(0));
  layer.AddState("Hidden", hidden);
  layer.defaultState = "Hidden";

  struct Row {
    const char* trigger;
    float from, to, seconds;
  };
  const Row rows[] = {
      {"Open", 0, 1, kBarSlideSeconds},
      {"Close", 1, 0, kBarSlideSeconds},
      {"OpenImmediate", 1, 1, 0},
      {"CloseImmediate", 0, 0, 0},
  };
  for (const Row& row : rows) {
    controller->AddParameter(row.trigger, AnimatorControllerParameterType::Trigger);
    auto clip = AnimationClip::Create(std::string("Bar") + row.trigger, row.seconds);
    clip->SetCurve("", AnimatedProperty::CanvasGroupAlpha,
                   row.seconds > 0 ? AnimationCurve::Linear(0, row.from, row.seconds, row.to)
                                   : AnimationCurve::Constant(row.to));
    layer.AddState(row.trigger, clip);
    layer.AddAnyStateTransition(row.trigger).When(AnimatorConditionMode::If, row.trigger).canTransitionToSelf = false;
  }
  return controller;
}

namespace {

// A bar's root: its strip of the screen, with the canvas group its animations fade and its animator.
template <class View>
void BarLayout(eng::PrefabBuilder& b, const char* name, eng::Anchor anchor, float height) {
  eng::PrefabNode root = b.Root(name);
  root.Rect(anchor, {0, 0}, {0, height});
  root.Add<eng::ui::Canvas>();
  root.Add<eng::ui::CanvasGroup>();
  auto& animator = root.Add<eng::anim::Animator>();
  animator.SetController(BarAnimator());
  root.Add<View>().m_Animator = &animator;
}

}  // namespace

void RegisterBarLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetLocalUIPrefabPath(HeaderPresenter::kViewName),
               [](eng::PrefabBuilder& b) { BarLayout<HeaderView>(b, HeaderPresenter::kViewName, eng::Anchor::StretchTop, 120); });
  registry.Add(PathUtility::GetLocalUIPrefabPath(HeaderItemPresenter::kViewName), [](eng::PrefabBuilder& b) {
    BarLayout<HeaderItemView>(b, HeaderItemPresenter::kViewName, eng::Anchor::StretchTop, 80);
  });
  registry.Add(PathUtility::GetLocalUIPrefabPath(FooterPresenter::kViewName),
               [](eng::PrefabBuilder& b) { BarLayout<FooterView>(b, FooterPresenter::kViewName, eng::Anchor::StretchBottom, 160); });
}

}  // namespace Vantor::layouts
