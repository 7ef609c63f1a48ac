#pragma once
// Start-up registration of the friend screens: the factory rows of the friend screen, the search pop-up and
// the request confirmation, and their view templates.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// Home_Friend (18), Friend_SearchById (19) and Friend_RequestConfirm (20); also their templates in the running
// engine's registry when they are not there yet.
void RegisterFriendScreens();
// "UIFriend_FullScreen", "UIFriend_IdSearch_ScreenModal" and "UIFriend_RequestConfirm_ScreenModal" under the
// downloaded UI asset path.
void RegisterFriendLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
