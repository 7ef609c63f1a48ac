#pragma once
// The one way the client reads the server constants: each getter reads the facade's record at the moment
// of the call, so a new login's record counts at once. Without a record the two versions read 1 and the
// other limits 0 (no reader runs before login).

#include <cstdint>
#include <memory>

#include "net/ServerConstDefine.h"

namespace Vantor {

class ServerConst {
 public:
  // The record of the last login; null before one (or without a facade).
  static std::shared_ptr<ServerConstDefine> Get();

  static int32_t MAX_DECK();
  static int32_t MAX_DECK_BUILD_CARD();
  static int32_t MAX_DECK_CARD();
  static int32_t MAX_CARD_POSSESSED();
  static int32_t DECK_EXTRA_UPPER_LIMIT();
  static int32_t MAX_SAME_CARD();
  static int32_t MAX_DECK_NAME();
  static int32_t MIN_DECK_NAME();
  static int32_t MAX_DECK_SHARED();
  static int32_t MAX_RECEIVED_GIFT();
  static int32_t FRIEND_LIMIT();
  static int32_t FRIEND_REQUEST_LIMIT();
  static int32_t FRIEND_RECEIVE_LIMIT();
  static int32_t FRIEND_BATTLE_HISTORY();
  static int32_t MAX_PLAYER_NAME();
  static int32_t INFORMATION_VERSION();
  static int32_t BATTLE_VERSION();
};

}  // namespace Vantor
