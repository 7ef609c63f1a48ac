#pragma once

#include <string>

#include "core/korvet/SingletonComponent.h"

namespace Vantor {

// The holder of the loaded master data set; one per process.
class MasterDataManager : public SingletonComponent<MasterDataManager> {
 public:
  // Makes the scene object "MasterDataManager" with the manager unless one exists; it lives for the
  // whole process.
  static void Create();

  // The installed master data version; "" while no manager exists or none is installed.
  static std::string GetVersion();
  void SetVersion(std::string version) { version_ = std::move(version); }

 protected:
  void Awake() override;

 private:
  std::string version_;
};

}  // namespace Vantor
