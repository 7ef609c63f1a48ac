#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "core/korvet/JsonMapper.h"

namespace Vantor {

// One timed call of a card action data asset.
struct BattleCardFunctionData {
  float time = 0.0f;
  std::optional<std::string> functionName;
  std::optional<std::string> functionParam;

  static auto JsonFields() {
    using D = BattleCardFunctionData;
    return std::tuple(Korvet::JsonField("time", &D::time), Korvet::JsonField("functionName", &D::functionName),
                      Korvet::JsonField("functionParam", &D::functionParam));
  }
};

}  // namespace Vantor
