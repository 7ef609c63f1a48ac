// Record codec against msgpack-cxx on the same data in the same run: decoding 10,000 records of 40 integer and
// string members through the record formatter against msgpack::unpack of the same bytes (target at most 0.45
// times: a typed decoder builds no object tree), and encoding them against the msgpack-cxx packer writing the
// same maps by hand (at most 0.6 times).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <msgpack.hpp>

#include "net/Serializer.h"

namespace {

using namespace Vantor::MessagePack;

// Integer and optional string members alternate, so half the columns are numbers and half are
// nullable text. MakeRecords chooses each value by the column's position in Fields(), so
// reordering the table changes the generated data as well as the wire order.
struct BenchRecord {
    int32_t v00 = 0;
    std::optional<std::string> s01;
    int32_t v02 = 0;
    std::optional<std::string> s03;
    int32_t v04 = 0;
    std::optional<std::string> s05;
    int32_t v06 = 0;
    std::optional<std::string> s07;
    int32_t v08 = 0;
    std::optional<std::string> s09;
    int32_t v10 = 0;
    std::optional<std::string> s11;
    int32_t v12 = 0;
    std::optional<std::string> s13;
    int32_t v14 = 0;
    std::optional<std::string> s15;
    int32_t v16 = 0;
    std::optional<std::string> s17;
    int32_t v18 = 0;
    std::optional<std::string> s19;
    int32_t v20 = 0;
    std::optional<std::string> s21;
    int32_t v22 = 0;
    std::optional<std::string> s23;
    int32_t v24 = 0;
    std::optional<std::string> s25;
    int32_t v26 = 0;
    std::optional<std::string> s27;
    int32_t v28 = 0;
    std::optional<std::string> s29;
    int32_t v30 = 0;
    std::optional<std::string> s31;
    int32_t v32 = 0;
    std::optional<std::string> s33;
    int32_t v34 = 0;
    std::optional<std::string> s35;
    int32_t v36 = 0;
    std::optional<std::string> s37;
    int32_t v38 = 0;
    std::optional<std::string> s39;

    // This table drives both MakeRecords and PackByHand through VisitFields. Its order is the
    // order in which PackByHand writes the keys, and BM_EncodeRecords compares those bytes with
    // the serializer's. Every key is three bytes long, so each costs the same: a one-byte string
    // header plus three.
    static constexpr auto Fields() {
        return FieldTable<BenchRecord>(
            Field("k00", &BenchRecord::v00),
            Field("k01", &BenchRecord::s01),
            Field("k02", &BenchRecord::v02),
            Field("k03", &BenchRecord::s03),
            Field("k04", &BenchRecord::v04),
            Field("k05", &BenchRecord::s05),
            Field("k06", &BenchRecord::v06),
            Field("k07", &BenchRecord::s07),
            Field("k08", &BenchRecord::v08),
            Field("k09", &BenchRecord::s09),
            Field("k10", &BenchRecord::v10),
            Field("k11", &BenchRecord::s11),
            Field("k12", &BenchRecord::v12),
            Field("k13", &BenchRecord::s13),
            Field("k14", &BenchRecord::v14),
            Field("k15", &BenchRecord::s15),
            Field("k16", &BenchRecord::v16),
            Field("k17", &BenchRecord::s17),
            Field("k18", &BenchRecord::v18),
            Field("k19", &BenchRecord::s19),
            Field("k20", &BenchRecord::v20),
            Field("k21", &BenchRecord::s21),
            Field("k22", &BenchRecord::v22),
            Field("k23", &BenchRecord::s23),
            Field("k24", &BenchRecord::v24),
            Field("k25", &BenchRecord::s25),
            Field("k26", &BenchRecord::v26),
            Field("k27", &BenchRecord::s27),
            Field("k28", &BenchRecord::v28),
            Field("k29", &BenchRecord::s29),
            Field("k30", &BenchRecord::v30),
            Field("k31", &BenchRecord::s31),
            Field("k32", &BenchRecord::v32),
            Field("k33", &BenchRecord::s33),
            Field("k34", &BenchRecord::v34),
            Field("k35", &BenchRecord::s35),
            Field("k36", &BenchRecord::v36),
            Field("k37", &BenchRecord::s37),
            Field("k38", &BenchRecord::v38),
            Field("k39", &BenchRecord::s39));
    }
};

using Records = std::vector<std::shared_ptr<BenchRecord>>;

// Records nests two types, the record itself and the array of shared pointers to it, and each gets
// its own row here.
std::vector<Vantor::FormatterRow> BenchRows() {
    return {RecordRow<BenchRecord>(), ArrayRow<std::shared_ptr<BenchRecord>>()};
}

// The comma expression is evaluated for its side effects during static initialization, ahead of
// the benchmarks. The rows are added first and the resolver registered second; the trailing true
// only gives the constant a value.
const bool kRowsAdded = (Vantor::GeneratedResolverGetFormatterHelper::AddRowList(&BenchRows),
                         Vantor::Serializer::RegistResolver(), true);

// Master-data-like values: small and large integers, short codes, names, a few long texts and nulls.
Records MakeRecords() {
    // In UTF-8 the long text is 58 bytes, over the 31 that a one-byte MessagePack string header
    // can describe, so it takes a longer header; the other six fit the short form. The empty text
    // is a present string of length zero, not a null.
    const char* texts[] = {"a", "名前", "card_name_07", "",
                           "a longer description text that does not fit a small buffer", "x1", "報酬アイテム"};
    Records records;
    records.reserve(10000);
    // The fixed seed gives both benchmarks and every run the same records. Unsigned overflow wraps
    // by definition, and the shift drops the low bits, which repeat soonest in a generator of this
    // kind. Results are therefore 24-bit, 0 to 16777215, and convert to int32_t without turning
    // negative.
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int r = 0; r < 10000; ++r) {
        auto record = std::make_shared<BenchRecord>();
        int field = 0;
        VisitFields<BenchRecord>([&](const auto& row) {
            auto& member = (*record).*(row.member);
            using M = std::remove_cvref_t<decltype(member)>;
            // One number is drawn per column, even where the value is the row index, so the
            // sequence does not depend on which kind of value a column takes.
            const uint32_t n = next();
            if constexpr (std::is_same_v<M, int32_t>) {
                // Integer columns have even positions, so field % 5 runs 0, 2, 4, 1, 3 and each
                // kind fills four of the twenty columns. For n = 123456 the candidates are 56,
                // 3456, 123456, -456 and the row index r.
                const int32_t values[] = {static_cast<int32_t>(n % 100), static_cast<int32_t>(n % 60000),
                                          static_cast<int32_t>(n), -static_cast<int32_t>(n % 1000), r};
                member = values[field % 5];
            } else {
                // About one string in eleven is null. For example, n = 22 gives null, while n = 23
                // gives texts[2], "card_name_07".
                if (n % 11 == 0) {
                    member = std::nullopt;
                } else {
                    member = std::string(texts[n % 7]);
                }
            }
            ++field;
        });
        records.push_back(std::move(record));
    }
    return records;
}

