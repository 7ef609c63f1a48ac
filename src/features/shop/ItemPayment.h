#pragma once
// Goods bought with an item the player holds (the one-time, passport, supply and pre-built deck stores): what
// the player holds of the paying item, the check before the consent dialog, the dialog itself, its answer
// and the purchase request run as a child of the store.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/PathUtility.h"
#include "core/tree/IBehaviour.h"
#include "core/tree/SubState.h"
#include "data/master/MItem.h"
#include "data/player/TItem.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/ShopConfirmAnswers.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

inline constexpr int32_t kPaymentCrystalItemId = 1001;

// The paying item and the player's row of it (an empty row when the player holds none).
struct ItemHolding {
  std::shared_ptr<MasterData::MItem> mItem;
  std::shared_ptr<PlayerData::TItem> tItem;

  static ItemHolding Read(int32_t itemId);
  int32_t num() const { return tItem ? tItem->num : 0; }
  std::string itemName() const { return NameOf(mItem.get()); }
  static std::string NameOf(const MasterData::MItem* item) { return item && item->name ? *item->name : std::string(); }
};

// The check before the consent dialog: the sale's end, then the holding against the price, then the crystal
// shortage (no toast) or a CommonImpossible toast naming the item, as a sub-state of `owner`.
struct ItemPaymentCheck {
  enum class Outcome { Pass, Refused, CrystalLack };
  struct Texts {
    const char* titleKey;
    const char* endOfSaleKey;
    const char* shortKey;
    bool endOfSaleNamesItem = false;
  };

  // `held` of the item `itemId` against `price`; `mItem` names it.
  static Outcome Run(UIPresenterBase& owner, const Texts& texts, bool ended, const MasterData::MItem* mItem,
                     int32_t held, int32_t itemId, int32_t price);
};

// The consent dialog's close: `purchase` when it answered `Answer`, `wait` otherwise; nothing until it closed.
template <class Answer>
void UpdateConsent(CloseWatch& watch, SubState& state, int purchase, int wait) {
  if (!watch.TakeClosed()) return;
  const bool consent = dynamic_cast<const Answer*>(watch.answer().get()) != nullptr;
  state.SetState(consent ? purchase : wait, true);
}

// The purchase request as a child of the store, killed once it has an outcome.
template <class Fetch>
class ShopPurchaseRun {
 public:
  enum class Outcome { Running, Succeeded, Failed };

  template <class... A>
  void Start(IBehaviour& owner, A&&... args) {
    m_Node = MakeNode<Fetch>(owner, std::forward<A>(args)...);
  }
  Outcome Poll() {
    Fetch* request = m_Node.get();
    if (request && !request->IsSucceed() && !request->IsFailed()) return Outcome::Running;
    const bool bought = request && request->IsSucceed();
    if (request) request->Kill();
    m_Node.Reset();
    return bought ? Outcome::Succeeded : Outcome::Failed;
  }

  Fetch* get() const { return m_Node.get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  NodeRef<Fetch> m_Node;
};

// ---- the consent dialog

// What the dialog shows: the goods, the paying item, what the player holds of it and the price.
template <class Goods>
struct ItemPaymentConfirmModel {
  std::shared_ptr<MasterData::MItem> mItem;
  std::shared_ptr<Goods> goods;
  int32_t itemNum = 0;
  int32_t price = 0;
};

// The dialog's common part: the question naming the goods, the paying item with the price and the holding
// before and after, and the paid or free marks. A store's view adds its picture of the goods.
class ItemPaymentConfirmView : public ViewBase {
 public:
  // The texts of one store: `prefix` + "ResultAmountTitle", "PaymentAmount", "PreAmount", "AfterAmount".
  struct Texts {
    const char* prefix;
    const char* questionKey;
    // A free purchase shows only the free mark, not the amounts.
    bool amountsOnlyWhenPaid = false;
  };

  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<eng::ui::Text> m_ResultAmountTitle;
  std::vector<ManagedAtlasSprite> m_PaymentImageIcons;
  eng::Ref<eng::ui::Text> m_PaymentAmount;
  eng::Ref<eng::ui::Text> m_PreAmount;
  eng::Ref<eng::ui::Text> m_AfterAmount;
  eng::Ref<eng::SceneObject> m_PaymentObject;
  eng::Ref<eng::SceneObject> m_FreeObject;
  eng::ui::Event<> m_OnPressDecide, m_OnPressCancel;

 protected:
  void ShowPayment(const Texts& texts, const std::string& goodsName, const MasterData::MItem* mItem, int32_t itemNum,
                   int32_t price);
};

// Shows the dialog of `Derived::kViewAsset` and closes it with an `Answer` naming the goods (its `Id`) on
// decide, with none on cancel.
template <class Derived, class View, class Goods, class Answer, int32_t Answer::*Id>
class ItemPaymentConfirmPresenter : public UIPresenter<View> {
 public:
  using UIPresenter<View>::UIPresenter;

  void Setup(std::shared_ptr<Goods> goods, std::shared_ptr<MasterData::MItem> mItem, int32_t itemNum, int32_t price) {
    viewModel = {std::move(mItem), std::move(goods), itemNum, price};
    this->LoadViewAsync(PathUtility::GetUIPrefabPath(Derived::kViewAsset));
    this->Open(false);
  }
  void OnLoaded(View& v) override {
    v.Setup(viewModel);
    CloseOnDecideOrCancel<Derived>(static_cast<Derived&>(*this), v.m_OnPressDecide, v.m_OnPressCancel,
                                   [](Derived& p) -> UIAnswerPtr {
                                     auto answer = std::make_shared<Answer>();
                                     answer.get()->*Id = p.viewModel.goods ? p.viewModel.goods->id : 0;
                                     return answer;
                                   });
  }

  ItemPaymentConfirmModel<Goods> viewModel;
};

}  // namespace Vantor
