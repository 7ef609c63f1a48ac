#pragma once

#include <cstdint>
#include <string>

#include "core/korvet/FieldTable.h"

namespace PlayerData {

// One card line of a deck (t_deck_card_list); its row id has 32 bits.
struct TDeckCard {
  int32_t id = 0;
  int64_t t_deck_id = 0;  // the `id` of its TDeck
  int32_t m_card_id = 0;  // an MCard
  int32_t num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<TDeckCard>(Field("i", &TDeckCard::id), Field("t", &TDeckCard::t_deck_id),
                                 Field("m", &TDeckCard::m_card_id), Field("n", &TDeckCard::num));
  }

  int32_t Id() const { return id; }
  // "id:{0} deckId:{1} cardId:{2} num:{3}"
  std::string ToString() const;
  bool operator==(const TDeckCard&) const = default;
};

}  // namespace PlayerData
