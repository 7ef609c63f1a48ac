#pragma once
// One one-time offer on its own: its offer line, how much of the paying item the player holds, a way to the
// one-time store, and its sale. The screen closes after a purchase, on its close button, or when the
// go-to-store button changes the sequence; it answers nothing.

#include <cstdint>
#include <memory>

#include "assets/ManagedAtlasSprite.h"
#include "core/korvet/nsFlag.h"
#include "data/master/MItem.h"
#include "features/shop/onetime/OneTimeModel.h"
#include "features/shop/onetime/ShopOneTimeStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class ShopOneTimeInformationViewModel {
 public:
  // The offer with the player's row (none: not started); the first option's item and its holding.
  static std::shared_ptr<ShopOneTimeInformationViewModel> Build(int32_t id);

  std::shared_ptr<MasterData::MItem> mitem;
  int32_t hasItem = 0;
  std::shared_ptr<OneTimeModel> oneTime;
};

class ShopOneTimeInformationView : public eng::ComponentT<ShopOneTimeInformationView, ViewBase> {
 public:
  void Setup(const std::shared_ptr<ShopOneTimeInformationViewModel>& model);

  void OnPressBuyOneTime(UIEvent::OneTimePaymentData& data) { m_OnPressBuyOneTime.Invoke(data); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressGoShop() { m_OnPressGoShop.Invoke(); }
  void OnPressCard(CardDetailViewModel& model) { m_OnPressCard.Invoke(model); }
  void OnPressDeck() { m_OnPressDeck.Invoke(); }

  std::shared_ptr<ShopOneTimeInformationViewModel> model;
  eng::Ref<ShopOneTimeProductScrollViewItem> m_Item;
  ManagedAtlasSprite m_PaymentImageIcon;
  eng::Ref<eng::ui::Text> m_HasItem;
  eng::Ref<eng::ui::Text> m_HasItemNum;
  eng::Ref<eng::SceneObject> m_DeckButton;
  UIEvent::OnPressBuyOneTime m_OnPressBuyOneTime;
  eng::ui::Event<> m_OnPressClose;
  eng::ui::Event<> m_OnPressGoShop;
  UIEvent::OnPressCard m_OnPressCard;
  eng::ui::Event<> m_OnPressDeck;
};

class ShopOneTimeInformationPresenter : public UIPresenter<ShopOneTimeInformationView> {
 public:
  static constexpr const char* kViewAsset = "UIHomeOneTimeInformation";
  enum class ShopFlag : int32_t { OnPressPurchase = 0, OnPressGoShop = 1, OnPressCard = 2, OnPressDeck = 3 };
  enum class State : int32_t {
    Wait = 0, ConfirmAmount = 1, Purchase = 2, NotEnoughCrystal = 3, CardDetail = 4, DeckContents = 5
  };

  using UIPresenter::UIPresenter;

  // An id without a master record logs and closes the screen at once.
  virtual void Setup(int32_t id);
  std::shared_ptr<ShopOneTimeInformationViewModel> CreateViewModel(int32_t id) const {
    return ShopOneTimeInformationViewModel::Build(id);
  }
  void OnLoaded(ShopOneTimeInformationView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<ShopFlag> m_ShopFlag;
  int32_t oneTimeShopId = 0;
  UIEvent::OneTimePaymentData selectOneTime;
  std::shared_ptr<ShopOneTimeInformationViewModel> viewModel;
  std::shared_ptr<CardDetailViewModel> cardDetailViewModel;
  OneTimeSaleSteps sale;

 private:
  void UpdateConfirmAmount(SubState& state);
};

}  // namespace Vantor
