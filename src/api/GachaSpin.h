#pragma once
// "gacha/spin" draws. Only the drawn card record is here so far; the tutorial pack draw reads it too.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class GachaSpin {
 public:
  // One drawn card.
  struct GachaSpinResult {
    int32_t product_id = 0;
    bool is_new = false;
    bool is_over = false;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<GachaSpinResult>(Field("product_id", &GachaSpinResult::product_id),
                                         Field("is_new", &GachaSpinResult::is_new),
                                         Field("is_over", &GachaSpinResult::is_over));
    }
  };
  // The drawn packs, each the list of its cards.
  using PackList = std::optional<std::vector<std::optional<std::vector<std::shared_ptr<GachaSpinResult>>>>>;
};

using GachaSpin_GachaSpinResultFormatter = MessagePack::RecordFormatter<GachaSpin::GachaSpinResult>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::GachaSpin;
}
