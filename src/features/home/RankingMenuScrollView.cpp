/*
 * Connects the generic footer carousel to ranking kinds. The view turns the base's item events
 * into events that carry just the RankingType, and a cell finds its banner by a path made from
 * that type. The banner templates are registered under the same paths, so both sides must keep
 * building them alike.
 */
#include "features/home/RankingMenuScrollView.h"

#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "ui/layouts/FooterMenuLayouts.h"
#include "ui/layouts/ReadableLayouts.h"

namespace Vantor {

std::string RankingMenuScrollItem::GetPrefabPath() {
  return PathUtility::GetUIPrefabPath(PathUtility::GetRankingIconPath(data().rankingType));
}

void RankingMenuScrollView::OnWake() {
  CommonFooterScrollView::OnWake();
  // The listeners capture a Ref and test it, not a bare this, so an event that comes after the
  // view is gone does nothing.
  eng::Ref<RankingMenuScrollView> self(this);
  m_OnPressItem.AddListener([self](const RankingMenuScrollItemData& item) {
    if (self) self->m_OnPressRankingMenuType.Invoke(item.rankingType);
  });
  m_OnActiveItem.AddListener([self](const RankingMenuScrollItemData& item) {
    if (self) self->m_OnActiveRankingMenuType.Invoke(item.rankingType);
  });
}

namespace layouts {

RankingMenuScrollView& RankingMenuCarousel(eng::PrefabNode parent, eng::Vector2 position, eng::Vector2 size) {
  return FooterMenuCarousel<RankingMenuScrollView, RankingMenuScrollItem>(parent, "RankingMenuScrollView", position,
                                                                          size);
}

void RegisterRankingMenuBanners(eng::PrefabRegistry& registry) {
  // Each kind's banner: its name and what it ranks, on the cell's ground ("Ranking_Menu_<kind>" and "..._Text").
  const std::pair<RankingType, const char*> kinds[] = {{RankingType::RankPoint, "RankPoint"},
                                                       {RankingType::PlayerPoint, "PlayerPoint"},
                                                       {RankingType::CardUseRate, "CardUseRate"},
                                                       {RankingType::DeckShareNum, "DeckShareNum"},
                                                       {RankingType::OrgWinRate, "OrgWinRate"}};
  for (const auto& [type, kind] : kinds) {
    const std::string path = PathUtility::GetUIPrefabPath(PathUtility::GetRankingIconPath(type));
    // A path that already has a template keeps it, so calling this again adds nothing twice.
    if (registry.Contains(path)) continue;
    const std::string key = std::string("Ranking_Menu_") + kind;
    // The key is captured by value because the loop's string ends with this pass, while the
    // builder may run later. For RankPoint the two texts are "Ranking_Menu_RankPoint" and
    // "Ranking_Menu_RankPoint_Text".
    registry.Add(path, [key](eng::PrefabBuilder& b) {
      eng::PrefabNode banner = b.Root("RankingMenuBanner");
      banner.Rect(eng::Anchor::StretchAll);
      Ground(banner, "Ground", kButtonColor);
      ReadableText(banner, "Name", eng::Anchor::StretchAll, {0, 12}, {-20, -40}, 30, eng::ui::TextAnchor::MiddleCenter,
                   key);
      ReadableText(banner, "Text", eng::Anchor::StretchBottom, {0, 18}, {-20, 30}, 20,
                   eng::ui::TextAnchor::MiddleCenter, key + "_Text");
    });
  }
}

}  // namespace layouts

}  // namespace Vantor
