#include "battle/rules/BattleCard.h"

namespace Vantor {

std::string BattleCard::GetName() const {
  if (param.card)
    if (std::optional<std::string> name = param.card->GetName()) return *name;
  return "UnknownCard";
}

}  // namespace Vantor
