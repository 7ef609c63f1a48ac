/*
 * Ties the buttons of the shop menu and its two product-type menus to action limits: each Setup
 * hands a button the limit type it stands for, and the same types select the title key of the
 * toast.
 */
#include "features/shop/ShopView.h"

#include "assets/T.h"
#include "core/app/ActionLimitType.h"

namespace Vantor {

namespace {

// A missing button is skipped, so the remaining gates of the menu are still set up.
void SetupGate(const eng::Ref<CommonActionLimitViewItem>& button, ActionLimitType type) {
  if (button) button->Setup(static_cast<int>(type));
}

}  // namespace

// Callers have to test for null before they look the key up as a text.
const char* ShopActionLimitTitleKey(ActionLimitType type) {
  switch (type) {
    case ActionLimitType::SHOP_CARD: return "ActionLimit_ShopCard";
    case ActionLimitType::SHOP_PACK: return "ActionLimit_ShopPack";
    case ActionLimitType::SHOP_DECK: return "ActionLimit_ShopDeck";
    case ActionLimitType::SHOP_CRYSTAL: return "ActionLimit_ShopCrystal";
    case ActionLimitType::SHOP_SPECIAL: return "ActionLimit_ShopSpecial";
    case ActionLimitType::SHOP_SUPPLY: return "ActionLimit_ShopSupply";
    case ActionLimitType::SHOP_PASSPORT: return "ActionLimit_ShopPassport";
    case ActionLimitType::SHOP_ONETIME: return "ActionLimit_ShopOneTime";
    default: return nullptr;
  }
}

void ShopView::Setup() {
  if (m_Title) m_Title->SetText(UI::T::_("Shop_HomeTitle"));
  SetupGate(m_LeftButton, ActionLimitType::SHOP_SPECIAL);
  SetupGate(m_CenterButton, ActionLimitType::SHOP_CARD);
  SetupGate(m_RightButton, ActionLimitType::SHOP_CRYSTAL);
}

void ShopSelectCardProductTypeView::Setup() {
  // SHOP_ONETIME gates a button in this menu and another in the special-goods menu, so a change to
  // that gate shows in both.
  SetupGate(m_FirstButton, ActionLimitType::SHOP_ONETIME);
  SetupGate(m_SecondButton, ActionLimitType::SHOP_DECK);
}

void ShopSelectSpecialProductTypeView::Setup() {
  SetupGate(m_SupplyButton, ActionLimitType::SHOP_SUPPLY);
  SetupGate(m_PassportButton, ActionLimitType::SHOP_PASSPORT);
  SetupGate(m_OneTimeButton, ActionLimitType::SHOP_ONETIME);
}

}  // namespace Vantor
