#pragma once
// The gift box's and its dialogs' factory rows and templates.

#include "platform/engine/assets/Prefab.h"

namespace Vantor {

// Home_Gift (10), Gift_BundleConfirm (137) and Gift_BundleCompletion (138).
void RegisterGiftScreens();
// "UIGift_FullScreen", "UIGift_BundleConfirm_ScreenModal" and "UIGift_BundleCompletion_FullScreen" under the
// UI asset path, each unless already registered.
void RegisterGiftLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
