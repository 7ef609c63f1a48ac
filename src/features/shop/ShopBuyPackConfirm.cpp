/*
 * Works out how many purchases a holding allows, draws that state and turns presses into an
 * answer. The presenter owns the model: Setup fills it, OnLoaded draws it and connects the view's
 * events, and each count press changes the model and then redraws the whole view from it. The buy
 * presses close the dialog with a number, and cancel closes it with no answer.
 */
#include "features/shop/ShopBuyPackConfirm.h"

#include <algorithm>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor {

// Tests the count after one more step. With 1000 held, a price of 300 and a limit of 5, a count of
// 2 may grow (900 is enough for 3) but a count of 3 may not (4 would need 1200). The 64-bit
// product keeps a high price from overflowing.
bool ShopBuyPackConfirmViewModel::CanIncPack() const {
  const int64_t next = static_cast<int64_t>(packNum) + 1;
  return std::min(limitAmount, kMaxPurchases) >= next && static_cast<int64_t>(itemNum) >= price * next;
}

void ShopBuyPackConfirmViewModel::IncPack() {
  if (CanIncPack()) ++packNum;
}

void ShopBuyPackConfirmViewModel::DecPack() {
  if (packNum - 1 > 0) --packNum;
}

void ShopBuyPackConfirmViewModel::SetMaxPack() {
  const int32_t cap = std::min(limitAmount, kMaxPurchases);
  // With 1000 held, a price of 300 and a cap of 5 this gives 3. The price test also keeps the
  // division from a zero divisor. The view enables the Max button only while CanIncPack holds, so
  // a press from a count of 1 or more finds at least 2 here.
  packNum = price > 0 ? std::min(itemNum / price, cap) : cap;
}

// Runs again after each change of the count, so it sets every text and button state from the model
// and keeps nothing of its own.
void ShopBuyPackConfirmView::Setup(const ShopBuyPackConfirmViewModel& model) {
  const std::string name = model.mItem && model.mItem->name ? *model.mItem->name : std::string();
  const int64_t packs = static_cast<int64_t>(model.packNum) * model.packSpinNum;
  const int64_t spent = static_cast<int64_t>(model.packNum) * model.price;
  const int64_t ten = static_cast<int64_t>(model.price) * ShopBuyPackConfirmViewModel::kMaxPurchases;
  if (m_Title) m_Title->SetText(UI::T::_("CardShop_BuyConfirm", {name}));
  if (m_Description) m_Description->SetText(UI::T::_("CardShop_BuyConfirmCostItemTitle", {name}));
  const std::string packIcon = PathUtility::GetExpansionSelectIcon(model.expansionId);
  // The IsLoaded test keeps a redraw from loading the same picture again on every press.
  if (m_PackImage.image() && !m_PackImage.IsLoaded(packIcon)) m_PackImage.LoadAsync(*this, packIcon, false);
  if (m_Description2) m_Description2->SetText(UI::T::_("CardShop_BuyConfirmPackAmountTitle"));
  if (m_PackAmount) m_PackAmount->SetText(UI::T::_("CardShop_BuyConfirmPackAmount", {packs}));
  if (m_DecButton) m_DecButton->SetInteractable(model.packNum >= 2);
  if (m_IncButton) m_IncButton->SetInteractable(model.CanIncPack());
  if (m_MaxButton) m_MaxButton->SetInteractable(model.CanIncPack());
  if (m_ResultTitle) m_ResultTitle->SetText(UI::T::_("CardShop_BuyConfirmResultAmountTitle", {name}));
  const std::string atlas = model.mItem ? model.mItem->GetAtlasPath() : std::string();
  const std::string sprite = model.mItem ? PathUtility::GetItemIconPath(model.mItem->id) : std::string();
  for (ManagedAtlasSprite* icon : {&m_PaymentIcon, &m_PurchaseTenIcon, &m_PurchaseIcon})
    if (model.mItem && icon->image() && !icon->IsLoaded(atlas)) icon->LoadAsync(*this, atlas, sprite, false);
  if (m_BeforeAmount) m_BeforeAmount->SetText(UI::T::_("CardShop_BuyConfirmPreAmount", {model.itemNum}));
  // Three purchases at 300 from a holding of 1000 show 100 left.
  if (m_AfterAmount) m_AfterAmount->SetText(UI::T::_("CardShop_BuyConfirmAfterAmount", {model.itemNum - spent}));
  if (m_ExchangeRate)
    m_ExchangeRate->SetText(UI::T::_("CardShop_BuyConfirmExchangeRate", {model.price, name, model.packSpinNum}));
  if (m_PurchaseTenButton) {
    auto master = MasterDataManager::MasterDataSet();
    const auto row = master ? master->GetGachaConsumption(model.consumptionId) : nullptr;
    // The ten button is hidden when the option's master row sets a purchase limit, and stays when
    // there is no row or no limit.
    m_PurchaseTenButton->sceneObject().SetActive(!(row && row->limit_amount > 0));
    m_PurchaseTenButton->SetInteractable(model.CanMaxPack());
    m_PurchaseTenButton->Setup(UI::T::_("CardShop_BuyConfirmPurchaseButtonTen"), std::to_string(ten));
  }
  if (m_PurchaseButton) {
    m_PurchaseButton->SetInteractable(model.CanOnePack());
    m_PurchaseButton->Setup(UI::T::_("CardShop_BuyConfirmPurchaseButton"), std::to_string(model.price));
  }
}

