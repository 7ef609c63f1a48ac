#pragma once
// A card object of the battle screen (in a hand, or moved by the card actions): a behaviour-tree node under
// the card manager. So far it carries its card data and its display name.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/rules/BattleCardData.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

struct BattleCardParam {
  std::shared_ptr<BattleCardData> card;
  bool isOpponent = false;
  int32_t sleeveId = 0;
};

class BattleCard : public NUIBehaviour {
 public:
  BattleCard(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  const std::shared_ptr<BattleCardData>& GetBattleCardData() const { return param.card; }
  // The card's name; "UnknownCard" without card data or a master name.
  std::string GetName() const;

  BattleCardParam param;
};

}  // namespace Vantor
