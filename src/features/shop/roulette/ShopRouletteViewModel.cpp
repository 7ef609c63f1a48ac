/*
 * Gathers the prizes of one gacha's wheel and picks out the drawn one by id, the first match
 * winning.
 */
#include "features/shop/roulette/ShopRouletteViewModel.h"

#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

std::shared_ptr<ShopRouletteViewModel> ShopRouletteViewModel::Build(int32_t gachaId, int32_t itemId) {
  auto model = std::make_shared<ShopRouletteViewModel>();
  auto master = MasterDataManager::MasterDataSet();
  // Without master data an empty list stands in, so the loop finds nothing and item stays null.
  model->items = master ? master->GetRouletteItems(gachaId)
                        : std::make_shared<const MasterData::MasterRows<MasterData::MRouletteItem>>();
  for (const auto& row : *model->items)
    if (row && row->id == itemId) {
      model->item = row;
      break;
    }
  return model;
}

}  // namespace Vantor
