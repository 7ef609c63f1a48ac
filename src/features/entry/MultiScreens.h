#pragma once
// Start-up registration of the multiplayer menu, its room sub-menu, the room number dialog and the
// invitation prompt: their factory rows and view templates. The room lobby and the invited-room list stay
// pending screens until their own presenters are registered.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// Multi_Top, Multi_RoomSelect, Lobby_InputRoomId and InvitedRoom; Lobby and Multi_SelectInvited pending
// when nothing serves them yet; the templates in the running engine's registry when they are not there.
void RegisterMultiScreens();
// "UIMulti", "UIMulti_RoomBattle", "UIBattle_InputRoomId_ScreenModal" and
// "UIBattle_Friend_Notice_ScreenModal" under the UI asset path.
void RegisterMultiLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
