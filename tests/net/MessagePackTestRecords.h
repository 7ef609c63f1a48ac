#pragma once

// Records shaped like the game's, registered with the formatter registry by the test binaries.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/HexText.h"
#include "net/Serializer.h"

namespace Vantor::Tests {

using namespace Vantor::MessagePack;

enum class SkillType : int32_t { None = 0, Attack = 1 };
enum class UnregisteredKind : int32_t { A = 0 };

struct MOrg {
    int32_t id = 0;
    std::optional<std::string> name;
    std::optional<std::string> name_en;

    static constexpr auto Fields() {
        return FieldTable<MOrg>(Field("i", &MOrg::id), Field("n", &MOrg::name), Field("ne", &MOrg::name_en));
    }
};

// Registered as a record but without an array row.
struct MRelease {
    int32_t id = 0;
    static constexpr auto Fields() { return FieldTable<MRelease>(Field("id", &MRelease::id)); }
};

// Inherits MOrg's table; the registry must not answer it for MOrg.
struct DerivedOrg : MOrg {};

// One member of every kind.
struct Sample {
    int32_t count = 0;
    int64_t total = 0;
    bool flag = false;
    double rate = 0;
    std::optional<std::string> text;
    SkillType skill = SkillType::None;
    std::optional<MOrg> org;
    std::optional<std::vector<std::shared_ptr<MOrg>>> orgs;
    std::optional<std::vector<int32_t>> ids;
    std::optional<std::vector<std::optional<std::string>>> names;
    std::optional<std::vector<uint8_t>> body;
    RawValue extra;

    static constexpr auto Fields() {
        return FieldTable<Sample>(Field("count", &Sample::count), Field("total", &Sample::total),
                                  Field("flag", &Sample::flag), Field("rate", &Sample::rate),
                                  Field("text", &Sample::text), Field("skill", &Sample::skill),
                                  Field("org", &Sample::org), Field("orgs", &Sample::orgs), Field("ids", &Sample::ids),
                                  Field("names", &Sample::names), Field("body", &Sample::body),
                                  Field("extra", &Sample::extra));
    }
};

// A constructor that gives members other values than zero.
struct WithDefaults {
    std::optional<std::vector<std::shared_ptr<MOrg>>> m_card_list = std::vector<std::shared_ptr<MOrg>>{};
    bool EncryptFlg = true;
    int32_t level = 7;

    static constexpr auto Fields() {
        return FieldTable<WithDefaults>(Field("m_card_list", &WithDefaults::m_card_list),
                                        Field("EncryptFlg", &WithDefaults::EncryptFlg),
                                        Field("level", &WithDefaults::level));
    }
};

// A property and the field behind it, both written.
struct PracticeFlag {
    bool is_practise_mode = false;
    static constexpr auto Fields() {
        return FieldTable<PracticeFlag>(Field("IsPractiseMode", &PracticeFlag::is_practise_mode),
                                        Field("is_practise_mode", &PracticeFlag::is_practise_mode));
    }
};

// Members that are written but not restored: a computed property and a stored one.
struct RequestLike {
    std::optional<std::string> Request;
    bool EncryptFlg = true;
    std::optional<std::string> Jsonrpc = "2.0";

    int32_t HttpMethod() const { return 1; }
    std::optional<std::string> Uri() const { return "battle/free_match"; }

