/*
 * Drives the animator that shows the timer's number. Opening stores the look and the number, then
 * raises animator triggers; the clips answer with named messages, one writing the number into the
 * texts and one ending the running animation. One callback slot serves opening and closing, so a
 * newer request that starts an animation replaces the callback of the one before.
 */
#include "battle/screen/BattleTimerCountItem.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Vantor {

namespace {

struct CountStates {
  const char* in;
  const char* loop;
  const char* out;
};

const CountStates* StatesOf(BattleTimerCountItem::CountType type) {
  static constexpr CountStates kNormal{"timer30_in", "timer30_loop", "timer30_out"};
  static constexpr CountStates kAttention{"timer15_in", "timer15_loop", "timer15_out"};
  static constexpr CountStates kWarning{"timercount_in", "timercount_loop", "timercount_out"};
  switch (type) {
    case BattleTimerCountItem::CountType::Normal:
      return &kNormal;
    case BattleTimerCountItem::CountType::Attention:
      return &kAttention;
    case BattleTimerCountItem::CountType::Warning:
      return &kWarning;
    default:
      // None has no states, so IsOpenedAnim reports false for it and IsClosedAnim true.
      return nullptr;
  }
}

}  // namespace

void BattleTimerCountItem::OnWake() {
  RegisterMessage("OnUpdateTimer", [this](const eng::MessageArg&) { OnUpdateTimer(); });
  RegisterMessage("OnComplate", [this](const eng::MessageArg&) { OnComplate(); });
  RegisterMessage("OnOpenNormalAnim", [this](const eng::MessageArg&) { OnOpenNormalAnim(); });
  RegisterMessage("OnOpenAttentionAnim", [this](const eng::MessageArg&) { OnOpenAttentionAnim(); });
  RegisterMessage("OnOpenWarningAnim", [this](const eng::MessageArg&) { OnOpenWarningAnim(); });
}

bool BattleTimerCountItem::CurrentStateIs(const char* first, const char* second) const {
  const eng::anim::Animator* animator = m_Animator.get();
  if (!animator || !animator->hasController()) return false;
  const eng::anim::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
  return info.IsName(first) || (second && info.IsName(second));
}

void BattleTimerCountItem::PlayOpenAnim(CountType type, int32_t time, bool effect, Callback callback) {
  // Stored before the check below, since IsOpenedAnim looks for the states of countType: with
  // Attention requested, timer30_loop does not count as open and timer15_loop does.
  countType = type;
  timer = time;
  eng::anim::Animator* animator = m_Animator.get();
  if (!animator) return;
  if (IsOpenedAnim()) {
    if (callback) callback();
    return;
  }
  onComplate = std::move(callback);
  // The type goes first, as the transitions on Open also compare it.
  animator->SetInteger(kTypeParameter, static_cast<int32_t>(type));
  animator->SetTrigger(kOpenParameter);
  if (effect) animator->SetTrigger(kEffectParameter);
}

void BattleTimerCountItem::PlayCloseAnim(Callback callback) {
  eng::anim::Animator* animator = m_Animator.get();
  if (!animator) return;
  // Idle and the out state have no transition on Close, so the trigger is left alone there and the
  // callback runs at once.
  if (IsClosedAnim()) {
    if (callback) callback();
    return;
  }
  onComplate = std::move(callback);
  animator->SetTrigger(kCloseParameter);
}

bool BattleTimerCountItem::IsOpenedAnim() const {
  const CountStates* states = StatesOf(countType);
  return states && CurrentStateIs(states->in, states->loop);
}

bool BattleTimerCountItem::IsClosedAnim() const {
  const CountStates* states = StatesOf(countType);
  if (!states) return true;
  return CurrentStateIs("idle", states->out);
}

void BattleTimerCountItem::OnUpdateTimer() {
  // A time of 130 is written as 100 and one of -3 as 0.
  const std::string shown = std::to_string(std::clamp(timer, 0, kMaxShown));
  for (const eng::Ref<eng::ui::Text>& text : m_TimeList)
    if (eng::ui::Text* t = text.get()) t->SetText(shown);
}

void BattleTimerCountItem::OnComplate() {
  // The slot is emptied before the call, so a callback that starts another animation keeps the new
  // callback it stores.
  Callback callback = std::move(onComplate);
  onComplate = nullptr;
  if (callback) callback();
}

}  // namespace Vantor
