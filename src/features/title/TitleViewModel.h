#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vantor {

// What the title screen shows: each text empty when it is not shown, the title animations in play order
// (absent when neither the server nor the settings name any).
struct TitleViewModel {
  std::string appVersion;
  std::string assetVersion;
  std::string userId;
  std::optional<std::vector<int32_t>> animIdList;
};

}  // namespace Vantor
