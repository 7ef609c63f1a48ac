/*
 * While the slot is empty, Master() asks the manager on each call and does not keep its answer, so
 * passing null to SetMaster goes back to the manager's set.
 */
#include "ui/widgets/ViewItemData.h"

#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace {
std::shared_ptr<const MasterData::MasterDataSet>& Slot() {
  static std::shared_ptr<const MasterData::MasterDataSet> set;
  return set;
}
}  // namespace

std::shared_ptr<const MasterData::MasterDataSet> ViewItemData::Master() {
  if (Slot()) return Slot();
  return MasterDataManager::MasterDataSet();
}
void ViewItemData::SetMaster(std::shared_ptr<const MasterData::MasterDataSet> set) { Slot() = std::move(set); }

}  // namespace Vantor
