#pragma once
// The end of a pre-built deck purchase: the consent dialog with the amounts before and after, the request
// "deck_build/purchase", and the screen of what was received with its ways on to the card list, the deck
// editor and the profile.

#include <cstdint>
#include <memory>
#include <vector>

#include "api/shop/ShopDeckBuildPurchase.h"
#include "assets/ManagedAtlasSprite.h"
#include "core/korvet/nsFlag.h"
#include "data/master/MItem.h"
#include "features/shop/ItemPayment.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/ShopPurchaseStates.h"
#include "features/shop/deckbuild/DeckBuildModel.h"
#include "features/shop/deckbuild/ShopDeckBuildDetail.h"
#include "features/shop/deckbuild/ShopDeckBuildStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

// ---- the consent dialog

using ShopBuyDeckBuildConfirmViewModel = ItemPaymentConfirmModel<DeckBuildModel>;

class ShopBuyDeckBuildConfirmView : public eng::ComponentT<ShopBuyDeckBuildConfirmView, ItemPaymentConfirmView> {
 public:
  void Setup(const ShopBuyDeckBuildConfirmViewModel& model);

  eng::Ref<ShopDeckBuildPartsDetailViewItem> m_DetailItem;
};

// Answers UIAnswer::BuyDeckBuild on decide, nothing on cancel.
class ShopBuyDeckBuildConfirmPresenter
    : public ItemPaymentConfirmPresenter<ShopBuyDeckBuildConfirmPresenter, ShopBuyDeckBuildConfirmView, DeckBuildModel,
                                         UIAnswer::BuyDeckBuild, &UIAnswer::BuyDeckBuild::deckBuildId> {
 public:
  static constexpr const char* kViewAsset = "UIShop_BuyDeckBuildConfirm_ScreenModal";

  using ItemPaymentConfirmPresenter::ItemPaymentConfirmPresenter;
};

// ---- the request

// "deck_build/purchase": the deck and the spent item arrive in the diff; the state succeeds once it is
// applied. No toast of its own.
class FetchShopDeckBuildPurchase : public FetchShopPurchaseState {
 public:
  FetchShopDeckBuildPurchase(IBehaviour* parent, int32_t deck_build_id, int32_t consumption_id);

  std::string GetErrorText(ResponseStatus status) override;

  int32_t deck_build_id = 0;
  int32_t consumption_id = 0;

 protected:
  std::shared_ptr<Parameter::RequestData> MakeRequest() override;
};

// ---- what was received

struct ShopDeckBuildAcquisitionViewModel {
  std::shared_ptr<DeckBuildModel> deckBuildModel;
};

class ShopDeckBuildAcquisitionView : public eng::ComponentT<ShopDeckBuildAcquisitionView, AnimatorView> {
 public:
  enum class ViewEvent : int32_t { CardList = 0, DeckList = 1, Profile = 2 };

  void Setup(const ShopDeckBuildAcquisitionViewModel& model);

  void OnPressDetailSelect(UIEvent::DeckBuildDetailSelectType type) { m_OnPressDetailSelect.Invoke(type); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressCardList() { m_OnPressViewEvent.Invoke(ViewEvent::CardList); }
  void OnPressDeckList() { m_OnPressViewEvent.Invoke(ViewEvent::DeckList); }
  void OnPressProfile() { m_OnPressViewEvent.Invoke(ViewEvent::Profile); }

  eng::Ref<ShopDeckBuildAcquisitionViewItem> m_ViewItem;
  UIEvent::OnPressDeckBuildDetailSelect m_OnPressDetailSelect;
  eng::ui::Event<ViewEvent> m_OnPressViewEvent;
  eng::ui::Event<> m_OnPressClose;
};

class ShopDeckBuildAcquisitionPresenter : public UIPresenter<ShopDeckBuildAcquisitionView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_DeckBuildAcquisition_FullScreen";
  enum class Flag : int32_t { OnPressDeckCheck = 0, OnPressCardList = 1, OnPressDeckList = 2, OnPressProfile = 3 };
  enum class State : int32_t { Wait = 0, DeckCheck = 1, Profile = 2 };

  using UIPresenter::UIPresenter;

  virtual void Setup(std::shared_ptr<DeckBuildModel> deckBuildModel);
  void OnLoaded(ShopDeckBuildAcquisitionView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<Flag> m_Flag;
  ShopDeckBuildAcquisitionViewModel viewModel;

 private:
  CloseWatch m_Screen;
};

}  // namespace Vantor
