#pragma once
// A card object of the battle screen (in a hand, or moved by the card actions): a behaviour-tree node under
// the card manager. So far it carries its card data, its display name and its view.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/rules/BattleCardData.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class BattleCardFacade;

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
  // The card data's uid; 0 without card data.
  int32_t GetUID() const { return param.card ? param.card->uid() : 0; }

  // A card whose play the server refused goes back into its hand pose (this form has no pose to leave).
  virtual void PlayCancel() {}

  // The card's view, none until it has loaded.
  BattleCardFacade* view() const;
  // The loaded view joins the card's subtree, so its marks follow the card's frames.
  void SetView(BattleCardFacade& view);

  BattleCardParam param;

 private:
  eng::Ref<BattleCardFacade> m_View;
};

}  // namespace Vantor
