#pragma once

#include <vector>

#include "core/screen/UIType.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// The screens the title reaches that have no presenter class yet; each gets the pending screen.
const std::vector<UIType>& TitlePendingScreenTypes();

// The factory rows of the title screen (Title 6) and the start-up screen (StartUp 5), and pending rows for
// TitlePendingScreenTypes() where no row exists yet.
void RegisterTitleScreens();
// "UITitle", "UITitle_MinorityNotes", the information screens' layouts and the pending screen's "UIPending".
void RegisterTitleLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
