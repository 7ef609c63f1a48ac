/*
 * Lists the formatter rows for the asset master: the call object itself, its response and its
 * result.
 */
#include "api/MasterAssetBundle.h"

namespace Vantor::ConnectionDatas {

std::vector<FormatterRow> MasterAssetBundleFormatterRows() {
  using namespace MessagePack;
  return {
      RecordRow<MasterAssetBundle>(),
      RecordRow<MasterAssetBundle::ResponseData>(),
      RecordRow<MasterAssetBundle::Result>(),
  };
}

}  // namespace Vantor::ConnectionDatas
