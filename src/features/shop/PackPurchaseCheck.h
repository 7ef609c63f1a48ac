#pragma once
// The check before a pack's count dialog, in one order: end of sale, purchases left, the player's holding
// of the paying item (with, in the pack store only, the first-time notice of a collaboration pack), then
// the crystal shortage or the refusal of another item.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/screen/IUIAnswer.h"
#include "core/screen/UIType.h"
#include "core/tree/IBehaviour.h"
#include "core/tree/SubState.h"
#include "data/master/MItem.h"
#include "data/player/TItem.h"
#include "features/shop/ExpansionPack.h"

namespace Vantor {

class CrystalShopState;
class IUIPresenter;
class UIController;
class UIPresenterBase;
class VM;

// The close of a screen a state opened, with its answer, read once.
class CloseWatch {
 public:
  // No screen counts as closed at once.
  void Watch(IUIPresenter* screen);
  // Creates the stacked screen of `type` through the owner's screen controller and watches it; returns it
  // (none without a controller or a presenter of the type).
  IUIPresenter* Open(const IBehaviour& owner, UIType type);
  bool TakeClosed();
  UIAnswerPtr answer() const { return m_Seen ? m_Seen->answer : nullptr; }

 private:
  struct Seen {
    bool closed = false;
    UIAnswerPtr answer;
  };
  std::shared_ptr<Seen> m_Seen;
};

// The not-enough-crystals road: the dialog, and on its Select01 the crystal store as a child of the owner
// until it ends.
class CrystalLackStep {
 public:
  void Enter(UIPresenterBase& owner);
  // True once the road is over (the store killed).
  bool Poll(UIPresenterBase& owner);
  // As a state of the owner: Enter on the state's entry, Poll after it.
  bool Update(UIPresenterBase& owner, SubState& state);

 private:
  CloseWatch m_Dialog;
  NodeRef<CrystalShopState> m_Shop;
  std::shared_ptr<bool> m_Ended;
};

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
