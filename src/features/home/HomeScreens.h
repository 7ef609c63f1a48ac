#pragma once
// Start-up registration of the home screen: its factory row, the pending rows of the child screens not
// built yet, and its view template.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// Home_Top (8) -> HomePresenter, the item list (204), the item toast (222), the missions screen (9) and its dialogs (139-141), and
// the pending presenter for each home child screen still without a row; also the templates in the running
// engine's registry.
void RegisterHomeScreens();
// "UIHome" under the downloaded UI asset path (the four badge buttons, the feature buttons, the rating) and
// the templates of the screens opened from Home, each unless already registered.
void RegisterHomeLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
