#pragma once
// The weekend challenge top screen's view ("UIWeeklyDetail"): the period, the rule, the record with one star
// per battle of the set, the current reward, the deck panel and the banned-card notice, and the buttons of
// every action of the event.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "features/entry/BattleLobbyDeckViewItem.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonRewardViewItem.h"

namespace Vantor {

class WeekEndChallengeViewModel;

// The record block of the screen asset.
class WeekEndChallengeTopResult : public eng::ComponentT<WeekEndChallengeTopResult, eng::Behaviour> {
 public:
  eng::Ref<eng::ui::Text> m_WinNumText;
  eng::Ref<eng::ui::Text> m_WinStreakRecordText;
  eng::Ref<eng::ui::Text> m_WinAllNumText;
  eng::Ref<eng::ui::Text> m_NowBattleNumText;
  // One object per battle of a set.
  std::vector<eng::Ref<eng::SceneObject>> m_Stars;
  std::vector<eng::Ref<eng::SceneObject>> m_WinStars;
  std::vector<eng::Ref<eng::SceneObject>> m_LoseStars;
};

// The record's stars: one lit per battle played, and over them the win and lose marks of the run as far as
// `results` reaches and `markLimit` allows (positions past either keep what the asset shows).
void ShowWeekEndStars(const std::vector<eng::Ref<eng::SceneObject>>& stars,
                      const std::vector<eng::Ref<eng::SceneObject>>& winStars,
                      const std::vector<eng::Ref<eng::SceneObject>>& loseStars, int64_t battleCount,
                      const std::optional<std::vector<int32_t>>& results, size_t markLimit);

class WeekEndChallengeTopView : public eng::ComponentT<WeekEndChallengeTopView, AnimatorView> {
 public:
  // Fills the view from a model that has an event; run again after every deck change and restart.
  void Setup(const WeekEndChallengeViewModel& viewModel);
  void SetNGCardNotice(bool hasNGCard);

  // Bound to the buttons on the asset.
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressWecReady() { m_OnPressWecReady.Invoke(); }
  void OnPressCheckReward() { m_OnPressCheckReward.Invoke(); }
  void OnPressReset() { m_OnPressReset.Invoke(); }
  void OnPressBannedCards() { m_OnPressBannedCards.Invoke(); }
  void OnPressMission() {
    UIEvent::MissionActionData none;
    m_OnPressMission.Invoke(none);
  }
  void OnPressDeckCheck() { m_OnPressDeckCheck.Invoke(0); }
  void OnPressDeckSelect() { m_OnPressDeckSelect.Invoke(); }
  void OnPressSubTutorial() { m_OnPressSubTutorial.Invoke(); }

  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::Ref<CommonButtonViewItem> m_ReadyButton;
  eng::Ref<CommonButtonViewItem> m_ShowRewardButton;
  eng::Ref<CommonButtonViewItem> m_RetryButton;
  eng::Ref<BattleLobbyDeckViewItem> m_DeckViewItem;
  eng::Ref<CommonButtonViewItem> m_EditDeckButton;
  eng::Ref<CommonButtonViewItem> m_CheckDeckButton;
  eng::Ref<CommonButtonViewItem> m_MissionButton;
  eng::Ref<eng::ui::Button> m_SubTUtoButton;
  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<eng::ui::Text> m_RewardTitle;
  eng::Ref<CommonRewardViewItem> m_NowRewardItem;
  eng::Ref<CommonButtonViewItem> m_BannedCardButton;
  eng::Ref<eng::SceneObject> m_HasBannedCardNotice;
  eng::Ref<eng::ui::Text> m_ResultTitle;
  eng::Ref<WeekEndChallengeTopResult> m_Result;
  eng::Ref<eng::ui::Text> m_OpenDate;
  eng::Ref<eng::ui::Text> m_RuleTitle;
  eng::Ref<eng::ui::Text> m_RemineText;
  eng::Ref<eng::SceneObject> m_RewardAnchor;

  UIEvent::OnPressClose m_OnPressClose;
  UIEvent::OnPressWecReady m_OnPressWecReady;
  UIEvent::OnPressWecCheckReward m_OnPressCheckReward;
  UIEvent::OnPressReset m_OnPressReset;
  UIEvent::OnPressBannedCards m_OnPressBannedCards;
  UIEvent::OnPressMission m_OnPressMission;
  UIEvent::OnPressDeckCheck m_OnPressDeckCheck;
  UIEvent::OnPressDeckSelect m_OnPressDeckSelect;
  UIEvent::OnPressSubTutorial m_OnPressSubTutorial;

 private:
  void SetupResult(const WeekEndChallengeViewModel& viewModel, bool closed);
  void SetupPeriod(const WeekEndChallengeViewModel& viewModel);
  eng::Transient<bool> m_CloseWired;
};

}  // namespace Vantor