    static constexpr auto Fields() {
        return FieldTable<RequestLike>(Field("Request", &RequestLike::Request),
                                       Field("EncryptFlg", &RequestLike::EncryptFlg),
                                       Field("HttpMethod", &RequestLike::HttpMethod), Field("Uri", &RequestLike::Uri),
                                       WriteOnly("Jsonrpc", &RequestLike::Jsonrpc));
    }
};

struct BaseReply {
    std::optional<std::string> jsonrpc;
    std::optional<std::string> id;
    static constexpr auto Fields() {
        return FieldTable<BaseReply>(Field("jsonrpc", &BaseReply::jsonrpc), Field("id", &BaseReply::id));
    }
};

// Own members first, then the base's.
struct DerivedReply : BaseReply {
    int32_t result = 0;
    static constexpr auto Fields() {
        return FieldTable<DerivedReply>(Field("result", &DerivedReply::result), BaseReply::Fields());
    }
};

struct LongKey {
    std::optional<std::vector<std::shared_ptr<MOrg>>> list;
    static constexpr auto Fields() {
        return FieldTable<LongKey>(Field("m_stage_banned_card_in_group_list", &LongKey::list));
    }
};

struct Empty {
    static constexpr auto Fields() { return FieldTable<Empty>(); }
};

// Nests itself, for the depth limit.
struct Node {
    int32_t value = 0;
    std::shared_ptr<Node> child;
    static constexpr auto Fields() { return FieldTable<Node>(Field("v", &Node::value), Field("c", &Node::child)); }
};

struct Int64Holder {
    int64_t value = 0;
    static constexpr auto Fields() { return FieldTable<Int64Holder>(Field("v", &Int64Holder::value)); }
};

struct Unregistered {
    int32_t id = 0;
    static constexpr auto Fields() { return FieldTable<Unregistered>(Field("id", &Unregistered::id)); }
};

// The union shapes: Parameter <- ConnectionBase (abstract) <- BattleFreeMatch.
struct Parameter {
    virtual ~Parameter() = default;
};

struct ConnectionBase : Parameter {
    virtual const char* Name() const = 0;
};

struct BattleFreeMatch : ConnectionBase {
    int32_t deck_id = 0;
    const char* Name() const override { return "battle/free_match"; }
    static constexpr auto Fields() { return FieldTable<BattleFreeMatch>(Field("deck_id", &BattleFreeMatch::deck_id)); }
};

struct BattleFreeMatchSubclass : BattleFreeMatch {};

// Holds a union value between two other members, to see that a skipped case leaves the rest in step.
struct UnionHolder {
    int32_t before = 0;
    std::shared_ptr<ConnectionBase> connection;
    int32_t after = 0;
    static constexpr auto Fields() {
        return FieldTable<UnionHolder>(Field("before", &UnionHolder::before),
                                       Field("connection", &UnionHolder::connection),
                                       Field("after", &UnionHolder::after));
    }
};

}  // namespace Vantor::Tests

template <>
struct Vantor::MessagePack::UnionOf<Vantor::Tests::ConnectionBase> {
    static constexpr std::string_view kTypeName = "global::Vantor.ConnectionDatas.ConnectionBase";
    using Cases = std::tuple<UnionCase<0, Vantor::Tests::BattleFreeMatch>>;
};

template <>
struct Vantor::MessagePack::UnionOf<Vantor::Tests::Parameter> {
    static constexpr std::string_view kTypeName = "global::Vantor.ConnectionDatas.Parameter";
    using Cases = std::tuple<UnionCase<0, Vantor::Tests::ConnectionBase>>;
};

namespace Vantor::Tests {

inline std::vector<FormatterRow> TestFormatterRows() {
    return {
        RecordRow<MOrg>(),
        RecordRow<MRelease>(),
        RecordRow<Sample>(),
        RecordRow<WithDefaults>(),
        RecordRow<PracticeFlag>(),
        RecordRow<RequestLike>(),
        RecordRow<BaseReply>(),
        RecordRow<DerivedReply>(),
        RecordRow<LongKey>(),
        RecordRow<Empty>(),
        RecordRow<Node>(),
        RecordRow<Int64Holder>(),
        RecordRow<BattleFreeMatch>(),
        RecordRow<UnionHolder>(),
        ArrayRow<std::shared_ptr<MOrg>>(),
        ArrayRow<std::optional<std::vector<int32_t>>>(),
        EnumRow<SkillType>(),
        UnionRow<ConnectionBase>(),
        UnionRow<Parameter>(),
    };
}

// A container row that another folder's list also names: listed twice, it stays one row.
inline std::vector<FormatterRow> SharedContainerRows() {
    return {ArrayRow<std::shared_ptr<MOrg>>(), ArrayRow<std::optional<std::vector<int32_t>>>()};
}

// Every binary that includes this adds the rows and sets up the serializer before main runs.
inline const bool kTestRowsAdded = (GeneratedResolverGetFormatterHelper::AddRowList(&TestFormatterRows),
                                    GeneratedResolverGetFormatterHelper::AddRowList(&SharedContainerRows),
                                    Serializer::RegistResolver(), true);

inline std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

inline std::string Hex(const std::vector<uint8_t>& bytes) { return HexBytes(bytes); }

inline std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The kind of the serialization error that f throws (a test failure when it throws none).
template <class F>
SerializationError::Kind KindOfFailure(F&& f) {
    try {
        f();
    } catch (const SerializationError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no error";
    return SerializationError::Kind::NoFormatter;
}

}  // namespace Vantor::Tests
