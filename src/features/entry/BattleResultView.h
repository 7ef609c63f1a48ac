#pragma once
// The battle result screen's view ("UIBattleResult"): the character stand, the anchors of the point, rank
// and reward panels, the win and lose effects and the three buttons; and the weekend challenge result
// block ("UIBattleResult_WeeklyReward").

#include <memory>
#include <optional>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "data/master/WecRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonRewardViewItem.h"

namespace Vantor {

struct BattleResultViewModel;

class BattleResultView : public eng::ComponentT<BattleResultView, ViewBase> {
 public:
  void Setup(const BattleResultViewModel& model);

  // Bound to the buttons in the view asset.
  void OnPressDeckSelect() { m_OnPressBattleResult.Invoke(UIEvent::BattleResult::SelectDeck); }
  void OnPressRetry() { m_OnPressBattleResult.Invoke(UIEvent::BattleResult::Retry); }
  void OnPressGoHome() { m_OnPressBattleResult.Invoke(UIEvent::BattleResult::GoHome); }

  eng::Ref<eng::Transform> m_CharacterAnchor;
  eng::Ref<eng::Transform> m_PlayerPointAnchor;
  eng::Ref<eng::Transform> m_RatingPointAnchor;
  eng::Ref<eng::Transform> m_RankAnchor;
  eng::Ref<eng::Transform> m_RewardAnchor;
  eng::Ref<eng::SceneObject> m_ResultArea;
  eng::Ref<eng::ui::Text> m_StoryLoseText;
  eng::Ref<CommonButtonViewItem> m_SelectDeckButton;
  eng::Ref<CommonButtonViewItem> m_BattleButton;
  eng::Ref<CommonButtonViewItem> m_HomeButton;
  eng::Ref<eng::SceneObject> m_WinEffectObject;
  eng::Ref<eng::SceneObject> m_LoseEffectObject;
  eng::Ref<eng::SceneObject> m_CharBlackObject;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_Character;
  UIEvent::OnPressBattleResult m_OnPressBattleResult;
};

class BattleWeekEndChallengeResultView : public eng::ComponentT<BattleWeekEndChallengeResultView, ViewBase> {
 public:
  // The event's reward rows are not read.
  void Setup(const BattleResultViewModel& viewModel,
             const std::vector<std::shared_ptr<MasterData::MWecReward>>& mWecRewards = {});

  eng::Ref<CommonRewardViewItem> m_ItemView;
  eng::Ref<eng::ui::Text> m_NewRecordText;
  eng::Ref<eng::ui::Text> m_BattleCountText;
  eng::Ref<eng::ui::Text> m_WinCountText;
  eng::Ref<eng::ui::Text> m_MaxWinCountText;
  std::vector<eng::Ref<eng::SceneObject>> m_Stars;
  std::vector<eng::Ref<eng::SceneObject>> m_WinStars;
  std::vector<eng::Ref<eng::SceneObject>> m_LoseStars;
};

}  // namespace Vantor
