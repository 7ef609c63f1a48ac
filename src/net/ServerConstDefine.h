#pragma once
// The game limits that arrive with the player's login ("server_const" of the login and sign-up results).
// The keys are the names the server sends, its "limt" spellings included.

#include <cstdint>
#include <vector>

#include "core/korvet/FieldTable.h"
#include "net/msgpack/Formatters.h"
#include "net/msgpack/GeneratedResolver.h"

// In the namespace of the server's records, as the server's record table names it.
namespace Vantor::ConnectionDatas {

struct ServerConstDefine {
  int32_t max_deck_card = 0;
  int32_t max_same_card = 0;
  int32_t deck_extra_upper_limit = 0;
  int32_t max_card_possessed = 0;
  int32_t max_received_gift = 0;
  int32_t max_deck_name = 0;
  int32_t min_deck_name = 0;
  int32_t max_deck_shared = 0;
  int32_t max_deck = 0;
  int32_t max_deck_build_card = 0;
  int32_t friend_limt = 0;
  int32_t friend_request_limt = 0;
  int32_t friend_receive_limt = 0;
  int32_t friend_battle_history = 0;
  int32_t max_player_name = 0;
  int32_t information_version = 0;
  int32_t battle_version = 0;

  static constexpr auto Fields() {
    using namespace MessagePack;
    using S = ServerConstDefine;
    return FieldTable<S>(
        Field("max_deck_card", &S::max_deck_card), Field("max_same_card", &S::max_same_card),
        Field("deck_extra_upper_limit", &S::deck_extra_upper_limit),
        Field("max_card_possessed", &S::max_card_possessed), Field("max_received_gift", &S::max_received_gift),
        Field("max_deck_name", &S::max_deck_name), Field("min_deck_name", &S::min_deck_name),
        Field("max_deck_shared", &S::max_deck_shared), Field("max_deck", &S::max_deck),
        Field("max_deck_build_card", &S::max_deck_build_card), Field("friend_limt", &S::friend_limt),
        Field("friend_request_limt", &S::friend_request_limt), Field("friend_receive_limt", &S::friend_receive_limt),
        Field("friend_battle_history", &S::friend_battle_history), Field("max_player_name", &S::max_player_name),
        Field("information_version", &S::information_version), Field("battle_version", &S::battle_version));
  }
  bool operator==(const ServerConstDefine&) const = default;
};

using ServerConstDefineFormatter = MessagePack::RecordFormatter<ServerConstDefine>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {

using ConnectionDatas::ServerConstDefine;
using ConnectionDatas::ServerConstDefineFormatter;

// The registry row of the record, for the results that carry it.
std::vector<FormatterRow> ServerConstDefineFormatterRows();

}  // namespace Vantor
