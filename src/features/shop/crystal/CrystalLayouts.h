#pragma once
// Stand-in view templates of the crystal store, its confirmation, lack and thanks screens, the age
// verification and the first-purchase offer.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

void RegisterCrystalShopLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
