#pragma once
// The shop menu: three big buttons to the special goods (supply store), the card-goods sub-menu and the
// crystal store. A press only raises a bit after its gate; the select state machine serves the bits.

#include <cstdint>

#include "features/shop/CrystalShopState.h"
#include "features/shop/ShopSequenceCache.h"
#include "features/shop/ShopView.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"

namespace Vantor {

enum class ShopFlag : uint32_t { None = 0, OnPressLeft = 1, OnPressCenter = 2, OnPressRight = 4 };

class ShopPresenter : public UIPresenter<ShopView> {
 public:
  enum class State : int32_t { Select = 0, Left = 1, Center = 2, Right = 3 };
  static constexpr const char* kViewAsset = "UIShop";

  using UIPresenter::UIPresenter;

  // Keeps the tab, loads the view and opens.
  virtual void Setup(ShopType shopType);

  void OnLoaded(ShopView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // Dropped before the select phase; a closed gate toasts and raises nothing.
  void OnPressShopSelectButton(ShopType type);

  void AddShopFlag(ShopFlag f) { m_ShopFlag |= static_cast<uint32_t>(f); }
  void DelShopFlag(ShopFlag f) { m_ShopFlag &= ~static_cast<uint32_t>(f); }
  bool HasShopFlag(ShopFlag f) const { return (m_ShopFlag & static_cast<uint32_t>(f)) != 0; }
  bool OneTimeShopFlag(ShopFlag f) {
    const bool had = HasShopFlag(f);
    DelShopFlag(f);
    return had;
  }

  uint32_t m_ShopFlag = 0;
  UIPresenterRef shopSelectCardProductTypePresenter;
  // Reserved for the special-goods menu; never set here.
  UIPresenterRef shopSelectSpecialProductTypePresenter;
  ShopType shopType = ShopType::None;
  bool fastAnim = false;
  NodeRef<CrystalShopState> crystalShopState;

 private:
  void UpdateSelectState(SubState& state);
  void UpdateCenter(SubState& state);
  void UpdateRight(SubState& state);
  void SetSideButtonsInteractable(bool on);
  bool m_CrystalShopEnded = false;
};

}  // namespace Vantor
