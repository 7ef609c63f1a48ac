#pragma once
// Stand-in view templates of the pack screens: the pack store, the count dialog, the contents panel, the
// card list, the pickup cards, the legend counter help and the draw results, and a buy-button part.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// Under the UI asset path ("UIShop_PackStore" ...), the panels of expansions 1 to 3 and the buy-button
// parts "gachabuybutton" and "gachabuybuttonlimit" under the parts path.
void RegisterShopPackLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
