#pragma once
// The weekend challenge's rule panel on the battle screen (UIType WeekEndChallenge_Rule): the event's rule
// text, shown first at the start of a challenge battle (with its tap-to-start text) and again from the HUD.

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

class WeekEndChallengeRuleView : public eng::ComponentT<WeekEndChallengeRuleView, AnimatorView> {
 public:
  // Bound to the panel's close area on the asset.
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<CommonButtonViewItem> m_CloseButtonInBattle;
  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<eng::ui::Text> m_TapOnStartText;
  UIEvent::OnPressClose m_OnPressClose;
};

class WeekEndChallengeRulePresenter : public UIPresenter<WeekEndChallengeRuleView> {
 public:
  static constexpr const char* kViewAsset = "Battle_UIWeeklyBattleMission";

  using UIPresenter::UIPresenter;

  // `fromBattle`: opened from the battle HUD rather than first at the start of the battle.
  void Setup(int32_t wecId, bool fromBattle);
  void OnLoaded(WeekEndChallengeRuleView& view) override;

  int32_t m_WecId = 0;
  bool fromBattleUI = false;
};

}  // namespace Vantor
