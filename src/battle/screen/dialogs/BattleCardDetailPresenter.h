#pragma once
// The in-battle card detail (Battle_CardDetailSimple) as the HUD opens it. Until its own view is built it
// is the pending screen; it keeps the card it shows.

#include <cstdint>
#include <memory>

#include "battle/screen/dialogs/BattleCardDetailModel.h"
#include "ui/screens/PendingPresenter.h"

namespace Vantor {

class BattleMapManager;

class BattleCardDetailPresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;

  void Setup(std::shared_ptr<BattleCardDetailViewModel> model, BattleMapManager* map) {
    detailModel = std::move(model);
    mapManager = map;
    PendingPresenter::Setup();
  }
  // Shows that card first (same uid and master id).
  bool IsCard(int32_t uid, int32_t cardId) const {
    const BattleCardDetailModel* first = detailModel ? detailModel->First() : nullptr;
    return first && first->uid == uid && first->cardId == cardId;
  }

  std::shared_ptr<BattleCardDetailViewModel> detailModel;
  BattleMapManager* mapManager = nullptr;
};

}  // namespace Vantor
