#pragma once
// Start-up registration of the season ranking and rank list screens: their factory rows and view templates.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// SeasonRanking (231) -> SeasonRankingPresenter, Info_Rank (108) -> RankPresenter; also their templates in the
// running engine's registry when they are not there yet.
void RegisterRankingScreens();
// "UISeasonRanking" and "UIMenu_RankList_FullScreen" under the UI asset path, with their row templates.
void RegisterRankingLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
