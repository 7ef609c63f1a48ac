#pragma once
// Start-up registration of the menu's screens: the menu (Menu), the configuration screen (Menu_Config and
// the battle's Battle_Config), the language menu (Menu_Language), the pending rows of the screens the menu
// opens that have not landed yet, and their view templates.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// The factory rows; also the templates in the running engine's registry when they are not there yet.
void RegisterMenuScreens();
// "UIMenu", "UIMenu_Config", "battle_uiconfig", "UITutorial_Config" and "UIMenu_Language" under their paths.
void RegisterMenuLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
