#pragma once
// The views of the shop menu and its two product-type menus. Button handlers only raise the view's press
// event; every reference may be absent from the asset.

#include <cstdint>

#include "core/app/ActionLimitType.h"
#include "features/shop/ShopSequenceCache.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonActionLimitViewItem.h"

namespace Vantor {

// The toast title of a shop gate's type; null for a type that is no shop gate.
const char* ShopActionLimitTitleKey(ActionLimitType type);

// The product-type menus' button values.
enum class ShopProductType : int32_t { Pack = 0, PreConstructedDeck = 1, Supply = 2, Passport = 3, OneTime = 4, Cancel = 5 };

class ShopView : public eng::ComponentT<ShopView, AnimatorView> {
 public:
  // The title text and the three gates.
  void Setup();
  void OnPressLeftButton() { m_OnPressShopSelectButton.Invoke(ShopType::Left); }
  void OnPressCenterButton() { m_OnPressShopSelectButton.Invoke(ShopType::Center); }
  void OnPressRightButton() { m_OnPressShopSelectButton.Invoke(ShopType::Right); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<CommonActionLimitViewItem> m_LeftButton;
  eng::Ref<CommonActionLimitViewItem> m_CenterButton;
  eng::Ref<CommonActionLimitViewItem> m_RightButton;
  // The menu's selection animator.
  eng::Ref<eng::anim::Animator> m_Animator;
  eng::ui::Event<ShopType> m_OnPressShopSelectButton;
};

// The card-goods menu: one-time offers first, pre-built decks second, and the pack store (no button of
// its own in the asset; a layout may carry a third one).
class ShopSelectCardProductTypeView : public eng::ComponentT<ShopSelectCardProductTypeView, AnimatorView> {
 public:
  void Setup();
  void OnPressFirstButton() { m_OnPressShopProduct.Invoke(ShopProductType::OneTime); }
  void OnPressSecondButton() { m_OnPressShopProduct.Invoke(ShopProductType::PreConstructedDeck); }
  void OnPressPackButton() { m_OnPressShopProduct.Invoke(ShopProductType::Pack); }
  void OnPressCancel() { m_OnPressShopProduct.Invoke(ShopProductType::Cancel); }

  eng::Ref<CommonActionLimitViewItem> m_FirstButton;
  eng::Ref<CommonActionLimitViewItem> m_SecondButton;
  eng::Ref<eng::anim::Animator> m_Animator;
  eng::ui::Event<ShopProductType> m_OnPressShopProduct;
};

// The special-goods menu: supply, passport and one-time offers.
class ShopSelectSpecialProductTypeView : public eng::ComponentT<ShopSelectSpecialProductTypeView, AnimatorView> {
 public:
  void Setup();
  void OnPressSupplyButton() { m_OnPressShopProduct.Invoke(ShopProductType::Supply); }
  void OnPressPassportButton() { m_OnPressShopProduct.Invoke(ShopProductType::Passport); }
  void OnPressOneTimeButton() { m_OnPressShopProduct.Invoke(ShopProductType::OneTime); }
  void OnPressCancel() { m_OnPressShopProduct.Invoke(ShopProductType::Cancel); }

  eng::Ref<CommonActionLimitViewItem> m_SupplyButton;
  eng::Ref<CommonActionLimitViewItem> m_PassportButton;
  eng::Ref<CommonActionLimitViewItem> m_OneTimeButton;
  eng::Ref<eng::anim::Animator> m_Animator;
  eng::ui::Event<ShopProductType> m_OnPressShopProduct;
};

}  // namespace Vantor
