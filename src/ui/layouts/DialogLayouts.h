#pragma once
// The views of the message screens: the system dialog "UISystemDialog" and the toast "UIToast", and the
// labelled button they are built from.

#include <string>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Math.h"

namespace Vantor {
class CommonButtonViewItem;
}

namespace Vantor::layouts {

// A button object under `parent`: image, button, label text, wired into a CommonButtonViewItem.
CommonButtonViewItem& LabelledButton(eng::PrefabNode parent, std::string name, eng::Vector2 position,
                                     eng::Vector2 size = {240, 72});

// Registers "UISystemDialog" and "UIToast" under the local UI asset path.
void RegisterDialogLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor::layouts
