#pragma once
// The check before a pack's count dialog, in one order: end of sale, purchases left, the player's holding
// of the paying item (with, in the pack store only, the first-time notice of a collaboration pack), then
// the crystal shortage or the refusal of another item.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/master/MItem.h"
#include "data/player/TItem.h"
#include "features/shop/ExpansionPack.h"

namespace Vantor {

class IUIPresenter;
class UIController;
class VM;

struct PackPurchaseCheck {
  enum class Outcome { None, Refused, CollaboNotice, Confirm, CrystalLack };

  // `seenCollaboIds` null: no collaboration notice (the results screen's buy again).
  static PackPurchaseCheck Run(const ExpansionPack* pack, int32_t optionId, const std::vector<int32_t>* seenCollaboIds,
                               int64_t now);

  // The CommonImpossible toast of a refusal, as a sub-state of `owner`.
  void Toast(IUIPresenter& owner) const;
  // The count dialog, as a child of `owner`; null when it cannot be made.
  IUIPresenter* OpenConfirm(UIController& controller, IUIPresenter& owner) const;
  // The SubmitOK notice that an outside tap does not close.
  IUIPresenter* OpenCollaboNotice(VM& vm) const;

  Outcome outcome = Outcome::None;
  std::string titleKey;
  std::string text;
  std::shared_ptr<MasterData::MGacha> gacha;
  ExpansionPack::Consumption option;
  std::shared_ptr<MasterData::MItem> mItem;
  std::shared_ptr<PlayerData::TItem> tItem;
};

}  // namespace Vantor
