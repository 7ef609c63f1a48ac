#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/korvet/SingletonComponent.h"
#include "data/master/MasterDataFwd.h"

namespace Vantor {

// The holder of the installed master data set and its version; one per process. Set and version change
// only together: a reader never sees a version that names another set.
class MasterDataManager : public SingletonComponent<MasterDataManager> {
 public:
  // Makes the scene object "MasterDataManager" with the manager unless one exists; it lives for the
  // whole process.
  static void Create();

  // The installed set; null while no manager exists or nothing is installed.
  static std::shared_ptr<MasterData::MasterDataSet> MasterDataSet();
  // Runs Setup on `set` and stores it; a set whose Setup throws (a repeated id) is not stored and the
  // error reaches the caller.
  static void SetMasterDataSet(std::shared_ptr<MasterData::MasterDataSet> set);
  static void SetVersion(std::string version);
  // The installed master data version; "" while no manager exists or none is installed.
  static std::string GetVersion();

#if defined(VANTOR_DEBUG_TOOLS) && VANTOR_DEBUG_TOOLS
  // Debug tools only (defined with them): fetches the server's current set through the authenticated
  // debug call and installs it without a digest check, then calls `callback`.
  static void DownloadDebugMasterData(std::function<void()> callback);
#endif

 protected:
  void Awake() override;

 private:
  std::shared_ptr<MasterData::MasterDataSet> _masterDataSet;
  std::string _version;
};

}  // namespace Vantor
