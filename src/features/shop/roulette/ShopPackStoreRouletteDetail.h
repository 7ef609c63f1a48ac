#pragma once
// The roulette detail of a gacha (its sale periods, the ticket held and the exchange rate), the spin
// confirmation, and the spin itself: a confirmed spin is bought from the server and the roulette sequence
// plays it. A sale that has ended or too few tickets end in a toast, and nothing is sent.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "core/korvet/nsFlag.h"
#include "core/screen/IUIAnswer.h"
#include "data/master/GachaRecords.h"
#include "data/master/MItem.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/ShopPurchaseStates.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

// The answer of a confirmed spin; only its type is tested.
class DoRoulette : public IUIAnswer {
 public:
  int32_t rouletteId = 0;
};

struct ShopPackStoreRouletteDetailModel {
  // A missing reward row leaves the open period empty.
  static ShopPackStoreRouletteDetailModel Build(const std::shared_ptr<MasterData::MRoulette>& roulette,
                                                const std::shared_ptr<MasterData::MGachaReward>& gachaBonus);
  // "SupplyShop_ItemExchangeRate" of one spin.
  static std::string ExchangeRate(const MasterData::MRoulette& roulette, const MasterData::MItem* ticket);

  std::string openLimit;
  std::string exchangeLimit;
  std::shared_ptr<MasterData::MItem> consumeItem;
  int32_t price = 0;
  int32_t num = 0;
  std::string exchangeRate;
};

class ShopPackStoreRouletteDetailView : public eng::ComponentT<ShopPackStoreRouletteDetailView, AnimatorView> {
 public:
  void Setup(const ShopPackStoreRouletteDetailModel& model);

  void OnPressDoRoulette() { m_OnPressDoRoulette.Invoke(); }
  void OnPressRate() { m_OnPressRate.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::ui::Text> m_OpenLimitText;
  eng::Ref<eng::ui::Text> m_ExchangeLimitText;
  ManagedAtlasSprite m_ItemImage;
  eng::Ref<eng::ui::Text> m_ItemNum;
  eng::Ref<eng::ui::Text> m_ExchangeRate;
  eng::ui::Event<> m_OnPressDoRoulette, m_OnPressRate, m_OnPressClose;
};

class ShopPackStoreRouletteDetailPresenter : public UIPresenter<ShopPackStoreRouletteDetailView> {
 public:
  static constexpr const char* kViewAsset = "UISubTutorial_Roulette";
  enum class Flag : int32_t { OnDoRoulette = 0, OnPressRate = 1 };
  enum class State : int32_t { Wait = 0, Confirm = 1, Purchase = 2, Rate = 3 };

  using UIPresenter::UIPresenter;

  virtual void Setup(int32_t gachaId);
  void OnLoaded(ShopPackStoreRouletteDetailView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<Flag> flag;
  std::shared_ptr<MasterData::MRoulette> roulette;
  std::shared_ptr<MasterData::MGachaReward> gachaBonus;
  NodeRef<FetchShopRoulettePurchase> connection;

 private:
  void UpdateConfirm(SubState& state);
  void UpdatePurchase(SubState& state);
  void Refuse(const std::string& text);

  CloseWatch m_Child;
};

struct ShopPackStoreRouletteConfirmModel {
  std::shared_ptr<MasterData::MRoulette> roulette;
  std::shared_ptr<MasterData::MItem> item;
  int32_t itemNum = 0;
  int32_t price = 0;
  std::string exchangeRate;
};

class ShopPackStoreRouletteConfirmView : public eng::ComponentT<ShopPackStoreRouletteConfirmView, ViewBase> {
 public:
  // Each part only when the layout has it; the expansion image stays as laid out.
  void Setup(const ShopPackStoreRouletteConfirmModel& model);

  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_Description;
  ManagedImage m_ExpansionImage;
  ManagedAtlasSprite m_ItemImage;
  eng::Ref<eng::ui::Text> m_AmountDescription;
  eng::Ref<eng::ui::Text> m_PreAmount;
  eng::Ref<eng::ui::Text> m_AfterAmount;
  eng::Ref<eng::ui::Text> m_ExchangeRate;
  eng::Ref<CommonButtonViewItem> m_PurchaseButton;
  eng::ui::Event<> m_OnPressDecide, m_OnPressCancel;
};

// Answers DoRoulette on decide, nothing on cancel.
class ShopPackStoreRouletteConfirmPresenter : public UIPresenter<ShopPackStoreRouletteConfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_DoRouletteConfirm_ScreenModal";

  using UIPresenter::UIPresenter;

  void Setup(ShopPackStoreRouletteConfirmModel model);
  void OnLoaded(ShopPackStoreRouletteConfirmView& view) override;

  ShopPackStoreRouletteConfirmModel model;
};

}  // namespace Vantor
