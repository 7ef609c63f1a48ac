// Decoding and setting up a master data document of realistic size (3,000 cards, 6,000 skills, 10,000
// effects and 2,000 rows in each of ten more tables) against msgpack::unpack of the same bytes in the same
// run; target at most 0.45 times the baseline, Setup included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <msgpack.hpp>

#include "data/master/MasterDataSet.h"
#include "net/Serializer.h"

namespace {

using namespace MasterData;

// Builds one table with ids 1 to count, in order. The id is set before fill runs, so fill may rely
// on it or replace it, and the finished rows convert to the table type on return.
template <class R, class Fill>
MasterTable<R> Make(int count, Fill fill) {
  MasterRows<R> rows;
  rows.reserve(static_cast<size_t>(count));
  for (int i = 1; i <= count; ++i) {
    auto r = std::make_shared<R>();
    r->id = i;
    fill(*r, i);
    rows.push_back(std::move(r));
  }
  return rows;
}

std::string Text(const char* stem, int i) { return std::string(stem) + " " + std::to_string(i); }

// Fills the tables through formulas on the row number alone, so each run decodes the same bytes.
// The text carries the number too, which keeps a column's strings distinct within its table.
std::vector<uint8_t> MakeDocument() {
  MasterDataSet set;
  set.m_card_list = Make<MCard>(3000, [](MCard& c, int i) {
    c.name = Text("card", i);
    c.name_en = Text("card en", i);
    c.description = Text("a card that does something on turn", i);
    c.cost = i % 10;
    c.power = i % 13;
    c.toughness = i % 7;
    // Each card points at its own pair of skills: card 1 at 2 and 3, card 2 at 4 and 5.
    c.skill_1 = i * 2;
    c.skill_2 = i * 2 + 1;
  });
  set.m_card_skill_list = Make<MCardSkill>(6000, [](MCardSkill& s, int i) {
    s.name = Text("skill", i);
    s.description = Text("deals damage to the target", i);
    s.effect1 = i;
    s.effect2 = i + 1;
    s.battle_log_ids = std::vector<int32_t>{i, i + 1};
  });
  set.m_effect_list = Make<MEffect>(10000, [](MEffect& e, int i) {
    // Row numbers are folded into 40 types, so 10,000 effects give 250 rows to each value from 0
    // to 39.
    e.effect_type = i % 40;
    e.value = i * 3;
    e.affect_cond_params = Text("p", i);
  });
  set.m_item_list = Make<MItem>(2000, [](MItem& r, int i) { r.name = Text("item", i); r.sort = i; });
  set.m_gacha_list = Make<MGacha>(2000, [](MGacha& r, int i) { r.name = Text("gacha", i); r.end_at = 1800000000 + i; });
  // Many rows share one gacha_id: 2,000 rewards over the values 0 to 49 make 40 for each.
  set.m_gacha_reward_list = Make<MGachaReward>(2000, [](MGachaReward& r, int i) { r.gacha_id = i % 50; });
  set.m_roulette_item_list = Make<MRouletteItem>(2000, [](MRouletteItem& r, int i) { r.roulette_id = i % 20; });
  set.m_login_bonus_reward_list =
      Make<MLoginBonusReward>(2000, [](MLoginBonusReward& r, int i) { r.m_login_bonus_id = i % 30; r.day = i % 7; });
  // The os value alternates between 2 for odd rows and 1 for even ones.
  set.m_purchase_list = Make<MPurchase>(2000, [](MPurchase& r, int i) { r.os = 1 + i % 2; r.product_id = Text("p", i); });
  set.m_stage_list = Make<MStage>(2000, [](MStage& r, int i) { r.name = Text("stage", i); r.m_area_id = i % 40; });
  set.m_event_stage_list = Make<MEventStage>(2000, [](MEventStage& r, int i) { r.name = Text("ev stage", i); });
  set.m_mission_list = Make<MMission>(2000, [](MMission& r, int i) { r.description = Text("win games", i); });
  set.m_icon_list = Make<MIcon>(2000, [](MIcon& r, int i) { r.name = Text("icon", i); r.icon_id = i; });
  return Vantor::Serializer::Serialize(set);
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_DecodeMasterData(benchmark::State& state) {
  // Comes before MakeDocument, which already goes through the Serializer. Both calls stay outside
  // the loop, so neither is timed.
  Vantor::Serializer::RegistResolver();
  const std::vector<uint8_t> bytes = MakeDocument();
  double ours = 0;
  double baseline = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Reading one field of the root keeps the unpack from being optimised away; its value is not
    // used.
    benchmark::DoNotOptimize(handle.get().via.map.size);
    auto t1 = Clock::now();
    auto set = Vantor::Serializer::Deserialize<std::shared_ptr<MasterDataSet>>(bytes);
    // Inside the timed span, so the decode is charged for Setup while the baseline has no such
    // step. Both handle and set live until the iteration ends, after t2, so freeing them counts
    // for neither side.
    set->Setup();
    benchmark::DoNotOptimize(set.get());
    auto t2 = Clock::now();
    baseline += Seconds(t1 - t0);
    ours += Seconds(t2 - t1);
    // Only the decode and Setup make up the reported time; the baseline shows up in the counters
    // alone.
    state.SetIterationTime(Seconds(t2 - t1));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["baseline_ms"] = benchmark::Counter(baseline * 1e3 / static_cast<double>(state.iterations()));
  state.counters["ratio"] = ours / baseline;
  state.counters["target"] = 0.45;
  // Missing the target only labels the result and does not fail the run; a ratio of exactly 0.45
  // still meets it.
  if (ours / baseline > 0.45) state.SetLabel("ABOVE TARGET");
}

BENCHMARK(BM_DecodeMasterData)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
