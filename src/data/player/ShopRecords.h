/*
 * Plain records of what the player has drawn, bought, been offered or been given, along with the
 * age-verification state. As in the progress records, Fields() pairs each member with its
 * MessagePack key and equality compares all members. Most records are rows with a 64-bit Id(); the
 * purchase bonus is identified by its campaign instead, and the shop status and gift entries have
 * no Id().
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/FieldTable.h"
#include "data/player/StockType.h"

namespace PlayerData {

// A gacha's draw counter.
struct TGacha {
  int64_t id = 0;
  int32_t m_gacha_id = 0;
  int32_t stock_count = 0;
  // This time is 64 bits wide, while last_bought_at_unix and the times in TGift have 32; use
  // int64_t when comparing or adding across records.
  int64_t consumed_at_unix = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TGacha;
    // "c" is the time of consumption here but m_gacha_consumption_id in TGachaConsumption, which
    // puts its time under "u". "m" is the gacha in both.
    return FieldTable<R>(Field("i", &R::id), Field("m", &R::m_gacha_id), Field("s", &R::stock_count),
                         Field("c", &R::consumed_at_unix));
  }

  int64_t Id() const { return id; }
  bool operator==(const TGacha&) const = default;
};

// A way of paying for a gacha that the player has used.
struct TGachaConsumption {
  int64_t id = 0;
  // Names the way of paying, while m_gacha_id names the gacha it was used on; neither is the row
  // id.
  int32_t m_gacha_consumption_id = 0;
  int32_t m_gacha_id = 0;
  int32_t amount = 0;
  int64_t consumed_at_unix = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TGachaConsumption;
    return FieldTable<R>(Field("i", &R::id), Field("c", &R::m_gacha_consumption_id), Field("m", &R::m_gacha_id),
                         Field("a", &R::amount), Field("u", &R::consumed_at_unix));
  }

  int64_t Id() const { return id; }
  bool operator==(const TGachaConsumption&) const = default;
};

// Amount bought of a product with a purchase limit; found by (stock_type, stock_id).
struct TLimitedItem {
  int64_t id = 0;
  // Kept as the plain number, so that a value StockType does not name still survives reading and
  // comparing; stockType() gives the typed view.
  int32_t stock_type = 0;
  // Means nothing without stock_type: (1, 5) and (2, 5) are different products although both have
  // stock_id 5.
  int32_t stock_id = 0;
  int32_t amount = 0;
  int32_t last_bought_at_unix = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TLimitedItem;
    return FieldTable<R>(Field("i", &R::id), Field("st", &R::stock_type), Field("si", &R::stock_id),
                         Field("a", &R::amount), Field("t", &R::last_bought_at_unix));
  }

  int64_t Id() const { return id; }
  // The cast checks nothing, so a number without an enumerator comes through as it is; a switch
  // over the result needs a default branch.
  Vantor::StockType stockType() const { return static_cast<Vantor::StockType>(stock_type); }
  bool operator==(const TLimitedItem&) const = default;
};

// A one-time offer shown to the player.
struct TOneTimeShop {
  int64_t id = 0;
  int32_t m_one_time_shop_id = 0;
  int64_t start_at_unix = 0;
  // The row exists from the moment the offer is shown, so its presence does not mean a purchase;
  // this flag does.
  bool purchased = false;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TOneTimeShop;
    return FieldTable<R>(Field("i", &R::id), Field("m", &R::m_one_time_shop_id), Field("s", &R::start_at_unix),
                         Field("p", &R::purchased));
  }

  int64_t Id() const { return id; }
  // "ID:[{0}] m_one_time_shop_id:[{1}] start_at_unix:[{2}] purchased:[{3}]"
  std::string ToString() const;
  bool operator==(const TOneTimeShop&) const = default;
};

// A pass the player holds; period 0 or less is not held.
struct TPassport {
  int64_t id = 0;
  int32_t m_passport_shop_id = 0;
  // Finding a row is not enough to treat the pass as held: test period > 0. A default-built record
  // has 0 and so counts as not held.
  int32_t period = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TPassport;
    return FieldTable<R>(Field("i", &R::id), Field("m", &R::m_passport_shop_id), Field("p", &R::period));
  }

  int64_t Id() const { return id; }
  // "ID:[{0}] m_passport_shop_id:[{1}] period:[{2}]"
  std::string ToString() const;
  bool operator==(const TPassport&) const = default;
};

// A bought supply product.
struct TSupply {
  int64_t id = 0;
  int32_t m_supply_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TSupply;
    // TDeckBuild uses the same "i" and "s" for its own product id, so data of one kind would also
    // fit the other; the reader has to pick the right type.
    return FieldTable<R>(Field("i", &R::id), Field("s", &R::m_supply_id));
  }

  int64_t Id() const { return id; }
  bool operator==(const TSupply&) const = default;
};

// A bought deck-build product.
struct TDeckBuild {
  int64_t id = 0;
  int32_t m_deck_build_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TDeckBuild;
    // The product id is under "s" here too, not under a letter taken from the member's name.
    return FieldTable<R>(Field("i", &R::id), Field("s", &R::m_deck_build_id));
  }

  int64_t Id() const { return id; }
  bool operator==(const TDeckBuild&) const = default;
};

// The age-verification state (t_shop_status). Not a row.
struct TShopStatus {
  bool purchase_limit = false;
  // Year and month both start at 0, which is no date; check them before working out an age. There
  // is no day, so an age within the birth month cannot be settled from these fields.
  int32_t birth_year = 0;
  int32_t birth_month = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TShopStatus;
    // "m" is the birth month here, whereas in TGacha, TOneTimeShop, TPassport and
    // TFirstPurchaseStatus it holds an m_ id.
    return FieldTable<R>(Field("p", &R::purchase_limit), Field("y", &R::birth_year), Field("m", &R::birth_month));
  }

  bool operator==(const TShopStatus&) const = default;
};

// A first-purchase campaign the player has taken part in.
struct TFirstPurchaseStatus {
  int64_t id = 0;
  int32_t m_first_purchase_id = 0;
  int32_t num = 0;
  // A number rather than a bool, and separate from the time it goes with: "r" is this value and
  // "ra" is received_at_unix.
  int32_t received = 0;
  int32_t received_at_unix = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TFirstPurchaseStatus;
    return FieldTable<R>(Field("i", &R::id), Field("m", &R::m_first_purchase_id), Field("n", &R::num),
                         Field("r", &R::received), Field("ra", &R::received_at_unix));
  }

  int64_t Id() const { return id; }
  bool operator==(const TFirstPurchaseStatus&) const = default;
};

// A purchase-bonus campaign, keyed by the campaign (no row id).
struct TCampaignPurchaseBonus {
  int32_t m_campaign_purchase_bonus_id = 0;
  int32_t purchase_count = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TCampaignPurchaseBonus;
    // "i" carries the campaign id, since this record has no row id to put there.
    return FieldTable<R>(Field("i", &R::m_campaign_purchase_bonus_id), Field("c", &R::purchase_count));
  }

  // Returns int32_t where the rows return int64_t, so generic code should take the type from the
  // call instead of assuming 64 bits. Two records with the same campaign id would collide in a
  // lookup by Id().
  int32_t Id() const { return m_campaign_purchase_bonus_id; }
  bool operator==(const TCampaignPurchaseBonus&) const = default;
};

// One gift-box entry; unlike the rows its keys are the field names. Not a row.
struct TGift {
  // Identifies the gift-box entry; gift_id is a separate number that goes with the gift's type and
  // category.
  int64_t id = 0;
  int32_t gift_from = 0;
  int32_t gift_type = 0;
  int32_t gift_category = 0;
  int32_t gift_id = 0;
  int32_t gift_num = 0;
  int32_t status = 0;
  int32_t m_message_id = 0;
  // An absent text and an empty one are different values and compare unequal; test for presence
  // before reading it.
  std::optional<std::string> message_text;
  int32_t created_at_unix = 0;
  int32_t expired_at_unix = 0;
  int32_t updated_at_unix = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    using R = TGift;
    // The keys are string literals and do not follow a renamed member, so the match between the
    // two names has to be kept by hand where it is wanted.
    return FieldTable<R>(Field("id", &R::id), Field("gift_from", &R::gift_from), Field("gift_type", &R::gift_type),
                         Field("gift_category", &R::gift_category), Field("gift_id", &R::gift_id),
                         Field("gift_num", &R::gift_num), Field("status", &R::status),
                         Field("m_message_id", &R::m_message_id), Field("message_text", &R::message_text),
                         Field("created_at_unix", &R::created_at_unix), Field("expired_at_unix", &R::expired_at_unix),
                         Field("updated_at_unix", &R::updated_at_unix));
  }

  // Covers status and updated_at_unix too, so the same entry read before and after a change
  // compares unequal; compare id to find out whether two entries are the same gift.
  bool operator==(const TGift&) const = default;
};

}  // namespace PlayerData
