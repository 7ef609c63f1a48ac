#pragma once
// The ranking-kind carousel of the ranking screens: one banner per kind; the centred one is the selected kind,
// a tapped banner scrolls to the centre, the pager moves one either way and wraps. The first centring after
// set-up is silent.

#include <string>

#include "core/app/RankingTypes.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Event.h"
#include "ui/events/UIEvent.h"
#include "ui/widgets/CommonFooterScrollItem.h"
#include "ui/widgets/CommonFooterScrollItemContext.h"
#include "ui/widgets/CommonFooterScrollView.h"

namespace Vantor {

// One carousel cell; made empty (RankingType None).
struct RankingMenuScrollItemData {
  RankingMenuScrollItemData() = default;
  explicit RankingMenuScrollItemData(RankingType type) : rankingType(type) {}
  RankingType rankingType = RankingType::None;
  bool operator==(const RankingMenuScrollItemData&) const = default;
};

using RankingMenuScrollItemContext = CommonFooterScrollItemContext<RankingMenuScrollItemData>;

class RankingMenuScrollItem
    : public eng::ComponentT<RankingMenuScrollItem,
                             CommonFooterScrollItem<RankingMenuScrollItemData, RankingMenuScrollItemContext>> {
 public:
  // The kind's banner under the anchor.
  std::string GetPrefabPath() override;
};

class RankingMenuScrollView
    : public eng::ComponentT<RankingMenuScrollView,
                             CommonFooterScrollView<RankingMenuScrollItemData, RankingMenuScrollItemContext>> {
 public:
  UIEvent::OnChangedRankingMenuType m_OnPressRankingMenuType;
  UIEvent::OnChangedRankingMenuType m_OnActiveRankingMenuType;

 protected:
  void OnWake() override;
};

namespace layouts {

// The carousel under `parent`: scroller and view on one object, an inactive cell template with its banner
// anchor, "select" pose and tap, and the two pager areas.
RankingMenuScrollView& RankingMenuCarousel(eng::PrefabNode parent, eng::Vector2 position, eng::Vector2 size);

// The banners the carousel's cells load, one per ranking kind, each naming its kind.
void RegisterRankingMenuBanners(eng::PrefabRegistry& registry);

}  // namespace layouts

}  // namespace Vantor
