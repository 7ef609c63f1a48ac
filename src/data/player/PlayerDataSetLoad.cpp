#include "data/player/PlayerDataSetLoad.h"

namespace Vantor::ConnectionDatas {

// Built without a Request: the params are "{}".
PlayerDataSetLoad::PlayerDataSetLoad() = default;

std::vector<FormatterRow> PlayerDataSetLoadFormatterRows() {
  using namespace MessagePack;
  // The request record itself has no row of its own: its request travels as a form.
  return {RecordRow<PlayerDataSetLoad::ResponseData>()};
}

}  // namespace Vantor::ConnectionDatas
