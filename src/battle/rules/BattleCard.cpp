#include "battle/rules/BattleCard.h"

#include "battle/screen/BattleCardFacade.h"

namespace Vantor {

std::string BattleCard::GetName() const {
  if (param.card)
    if (std::optional<std::string> name = param.card->GetName()) return *name;
  return "UnknownCard";
}

BattleCardFacade* BattleCard::view() const { return m_View.get(); }

void BattleCard::SetView(BattleCardFacade& view) {
  view.Attach(this);
  m_View = &view;
}

}  // namespace Vantor
