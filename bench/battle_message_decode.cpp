// Decoding one battle message with a full set of synchronised values (20 field objects, 10 hand cards,
// attack targets) through the bounded battle reader, against msgpack::unpack of the same bytes into its
// object tree, in the same run (target at most 0.5 times). A second case shows the codec without the limit
// check, for what the check costs (no target of its own).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <msgpack.hpp>

#include "battle/flow/BattleBodyReader.h"
#include "battle/flow/BattleFormatters.h"

namespace {

using namespace Vantor;

// Builds one battle message with fixed contents, serialises it once, and then decodes those bytes
// twice per iteration: first with msgpack's generic unpack, then with a typed reader chosen at
// compile time. The two times are summed separately, and their quotient becomes the ratio counter.
// Made wraps a record in an optional because the message's lists hold optional elements, and it
// moves the record in to avoid copying its nested vectors.
template <class R>
std::optional<R> Made(R record) {
    return std::optional<R>(std::move(record));
}

// Every value is a constant or comes from a loop index, so that each run decodes the same content.
// The ids agree across the lists: players are 1001 and 1002, and field objects alternate between
// them.
BattleMessageData MakeMessage() {
    auto sync = std::optional<SyncValues>(SyncValues{});
    sync->Players.emplace();
    sync->PlayerStatues.emplace();
    for (int32_t p = 0; p < 2; ++p) {
        sync->Players->push_back(Made(PlayerBase{1001 + p, p == 0, 12 + p, p == 0}));
        PlayerStatus status;
        status.PlayerId = 1001 + p;
        status.Mana = 3;
        status.MaxMana = 8;
        status.Hp = 20 - p;
        status.DeckNum = 22;
        status.HandCardNum = 5;
        status.Sids = std::vector<int32_t>{900 + p};
        status.AffectedSkills = std::vector<std::optional<AffectedSkill>>{
            Made(AffectedSkill{300, std::vector<std::optional<AffectedSkillEffect>>{Made(AffectedSkillEffect{43, 5, 6})},
                               SkillType::NoSelection})};
        sync->PlayerStatues->push_back(Made(std::move(status)));
    }
    sync->FieldObjects.emplace();
    // The remainders vary the values within small ranges. For i = 19 the object has UID 119,
    // CardId 100100 + 703 = 100803, Life 3 + 4 = 7, position (4, 5) and owner 1002. Life stays
    // between 3 and 7, below MaxLife.
    for (int32_t i = 0; i < 20; ++i) {
        FieldObject o;
        o.UID = 100 + i;
        o.CardUid = 200 + i;
        o.CardId = 100100 + i * 37;
        o.Power = i % 7;
        o.NormalAttackRange = 1 + i % 2;
        o.Life = 3 + i % 5;
        o.MaxLife = 8;
        o.Cost = i % 9;
        o.XPos = i % 5;
        o.YPos = i % 7;
        o.PlayerID = 1001 + i % 2;
        o.CanAttack = i % 2;
        o.CanUseSkill = i % 3 == 0;
        o.ObjStates = std::vector<int32_t>{1, 4};
        o.Sids = std::vector<int32_t>{3000 + i};
        // Present but empty, which is not the same as an unset optional.
        o.Eids = std::vector<int32_t>{};
        o.Skills = std::vector<std::optional<FieldObjectSkill>>{Made(FieldObjectSkill{1200 + i, 2})};
        o.AppendedSkillIds = std::vector<int32_t>{};
        o.AffectedSkills = std::vector<std::optional<AffectedSkill>>{
            Made(AffectedSkill{400 + i, std::vector<std::optional<AffectedSkillEffect>>{
                                            Made(AffectedSkillEffect{1, 7000 + i, 501})},
                               SkillType::Buff})};
        sync->FieldObjects->push_back(Made(std::move(o)));
    }
    sync->HandCards.emplace();
    for (int32_t i = 0; i < 10; ++i) {
        sync->HandCards->push_back(Made(HandCardData{500 + i, 1001, i % 5, 100300 + i, i % 8, i % 2 == 0}));
    }
    sync->MinionAttackTargetList.emplace();
    // Uids 100 to 107 are those of the first eight field objects. For i = 5 the positions are {0,
    // 5}, {1, 6}, {2, 0} and {3, 1}.
    for (int32_t i = 0; i < 8; ++i) {
        MinionAttackTarget target;
        target.Uid = 100 + i;
        target.Positions.emplace();
        for (int32_t k = 0; k < 4; ++k) target.Positions->push_back(std::vector<int32_t>{k, (i + k) % 7});
        sync->MinionAttackTargetList->push_back(Made(std::move(target)));
    }
    sync->TurnCount = 14;
    sync->CardTypeNums = std::vector<std::optional<CardTypeNum>>{Made(CardTypeNum{1001, std::vector<int32_t>{20, 8, 2}}),
                                                                  Made(CardTypeNum{1002, std::vector<int32_t>{18, 10, 2}})};

    BattleMessageData message;
    message.StatusCode = 10001;
    message.MessageSeq = 42;
    message.Messages = std::vector<std::optional<std::string>>{R"({"i":3,"o":{"u":101,"x":2,"y":4}})"};
    message.Updated = sync;
    message.Deleted = std::vector<std::optional<DeletedValue>>{Made(DeletedValue{1, 300})};
    // The second argument does not fit in 32 bits, so the message also exercises msgpack's 64-bit
    // integer form.
    message.SvCall = Made(SvCall{3, std::vector<int64_t>{1001, 1700000000123, 14, 7}, std::nullopt});
    return message;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Checked selects the reader. Building and serialising the message stay outside the loop, so only
// decoding is timed.
template <bool Checked>
void DecodeAgainstUnpack(benchmark::State& state) {
    Serializer::RegistResolver();
    const std::vector<uint8_t> bytes = Serializer::Serialize(MakeMessage());
    double ours = 0;
    double baseline = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // Using a value from the result keeps the compiler from dropping the unpack as unused
        // work.
        benchmark::DoNotOptimize(handle.get().via.map.size);
        auto t1 = Clock::now();
        // Both handle and read live until the end of the loop body, after t2, so freeing the
        // decoded results counts towards neither time.
        BattleMessageData read = Checked ? BattleBodyReader::Deserialize<BattleMessageData>(bytes)
                                         : Serializer::Deserialize<BattleMessageData>(bytes);
        benchmark::DoNotOptimize(read.Updated->TurnCount);
        auto t2 = Clock::now();
        baseline += Seconds(t1 - t0);
        ours += Seconds(t2 - t1);
        // Only the typed reader's time is reported as the benchmark's own; the unpack appears in
        // baseline_us and ratio.
        state.SetIterationTime(Seconds(t2 - t1));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["baseline_us"] = benchmark::Counter(baseline * 1e6 / static_cast<double>(state.iterations()));
    // A quotient of sums, not a mean of quotients: 0.012 s against 0.030 s gives 0.4.
    state.counters["ratio"] = ours / baseline;
    if (Checked) {
        state.counters["target"] = 0.5;
        // Exactly 0.5 still meets the target. Missing it only labels the result and does not fail
        // the run.
        if (ours / baseline > 0.5) state.SetLabel("ABOVE TARGET");
    }
}

void BM_DecodeBattleMessage(benchmark::State& state) { DecodeAgainstUnpack<true>(state); }
void BM_DecodeBattleMessageUnchecked(benchmark::State& state) { DecodeAgainstUnpack<false>(state); }

// UseManualTime makes the library use the times given to SetIterationTime; otherwise the unpack
// would count in the reported time too.
BENCHMARK(BM_DecodeBattleMessage)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeBattleMessageUnchecked)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
