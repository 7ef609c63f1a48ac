#pragma once
// The templates of the owned-items list and the item toast.

#include <string>

#include "platform/engine/assets/Prefab.h"

namespace Vantor {

// The builder of the UI asset `name` unless a template is registered under its path already.
void RegisterUILayoutIfMissing(eng::PrefabRegistry& registry, const std::string& name,
                               eng::PrefabRegistry::Builder builder);
// "UIMenu_ItemList_FullScreen" and "UIItemToast" under the UI asset path, each only when not there yet.
void RegisterItemLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
