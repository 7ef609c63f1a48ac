/*
 * Gives each kind of owned thing a small row struct whose Fields() ties short wire keys to members
 * and whose Id() supplies the key that IdPlayeData asks for. Cards are keyed by the card itself
 * with an int32_t, while the other rows are keyed by their own int64_t row id. Equality compares
 * every member, so it can differ between two rows that share a key.
 */
#pragma once

#include <cstdint>

#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "data/player/TItem.h"
#include "core/korvet/FieldTable.h"

namespace PlayerData {

// One card the player owns, keyed by the card.
struct TCard {
  int32_t m_card_id = 0;
  int32_t num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<TCard>(Field("i", &TCard::m_card_id), Field("n", &TCard::num));
  }

  // The concept wants exactly int32_t or int64_t, and IdOf takes its type from here, so changing
  // the return type changes the key type of every merge and lookup over cards.
  int32_t Id() const { return m_card_id; }
  // Counts take part: {7, 2} and {7, 3} have the same Id() yet are unequal.
  bool operator==(const TCard&) const = default;
};

// Owned cosmetics and specials: a row id and the master id.
struct TIcon {
  int64_t id = 0;
  int32_t m_icon_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<TIcon>(Field("i", &TIcon::id), Field("m", &TIcon::m_icon_id));
  }

  // Looking up by m_icon_id needs a search over that member, since the key is the row id.
  int64_t Id() const { return id; }
  bool operator==(const TIcon&) const = default;
};

struct TTitle {
  int64_t id = 0;
  int32_t m_title_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<TTitle>(Field("i", &TTitle::id), Field("m", &TTitle::m_title_id));
  }

  int64_t Id() const { return id; }
  bool operator==(const TTitle&) const = default;
};

struct TAvatar {
  int64_t id = 0;
  int32_t m_avatar_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    // The master id travels under "a" here and "s" in TSleeve, not the "m" of the icon, title and
    // special rows.
    return FieldTable<TAvatar>(Field("i", &TAvatar::id), Field("a", &TAvatar::m_avatar_id));
  }

  int64_t Id() const { return id; }
  bool operator==(const TAvatar&) const = default;
};

struct TSleeve {
  int64_t id = 0;
  int32_t m_sleeve_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<TSleeve>(Field("i", &TSleeve::id), Field("s", &TSleeve::m_sleeve_id));
  }

  int64_t Id() const { return id; }
  bool operator==(const TSleeve&) const = default;
};

struct TSpecial {
  int64_t id = 0;
  int32_t m_special_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<TSpecial>(Field("i", &TSpecial::id), Field("m", &TSpecial::m_special_id));
  }

  int64_t Id() const { return id; }
  bool operator==(const TSpecial&) const = default;
};

}  // namespace PlayerData
