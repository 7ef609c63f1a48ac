#pragma once
// The turn timer's view: a frame with its own animator ("open", "loop", "close", "idle" on layer 0) and
// the count item inside it. Every open and close animation ends in its completion event.

#include <cstdint>
#include <functional>

#include "battle/screen/BattleTimerCountItem.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleTimerView : public eng::ComponentT<BattleTimerView, ViewBase> {
 public:
  // Where the timer stands on the screen.
  enum class PosType : int32_t { None = 0, Turn = 1, Mulligan = 2 };
  using Callback = std::function<void()>;

  static constexpr const char* kOpenParameter = "Open";
  static constexpr const char* kCloseParameter = "Close";
  static constexpr const char* kPosChangeParameter = "PosChange";
  static constexpr const char* kPosTypeParameter = "PosType";

  void Setup() {}
  // The callback runs at once when the frame already shows the look, else when its animation ends.
  void PlayOpenAnim(Callback callback);
  void PlayCloseAnim(Callback callback);
  // Animation events of the frame.
  void OnOpenedAnim() { RunComplate(); }
  void OnClosedAnim() { RunComplate(); }
  void PlayOpenCountAnim(BattleTimerCountItem::CountType type, int32_t time, bool effect, Callback callback);
  void PlayCloseCountAnim(Callback callback);
  bool IsCountOpenedAnim() const { return m_CountItem && m_CountItem->IsOpenedAnim(); }
  void ChangePosType(PosType type);

  eng::Ref<BattleTimerCountItem> m_CountItem;
  eng::Ref<eng::anim::Animator> m_Animator;
  Callback onComplate;

 protected:
  void OnWake() override;

 private:
  void PlayFrameAnim(const char* first, const char* second, const char* trigger, Callback callback);
  void RunComplate();
};

// "battle_uitimer" under the UI asset path.
void RegisterBattleTimerLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
