#pragma once
// The ranking-type carousel of the ranking screens: one cell per ranking board. For now the view keeps its
// cells; their look and the board switch come with the ranking screen.

#include <memory>
#include <vector>

#include "assets/PathUtility.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

class IBehaviour;

// One carousel cell; made empty (RankingType None).
struct RankingMenuScrollItemData {
  RankingMenuScrollItemData() = default;
  explicit RankingMenuScrollItemData(RankingType type) : rankingType(type) {}
  RankingType rankingType = RankingType::None;
};

class RankingMenuScrollView : public eng::ComponentT<RankingMenuScrollView, UIBaseBehaviour> {
 public:
  // One cell per entry, in order.
  void Setup(IBehaviour* parent, std::vector<std::shared_ptr<RankingMenuScrollItemData>> datas);

  std::vector<std::shared_ptr<RankingMenuScrollItemData>> cells;
};

}  // namespace Vantor
