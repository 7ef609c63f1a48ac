#pragma once
// The templates of the room lobby: the lobby screen, its two player panes, the invite-friend list (shared by
// the invited-room list), its confirm dialog and the first-match reward list.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// "UIBattle_Lobby", "UIBattle_LobbyYour", "UIBattle_LobbyOpponent", "UIBattle_InviteFriend_FullScreen",
// "UIBattle_InviteFriendConfirm_ScreenModal" and "UIBattle_LobbyReward_FullScreen" under the UI asset path,
// each only when the registry lacks it.
void RegisterLobbyLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
