#pragma once
// Start-up registration of the menu's screens that have landed: the language menu (Menu_Language) and its
// view template.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// The factory rows; also the templates in the running engine's registry when they are not there yet.
void RegisterMenuScreens();
// "UIMenu_Language" under the local UI asset path.
void RegisterMenuLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
