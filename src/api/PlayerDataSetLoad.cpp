#include "api/PlayerDataSetLoad.h"

namespace Vantor::ConnectionDatas {

// Built without a Request: the params are "{}".
PlayerDataSetLoad::PlayerDataSetLoad() = default;

std::vector<FormatterRow> PlayerDataSetLoadFormatterRows() {
  using namespace MessagePack;
  return {RecordRow<PlayerDataSetLoad>(), RecordRow<PlayerDataSetLoad::ResponseData>()};
}

}  // namespace Vantor::ConnectionDatas
