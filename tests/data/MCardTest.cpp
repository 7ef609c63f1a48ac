/*
 * Tests the card master record from decoding to its ICard answers. The first half edits keys of
 * the sample row and decodes it again, to pin how absent arrays, integer flags and unknown keys
 * are read. The second half sets members directly or uses SampleCard, and checks type predicates,
 * text search, accessors and the text form. Optional texts and the optional tribe array run
 * through both halves, since null and empty mean different things.
 */
#include "data/master/MCard.h"

#include <gtest/gtest.h>

#include "support/KeyTexts.h"

#include <functional>
#include <string>
#include <vector>

#include "data/RecordFixture.h"
#include "core/korvet/SerializationError.h"

namespace Vantor::Tests {
namespace {

using MasterData::MCard;

// Decodes the row anew on each call, so a test may change its card without affecting another.
MCard SampleCard() { return ReadRow<MCard>(LoadRecordRow("MCard")); }

TEST(MCardTest, TribeAbsentIsNotTheEmptyArray) {
  Json row = LoadRecordRow("MCard");
  row.erase("t");
  const MCard without = ReadRow<MCard>(row);
  EXPECT_FALSE(without.tribe.has_value());
  // The getter keeps the absence visible and does not substitute an empty list, so callers have to
  // check for a value first.
  EXPECT_FALSE(without.GetTribes().has_value());

  row["t"] = Json::array();
  const MCard empty = ReadRow<MCard>(row);
  // An ASSERT, because the next line dereferences the optional.
  ASSERT_TRUE(empty.tribe.has_value());
  EXPECT_TRUE(empty.tribe->empty());

  // Written back, the absent array is nil and the empty one an empty array.
  const std::vector<uint8_t> nilBytes = Serializer::Serialize(without);
  const std::vector<uint8_t> emptyBytes = Serializer::Serialize(empty);
  // The difference lies in the value of "t": nil is the byte c0, an empty array is 90.
  EXPECT_NE(nilBytes, emptyBytes);
  EXPECT_EQ(ReadRow<MCard>(row).tribe, empty.tribe);
  // The round trip keeps the array absent; writing it as empty would lose the distinction for
  // good.
  EXPECT_FALSE(Serializer::Deserialize<MCard>(nilBytes).tribe.has_value());
}

TEST(MCardTest, GetTribesIsTheRecordsOwnArray) {
  const MCard card = SampleCard();
  // Equal addresses prove that a reference to the member is returned, not a copy. It is valid only
  // as long as the card lives.
  EXPECT_EQ(&card.GetTribes(), &card.tribe);
  EXPECT_EQ(card.GetTribes(), (std::vector<int32_t>{1, 12, 20}));
}

TEST(MCardTest, DisplayFlagIsAnInteger) {
  struct Case {
    Json value;
    bool shown;
  };
  // Any value but 0 counts as shown, including 2 and -1; a test for exactly 1 would hide those
  // cards.
  const std::vector<Case> cases = {{0, false}, {1, true}, {2, true}, {-1, true}};
  for (const Case& c : cases) {
    Json row = LoadRecordRow("MCard");
    row["di"] = c.value;
    const MCard card = ReadRow<MCard>(row);
    EXPECT_EQ(card.IsDisplay(), c.shown) << c.value.dump();
    // The number is kept as received and not reduced to 0 or 1, so a card read with 2 still holds
    // 2.
    EXPECT_EQ(card.is_display, c.value.get<int32_t>());
  }

  Json row = LoadRecordRow("MCard");
  // JSON true is packed as a MessagePack boolean, which the integer reader refuses rather than
  // converting to 1.
  row["di"] = true;
  // Caught by hand because EXPECT_THROW would check the exception type but not its kind.
  try {
    (void)ReadRow<MCard>(row);
    ADD_FAILURE() << "a boolean under \"di\" was read";
  } catch (const MessagePack::SerializationError& e) {
    EXPECT_EQ(e.kind(), MessagePack::SerializationError::Kind::WrongType);
  }
}

TEST(MCardTest, KeysOfNoFieldAreSkippedWhole) {
  const Json sample = LoadRecordRow("MCard");
  Json row = Json::object();
  // The unknown value holds "i" and "n" itself. A reader that entered it, or skipped too few
  // bytes, could take 5 for the card's id.
  row["zz"] = Json{{"i", 5}, {"n", Json::array({1, "x", nullptr})}};
  for (const auto& item : sample.items()) {
    row[item.key()] = item.value();
    // "co2" begins with the real key "co" and carries a string, so matching keys by prefix would
    // either fail on the type or overwrite the cost.
    if (item.key() == "co") row["co2"] = "not a cost";
  }
  // An unknown key in last place checks that skipping also works where no further key follows.
  row["tail"] = Json::array({Json::object({{"s1", 1}})});
  const MCard card = ReadRow<MCard>(row);
  // Writing the card again must give the untouched sample byte for byte, so nothing unknown was
  // stored and no known field was lost or moved.
  EXPECT_EQ(Serializer::Serialize(card), PackRow(sample));
}

TEST(MCardTest, CardTypePredicates) {
  Vantor::testkit::KeyTexts texts;
  // Permanent is true for minions (1) and relics (3) but not for spells (2), and false for numbers
  // outside the known kinds.
  struct Case {
    int32_t type;
    bool minion, spell, relic, permanent;
    std::string typeName;
  };
  // Outside 1 to 3 the name is empty: no text key is looked up at all.
  const std::vector<Case> cases = {
      {-1, false, false, false, false, ""},
      {0, false, false, false, false, ""},
      {1, true, false, false, true, "Card_Type_Minion"},
      {2, false, true, false, false, "Card_Type_Spell"},
      {3, false, false, true, true, "Card_Type_Relic"},
      {4, false, false, false, false, ""},
      {7, false, false, false, false, ""},
  };
  for (const Case& c : cases) {
    MCard card;
    card.card_type = c.type;
    EXPECT_EQ(card.IsMinion(), c.minion) << c.type;
    EXPECT_EQ(card.IsSpell(), c.spell) << c.type;
    EXPECT_EQ(card.IsRelic(), c.relic) << c.type;
    EXPECT_EQ(card.IsPermanent(), c.permanent) << c.type;
    EXPECT_EQ(card.GetCardTypeName(), c.typeName) << c.type;
    // Both accessors pass the raw number through, even when it names no kind: 7 stays 7.
    EXPECT_EQ(static_cast<int32_t>(card.CardType()), c.type);
    EXPECT_EQ(static_cast<int32_t>(card.GetCardType()), c.type);
    EXPECT_TRUE(card.IsCardType(static_cast<CardType>(c.type)));
    // The neighbouring number must not match, which rules out a predicate that accepts everything.
    EXPECT_FALSE(card.IsCardType(static_cast<CardType>(c.type + 1)));
  }
}

TEST(MCardTest, IsContainsSearchesNameThenDescriptionOnly) {
  MCard card;
  card.name = "炎の剣士";
  card.name_en = "Flame Swordsman";
  card.description = "相手のミニオンに3ダメージ";
  card.description_en = "Deal 3 damage";
  struct Case {
    const char* text;
    bool found;
  };
  // Only the name and description are searched, so "Flame" and "damage" from the English texts are
  // not found. "剣士ミ" takes its characters from both texts but occurs in neither. The empty text is
  // contained in any text that is present.
  const std::vector<Case> cases = {
      {"剣士", true},     {"ミニオン", true}, {"炎の剣士", true}, {"Flame", false},
      {"damage", false},  {"剣士ミ", false},  {"", true},
  };
  for (const Case& c : cases) EXPECT_EQ(card.IsContains(c.text), c.found) << c.text;

  MCard blank;
  // With both searched texts null the answer is false; nothing is dereferenced.
  EXPECT_FALSE(blank.IsContains("剣士"));
  // The English fields now hold the exact text, and the search must still fail.
  blank.name_en = "剣士";
  blank.description_en = "剣士";
  EXPECT_FALSE(blank.IsContains("剣士"));
  // A null name does not end the search; the description is still looked at.
  blank.description = "若き剣士";
  EXPECT_TRUE(blank.IsContains("剣士"));
}

TEST(MCardTest, CardOperationsAnswerTheirFields) {
  const MCard card = SampleCard();
  // Calls through the base reference test the interface that other code sees; GetImageID, Id and
  // RareType are called on the record itself.
  const ICard& c = card;
  struct Case {
    const char* op;
    int32_t got;
    int32_t field;
  };
  // Each row pairs an accessor with the member it must return. A master card has no changed state,
  // so the origin and maximum variants answer from the same member as the plain ones: GetPower and
  // GetPowerOrigin both give card.power.
  const std::vector<Case> cases = {
      {"GetId", c.GetId(), card.id},
      {"GetCardType", static_cast<int32_t>(c.GetCardType()), card.card_type},
      {"GetRareType", static_cast<int32_t>(c.GetRareType()), card.rare},
      {"GetSortId", c.GetSortId(), card.sort},
      {"GetOrg", c.GetOrg(), card.org},
      {"GetCost", c.GetCost(), card.cost},
      {"GetCostOrigin", c.GetCostOrigin(), card.cost},
      {"GetSize", c.GetSize(), card.size},
      {"GetPower", c.GetPower(), card.power},
      {"GetPowerOrigin", c.GetPowerOrigin(), card.power},
      {"GetToughness", c.GetToughness(), card.toughness},
      {"GetToughnessOrigin", c.GetToughnessOrigin(), card.toughness},
      {"GetToughnessMax", c.GetToughnessMax(), card.toughness},
      {"GetSellPoint", c.GetSellPoint(), card.sell_point},
      {"GetBuyPoint", c.GetBuyPoint(), card.buy_point},
      {"GetSkill1", c.GetSkill1(), card.skill_1},
      {"GetSkill2", c.GetSkill2(), card.skill_2},
      {"GetSkill3", c.GetSkill3(), card.skill_3},
      {"GetSkill4", c.GetSkill4(), card.skill_4},
      {"GetSkill5", c.GetSkill5(), card.skill_5},
      {"GetSkill6", c.GetSkill6(), card.skill_6},
      {"GetSkill7", c.GetSkill7(), card.skill_7},
      {"GetSkill8", c.GetSkill8(), card.skill_8},
      {"GetSkill9", c.GetSkill9(), card.skill_9},
      {"GetSkill10", c.GetSkill10(), card.skill_10},
      {"GetGender", c.GetGender(), card.gender},
      {"GetVoiceId", c.GetVoiceId(), card.voice_id},
      {"GetBasicCardId", c.GetBasicCardId(), card.basic_m_card_id},
      {"GetSignedId", c.GetSignedId(), card.signed_id},
      {"GetImageId", c.GetImageId(), card.image_id},
      {"GetImageID", card.GetImageID(), card.image_id},
      {"GetUnlockCardId", c.GetUnlockCardId(), card.unlock_card_id},
      {"GetPromotionNo", c.GetPromotionNo(), card.pr_no},
      {"GetExpansion", c.GetExpansion(), card.expansion},
      {"GetIllustratorId", c.GetIllustratorId(), card.illustrator_id},
      {"GetAtkType", c.GetAtkType(), card.atk_type},
      {"GetAtkEffect", c.GetAtkEffect(), card.atk_effect},
      {"GetVoiceActorId", c.GetVoiceActorId(), card.m_voice_actor_id},
      {"Id", card.Id(), card.id},
      {"RareType", static_cast<int32_t>(card.RareType()), card.rare},
  };
  // The accessor's name is printed on a mismatch, since two bare numbers would not say which one
  // is wrong.
  for (const Case& k : cases) EXPECT_EQ(k.got, k.field) << k.op;
  EXPECT_EQ(c.GetName(), card.name);
  EXPECT_EQ(c.GetDescription(), card.description);
  EXPECT_TRUE(c.IsDisplay());
  EXPECT_TRUE(c.IsSell());
  EXPECT_FALSE(c.IsBuy());

  // Reversing the three flags on a copy shows that the answers follow the fields and are not
  // constants.
  MCard flipped = card;
  flipped.is_sell = false;
  flipped.is_buy = true;
  flipped.is_display = 0;
  EXPECT_FALSE(flipped.IsSell());
  EXPECT_TRUE(flipped.IsBuy());
  EXPECT_FALSE(flipped.IsDisplay());
}

TEST(MCardTest, TextForm) {
  EXPECT_EQ(SampleCard().ToString(), "[MCard: id=100123, name=炎の剣士, card_type=1, cost=7]");
  MCard card;
  card.id = 5;
  card.card_type = 9;
  card.cost = -1;
  // An unknown card type and a negative cost are printed as plain numbers, and a null name leaves
  // nothing between "name=" and the comma.
  EXPECT_EQ(card.ToString(), "[MCard: id=5, name=, card_type=9, cost=-1]");
}

}  // namespace
}  // namespace Vantor::Tests
