#pragma once
// The screens opened from Home that this folder builds: the login bonus calendar and the urgent notice, the
// banner, its pop-up, the promotion image and the home-to-sequence invitation; and the templates of those
// whose asset has a fixed name.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

void RegisterHomeChildScreens();
// "UIHomeLoginBonus", "UIPromoImage_FullScreen" and "UIHome_ToSequence", each unless already registered.
void RegisterHomeChildLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
