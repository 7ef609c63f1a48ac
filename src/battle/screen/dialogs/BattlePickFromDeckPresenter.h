#pragma once
// The skill dialog that picks a card from the deck (Battle_PickFromDeck): the mulligan dialog over its own
// asset, with the asking card's skill text, closing as soon as one card has settled on the pick side or
// on the decide button.

#include <cstdint>
#include <vector>

#include "battle/screen/dialogs/BattleMulliganPresenter.h"

namespace Vantor {

class BattlePickFromDeckPresenter : public BattleMulliganPresenter {
 public:
  static constexpr const char* kViewAsset = "battle_uiskilldeckcardchoice";

  using BattleMulliganPresenter::BattleMulliganPresenter;

  // Keeps the anchor, the manager, the asking card and the cards, sets Immediate, loads the view and opens
  // without auto-run. `isFirst` is not used.
  void Setup(BattleCardActionManager* manager, eng::Transform* uiAnchor, int32_t cardId,
             std::vector<BattleCardControllPtr> cards, bool isFirst);

  void OnLoaded(BattleMulliganView& view) override;
  // Killed by its owner before it answered: the cards lose the dialog's handling and no kill event goes.
  void OnKill() override;

  int32_t cardId = 0;

 private:
  using BattleMulliganPresenter::Setup;
};

}  // namespace Vantor
