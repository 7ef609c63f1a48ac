#pragma once
// The product-type menus over the shop menu: the card-goods menu (a child screen of the shop menu) and
// the special-goods menu (a screen type the shop menu does not open). Each gated press toasts while its
// limit is in force; otherwise it raises its bit, and the menu changes to the store's sequence.

#include <cstdint>

#include "core/app/ActionLimitType.h"
#include "core/korvet/nsFlag.h"
#include "features/shop/ShopView.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

// What both menus share over their own presses: `P` names its layout (kViewAsset) and its gated presses
// (kGates); its flag set `F` has an OnPressCancel.
template <class P, class V, class F>
class ShopProductTypeMenuPresenter : public UIPresenter<V> {
 public:
  using Flag = F;
  struct Gate {
    ShopProductType type;
    ActionLimitType limit;
    F flag;
  };
  using UIPresenter<V>::UIPresenter;

  virtual void Setup(bool fast);
  void OnLoaded(V& view) override;
  void OnPressShopProduct(ShopProductType type);

  Korvet::nsFlag<F> flag;
  bool fastAnim = false;
};

enum class ShopCardProductFlag : int32_t { OnPressCardShop = 0, OnPressDeckShop = 1, OnPressOneTimeShop = 2, OnPressCancel = 3 };

class ShopSelectCardProductTypePresenter
    : public ShopProductTypeMenuPresenter<ShopSelectCardProductTypePresenter, ShopSelectCardProductTypeView,
                                          ShopCardProductFlag> {
 public:
  enum class State : int32_t { WaitSelect = 0, CardShop = 1, DeckShop = 2, OneTimeShop = 3 };
  static constexpr const char* kViewAsset = "UIShop_PackMenuSelect";
  static constexpr Gate kGates[] = {{ShopProductType::Pack, ActionLimitType::SHOP_PACK, Flag::OnPressCardShop},
                                    {ShopProductType::PreConstructedDeck, ActionLimitType::SHOP_DECK, Flag::OnPressDeckShop},
                                    {ShopProductType::OneTime, ActionLimitType::SHOP_ONETIME, Flag::OnPressOneTimeShop}};

  using ShopProductTypeMenuPresenter::ShopProductTypeMenuPresenter;

  void OnUpdateSelect(SubState& state) override;
};

enum class ShopSpecialProductFlag : int32_t { OnPressSupplyShop = 0, OnPressPassportShop = 1, OnPressOneTimeShop = 2, OnPressCancel = 3 };

class ShopSelectSpecialProductTypePresenter
    : public ShopProductTypeMenuPresenter<ShopSelectSpecialProductTypePresenter, ShopSelectSpecialProductTypeView,
                                          ShopSpecialProductFlag> {
 public:
  enum class State : int32_t { WaitSelect = 0, SupplyShop = 1, PassportShop = 2, OneTimeShop = 3 };
  static constexpr const char* kViewAsset = "UIShop_SpecialMenuSelect";
  static constexpr Gate kGates[] = {{ShopProductType::Supply, ActionLimitType::SHOP_SUPPLY, Flag::OnPressSupplyShop},
                                    {ShopProductType::Passport, ActionLimitType::SHOP_PASSPORT, Flag::OnPressPassportShop},
                                    {ShopProductType::OneTime, ActionLimitType::SHOP_ONETIME, Flag::OnPressOneTimeShop}};

  using ShopProductTypeMenuPresenter::ShopProductTypeMenuPresenter;

  void OnUpdateSelect(SubState& state) override;
};

}  // namespace Vantor
