#pragma once
// What the shared deck calls share: a shared deck named by its id (the `id` of the TDeck the lists carry
// for it) or by its deck code, the like count of the two like replies, and the fields of one shared deck
// as both list replies carry it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/player/PlayerDataSet.h"
#include "net/Parameter.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

template <class Owner>
struct SharedDeckIdRequest : RequestRecord<SharedDeckIdRequest<Owner>> {
  int64_t shared_deck_id = 0;
  SharedDeckIdRequest() = default;
  explicit SharedDeckIdRequest(int64_t sharedDeckId) : shared_deck_id(sharedDeckId) {}
  static constexpr auto Fields() {
    return MessagePack::FieldTable<SharedDeckIdRequest>(
        MessagePack::Field("shared_deck_id", &SharedDeckIdRequest::shared_deck_id));
  }
};

template <class Owner>
struct DeckCodeRequest : RequestRecord<DeckCodeRequest<Owner>> {
  std::optional<std::string> deck_code;  // as the player typed it, or as the shared deck carries it
  static constexpr auto Fields() {
    return MessagePack::FieldTable<DeckCodeRequest>(MessagePack::Field("deck_code", &DeckCodeRequest::deck_code));
  }
};

// The like count after a like or its withdrawal.
template <class Owner>
struct SharedDeckLikes {
  int32_t likes = 0;
  static constexpr auto Fields() {
    return MessagePack::FieldTable<SharedDeckLikes>(MessagePack::Field("likes", &SharedDeckLikes::likes));
  }
};

// One shared deck in "deck/shared_list" and "deck/my_shared_list", in their wire order.
struct SharedDeckFields {
  std::shared_ptr<PlayerData::TDeck> deck;  // its `id` is the shared deck id
  PlayerData::PlayerTable<PlayerData::TDeckCard> deck_cards;
  int32_t likes = 0;
  int32_t copy_num = 0;
  bool is_liked = false;                             // by the requesting player
  int32_t arch_type = 0;                             // an ArchType
  std::optional<std::vector<int32_t>> key_card_ids;  // card ids
  bool is_favorite = false;                          // among the requesting player's favourites
  std::optional<std::string> deck_code;
  int64_t share_unix_time = 0;  // Unix seconds

  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = SharedDeckFields;
    return FieldTable<R>(Field("deck", &R::deck), Field("deck_cards", &R::deck_cards), Field("likes", &R::likes),
                         Field("copy_num", &R::copy_num), Field("is_liked", &R::is_liked),
                         Field("arch_type", &R::arch_type), Field("key_card_ids", &R::key_card_ids),
                         Field("is_favorite", &R::is_favorite), Field("deck_code", &R::deck_code),
                         Field("share_unix_time", &R::share_unix_time));
  }
};

}  // namespace Vantor::ConnectionDatas
