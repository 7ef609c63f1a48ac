#pragma once
// Start-up registration of the battle result screens: Battle_Result (15), Battle_ResultReward (16) and
// Rank_Change (17), and the view templates of the screen and each of its panels.

namespace eng {
class PrefabRegistry;
}  // namespace eng

namespace Vantor {

// "UIBattleResult", "UIBattleResult_PlayerPointUp" / "_PlayerPointDown", "_BattleReward", "_RankGauge",
// "_RankUp" / "_RankDown", "_WeeklyReward" and "_Reward_ScreenModal" under the UI asset path (and the story's
// templates, which hold the stage reward block, when they are not there yet).
void RegisterBattleResultLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
