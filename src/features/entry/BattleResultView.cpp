/*
 * Fills the battle result screen, and the weekend challenge block beside it, from a finished
 * BattleResultViewModel. Both Setup methods only read the model and push its values into whatever
 * parts the view asset has bound, so an absent part is skipped. The model's own rules decide which
 * areas and buttons appear, while the presses travel back through the view's event.
 */
#include "features/entry/BattleResultView.h"

#include <limits>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "features/entry/BattleResultViewModel.h"
#include "features/entry/WeekEndChallengeTopView.h"
#include "ui/widgets/CommonRewardViewItemModel.h"

namespace Vantor {

namespace {

void ShowResultPart(const eng::Ref<eng::SceneObject>& part, bool on) {
  if (part) part->SetActive(on);
}
// Serves refs to components by switching the object they sit on; a SceneObject ref picks the plain
// overload above.
template <class T>
void ShowResultPart(const eng::Ref<T>& part, bool on) {
  if (part) part->sceneObject().SetActive(on);
}

}  // namespace

void BattleResultView::Setup(const BattleResultViewModel& model) {
  if (m_CharacterAnchor) {
    // The holder is made once and reused, so a repeated Setup loads the new avatar through the
    // same one.
    if (!*m_Character) *m_Character = std::make_unique<ManagedPrefab<>>(this, false, m_CharacterAnchor.get());
    (*m_Character)->LoadAsync(*this, PathUtility::GetCharaStoryPrefabPath(model.m_AvatarId), nullptr);
  }
  ShowResultPart(m_ResultArea, model.IsDispResult());
  if (m_SelectDeckButton) {
    ShowResultPart(m_SelectDeckButton, model.IsEnableDeckSelect());
    m_SelectDeckButton->Setup(UI::T::_("BattleResult_SeckSelect"));
  }
  if (m_BattleButton) {
    ShowResultPart(m_BattleButton, model.IsEnableReMatch());
    m_BattleButton->Setup(model.m_ContinueStr);
  }
  if (m_HomeButton) m_HomeButton->Setup(model.m_NextStr);
  ShowResultPart(m_WinEffectObject, model.m_IsWin);
  if (m_LoseEffectObject) {
    // A battle count of 0 with no win shows neither the win nor the lose effect.
    const bool lose = !model.m_IsWin && model.m_BattleCount != 0;
    ShowResultPart(m_LoseEffectObject, lose);
    ShowResultPart(m_CharBlackObject, lose);
  }
  if (m_StoryLoseText) {
    // IsDispResult() is true for a story loss, so this has to come after the first call on the
    // result area to hide it.
    if (model.IsStoryBattleLose()) ShowResultPart(m_ResultArea, false);
    ShowResultPart(m_StoryLoseText, false);
  }
}

void BattleWeekEndChallengeResultView::Setup(const BattleResultViewModel& model,
                                             const std::vector<std::shared_ptr<MasterData::MWecReward>>&) {
  // With reward id 0 the item view is not touched and keeps its present state.
  if (m_ItemView && model.m_RewardId != 0)
    m_ItemView->Setup(this, CommonRewardViewItemModel::Build(model.m_RewardType, model.m_RewardId, model.m_RewardNum, "",
                                                            ConstDefines::CardDisplayType::Type_05,
                                                            ConstDefines::CardDetailPlace::HOME));
  ShowResultPart(m_NewRecordText, model.m_IsNewScore);
  if (m_BattleCountText) m_BattleCountText->SetText(UI::T::_("WeekEndChallengeTop_BattleNum", {model.m_BattleCount}));
  if (m_WinCountText) m_WinCountText->SetText(std::to_string(model.m_WinStreakCount));
  if (m_MaxWinCountText)
    m_MaxWinCountText->SetText(UI::T::_("WeekEndChallengeTop_Record_WinNum", {model.m_MaxWinCount}));
  ShowWeekEndStars(m_Stars, m_WinStars, m_LoseStars, model.m_BattleCount, model.m_MatchResult,
                   std::numeric_limits<size_t>::max());
}

}  // namespace Vantor
