/*
 * Provides the window root and the animator controllers that fade windows and panels by canvas
 * group alpha. WindowRoot puts a canvas group on the root, and the curves of
 * StandardWindowAnimator address that same object when the animator sits there. Both controllers
 * use any-state transitions fired by triggers, so one fade can be cut off by another.
 */
#include "ui/layouts/WindowLayouts.h"

#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Curve.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor::layouts {

using eng::anim::AnimatedProperty;
using eng::anim::AnimationClip;
using eng::anim::AnimationCurve;
using eng::anim::AnimatorConditionMode;
using eng::anim::AnimatorControllerParameterType;

eng::PrefabNode WindowRoot(eng::PrefabBuilder& builder, std::string name) {
  eng::PrefabNode root = builder.Root(std::move(name));
  root.Rect(eng::Anchor::StretchAll);
  root.Add<eng::ui::Canvas>();
  root.Add<eng::ui::CanvasGroup>();
  return root;
}

std::shared_ptr<eng::anim::AnimatorController> TriggerStatesAnimator(const char* name, const char* path,
                                                                     std::initializer_list<TriggerStateRow> rows,
                                                                     const char* first) {
  auto controller = eng::anim::AnimatorController::Create(name);
  auto& layer = controller->baseLayer();
  for (const TriggerStateRow& row : rows) {
    controller->AddParameter(row.name, AnimatorControllerParameterType::Trigger);
    auto clip = AnimationClip::Create(std::string(name) + row.name, row.seconds);
    // A row of 0.2 seconds from 0 to 1 passes alpha 0.5 at 0.1 seconds.
    clip->SetCurve(path, AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, row.from, row.seconds, row.to));
    layer.AddState(row.name, clip);
    // If a state could enter itself, a repeated trigger would restart its fade and alpha would
    // jump back to the row's start value.
    layer.AddAnyStateTransition(row.name).When(AnimatorConditionMode::If, row.name).canTransitionToSelf = false;
  }
  layer.defaultState = first;
  return controller;
}

std::shared_ptr<eng::anim::AnimatorController> StandardWindowAnimator() {
  auto controller = eng::anim::AnimatorController::Create("StandardWindow");
  controller->AddParameter("Close", AnimatorControllerParameterType::Trigger);
  controller->AddParameter("Hide", AnimatorControllerParameterType::Trigger);
  controller->AddParameter("Show", AnimatorControllerParameterType::Trigger);
  controller->AddParameter("Type", AnimatorControllerParameterType::Int);

  auto open = AnimationClip::Create("WindowOpen", kWindowOpenSeconds);
  // The empty path means the animated object itself, so the animator has to sit beside the canvas
  // group, as it does on a WindowRoot.
  open->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, 0, kWindowOpenSeconds, 1));
  // Loops at a constant alpha of 1, so the window stays fully shown for as long as it is idle.
  auto idle = AnimationClip::Create("WindowIdle", 1.0f, true);
  idle->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Constant(1));
  auto close = AnimationClip::Create("WindowClose", kWindowCloseSeconds);
  close->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, 1, kWindowCloseSeconds, 0));
  // Both events sit at the clip's full length, where the fade reaches 0, so they have to move with
  // kWindowCloseSeconds.
  close->AddEvent(kWindowCloseSeconds, "Term");
  close->AddEvent(kWindowCloseSeconds, "OnCloseAnimationEnd");
  auto hide = AnimationClip::Create("WindowHide", kWindowHideSeconds);
  hide->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, 1, kWindowHideSeconds, 0));
  auto show = AnimationClip::Create("WindowShow", kWindowHideSeconds);
  show->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, 0, kWindowHideSeconds, 1));

  auto& layer = controller->baseLayer();
  layer.AddState("Open", open);
  layer.AddState("Idle", idle);
  layer.AddState("Close", close);
  layer.AddState("Hide", hide);
  layer.AddState("Show", show);
  layer.defaultState = "Open";
  // Exit time is a fraction of the clip: 1.0 leaves Open after its full 0.2 seconds and Show after
  // 0.1. Close and Hide have no such exit and last until another trigger.
  layer.AddTransition("Open", "Idle").ExitTime(1.0f);
  layer.AddTransition("Show", "Idle").ExitTime(1.0f);
  layer.AddAnyStateTransition("Close").When(AnimatorConditionMode::If, "Close").canTransitionToSelf = false;
  layer.AddAnyStateTransition("Hide").When(AnimatorConditionMode::If, "Hide").canTransitionToSelf = false;
  layer.AddAnyStateTransition("Show").When(AnimatorConditionMode::If, "Show").canTransitionToSelf = false;
  return controller;
}

void RegisterUILayouts(eng::PrefabRegistry& /*registry*/) {}

}  // namespace Vantor::layouts
