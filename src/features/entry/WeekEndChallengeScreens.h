#pragma once
// Start-up registration of the weekend challenge screens and the room lobby's deck pane: their factory rows
// and view templates.

namespace eng {
class PrefabBuilder;
class PrefabNode;
class PrefabRegistry;
}  // namespace eng

namespace Vantor {

class BattleLobbyDeckViewItem;

// WeekEndChallenge_Top (205), _Reward (206), _Restart (207), _Rule (208) and Lobby_YourDeck (39); also their
// templates in the running engine's registry when they are not there yet.
void RegisterWeekEndChallengeScreens();
// "UIWeeklyDetail", "UIWeeklyReward_FullScreen", "UIWeekly_BuyContinue_ScreenModal",
// "Battle_UIWeeklyBattleMission" and "UIBattle_LobbyDeck" under the UI asset path.
void RegisterWeekEndChallengeLayouts(eng::PrefabRegistry& registry);
// "Battle_UIWeeklyBattleMission" alone, for the battle screen; nothing when it is there already.
void RegisterWeekEndChallengeRuleLayout(eng::PrefabRegistry& registry);

namespace layouts {
// The reward list window (a row template under a column, the period line, the close button) as `asset`.
void BuildRewardListView(eng::PrefabBuilder& b, const char* asset, const char* titlePhrase = nullptr);
// The deck summary widget with every part: name, emblems, counts, cost curve, expansions, avatar, card back.
BattleLobbyDeckViewItem& BuildLobbyDeckItem(eng::PrefabNode node);
}  // namespace layouts

}  // namespace Vantor
