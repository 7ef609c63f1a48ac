#pragma once
// The number of the turn timer: its animator shows the 30-second notice, the 15-second count and the last
// five seconds each with an in, a loop and an out state; the count animations call back into this item to
// write the number and to report their ends.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class BattleTimerCountItem : public eng::ComponentT<BattleTimerCountItem, eng::Behaviour> {
 public:
  // The look of the number shown.
  enum class CountType : int32_t { None = 0, Normal = 1, Attention = 2, Warning = 3 };
  using Callback = std::function<void()>;

  static constexpr const char* kTypeParameter = "Timer";
  static constexpr const char* kOpenParameter = "Open";
  static constexpr const char* kCloseParameter = "Close";
  static constexpr const char* kEffectParameter = "Effect";
  static constexpr int32_t kMaxShown = 100;

  // Takes the type and the number first; an already open look runs the callback at once and sets nothing.
  void PlayOpenAnim(CountType type, int32_t time, bool effect, Callback callback);
  void PlayCloseAnim(Callback callback);
  bool IsOpenedAnim() const;
  bool IsClosedAnim() const;

  // Animation events.
  void OnUpdateTimer();
  void OnComplate();
  void OnOpenNormalAnim() { m_OnOpenNormalAnim.Invoke(); }
  void OnOpenAttentionAnim() { m_OnOpenAttentionAnim.Invoke(); }
  void OnOpenWarningAnim() { m_OnOpenWarningAnim.Invoke(); }

  std::vector<eng::Ref<eng::ui::Text>> m_TimeList;
  eng::Ref<eng::anim::Animator> m_Animator;
  eng::ui::Event<> m_OnOpenNormalAnim;
  eng::ui::Event<> m_OnOpenAttentionAnim;
  eng::ui::Event<> m_OnOpenWarningAnim;
  Callback onComplate;
  CountType countType = CountType::None;
  int32_t timer = 0;

 protected:
  void OnWake() override;

 private:
  bool CurrentStateIs(const char* first, const char* second) const;
};

}  // namespace Vantor
