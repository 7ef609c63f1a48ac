/*
 * Splits the dialog into a model with the counting rules, a view that draws a model and raises
 * press events, and a presenter that joins the two. The view never changes the model: a press goes
 * out as an event, the presenter updates its model, and the view is set up from it again.
 */
#pragma once
// The pack count dialog: how many purchases to make with one payment option, never more than 10, than
// the option's purchases left, or than the player can pay. It answers BuyPack or nothing.

#include <cstdint>
#include <memory>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "data/master/GachaRecords.h"
#include "data/master/MItem.h"
#include "data/player/TItem.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

// A plain value without links to the screen; the presenter replaces it as a whole on each Setup.
class ShopBuyPackConfirmViewModel {
 public:
  // Caps the count and is also the multiplier for the price on the ten button.
  static constexpr int32_t kMaxPurchases = 10;

  // One purchase is the lowest count that the minus step can reach.
  bool CanDecPack() const { return packNum - 1 > 0; }
  bool CanIncPack() const;
  // Asks whether the holding pays for ten purchases, whatever packNum is. At a price of 300 it
  // needs 3000.
  bool CanMaxPack() const { return static_cast<int64_t>(itemNum) >= static_cast<int64_t>(price) * kMaxPurchases; }
  bool CanOnePack() const { return itemNum >= price; }
  void IncPack();
  void DecPack();
  // As many as the holding pays for within the caps; a free option (price 0 or less) takes the caps alone.
  void SetMaxPack();

  std::shared_ptr<MasterData::MItem> mItem;
  int32_t expansionId = 0;
  // Counts purchases with the option; the packs gained are this times packSpinNum.
  int32_t packNum = 1;
  // The player's holding of the paying item, 0 when there is no record of it.
  int32_t itemNum = 0;
  int32_t price = 0;
  int32_t limitAmount = 0;
  int32_t packSpinNum = 1;
  // Used to look up the option's master row, whose limit decides whether the ten button shows.
  int32_t consumptionId = 0;
};

// Its press methods only pass the press on, so a press has no effect until the presenter has added
// its listeners in OnLoaded.
class ShopBuyPackConfirmView : public eng::ComponentT<ShopBuyPackConfirmView, ViewBase> {
 public:
  // Every part is optional.
  void Setup(const ShopBuyPackConfirmViewModel& model);

  void OnPressAddPack() { m_OnPressAddPack.Invoke(); }
  void OnPressSubPack() { m_OnPressSubPack.Invoke(); }
  void OnPressMaxPack() { m_OnPressMaxPack.Invoke(); }
  void OnPressBuyPack() { m_OnPressBuyPack.Invoke(); }
  void OnPressBuyPackTen() { m_OnPressBuyPackTen.Invoke(); }
  void OnPressBuyPackOne() { m_OnPressBuyPackOne.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_Description;
  ManagedImage m_PackImage;
  eng::Ref<eng::ui::Text> m_Description2;
  eng::Ref<eng::ui::Text> m_PackAmount;
  eng::Ref<CommonButtonViewItem> m_DecButton;
  eng::Ref<CommonButtonViewItem> m_IncButton;
  eng::Ref<CommonButtonViewItem> m_MaxButton;
  eng::Ref<eng::ui::Text> m_ResultTitle;
  ManagedAtlasSprite m_PaymentIcon;
  eng::Ref<eng::ui::Text> m_BeforeAmount;
  eng::Ref<eng::ui::Text> m_AfterAmount;
  eng::Ref<eng::ui::Text> m_ExchangeRate;
  eng::Ref<CommonButtonViewItem> m_PurchaseTenButton;
  ManagedAtlasSprite m_PurchaseTenIcon;
  eng::Ref<CommonButtonViewItem> m_PurchaseButton;
  ManagedAtlasSprite m_PurchaseIcon;

  eng::ui::Event<> m_OnPressAddPack, m_OnPressSubPack, m_OnPressMaxPack;
  eng::ui::Event<> m_OnPressBuyPack, m_OnPressBuyPackTen, m_OnPressBuyPackOne, m_OnPressCancel;
};

class ShopBuyPackConfirmPresenter : public UIPresenter<ShopBuyPackConfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_BuyPackConfirm_ScreenModal";
  using UIPresenter::UIPresenter;

  virtual void Setup(const std::shared_ptr<MasterData::MGacha>& gacha, std::shared_ptr<MasterData::MItem> mItem,
                     const std::shared_ptr<PlayerData::TItem>& tItem, int32_t price, int32_t limitAmount,
                     int32_t packSpinNum, int32_t consumptionId);
  void OnLoaded(ShopBuyPackConfirmView& view) override;

  // Must be filled by Setup before the view loads; the count steps then change it in place.
  ShopBuyPackConfirmViewModel model;

 private:
  void Answer(int32_t num);
  // Does nothing while there is no view.
  void Refresh();
};

}  // namespace Vantor
