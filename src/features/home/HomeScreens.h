#pragma once
// Start-up registration of the home screen: its factory row, the pending rows of the child screens not
// built yet, and its view template.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// Home_Top (8) -> HomePresenter, and the pending presenter for each home child screen still without a row;
// also registers the "UIHome" template in the running engine's registry when it is not there yet.
void RegisterHomeScreens();
// "UIHome" under the downloaded UI asset path: the four badge buttons, the feature buttons, the rating.
void RegisterHomeLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
