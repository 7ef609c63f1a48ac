/*
 * Checks the event story tables, whose rows point at each other by id: worlds name an event, areas
 * a world, stages an area, battles a stage, and battle events and banned cards a stage battle.
 * Sample rows are checked key by key and then table by table. The last two tests pin the wire
 * types, a strict boolean and 64-bit times, by editing one key of a sample row and decoding it
 * again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/MasterTableCheck.h"
#include "data/RecordFixture.h"
#include "data/master/EventStoryRecords.h"

namespace Vantor::Tests {
namespace {

using namespace MasterData;

TEST(EventStoryRecordsTest, SampleRows) {
  // The checker is kept in a variable so that the field list can run over several statements;
  // ExpectComplete comes last, once the whole list is known.
  RecordRowCheck<MEvent> ev("MEvent");
  ev.Field("i", &MEvent::id).Field("n", &MEvent::name).Field("s", &MEvent::sort).Field("t", &MEvent::kind);
  ev.Field("sa", &MEvent::start_at).Field("ea", &MEvent::end_at).Field("ssa", &MEvent::show_start_at);
  ev.Field("sea", &MEvent::show_end_at);
  ev.ExpectComplete();

  using W = MEventWorld;
  RecordRowCheck<W> w("MEventWorld");
  // "me" is the owning event's id in every table below; MEvent itself has it under "i".
  w.Field("i", &W::id).Field("me", &W::m_event_id).Field("n", &W::name).Field("an", &W::asset_name);
  w.Field("l", &W::locked).Field("u", &W::unlock).Field("ban", &W::bgm_asset_name);
  w.ExpectComplete();

  using A = MEventArea;
  RecordRowCheck<A> a("MEventArea");
  a.Field("i", &A::id).Field("me", &A::m_event_id).Field("mw", &A::m_world_id).Field("ai", &A::area_index);
  a.Field("n", &A::name).Field("d", &A::description);
  a.ExpectComplete();

  using S = MEventStage;
  RecordRowCheck<S> s("MEventStage");
  // "ma" links the stage to its area, as "mw" links the area to its world. The event id is
  // repeated in each row, so a row can be matched to its event without following those links.
  s.Field("i", &S::id).Field("me", &S::m_event_id).Field("ma", &S::m_area_id).Field("si", &S::stage_index);
  // "ms" is the scenario here and in MEventStageBattleEvent, but the stage in MEventBattle and
  // MEventStageNaviCharacter. Copying a field list from one record to another would mix up the two
  // ids.
  s.Field("n", &S::name).Field("d", &S::description).Field("st", &S::stage_type).Field("ms", &S::m_scenario_id);
  s.Field("rt", &S::reward_type).Field("ri", &S::reward_id).Field("rn", &S::reward_num).Field("a", &S::stamina);
  s.ExpectComplete();
  // record() hands out the decoded row, so the typed getters are tested on the same data as the
  // raw stage_type and reward_type numbers.
  EXPECT_EQ(s.record().GetStageType(), UI::StageType::Story);
  EXPECT_EQ(s.record().GetRewardType(), RewardType::ITEM);

  using B = MEventBattle;
  RecordRowCheck<B> b("MEventBattle");
  b.Field("i", &B::id).Field("me", &B::m_event_id).Field("ms", &B::m_stage_id);
  b.Field("mvc", &B::m_victory_condition_id).Field("mdc", &B::m_defeat_condition_id);
  b.Field("msr", &B::m_special_rule_id).Field("mbr", &B::m_battle_resource_id).Field("h", &B::hidden_hp);
  b.ExpectComplete();

  using E = MEventStageBattleEvent;
  RecordRowCheck<E> e("MEventStageBattleEvent");
  // "msb" refers to a row of MEventBattle and not to the stage; the banned card and banned group
  // rows use the same key.
  e.Field("i", &E::id).Field("me", &E::m_event_id).Field("msb", &E::m_stage_battle_id);
  e.Field("ms", &E::m_scenario_id).Field("d", &E::description);
  e.ExpectComplete();

  using N = MEventStageNaviCharacter;
  RecordRowCheck<N> n("MEventStageNaviCharacter");
  n.Field("i", &N::id).Field("me", &N::m_event_id).Field("ms", &N::m_stage_id).Field("p", &N::player_id);
  n.Field("e", &N::enemy_id);
  n.ExpectComplete();

  using Sc = MEventScenario;
  RecordRowCheck<Sc> sc("MEventScenario");
  sc.Field("i", &Sc::id).Field("me", &Sc::m_event_id).Field("t", &Sc::title).Field("a", &Sc::asset_path);
  sc.ExpectComplete();

  using C = MEventStageBannedCard;
  RecordRowCheck<C> c("MEventStageBannedCard");
  c.Field("i", &C::id).Field("me", &C::m_event_id).Field("msb", &C::m_stage_battle_id).Field("mc", &C::m_card_id);
  c.ExpectComplete();

  using G = MEventStageBannedCardGroup;
  RecordRowCheck<G> g("MEventStageBannedCardGroup");
  g.Field("i", &G::id).Field("me", &G::m_event_id).Field("msb", &G::m_stage_battle_id).Field("t", &G::text);
  g.ExpectComplete();

  using M = MEventStageBannedCardInGroup;
  RecordRowCheck<M> m("MEventStageBannedCardInGroup");
  // A card in a group carries only the group's id and reaches the stage battle through that group,
  // while MEventStageBannedCard names the battle directly.
  m.Field("i", &M::id).Field("me", &M::m_event_id).Field("g", &M::group_id).Field("mc", &M::m_card_id);
  m.ExpectComplete();
}

TEST(EventStoryRecordsTest, TablesReadAsArrays) {
  // A table is an array of rows, so this covers decoding many records at once, apart from the
  // single-row mapping above.
  ExpectTableReads<MEvent>("MEvent");
  ExpectTableReads<MEventWorld>("MEventWorld");
  ExpectTableReads<MEventArea>("MEventArea");
  ExpectTableReads<MEventStage>("MEventStage");
  ExpectTableReads<MEventBattle>("MEventBattle");
  ExpectTableReads<MEventStageBattleEvent>("MEventStageBattleEvent");
  ExpectTableReads<MEventStageNaviCharacter>("MEventStageNaviCharacter");
  ExpectTableReads<MEventScenario>("MEventScenario");
  ExpectTableReads<MEventStageBannedCard>("MEventStageBannedCard");
  ExpectTableReads<MEventStageBannedCardGroup>("MEventStageBannedCardGroup");
  ExpectTableReads<MEventStageBannedCardInGroup>("MEventStageBannedCardInGroup");
}

TEST(EventStoryRecordsTest, HiddenHpIsABoolean) {
  Json row = LoadRecordRow("MEventBattle");
  // The JSON number 1 is packed as a MessagePack integer. The reader does not turn integers into
  // booleans, so the row is rejected instead of reading as true.
  row["h"] = 1;
  EXPECT_THROW((void)ReadRow<MEventBattle>(row), MessagePack::SerializationError);
}

// Times beyond the 32-bit range read unchanged and are written back in nlohmann's form.
TEST(EventStoryRecordsTest, TimesAre64Bit) {
  // Narrowing to 32 bits would show in these values: INT32_MAX + 1 would turn negative and
  // UINT32_MAX + 1 would become 0. The 64-bit casts come before the shift or addition, because the
  // same arithmetic in 32 bits would overflow or wrap.
  const std::vector<int64_t> values = {INT64_MAX, INT64_MIN, int64_t{1} << 40, -(int64_t{1} << 33),
                                       int64_t{INT32_MAX} + 1, int64_t{UINT32_MAX} + 1};
  for (int64_t v : values) {
    // One key is changed at a time, so a value that lands in the wrong member is caught.
    for (const char* key : {"sa", "ea", "ssa", "sea"}) {
      Json row = LoadRecordRow("MEvent");
      row[key] = v;
      const MEvent event = ReadRow<MEvent>(row);
      // The key is turned into a std::string because comparing a char pointer with a literal
      // compares addresses, not characters. "sea" is the remaining case.
      const int64_t got = std::string(key) == "sa"    ? event.start_at
                          : std::string(key) == "ea"  ? event.end_at
                          : std::string(key) == "ssa" ? event.show_start_at
                                                      : event.show_end_at;
      EXPECT_EQ(got, v) << key;
      // MessagePack can hold one integer in several widths, so equal values do not guarantee equal
      // bytes. 2147483648, for example, is expected in the five-byte unsigned form ce 80 00 00 00,
      // not in a nine-byte one.
      EXPECT_EQ(HexBytes(Serializer::Serialize(event)), HexBytes(PackRow(row))) << key << " " << v;
    }
  }
}

}  // namespace
}  // namespace Vantor::Tests
