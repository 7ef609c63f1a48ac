#include "features/home/RankingMenuScrollView.h"

#include "assets/PathUtility.h"
#include "ui/layouts/FooterMenuLayouts.h"

namespace Vantor {

std::string RankingMenuScrollItem::GetPrefabPath() {
  return PathUtility::GetUIPrefabPath(PathUtility::GetRankingIconPath(data().rankingType));
}

void RankingMenuScrollView::OnWake() {
  CommonFooterScrollView::OnWake();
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

}  // namespace layouts

}  // namespace Vantor
