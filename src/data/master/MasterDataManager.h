#pragma once

#include "core/korvet/SingletonComponent.h"

namespace Vantor {

// The holder of the loaded master data set; one per process.
class MasterDataManager : public SingletonComponent<MasterDataManager> {
 public:
  // Makes the scene object "MasterDataManager" with the manager unless one exists; it lives for the
  // whole process.
  static void Create();

 protected:
  void Awake() override;
};

}  // namespace Vantor
