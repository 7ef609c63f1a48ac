/*
 * Builds passport master rows and opens the passport store screen on them. A test fills the lists
 * first, then calls Open, which applies them and creates the presenter, then Idle, and only then
 * reads rows through Row. Shown and Hidden judge the groups of objects that mark a row as payable
 * or purchased.
 */
#pragma once
// Passports on sale around the pack world's clock, their payment options and rewards, over the pack world
// (shop screens and stand-in templates registered).

#include <memory>
#include <string>

#include "features/shop/PackWorld.h"
#include "features/shop/passport/PassportModel.h"
#include "features/shop/passport/ShopPassportStore.h"

namespace passport_test {

using pack_test::kNow;

// On sale from 100 seconds before kNow to 100 after it. The texts come from the id, so Pass(1, 1)
// is named "pass1" with the asset path "Pass1".
inline std::shared_ptr<MasterData::MPassportShop> Pass(int32_t id, int32_t type, int32_t sort = 0) {
  auto row = std::make_shared<MasterData::MPassportShop>();
  row->id = id;
  row->passport_type = type;
  row->sort = sort;
  row->name = "pass" + std::to_string(id);
  row->description = "about" + std::to_string(id);
  row->asset_path = "Pass" + std::to_string(id);
  row->start_at = kNow - 100;
  row->end_at = kNow + 100;
  return row;
}

// One way to pay: num pieces of item buy the given passport. The passport argument has to equal
// the id of a Pass row for the two to belong together.
inline std::shared_ptr<MasterData::MPassportConsumption> PassOption(int32_t id, int32_t passport, int32_t item,
                                                                   int32_t num) {
  auto row = std::make_shared<MasterData::MPassportConsumption>();
  row->id = id;
  row->m_passport_shop_id = passport;
  row->consumption_id = item;
  row->consumption_num = num;
  return row;
}

inline std::shared_ptr<MasterData::MPassportReward> PassReward(int32_t passport, int32_t type, int32_t id, int32_t num) {
  // Shared by the whole test program, so reward ids stay distinct but depend on which tests ran
  // earlier. Don't expect a fixed id.
  static int32_t next = 0;
  auto row = std::make_shared<MasterData::MPassportReward>();
  row->id = ++next;
  row->m_passport_shop_id = passport;
  row->reward_type = type;
  row->reward_id = id;
  row->reward_num = num;
  return row;
}

struct PassportWorld : pack_test::PackWorld {
  PassportWorld() {
    // Replaces the whole label table. A derived world that needs more labels has to add to it
    // after this constructor.
    texts->texts = {{"PassportShop_PaymentAmount", "{0}個"},
                    {"PassportShop_Period", "{0}日"},
                    {"LoginBonus_ItemAmount", "×{0}"},
                    {"PassportShop_BuyCostNotEnoughTitle", "購入できません"},
                    {"PassportShop_EndOfSale", "販売は終了しました"},
                    {"PassportShop_BuyCostNotEnoughDescription", "{0}が足りません"},
                    {"PassportShop_BuyConfirmPassportBuyTitle", "{0}を購入"},
                    {"PassportShop_BuyConfirmResultAmountTitle", "{0}の所持数"},
                    {"PassportShop_BuyConfirmPaymentAmount", "{0}消費"},
                    {"PassportShop_BuyConfirmPreAmount", "前{0}"},
                    {"PassportShop_BuyConfirmAfterAmount", "後{0}"}};
  }

  Vantor::ShopPassportStorePresenter& Open() {
    // Changes to the lists have to be made before this call, as the presenter is set up on what
    // was applied.
    Apply();
    auto made = Vantor::MakeNode<Vantor::ShopPassportStorePresenter>(*ui, nullptr, Vantor::UISetting{});
    // Kept before Setup so that Idle and Row can reach the screen. The reference does not keep the
    // node alive and reads as empty once the node is gone.
    store = Vantor::NodeRef<Vantor::ShopPassportStorePresenter>(made.get());
    made->SetUiType(Vantor::UIType::Shop_PassportStore);
    made->Setup();
    return *made;
  }
  // Gives false when the wait runs out, so callers wrap it in an assertion.
  bool Idle() {
    return host.RunUntil([&] { return store && store->selectState() && store->selectState()->IsState(0); });
  }
  // The row showing the passport, or none.
  Vantor::ShopPassportProductScrollViewItem* Row(int32_t passportId) const {
    // An item can be inactive or hold no passport; both are passed over. The pointer returned
    // belongs to the scroll view, so look the row up again after the list may have changed.
    for (const auto& item : store->view()->m_ProductScrollView->items())
      if (item && item->sceneObject().activeSelf() && item->data().passportModel &&
          item->data().passportModel->id == passportId)
        return item.get();
    return nullptr;
  }
  // Not the opposite of Hidden: with one object active and one inactive, both give false. Here an
  // empty list or a null entry counts as not shown.
  static bool Shown(const std::vector<eng::Ref<eng::SceneObject>>& objects) {
    for (const auto& o : objects)
      if (!o || !o->activeSelf()) return false;
    return !objects.empty();
  }
  // An empty list and null entries count as hidden, so this also holds for a group that was never
  // filled.
  static bool Hidden(const std::vector<eng::Ref<eng::SceneObject>>& objects) {
    for (const auto& o : objects)
      if (o && o->activeSelf()) return false;
    return true;
  }

  Vantor::NodeRef<Vantor::ShopPassportStorePresenter> store;
};

}  // namespace passport_test
