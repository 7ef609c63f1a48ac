/*
 * Keeps a card's definition as plain public members and offers them in three ways. Fields pairs
 * each member with its short wire key, the ICard overrides let code that knows only the interface
 * read the same members, and the non-virtual helpers at the end serve callers that hold an MCard
 * itself. The getters work nothing out beyond a cast or a comparison and store nothing, so a
 * change to a member shows in the next answer.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/CardEnums.h"
#include "data/master/ICard.h"
#include "core/korvet/FieldTable.h"

namespace MasterData {

// One row of m_card_list: the fixed definition of a collectible card, answering ICard from its fields.
// The enumeration-valued fields stay 32-bit integers, as on the wire.
struct MCard : public ::Vantor::ICard {
  // The numbers start at 0, the flags at false and the optionals empty, so a fresh record has card
  // type 0 and is neither minion, spell nor relic.
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  // 1 is a minion, 2 a spell and 3 a relic; other values are kept as they are and match none of
  // the type tests.
  int32_t card_type = 0;
  // A RareType, cast only when it is asked for.
  int32_t rare = 0;
  int32_t sort = 0;
  int32_t org = 0;
  std::optional<std::vector<int32_t>> tribe;  // absent and empty are different
  int32_t cost = 0;
  // No ICard method answers this one; GetSize returns size.
  int32_t size_type = 0;
  int32_t size = 0;
  int32_t toughness = 0;
  int32_t power = 0;
  int32_t sell_point = 0;
  int32_t buy_point = 0;
  // Each of the ten skills has its own member, its own key from s1 to s10 and its own ICard
  // method. One more would need all three, and a forwarding line in ForwardedCard as well.
  int32_t skill_1 = 0;
  int32_t skill_2 = 0;
  int32_t skill_3 = 0;
  int32_t skill_4 = 0;
  int32_t skill_5 = 0;
  int32_t skill_6 = 0;
  int32_t skill_7 = 0;
  int32_t skill_8 = 0;
  int32_t skill_9 = 0;
  int32_t skill_10 = 0;
  int32_t gender = 0;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t voice_id = 0;
  int32_t basic_m_card_id = 0;
  int32_t signed_id = 0;
  int32_t image_id = 0;
  int32_t unlock_card_id = 0;
  int32_t pr_no = 0;
  int32_t expansion = 0;
  int32_t illustrator_id = 0;
  int32_t atk_type = 0;
  int32_t atk_effect = 0;
  int32_t m_voice_actor_id = 0;
  int32_t is_display = 0;  // an integer on the wire, not a boolean
  bool is_sell = false;
  bool is_buy = false;

  // Static and built from member pointers, so the table can be had without a card.
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    // Keys must be unique within this table, and many differ by one letter: s is the sort id, si
    // the size, st the size type, se the sell point and sig the signed id, while i is the id, is
    // the sell flag and ib the buy flag. The same key can mean something else in another record:
    // in MGachaReward, s is the start of the window.
    return FieldTable<MCard>(
        Field("i", &MCard::id), Field("n", &MCard::name), Field("ne", &MCard::name_en),
        Field("c", &MCard::card_type), Field("r", &MCard::rare), Field("s", &MCard::sort), Field("o", &MCard::org),
        Field("t", &MCard::tribe), Field("co", &MCard::cost), Field("st", &MCard::size_type),
        Field("si", &MCard::size), Field("to", &MCard::toughness), Field("p", &MCard::power),
        Field("se", &MCard::sell_point), Field("b", &MCard::buy_point), Field("s1", &MCard::skill_1),
        Field("s2", &MCard::skill_2), Field("s3", &MCard::skill_3), Field("s4", &MCard::skill_4),
        Field("s5", &MCard::skill_5), Field("s6", &MCard::skill_6), Field("s7", &MCard::skill_7),
        Field("s8", &MCard::skill_8), Field("s9", &MCard::skill_9), Field("s10", &MCard::skill_10),
        Field("g", &MCard::gender), Field("d", &MCard::description), Field("de", &MCard::description_en),
        Field("v", &MCard::voice_id), Field("ba", &MCard::basic_m_card_id), Field("sig", &MCard::signed_id),
        Field("im", &MCard::image_id), Field("u", &MCard::unlock_card_id), Field("pr", &MCard::pr_no),
        Field("ex", &MCard::expansion), Field("il", &MCard::illustrator_id), Field("at", &MCard::atk_type),
        Field("ae", &MCard::atk_effect), Field("va", &MCard::m_voice_actor_id), Field("di", &MCard::is_display),
        Field("is", &MCard::is_sell), Field("ib", &MCard::is_buy));
  }

  // "[MCard: id={0}, name={1}, card_type={2}, cost={3}]", the card type as a number.
  std::string ToString() const;

  int32_t GetId() const override { return id; }
  // Returns a copy, and an absent name stays absent; the "UnknownCard" placeholder belongs to
  // ForwardedCard. The English name is not reachable through ICard.
  std::optional<std::string> GetName() const override { return name; }
  ::Vantor::CardType GetCardType() const override { return static_cast<::Vantor::CardType>(card_type); }
  ::Vantor::RareType GetRareType() const override { return static_cast<::Vantor::RareType>(rare); }
  int32_t GetSortId() const override { return sort; }
  int32_t GetOrg() const override { return org; }
  // Refers to the member itself, so the result is valid only while this record lives and shows
  // later changes to it.
  const std::optional<std::vector<int32_t>>& GetTribes() const override { return tribe; }
  int32_t GetCost() const override { return cost; }
  // A definition has no battle state, so the plain and Origin forms agree: a card of cost 3
  // answers 3 to both. The same holds for power, and for toughness with its Max form.
  int32_t GetCostOrigin() const override { return cost; }
  int32_t GetSize() const override { return size; }
  int32_t GetPower() const override { return power; }
  int32_t GetPowerOrigin() const override { return power; }
  int32_t GetToughness() const override { return toughness; }
  int32_t GetToughnessOrigin() const override { return toughness; }
  int32_t GetToughnessMax() const override { return toughness; }
  int32_t GetSellPoint() const override { return sell_point; }
  int32_t GetBuyPoint() const override { return buy_point; }
  int32_t GetSkill1() const override { return skill_1; }
  int32_t GetSkill2() const override { return skill_2; }
  int32_t GetSkill3() const override { return skill_3; }
  int32_t GetSkill4() const override { return skill_4; }
  int32_t GetSkill5() const override { return skill_5; }
  int32_t GetSkill6() const override { return skill_6; }
  int32_t GetSkill7() const override { return skill_7; }
  int32_t GetSkill8() const override { return skill_8; }
  int32_t GetSkill9() const override { return skill_9; }
  int32_t GetSkill10() const override { return skill_10; }
  int32_t GetGender() const override { return gender; }
  std::optional<std::string> GetDescription() const override { return description; }
  int32_t GetVoiceId() const override { return voice_id; }
  int32_t GetBasicCardId() const override { return basic_m_card_id; }
  int32_t GetSignedId() const override { return signed_id; }
  int32_t GetImageId() const override { return image_id; }
  int32_t GetUnlockCardId() const override { return unlock_card_id; }
  int32_t GetPromotionNo() const override { return pr_no; }
  int32_t GetExpansion() const override { return expansion; }
  int32_t GetIllustratorId() const override { return illustrator_id; }
  int32_t GetAtkType() const override { return atk_type; }
  int32_t GetAtkEffect() const override { return atk_effect; }
  int32_t GetVoiceActorId() const override { return m_voice_actor_id; }
  // Every value but 0 counts as displayed, so 2 does as well as 1.
  bool IsDisplay() const override { return is_display != 0; }
  bool IsSell() const override { return is_sell; }
  bool IsBuy() const override { return is_buy; }

  // The same value as GetId, but not virtual and not part of ICard.
  int32_t Id() const { return id; }
  // Differs from the ICard method GetImageId only in the case of its last letter; both return
  // image_id.
  int32_t GetImageID() const { return image_id; }
  ::Vantor::CardType CardType() const { return static_cast<::Vantor::CardType>(card_type); }
  ::Vantor::RareType RareType() const { return static_cast<::Vantor::RareType>(rare); }
  // The argument is turned into an integer rather than the field into an enumeration. The type
  // needs its full ::Vantor name because inside this struct CardType is the method above.
  bool IsCardType(::Vantor::CardType cardType) const { return card_type == static_cast<int32_t>(cardType); }
  // At most one of the three tests holds; for a type such as 0 or 4 none does.
  bool IsMinion() const { return card_type == 1; }
  bool IsSpell() const { return card_type == 2; }
  bool IsRelic() const { return card_type == 3; }
  // Minions and relics are the kinds placed on the field: 1 and 3, the only values that leave 3 with bit 2 set.
  bool IsPermanent() const { return (card_type | 2) == 3; }
  // Card search: the name, then the description; the English texts are not searched.
  bool IsContains(std::string_view text) const;
  // The localised name of the card type; "" for a type outside 1 to 3, without a lookup.
  std::string GetCardTypeName() const;
};

}  // namespace MasterData
