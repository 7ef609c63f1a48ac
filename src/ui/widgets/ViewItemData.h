#pragma once
// The data sets the common view items read: the installed master data set.

#include <memory>

namespace MasterData {
class MasterDataSet;
}

namespace Vantor {

class ViewItemData {
 public:
  // The set given with SetMaster, else the one the master data manager has installed; null while there is
  // none, and the items then show their parts empty.
  static std::shared_ptr<const MasterData::MasterDataSet> Master();
  static void SetMaster(std::shared_ptr<const MasterData::MasterDataSet> set);
};

}  // namespace Vantor
