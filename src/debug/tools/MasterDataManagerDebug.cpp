// The debug download of the master data manager, built with the debug tools only.
#include <exception>
#include <memory>
#include <string>

#include "core/app/Core.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "debug/DebugMasterDataSetDownloader.h"
#include "net/HttpManager.h"

namespace Vantor {

void MasterDataManager::DownloadDebugMasterData(std::function<void()> callback) {
  NodeRef<HttpManager> http = Core::IsEnable() ? Core::httpManager() : NodeRef<HttpManager>();
  if (!http) return;
  auto record = std::make_shared<ConnectionDatas::DebugMasterDataSetDownloader>();
  record->SetCallbackResult(ResponseStatus::SUCCESS, [callback](WWWKit::HKWWW& reply, ResponseStatus) {
    std::shared_ptr<ConnectionDatas::DebugMasterDataSetDownloader::ResponseData> data;
    try {
      data = reply.GetData<ConnectionDatas::DebugMasterDataSetDownloader::ResponseData>();
      if (!data || !data->result || !data->result->master_data_set) return;
      SetMasterDataSet(data->result->master_data_set);
      SetVersion(data->result->version.value_or(""));
    } catch (const std::exception& error) {
      Debug::LogError(std::string("debug master data not installed: ") + error.what());
      return;
    }
    if (callback) callback();
  });
  // The debug path requires authentication: through the record's own road, never the unauthenticated one.
  http->WWW(record);
}

}  // namespace Vantor
