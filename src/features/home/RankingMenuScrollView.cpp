#include "features/home/RankingMenuScrollView.h"

#include <utility>

namespace Vantor {

void RankingMenuScrollView::Setup(IBehaviour*, std::vector<std::shared_ptr<RankingMenuScrollItemData>> datas) {
  cells = std::move(datas);
}

}  // namespace Vantor
