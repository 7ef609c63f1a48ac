#pragma once
// The product-type menus over the shop menu: the card-goods menu (a child screen of the shop menu) and
// the special-goods menu (a screen type the shop menu does not open). Each gated press toasts while its
// limit is in force; otherwise it raises its bit, and the menu changes to the store's sequence.

#include <cstdint>

#include "core/korvet/nsFlag.h"
#include "features/shop/ShopView.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class ShopSelectCardProductTypePresenter : public UIPresenter<ShopSelectCardProductTypeView> {
 public:
  enum class Flag : int32_t { OnPressCardShop = 0, OnPressDeckShop = 1, OnPressOneTimeShop = 2, OnPressCancel = 3 };
  enum class State : int32_t { WaitSelect = 0, CardShop = 1, DeckShop = 2, OneTimeShop = 3 };
  static constexpr const char* kViewAsset = "UIShop_PackMenuSelect";

  using UIPresenter::UIPresenter;

  virtual void Setup(bool fast);
  void OnLoaded(ShopSelectCardProductTypeView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnPressShopProduct(ShopProductType type);

  Korvet::nsFlag<Flag> flag;
  bool fastAnim = false;
};

class ShopSelectSpecialProductTypePresenter : public UIPresenter<ShopSelectSpecialProductTypeView> {
 public:
  enum class Flag : int32_t { OnPressSupplyShop = 0, OnPressPassportShop = 1, OnPressOneTimeShop = 2, OnPressCancel = 3 };
  enum class State : int32_t { WaitSelect = 0, SupplyShop = 1, PassportShop = 2, OneTimeShop = 3 };
  static constexpr const char* kViewAsset = "UIShop_SpecialMenuSelect";

  using UIPresenter::UIPresenter;

  virtual void Setup(bool fast);
  void OnLoaded(ShopSelectSpecialProductTypeView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnPressShopProduct(ShopProductType type);

  Korvet::nsFlag<Flag> flag;
  bool fastAnim = false;
};

}  // namespace Vantor