void ShopBuyPackConfirmPresenter::Setup(const std::shared_ptr<MasterData::MGacha>& gacha,
                                        std::shared_ptr<MasterData::MItem> mItem,
                                        const std::shared_ptr<PlayerData::TItem>& tItem, int32_t price,
                                        int32_t limitAmount, int32_t packSpinNum, int32_t consumptionId) {
  // A default model first, so the count starts at 1 again and nothing remains from an earlier
  // Setup.
  model = ShopBuyPackConfirmViewModel{};
  model.mItem = std::move(mItem);
  model.expansionId = gacha ? gacha->id : 0;
  model.itemNum = tItem ? tItem->num : 0;
  model.price = price;
  model.limitAmount = limitAmount;
  model.packSpinNum = packSpinNum;
  model.consumptionId = consumptionId;
  // The model must be complete before the load, because OnLoaded draws it as soon as the view is
  // there.
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopBuyPackConfirmPresenter::Refresh() {
  if (ShopBuyPackConfirmView* v = view()) v->Setup(model);
}

void ShopBuyPackConfirmPresenter::Answer(int32_t num) {
  auto answer = std::make_shared<UIAnswer::BuyPack>();
  answer->expansionId = model.expansionId;
  answer->num = num;
  Close(answer, false);
}

void ShopBuyPackConfirmPresenter::OnLoaded(ShopBuyPackConfirmView& v) {
  v.Setup(model);
  NodeRef<ShopBuyPackConfirmPresenter> self(this);
  // Wraps a step so that it runs only while the presenter still exists. The steps capture nothing,
  // which is what lets them convert to a plain function pointer.
  auto with = [self](void (*step)(ShopBuyPackConfirmPresenter&)) {
    return [self, step] {
      if (ShopBuyPackConfirmPresenter* p = self.get()) step(*p);
    };
  };
  v.m_OnPressAddPack.AddListener(with([](ShopBuyPackConfirmPresenter& p) {
    p.model.IncPack();
    p.Refresh();
  }));
  v.m_OnPressSubPack.AddListener(with([](ShopBuyPackConfirmPresenter& p) {
    p.model.DecPack();
    p.Refresh();
  }));
  v.m_OnPressMaxPack.AddListener(with([](ShopBuyPackConfirmPresenter& p) {
    p.model.SetMaxPack();
    p.Refresh();
  }));
  v.m_OnPressBuyPack.AddListener(
      with([](ShopBuyPackConfirmPresenter& p) { p.Answer(p.model.packNum * p.model.packSpinNum); }));
  v.m_OnPressBuyPackTen.AddListener(with([](ShopBuyPackConfirmPresenter& p) { p.Answer(10); }));
  v.m_OnPressBuyPackOne.AddListener(with([](ShopBuyPackConfirmPresenter& p) { p.Answer(1); }));
  v.m_OnPressCancel.AddListener(with([](ShopBuyPackConfirmPresenter& p) { p.Close(nullptr, false); }));
}

}  // namespace Vantor
