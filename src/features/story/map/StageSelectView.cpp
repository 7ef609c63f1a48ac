/*
 * Flattens an area and a stage into one StageSelectViewModel and writes that model into the
 * widgets of the screen. Build gathers the texts, reward, missions and deck; Setup keeps the
 * result and fills the widgets from it. UpdateDeck later exchanges only the deck, leaving the rest
 * as Setup wrote it. Widget references are tested before use, so an asset may leave widgets out.
 */
#include "features/story/map/StageSelectView.h"

#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/korvet/ext/nsColorExtensions.h"
#include "data/master/RewardType.h"
#include "data/master/StoryRecords.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/story/map/MapViewModel.h"
#include "ui/widgets/CommonRewardViewItemModel.h"

namespace Vantor::UI {

// Zero also stands for a missing player or story status, so a caller can't tell these from stamina
// that is used up.
int32_t StoryStaminaPoint() {
  auto player = PlayerDataManager::PlayerDataSet();
  return player && player->t_story_status ? player->t_story_status->stamina_point : 0;
}

// With stamina 10 and cost 3 the texts are "10" and "7"; with 5 and 8 the rest is -3 and comes out
// red. A rest of exactly 0 still counts as affordable and stays plain.
std::string StaminaConfirmation(int32_t stamina, int32_t cost) {
  const int32_t rest = stamina - cost;
  const std::string restText = rest < 0 ? Korvet::nsColorfulExtensions::Red(rest) : std::to_string(rest);
  return T::_("WorldStage_CostStamina", {std::to_string(stamina), restText});
}

std::shared_ptr<CommonRewardViewItemModel> StageRewardViewModel(const StageViewModel& stage) {
  return CommonRewardViewItemModel::Build(stage.rewardType, stage.rewardId, stage.rewardNum, "",
                                          ConstDefines::CardDisplayType::Type_05, ConstDefines::CardDetailPlace::HOME);
}

// Leaves hasNotes and notes at their defaults, so Setup hides the notes object for a model made
// here.
std::shared_ptr<StageSelectViewModel> StageSelectViewModel::Build(const AreaViewModel& area, const StageViewModel& stage,
                                                                  std::shared_ptr<DeckDetailViewModel> deck) {
  auto model = std::make_shared<StageSelectViewModel>();
  // The id falls back to 0 when the stage has no navi or the navi has no enemy card.
  model->enemyImageId = stage.navi && stage.navi->enemyCard ? stage.navi->enemyCard->GetImageId() : 0;
  model->chapter = area.areaIndex;
  model->stageIndex = stage.stageIndex;
  model->stamina = stage.stamina;
  model->stageName = stage.stageName;
  model->stageDescription = stage.description;
  // A missing rule and a rule without a name both end up as empty text; the two conditions below
  // work the same way.
  if (stage.specialRule) model->specialRule = stage.specialRule->name.value_or("");
  if (stage.victoryCondition) model->victoryCondition = stage.victoryCondition->name.value_or("");
  if (stage.defeatCondition) model->defeatCondition = stage.defeatCondition->name.value_or("");
  model->deckDetailViewModel = std::move(deck);
  model->rewardViewModel = StageRewardViewModel(stage);
  model->missions = stage.missions;
  model->isClear = stage.stageState == StageState::Clear;
  return model;
}

// The first star reaches the pointer inside the Transient, the second the prefab itself. Later
// calls return the same object, so a repeated Setup loads into the existing prefab instead of
// making another.
ManagedPrefab<eng::SceneObject>& StageSelectView::enemyImage() {
  if (!*m_EnemyImage)
    *m_EnemyImage = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, m_EnemyImageAnchor.get());
  return **m_EnemyImage;
}

