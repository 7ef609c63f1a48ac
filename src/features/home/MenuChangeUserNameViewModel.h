#pragma once
// What the name inputs show and allow: the longest name in UTF-16 units. The first naming of the title and
// the name change share it.

#include <cstdint>

namespace Vantor {

struct MenuChangeUserNameViewModel {
  // The limit when the server sends none (or one below 1).
  static constexpr int32_t kDefaultMaxLength = 12;
  int32_t max_length = kDefaultMaxLength;

  // The server's MAX_PLAYER_NAME, or kDefaultMaxLength when that is below 1.
  static int32_t MaxLengthOf(int32_t serverMax) { return serverMax < 1 ? kDefaultMaxLength : serverMax; }
};

}  // namespace Vantor
