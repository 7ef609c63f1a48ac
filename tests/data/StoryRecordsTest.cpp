/*
 * Checks the story mode's master records, from worlds, areas and stages down to battles, banned
 * cards and scenarios. One test matches each record's short keys with its members, and a second
 * reads the same 15 records as tables and from an empty map. The remaining tests change sample
 * rows to fix how reading treats missing, unknown, nil and wrongly typed values. A missing or
 * unknown key is tolerated, but a value of the wrong type fails the entire read with a
 * SerializationError.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/MasterTableCheck.h"
#include "data/RecordFixture.h"
#include "data/master/StoryRecords.h"
#include "core/korvet/SerializationError.h"

namespace Vantor::Tests {
namespace {

using namespace MasterData;
using MessagePack::SerializationError;

// The sample files must use distinct values within a row for these checks to mean much: two
// swapped integer members with equal values would pass unnoticed.
TEST(StoryRecordsTest, SampleRows) {
  RecordRowCheck<MWorld> w("MWorld");
  // "a" is the asset name here, the area index in MArea and the stamina in MStage. "m" is the
  // music's asset name here, but the id of the parent row in MArea and MStage.
  w.Field("i", &MWorld::id).Field("n", &MWorld::name).Field("ne", &MWorld::name_en).Field("a", &MWorld::asset_name);
  w.Field("l", &MWorld::locked).Field("le", &MWorld::locked_en).Field("u", &MWorld::unlock);
  w.Field("ue", &MWorld::unlock_en).Field("m", &MWorld::bgm_asset_name);
  w.ExpectComplete();

  RecordRowCheck<MArea> a("MArea");
  a.Field("i", &MArea::id).Field("m", &MArea::m_world_id).Field("a", &MArea::area_index).Field("n", &MArea::name);
  a.Field("ne", &MArea::name_en).Field("d", &MArea::description);
  a.ExpectComplete();

  using K = MWorldUnlockKey;
  RecordRowCheck<K> k("MWorldUnlockKey");
  // The record holds two world ids: "m" is m_world_id, while "w" belongs with "a" and "s" to the
  // key_ members. Swapping "m" and "w" would still compile, as both pairs name a world id.
  k.Field("i", &K::id).Field("m", &K::m_world_id).Field("w", &K::key_m_world_id).Field("a", &K::key_m_area_id);
  k.Field("s", &K::key_m_stage_id);
  k.ExpectComplete();

  RecordRowCheck<MStage> s("MStage");
  // "s" is the stage's index in this record; in the battle and navigation records below it is the
  // id of the row they belong to.
  s.Field("i", &MStage::id).Field("m", &MStage::m_area_id).Field("s", &MStage::stage_index);
  s.Field("n", &MStage::name).Field("ne", &MStage::name_en).Field("d", &MStage::description);
  s.Field("de", &MStage::description_en).Field("t", &MStage::stage_type).Field("c", &MStage::m_scenario_id);
  s.Field("rt", &MStage::reward_type).Field("ri", &MStage::reward_id).Field("rn", &MStage::reward_num);
  s.Field("a", &MStage::stamina);
  s.ExpectComplete();
  // Beyond the raw numbers, these two checks fix the enum values that the sample row's "t" and
  // "rt" stand for.
  EXPECT_EQ(s.record().GetStageType(), UI::StageType::Battle);
  EXPECT_EQ(s.record().GetRewardType(), RewardType::CARD);

  using N = MStageNaviCharacter;
  RecordRowCheck<N> n("MStageNaviCharacter");
  n.Field("i", &N::id).Field("s", &N::m_stage_id).Field("p", &N::player_id).Field("e", &N::enemy_id);
  n.ExpectComplete();

  using B = MStageBattle;
  RecordRowCheck<B> b("MStageBattle");
  b.Field("i", &B::id).Field("s", &B::m_stage_id).Field("v", &B::m_victory_condition_id);
  b.Field("d", &B::m_defeat_condition_id).Field("r", &B::m_special_rule_id).Field("b", &B::m_battle_resource_id);
  // The member's type picks the ExpectValue overload, so "h" has to be a JSON boolean in the
  // sample row. "ir" of MBattleResource looks like a flag too but is an integer.
  b.Field("h", &B::hidden_hp);
  b.ExpectComplete();

  using E = MStageBattleEvent;
  RecordRowCheck<E> e("MStageBattleEvent");
  // "s" holds the id of a stage battle here, not of a stage; the same goes for the banned card and
  // banned card group records.
  e.Field("i", &E::id).Field("s", &E::m_stage_battle_id).Field("m", &E::m_scenario_id).Field("d", &E::description);
  e.ExpectComplete();

  using C = MStageBannedCard;
  RecordRowCheck<C> c("MStageBannedCard");
  c.Field("i", &C::id).Field("s", &C::m_stage_battle_id).Field("c", &C::m_card_id);
  c.ExpectComplete();

  using G = MStageBannedCardGroup;
  RecordRowCheck<G> g("MStageBannedCardGroup");
  g.Field("i", &G::id).Field("s", &G::m_stage_battle_id).Field("t", &G::text).Field("te", &G::text_en);
  g.ExpectComplete();

  using M = MStageBannedCardInGroup;
  RecordRowCheck<M> m("MStageBannedCardInGroup");
  m.Field("i", &M::id).Field("g", &M::group_id).Field("c", &M::m_card_id);
  m.ExpectComplete();

  RecordRowCheck<MSpecialRule> rule("MSpecialRule");
  rule.Field("i", &MSpecialRule::id).Field("n", &MSpecialRule::name).Field("ne", &MSpecialRule::name_en);
  rule.ExpectComplete();

  using V = MVictoryCondition;
  RecordRowCheck<V> victory("MVictoryCondition");
  victory.Field("i", &V::id).Field("n", &V::name).Field("ne", &V::name_en);
  victory.ExpectComplete();

  using D = MDefeatCondition;
  RecordRowCheck<D> defeat("MDefeatCondition");
  defeat.Field("i", &D::id).Field("n", &D::name).Field("ne", &D::name_en);
  defeat.ExpectComplete();

  RecordRowCheck<MScenario> sc("MScenario");
  sc.Field("i", &MScenario::id).Field("t", &MScenario::title).Field("te", &MScenario::title_en);
  sc.Field("a", &MScenario::asset_path);
  sc.ExpectComplete();

  using R = MBattleResource;
  RecordRowCheck<R> res("MBattleResource");
  res.Field("i", &R::id).Field("t", &R::title).Field("r", &R::resource_id).Field("b", &R::bgm);
  res.Field("ir", &R::is_random_stage);
  res.ExpectComplete();
}

// Every table reads as an array with nil rows; an empty map reads as the default record.
template <class R>
void ExpectTableAndEmptyRow(const char* name) {
  ExpectTableReads<R>(name);
  // Comparing the written bytes covers each field without needing an operator== on the record. It
  // holds just for records whose constructed defaults equal what a missing key reads as;
  // MSupplyExpansion, with kind 1 when constructed and 0 when read, would fail it.
  EXPECT_EQ(HexBytes(Serializer::Serialize(ReadRow<R>(Json::object()))), HexBytes(Serializer::Serialize(R{})))
      << name;
}

TEST(StoryRecordsTest, TablesReadAsArrays) {
  ExpectTableAndEmptyRow<MWorld>("MWorld");
  ExpectTableAndEmptyRow<MArea>("MArea");
  ExpectTableAndEmptyRow<MWorldUnlockKey>("MWorldUnlockKey");
  ExpectTableAndEmptyRow<MStage>("MStage");
  ExpectTableAndEmptyRow<MStageNaviCharacter>("MStageNaviCharacter");
  ExpectTableAndEmptyRow<MStageBattle>("MStageBattle");
  ExpectTableAndEmptyRow<MStageBattleEvent>("MStageBattleEvent");
  ExpectTableAndEmptyRow<MStageBannedCard>("MStageBannedCard");
  ExpectTableAndEmptyRow<MStageBannedCardGroup>("MStageBannedCardGroup");
  ExpectTableAndEmptyRow<MStageBannedCardInGroup>("MStageBannedCardInGroup");
  ExpectTableAndEmptyRow<MSpecialRule>("MSpecialRule");
  ExpectTableAndEmptyRow<MVictoryCondition>("MVictoryCondition");
  ExpectTableAndEmptyRow<MDefeatCondition>("MDefeatCondition");
  ExpectTableAndEmptyRow<MScenario>("MScenario");
  ExpectTableAndEmptyRow<MBattleResource>("MBattleResource");
}

TEST(StoryRecordsTest, MissingKeysStayEmptyAndExtraKeysAreSkipped) {
  Json row = LoadRecordRow("MStage");
  row.erase("ne");
  row.erase("a");
  // A nested value makes the skip prove itself: the reader has to consume the inner map and its
  // array completely, or it would take their contents for the next key.
  row["zz"] = Json::object({{"nested", Json::array({1, "two", nullptr})}});
  row["x"] = 99;
  const MStage stage = ReadRow<MStage>(row);
  EXPECT_FALSE(stage.name_en.has_value());
  EXPECT_EQ(stage.stamina, 0);
  // These keys were left in the row, so they show that the erased and added ones didn't shift
  // other members.
  EXPECT_EQ(stage.id, 2031);
  EXPECT_EQ(stage.reward_num, 6);
  EXPECT_EQ(stage.description_en, "Into the forest");

  // Nil strings read as absent and are written back as nil.
  Json nils = LoadRecordRow("MScenario");
  // Both keys exist already, so the assignment keeps their place in the row and the byte
  // comparison below remains valid.
  nils["a"] = nullptr;
  nils["te"] = nullptr;
  const MScenario scenario = ReadRow<MScenario>(nils);
  EXPECT_FALSE(scenario.asset_path.has_value());
  EXPECT_FALSE(scenario.title_en.has_value());
  EXPECT_EQ(HexBytes(Serializer::Serialize(scenario)), HexBytes(PackRow(nils)));
}

// A value of the wrong MessagePack type fails the row, and with it the table that holds the row.
TEST(StoryRecordsTest, WrongTypesFailTheWholeRead) {
  struct Case {
    const char* what;
    const char* record;
    const char* key;
    Json value;
  };
  // There is no conversion between types in either direction: integers 0 and 1 are refused for a
  // boolean, true is refused for an integer, and "1" or 12 doesn't pass between text and number.
  const std::vector<Case> cases = {
      {"hidden_hp as integer 1", "MStageBattle", "h", 1},
      {"hidden_hp as integer 0", "MStageBattle", "h", 0},
      {"hidden_hp as string", "MStageBattle", "h", "true"},
      {"is_random_stage as boolean", "MBattleResource", "ir", true},
      {"resource_id as integer", "MBattleResource", "r", 12},
      {"stage_type as string", "MStage", "t", "1"},
  };
  for (const Case& c : cases) {
    Json row = LoadRecordRow(c.record);
    row[c.key] = c.value;
    // The unchanged row comes first, so the read has already accepted one good row when it meets
    // the bad one, and still has to fail as a whole.
    const Json table = Json::array({LoadRecordRow(c.record), row});
    const std::string name = c.record;
    try {
      // The record type is a template argument and can't be chosen by a runtime string, hence the
      // branches. A name without a branch of its own is read as MStage, so a case for another
      // record needs a new branch here.
      if (name == "MStageBattle") {
        (void)ReadRow<std::vector<std::shared_ptr<MStageBattle>>>(table);
      } else if (name == "MBattleResource") {
        (void)ReadRow<std::vector<std::shared_ptr<MBattleResource>>>(table);
      } else {
        (void)ReadRow<std::vector<std::shared_ptr<MStage>>>(table);
      }
      // Reached only when no exception was thrown, which means that the bad value was accepted.
      ADD_FAILURE() << c.what << ": the table should not read";
    } catch (const SerializationError& e) {
      // The kind is checked as well, so an error raised for another reason, such as truncated
      // data, doesn't count as a pass.
      EXPECT_EQ(e.kind(), SerializationError::Kind::WrongType) << c.what << ": " << e.what();
    }
  }

  // The right types read: the background number stays text, the random flag an integer.
  Json row = LoadRecordRow("MBattleResource");
  // The integer 0 is accepted where the boolean true was refused above, so the earlier failure
  // came from the type and not from the key.
  row["ir"] = 0;
  const MBattleResource resource = ReadRow<MBattleResource>(row);
  EXPECT_EQ(resource.resource_id, "12");
  EXPECT_EQ(resource.is_random_stage, 0);
  Json battle = LoadRecordRow("MStageBattle");
  battle["h"] = false;
  EXPECT_FALSE(ReadRow<MStageBattle>(battle).hidden_hp);
}

}  // namespace
}  // namespace Vantor::Tests
