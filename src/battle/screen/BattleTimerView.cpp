/*
 * Fades the timer's frame in and out, passes number requests on to the count item, and builds the
 * prefab that holds both. Each request sets an animator trigger; events at the ends of the clips
 * come back as messages on the component. The frame and the count have an animator each, with
 * separate callbacks, so a number can change while the frame stays open. State names, parameter
 * names, object paths and event names are plain strings shared between the controllers, the prefab
 * and the code that queries them, and have to change together.
 */
#include "battle/screen/BattleTimerView.h"

#include <memory>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/WidgetLayouts.h"

namespace Vantor {

void BattleTimerView::OnWake() {
  // Both names have to match the events that TimerFrameAnimator puts at the ends of its open and
  // close clips.
  RegisterMessage("OnOpenedAnim", [this](const eng::MessageArg&) { OnOpenedAnim(); });
  RegisterMessage("OnClosedAnim", [this](const eng::MessageArg&) { OnClosedAnim(); });
}

void BattleTimerView::PlayFrameAnim(const char* first, const char* second, const char* trigger, Callback callback) {
  eng::anim::Animator* animator = m_Animator.get();
  if (!animator) return;
  const eng::anim::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
  // In either state the frame is already there or on its way; the callback runs at once without
  // waiting for the fade, and a stored one is left in place.
  if (animator->hasController() && (info.IsName(first) || info.IsName(second))) {
    if (callback) callback();
    return;
  }
  // One slot for both directions: a close requested while an open fade runs replaces the open's
  // callback.
  onComplate = std::move(callback);
  animator->SetTrigger(trigger);
}

void BattleTimerView::PlayOpenAnim(Callback callback) { PlayFrameAnim("open", "loop", kOpenParameter, std::move(callback)); }

void BattleTimerView::PlayCloseAnim(Callback callback) {
  PlayFrameAnim("close", "idle", kCloseParameter, std::move(callback));
}

void BattleTimerView::RunComplate() {
  Callback callback = std::move(onComplate);
  onComplate = nullptr;
  if (callback) callback();
}

void BattleTimerView::PlayOpenCountAnim(BattleTimerCountItem::CountType type, int32_t time, bool effect,
                                        Callback callback) {
  if (BattleTimerCountItem* item = m_CountItem.get()) item->PlayOpenAnim(type, time, effect, std::move(callback));
}

void BattleTimerView::PlayCloseCountAnim(Callback callback) {
  if (BattleTimerCountItem* item = m_CountItem.get()) item->PlayCloseAnim(std::move(callback));
}

void BattleTimerView::ChangePosType(PosType type) {
  eng::anim::Animator* animator = m_Animator.get();
  if (!animator) return;
  // The type is set before the trigger, as the transitions of the Pos layer test both.
  animator->SetInteger(kPosTypeParameter, static_cast<int32_t>(type));
  animator->SetTrigger(kPosChangeParameter);
}

// ---- the stand-in asset

namespace {

using eng::anim::AnimatedProperty;
using eng::anim::AnimationClip;
using eng::anim::AnimationCurve;
using eng::anim::AnimatorConditionMode;
using eng::anim::AnimatorControllerParameterType;

// A change of number takes an out and an in fade, about 0.4 seconds together, and so fits into the
// second before the next one.
constexpr float kTimerClipSeconds = 0.2f;

// A fade of the object at `path` that ends in `endEvent` (none: no event).
std::shared_ptr<AnimationClip> TimerFade(const std::string& name, const std::string& path, float from, float to,
                                         const char* endEvent) {
  auto clip = AnimationClip::Create(name, kTimerClipSeconds);
  clip->SetCurve(path, AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, from, kTimerClipSeconds, to));
  // Placed at the very end of the fade, so the callback runs when the object is fully shown or
  // fully gone.
  if (endEvent) clip->AddEvent(kTimerClipSeconds, endEvent);
  return clip;
}

std::shared_ptr<AnimationClip> TimerHold(const std::string& name, const std::string& path, float alpha) {
  auto clip = AnimationClip::Create(name, 1.0f, true);
  clip->SetCurve(path, AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Constant(alpha));
  return clip;
}

// The frame: idle → open → loop, close → idle from anywhere; a second layer moves it between the turn
// and the mulligan places.
std::shared_ptr<eng::anim::AnimatorController> TimerFrameAnimator() {
  auto controller = eng::anim::AnimatorController::Create("BattleTimerFrame");
  controller->AddParameter(BattleTimerView::kOpenParameter, AnimatorControllerParameterType::Trigger);
  controller->AddParameter(BattleTimerView::kCloseParameter, AnimatorControllerParameterType::Trigger);
  controller->AddParameter(BattleTimerView::kPosChangeParameter, AnimatorControllerParameterType::Trigger);
  controller->AddParameter(BattleTimerView::kPosTypeParameter, AnimatorControllerParameterType::Int);
  auto& layer = controller->baseLayer();
  layer.AddState("idle", TimerHold("TimerFrameIdle", "Frame", 0));
  layer.AddState("open", TimerFade("TimerFrameOpen", "Frame", 0, 1, "OnOpenedAnim"));
  layer.AddState("loop", TimerHold("TimerFrameLoop", "Frame", 1));
  layer.AddState("close", TimerFade("TimerFrameClose", "Frame", 1, 0, "OnClosedAnim"));
  layer.defaultState = "idle";
  // Open raised again during the fade-in does not restart it from alpha 0.
  layer.AddAnyStateTransition("open").When(AnimatorConditionMode::If, BattleTimerView::kOpenParameter).canTransitionToSelf =
      false;
  layer.AddAnyStateTransition("close").When(AnimatorConditionMode::If, BattleTimerView::kCloseParameter).canTransitionToSelf =
      false;
  // Both fades lead on without a trigger; their resting states count as opened and closed in
  // PlayFrameAnim just like the fades.
  layer.AddTransition("open", "loop").ExitTime(1.0f);
  layer.AddTransition("close", "idle").ExitTime(1.0f);

  // The place has its own layer because it drives only the Y position: the frame can move whether
  // it is shown, hidden or fading.
  auto& pos = controller->AddLayer("Pos");
  constexpr float kTurnY = 0.0f;
  constexpr float kMulliganY = 240.0f;
  for (auto [name, y] : {std::pair{"turn", kTurnY}, std::pair{"mulligan", kMulliganY}}) {
    auto clip = AnimationClip::Create(std::string("TimerPos_") + name, 1.0f, true);
    clip->SetCurve("Frame", AnimatedProperty::AnchoredPositionY, AnimationCurve::Constant(y));
    pos.AddState(name, clip);
  }
  // The frame stands at the turn place, Y 0, until ChangePosType first asks for the mulligan
  // place, Y 240.
  pos.defaultState = "turn";
  // The trigger alone would fit both states; the comparison with the type picks one.
  for (auto [name, type] : {std::pair{"turn", BattleTimerView::PosType::Turn}, std::pair{"mulligan", BattleTimerView::PosType::Mulligan}})
    pos.AddAnyStateTransition(name)
        .When(AnimatorConditionMode::If, BattleTimerView::kPosChangeParameter)
        .When(AnimatorConditionMode::Equals, BattleTimerView::kPosTypeParameter, static_cast<float>(type));
  return controller;
}

// The count: an in, a loop and an out state per look, chosen by "Timer"; the in clips write the number and
// raise their look's event first; every in and out clip ends in OnComplate. "Effect" plays a burst on a
// layer of its own.
std::shared_ptr<eng::anim::AnimatorController> TimerCountAnimator() {
  auto controller = eng::anim::AnimatorController::Create("BattleTimerCount");
  controller->AddParameter(BattleTimerCountItem::kTypeParameter, AnimatorControllerParameterType::Int);
  controller->AddParameter(BattleTimerCountItem::kOpenParameter, AnimatorControllerParameterType::Trigger);
  controller->AddParameter(BattleTimerCountItem::kCloseParameter, AnimatorControllerParameterType::Trigger);
  controller->AddParameter(BattleTimerCountItem::kEffectParameter, AnimatorControllerParameterType::Trigger);
  auto& layer = controller->baseLayer();
  // The empty path means the animator's own object, here Count, which carries this animator.
  layer.AddState("idle", TimerHold("TimerCountIdle", "", 0));
  layer.defaultState = "idle";
  // The prefix and type have to agree with StatesOf in the count item, which asks the animator for
  // the same names.
  struct Look {
    const char* prefix;
    BattleTimerCountItem::CountType type;
    const char* openEvent;
  };
  for (const Look& look : {Look{"timer30", BattleTimerCountItem::CountType::Normal, "OnOpenNormalAnim"},
                           Look{"timer15", BattleTimerCountItem::CountType::Attention, "OnOpenAttentionAnim"},
                           Look{"timercount", BattleTimerCountItem::CountType::Warning, "OnOpenWarningAnim"}}) {
    const std::string in = std::string(look.prefix) + "_in";
    const std::string loop = std::string(look.prefix) + "_loop";
    const std::string out = std::string(look.prefix) + "_out";
    auto inClip = TimerFade(in, "", 0, 1, "OnComplate");
    // At time 0 the alpha is still 0, so the digits change unseen: 15 has faded out before 14 is
    // written.
    inClip->AddEvent(0, "OnUpdateTimer");
    inClip->AddEvent(0, look.openEvent);
    layer.AddState(in, inClip);
    layer.AddState(loop, TimerHold(loop, "", 1));
    layer.AddState(out, TimerFade(out, "", 1, 0, "OnComplate"));
    // With Timer at 2, Open leads to timer15_in only, from whatever state the count is in.
    layer.AddAnyStateTransition(in)
        .When(AnimatorConditionMode::If, BattleTimerCountItem::kOpenParameter)
        .When(AnimatorConditionMode::Equals, BattleTimerCountItem::kTypeParameter, static_cast<float>(look.type));
    layer.AddTransition(in, loop).ExitTime(1.0f);
    // Close works during the fade-in too, matching IsOpenedAnim, which counts the in state as
    // open.
    layer.AddTransition(in, out).When(AnimatorConditionMode::If, BattleTimerCountItem::kCloseParameter);
    layer.AddTransition(loop, out).When(AnimatorConditionMode::If, BattleTimerCountItem::kCloseParameter);
    layer.AddTransition(out, "idle").ExitTime(1.0f);
  }
  auto& effect = controller->AddLayer("Effect");
  effect.AddState("none");
  // The burst runs beside the in clip and has no end event, since a second OnComplate could end a
  // later animation's wait early.
  effect.AddState("effect", TimerFade("TimerCountEffect", "Effect", 1, 0, nullptr));
  effect.defaultState = "none";
  effect.AddAnyStateTransition("effect").When(AnimatorConditionMode::If, BattleTimerCountItem::kEffectParameter);
  effect.AddTransition("effect", "none").ExitTime(1.0f);
  return controller;
}

}  // namespace

void RegisterBattleTimerLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath("battle_uitimer");
  // A prefab already registered under this path is kept, and a repeated call adds nothing.
  if (registry.Contains(path)) return;
  registry.Add(path, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root("battle_uitimer");
    root.Rect(eng::Anchor::StretchAll);
    root.Add<eng::ui::CanvasGroup>();
    auto& view = root.Add<BattleTimerView>();
    // On the root, because the frame clips address Frame as a child path.
    view.m_Animator = &root.Add<eng::anim::Animator>();
    view.m_Animator->SetController(TimerFrameAnimator());
    eng::PrefabNode frame = root.Child("Frame");
    frame.Rect(eng::Anchor::StretchAll);
    frame.Add<eng::ui::CanvasGroup>().alpha = 0;
    // Inside Frame, so the number moves and fades with it.
    eng::PrefabNode count = frame.Child("Count");
    count.Rect(eng::Anchor::StretchAll);
    count.Add<eng::ui::CanvasGroup>().alpha = 0;
    auto& item = count.Add<BattleTimerCountItem>();
    item.m_Animator = &count.Add<eng::anim::Animator>();
    item.m_Animator->SetController(TimerCountAnimator());
    eng::PrefabNode number = count.Child("Number");
    number.Rect(eng::Anchor::StretchAll);
    eng::ui::Text& digits = layouts::OutlinedLabel(number);
    digits.SetFontSize(44);
    item.m_TimeList.emplace_back(&digits);
    // The name is the path the burst clip animates.
    eng::PrefabNode burst = count.Child("Effect");
    burst.Rect(eng::Anchor::StretchAll);
    burst.Add<eng::ui::CanvasGroup>().alpha = 0;
    view.m_CountItem = &item;
  });
}

}  // namespace Vantor