// Writes what the serializer must produce byte for byte, since BM_EncodeRecords refuses to time
// the two otherwise. Each record pointer is dereferenced unchecked, so the list must hold no
// nulls; MakeRecords fills every slot.
void PackByHand(msgpack::packer<msgpack::sbuffer>& pk, const Records& records) {
    pk.pack_array(static_cast<uint32_t>(records.size()));
    for (const auto& record : records) {
        // The map header promises 40 pairs, so the visitor below must write exactly one key and
        // one value per row, null members included.
        pk.pack_map(BenchRecord::Fields().kSize);
        VisitFields<BenchRecord>([&](const auto& row) {
            pk.pack_str(static_cast<uint32_t>(row.key.size()));
            pk.pack_str_body(row.key.data(), static_cast<uint32_t>(row.key.size()));
            const auto& value = row.Get(*record);
            using M = std::remove_cvref_t<decltype(value)>;
            // The type test is resolved at compile time for each row, so integer columns carry no
            // null check. Only the optional strings reach the run-time branches, where an empty
            // string is written as a zero-length string and an absent one as nil.
            if constexpr (std::is_same_v<M, int32_t>) {
                pk.pack_int32(value);
            } else if (value) {
                pk.pack_str(static_cast<uint32_t>(value->size()));
                pk.pack_str_body(value->data(), static_cast<uint32_t>(value->size()));
            } else {
                pk.pack_nil();
            }
        });
    }
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Both times are totals in seconds over all iterations, so their ratio needs no division by the
// count, while baseline_ms does. With 0.9 s against 2.0 s the ratio is 0.45. Missing the target
// only labels the result; it does not fail the run.
void Report(benchmark::State& state, double ours, double baseline, double target) {
    state.counters["baseline_ms"] = benchmark::Counter(baseline * 1e3 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = ours / baseline;
    state.counters["target"] = target;
    if (ours / baseline > target) state.SetLabel("ABOVE TARGET");
}

// Each iteration times our codec and the baseline back to back, so both see the same machine state.
void BM_DecodeRecords(benchmark::State& state) {
    const Records records = MakeRecords();
    const std::vector<uint8_t> bytes = Vantor::Serializer::Serialize(records);
    double ours = 0;
    double baseline = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // The handle and the decoded records both live until the end of the loop body, after t2,
        // so freeing either result is not timed.
        msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        benchmark::DoNotOptimize(handle.get().via.array.size);
        auto t1 = Clock::now();
        Records read = Vantor::Serializer::Deserialize<Records>(bytes);
        benchmark::DoNotOptimize(read.data());
        auto t2 = Clock::now();
        baseline += Seconds(t1 - t0);
        ours += Seconds(t2 - t1);
        // Only our span is reported as the iteration time, which also makes the bytes-per-second
        // figure ours. The baseline shows up in the counters alone.
        state.SetIterationTime(Seconds(t2 - t1));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    Report(state, ours, baseline, 0.45);
}

void BM_EncodeRecords(benchmark::State& state) {
    const Records records = MakeRecords();
    {
        // Checked once before timing, because a ratio between encoders that write different bytes
        // would mean nothing. Sizes are compared first, so memcmp never reads past the shorter
        // buffer, and a mismatch returns before the timed loop.
        msgpack::sbuffer check;
        msgpack::packer<msgpack::sbuffer> pk(check);
        PackByHand(pk, records);
        const std::vector<uint8_t> ours = Vantor::Serializer::Serialize(records);
        if (check.size() != ours.size() || std::memcmp(check.data(), ours.data(), ours.size()) != 0) {
            state.SkipWithError("the baseline does not write the same bytes");
            return;
        }
    }
    double ours = 0;
    double baseline = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // The buffer is created inside the timed span, so its growth counts, just as the vector
        // returned by Serialize is paid for in the other span.
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> pk(buffer);
        PackByHand(pk, records);
        benchmark::DoNotOptimize(buffer.data());
        auto t1 = Clock::now();
        std::vector<uint8_t> bytes = Vantor::Serializer::Serialize(records);
        benchmark::DoNotOptimize(bytes.data());
        auto t2 = Clock::now();
        baseline += Seconds(t1 - t0);
        ours += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t2 - t1));
    }
    Report(state, ours, baseline, 0.6);
}

// UseManualTime makes the library take the value passed to SetIterationTime in place of its own
// clock, so each iteration has to set it.
BENCHMARK(BM_DecodeRecords)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeRecords)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
