/*
 * Gathers the rule texts of a stage or puzzle from the master data and writes them into the rule
 * block. The view model is built first by one of two lookups, and the view then copies it into
 * whichever texts its asset has.
 */
#include "battle/screen/hud/BattleStageRuleView.h"

#include <memory>

#include "assets/T.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace {

// A template because the special rule, victory and defeat lookups may return different row types;
// a missing row gives no text.
template <class Row>
std::optional<std::string> StageRuleName(const std::shared_ptr<Row>& row) {
  return row ? row->name : std::nullopt;
}

// A missing value is written as an empty string, which also clears text left from an earlier
// Setup.
void SetStageRuleText(const eng::Ref<eng::ui::Text>& text, const std::optional<std::string>& value) {
  if (eng::ui::Text* label = text.get()) label->SetText(value.value_or(std::string()));
}

}  // namespace

// The title is left unset here. Without master data the whole model stays unset.
BattleStageRuleViewModel BattleStageRuleViewModel::Build(int32_t stageBattleId, int32_t eventId) {
  BattleStageRuleViewModel model;
  const auto master = MasterDataManager::MasterDataSet();
  if (!master) return model;
  // When the stage row is missing the ids stay 0, and the three lookups below still run with 0.
  int32_t specialRuleId = 0, victoryId = 0, defeatId = 0;
  auto take = [&](const auto& row) {
    if (!row) return;
    specialRuleId = row->m_special_rule_id;
    victoryId = row->m_victory_condition_id;
    defeatId = row->m_defeat_condition_id;
  };
  // Event id 0 reads the ordinary stage battle, 1 or more the event one; the stage id is used for
  // either table.
  if (eventId < 1)
    take(master->GetStageBattle(stageBattleId));
  else
    take(master->GetMEventStageBattle(stageBattleId));
  model.specialRule = StageRuleName(master->GetSpecialRule(specialRuleId));
  model.victoryCondition = StageRuleName(master->GetVictoryCondition(victoryId));
  model.defeatCondition = StageRuleName(master->GetDefeatCondition(defeatId));
  return model;
}

BattleStageRuleViewModel BattleStageRuleViewModel::BuildForPuzzle(int32_t puzzleId) {
  // Starts from present but empty strings, so an unknown puzzle gives four empty texts instead of
  // unset ones.
  BattleStageRuleViewModel model{std::string(), std::string(), std::string(), std::string()};
  const auto master = MasterDataManager::MasterDataSet();
  const auto puzzle = master ? master->GetPuzzle(puzzleId) : nullptr;
  if (!puzzle) return model;
  model.title = puzzle->name.value_or(std::string());
  model.victoryCondition = StageRuleName(master->GetVictoryCondition(puzzle->m_victory_condition_id));
  return model;
}

void BattleStageRuleView::Setup(const BattleStageRuleViewModel& viewModel) {
  SetStageRuleText(m_Title, viewModel.title);
  // The captions are written even when the value beneath them is empty.
  SetStageRuleText(m_SpecialRuleTitle, UI::T::_("WorldStage_SpecialRule"));
  SetStageRuleText(m_SpecialRule, viewModel.specialRule);
  SetStageRuleText(m_VictoryConditionTitle, UI::T::_("WorldStage_VictoryCondition"));
  SetStageRuleText(m_VictoryCondition, viewModel.victoryCondition);
  SetStageRuleText(m_DefeatConditionTitle, UI::T::_("WorldStage_DefeatCondition"));
  SetStageRuleText(m_DefeatCondition, viewModel.defeatCondition);
}

}  // namespace Vantor
