#pragma once
// Start-up registration of the rankings screen (its factory row) and its template "UIRanking".

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

void RegisterRankingsScreen();
void RegisterRankingsLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