// A null model is stored too, but the widgets then keep what they showed before.
void StageSelectView::Setup(std::shared_ptr<StageSelectViewModel> model) {
  viewModel = std::move(model);
  if (!viewModel) return;
  const StageSelectViewModel& m = *viewModel;
  if (m_EnemyImageAnchor) enemyImage().LoadAsync(*this, PathUtility::GetCharaStandPrefabPath(m.enemyImageId), nullptr);
  if (m_StageIndex) m_StageIndex->SetText(T::_("WorldStage_StageIndex", {m.chapter, m.stageIndex}));
  if (m_StageName) m_StageName->SetText(m.stageDescription);
  if (m_StageRewardTitle) m_StageRewardTitle->SetText(T::_("WorldStage_Reward"));
  if (m_RewardViewItem) {
    m_RewardViewItem->Setup(this, m.rewardViewModel);
    // A card reward hides its count; other reward types show it.
    const bool card = m.rewardViewModel && m.rewardViewModel->rewardType == RewardType::CARD;
    if (m_RewardViewItem->m_Num) m_RewardViewItem->m_Num->sceneObject().SetActive(!card);
  }
  if (m_RewardGetIcon) m_RewardGetIcon->SetActive(m.isClear);
  if (m_BattleEventTitle) m_BattleEventTitle->SetText(T::_("WorldStage_EventTitle"));
  // The toggles set the limit: with three toggles and two missions the third is hidden, and with
  // four missions the fourth isn't shown. Without a mission list all toggles are hidden. The
  // continue also keeps the index within the list.
  for (size_t i = 0; i < m_BattleEventToggles.size(); ++i) {
    CommonToggleViewItem* toggle = m_BattleEventToggles[i].get();
    if (!toggle) continue;
    const bool has = m.missions && i < m.missions->size();
    toggle->sceneObject().SetActive(has);
    if (!has) continue;
    toggle->Setup((*m.missions)[i].text);
    toggle->SetIsOnWithoutNotify((*m.missions)[i].complete);
  }
  if (m_SpecialRuleTitle) m_SpecialRuleTitle->SetText(T::_("WorldStage_SpecialRule"));
  if (m_SpecialRule) m_SpecialRule->SetText(m.specialRule);
  if (m_BannedCardListButton) m_BannedCardListButton->Setup(T::_("WorldStage_BannedCardButton"));
  if (m_VictoryConditionTitle) m_VictoryConditionTitle->SetText(T::_("WorldStage_VictoryCondition"));
  if (m_VictoryCondition) m_VictoryCondition->SetText(m.victoryCondition);
  if (m_DefeatConditionTitle) m_DefeatConditionTitle->SetText(T::_("WorldStage_DefeatCondition"));
  if (m_DefeatCondition) m_DefeatCondition->SetText(m.defeatCondition);
  if (m_DeckViewItem) m_DeckViewItem->Setup(this, m.deckDetailViewModel);
  if (m_EditDeckButton) m_EditDeckButton->Setup(T::_("WorldStage_DeckSelectButton"));
  if (m_Notes) m_Notes->SetActive(m.hasNotes);
  if (m_NotesText) m_NotesText->SetText(m.notes);
  // A cost of 0 or less picks the text for a stage that takes no stamina.
  if (m_StaminaText)
    m_StaminaText->SetText(T::_(m.stamina < 1 ? "WorldStage_Stamina_NotConsumed" : "WorldStage_StaminaLoseNotConsumed"));
  // The stamina is read from the player data at this moment, so the button's text stays the same
  // until Setup runs again, even if the stamina changes.
  if (m_DecideButton) m_DecideButton->Setup(T::_("WorldStage_Ready_Button"), m.GetStaminaConfirmation());
  if (m_BackButton) m_BackButton->Setup(T::_("Common_Back"));
}

// The model gets its copy of the pointer first, because the move below may leave deck empty.
// Without a view model the deck is still shown.
void StageSelectView::UpdateDeck(std::shared_ptr<DeckDetailViewModel> deck) {
  if (viewModel) viewModel->deckDetailViewModel = deck;
  if (m_DeckViewItem) m_DeckViewItem->Setup(this, std::move(deck));
}

}  // namespace Vantor::UI
