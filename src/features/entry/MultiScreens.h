#pragma once
// Start-up registration of the multiplayer menu, its room sub-menu, the room number dialog, the invitation
// prompt, the invited-room list and the room lobby with its screens: their factory rows and view templates.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// Multi_Top, Multi_RoomSelect, Lobby_InputRoomId, InvitedRoom, Multi_SelectInvited, Lobby, Lobby_You,
// Lobby_Opponent, Lobby_InviteFriend, Lobby_InviteFriendConfirm and Lobby_CheckReward (the deck pane is the
// weekend challenge's); the templates in the running engine's registry when they are not there.
void RegisterMultiScreens();
// "UIMulti", "UIMulti_RoomBattle", "UIBattle_InputRoomId_ScreenModal" and
// "UIBattle_Friend_Notice_ScreenModal" under the UI asset path.
void RegisterMultiLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
