#pragma once
// The stage rule block of the battle menu and the special selection: a story or puzzle stage's title,
// special rule, victory condition and defeat condition. Texts absent from the master data stay unset.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

struct BattleStageRuleViewModel {
  std::optional<std::string> title;
  std::optional<std::string> specialRule;
  std::optional<std::string> victoryCondition;
  std::optional<std::string> defeatCondition;

  // A story stage battle's rules: event id below 1 reads the stage battles, else the event stage battles.
  static BattleStageRuleViewModel Build(int32_t stageBattleId, int32_t eventId);
  // A puzzle's rules: its name as the title, its victory condition; special rule and defeat are empty.
  static BattleStageRuleViewModel BuildForPuzzle(int32_t puzzleId);
};

class BattleStageRuleView : public eng::ComponentT<BattleStageRuleView, eng::Component> {
 public:
  // Fills each text the asset has; showing or hiding the block is its host's call.
  void Setup(const BattleStageRuleViewModel& viewModel);

  eng::ui::Text* title() const { return m_Title.get(); }
  eng::ui::Text* specialRuleTitle() const { return m_SpecialRuleTitle.get(); }
  eng::ui::Text* specialRule() const { return m_SpecialRule.get(); }
  eng::ui::Text* victoryConditionTitle() const { return m_VictoryConditionTitle.get(); }
  eng::ui::Text* victoryCondition() const { return m_VictoryCondition.get(); }
  eng::ui::Text* defeatConditionTitle() const { return m_DefeatConditionTitle.get(); }
  eng::ui::Text* defeatCondition() const { return m_DefeatCondition.get(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_SpecialRuleTitle;
  eng::Ref<eng::ui::Text> m_SpecialRule;
  eng::Ref<eng::ui::Text> m_VictoryConditionTitle;
  eng::Ref<eng::ui::Text> m_VictoryCondition;
  eng::Ref<eng::ui::Text> m_DefeatConditionTitle;
  eng::Ref<eng::ui::Text> m_DefeatCondition;
};

}  // namespace Vantor
