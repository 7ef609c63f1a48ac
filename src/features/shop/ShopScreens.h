#pragma once
// Start-up registration of the shop menu and its product-type menus: their factory rows, pending rows
// for the shop screens still to come, and their view templates.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// Shop (109), Shop_SelectCardProductType (110) and Shop_SelectSpecialProductType (111), the pending
// presenter for each later shop screen without a row, and the templates when the running engine lacks them.
void RegisterShopScreens();
// "UIShop", "UIShop_PackMenuSelect" and "UIShop_SpecialMenuSelect" under the UI asset path.
void RegisterShopLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
