#pragma once

// Sample-row checks for the battle records, on the shared record fixture's helpers: a row is written once in
// wire form (keys in the record's write order, every key present, distinct values), nlohmann's MessagePack
// writer gives the reference bytes, and the record read from them must hold the row's values member by member
// and write the same bytes again. Nested records and arrays of records are compared by their encoding; their
// own rows check their members.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/flow/BattleFormatters.h"
#include "data/RecordFixture.h"

namespace Vantor::Tests {

template <class T>
class BattleRowCheck {
public:
    // A row for values that JSON text cannot hold (bin).
    struct BuiltRow {
        Json row;
    };

    BattleRowCheck(std::string_view name, std::string_view rowText)
        : BattleRowCheck(name, BuiltRow{Parse(name, rowText)}) {}

    BattleRowCheck(std::string_view name, BuiltRow built)
        : name_(name), row_(std::move(built.row)), bytes_(PackRow(row_)) {
        try {
            record_ = Serializer::Deserialize<T>(bytes_);
            read_ = true;
        } catch (const std::exception& e) {
            ADD_FAILURE() << name_ << ": the sample row does not read: " << e.what();
        }
    }

    const T& record() const { return record_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    template <class M>
    BattleRowCheck& Field(std::string_view key, M T::*member) {
        const std::string k(key);
        if (!checked_.insert(k).second) ADD_FAILURE() << name_ << ": key \"" << k << "\" named twice in the test";
        if (!row_.contains(k)) {
            ADD_FAILURE() << name_ << ": the sample row has no key \"" << k << "\"";
            return *this;
        }
        Expect(name_ + "." + k, row_[k], record_.*member);
        return *this;
    }

    void ExpectComplete() const {
        for (const auto& item : row_.items()) {
            EXPECT_EQ(checked_.count(item.key()), 1u) << name_ << ": key \"" << item.key() << "\" is not checked";
        }
        constexpr size_t fields = decltype(T::Fields())::kSize;
        EXPECT_EQ(row_.size(), fields) << name_ << ": the sample row should hold every key of the record";
        if (!read_) return;
        EXPECT_EQ(HexBytes(Serializer::Serialize(record_)), HexBytes(bytes_))
            << name_ << ": written bytes differ from nlohmann's";
    }

private:
    static Json Parse(std::string_view name, std::string_view text) {
        try {
            return Json::parse(text);
        } catch (const Json::exception& e) {
            ADD_FAILURE() << name << ": the sample row is not JSON: " << e.what();
            return Json::object();
        }
    }

    template <class M>
    static void Expect(const std::string& at, const Json& value, const M& member) {
        if constexpr (std::is_same_v<M, int32_t> || std::is_same_v<M, int64_t>) {
            ASSERT_TRUE(value.is_number_integer()) << at << " should be an integer in the row";
            EXPECT_EQ(member, value.get<int64_t>()) << at;
        } else if constexpr (std::is_enum_v<M>) {
            ASSERT_TRUE(value.is_number_integer()) << at << " should be an integer in the row";
            EXPECT_EQ(static_cast<int64_t>(member), value.get<int64_t>()) << at;
        } else if constexpr (std::is_same_v<M, bool>) {
            ASSERT_TRUE(value.is_boolean()) << at << " should be a boolean in the row";
            EXPECT_EQ(member, value.get<bool>()) << at;
        } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
            if (value.is_null()) {
                EXPECT_FALSE(member.has_value()) << at;
            } else {
                ASSERT_TRUE(value.is_string()) << at << " should be a string in the row";
                EXPECT_EQ(member, std::optional<std::string>(value.get<std::string>())) << at;
            }
        } else if constexpr (std::is_same_v<M, std::optional<std::vector<uint8_t>>>) {
            if (value.is_null()) {
                EXPECT_FALSE(member.has_value()) << at;
            } else {
                ASSERT_TRUE(value.is_binary()) << at << " should be binary in the row";
                ASSERT_TRUE(member.has_value()) << at;
                EXPECT_EQ(HexBytes(*member), HexBytes(std::vector<uint8_t>(value.get_binary()))) << at;
            }
        } else if constexpr (HoldsRecord<M>()) {
            ExpectEncoded(at, value, member);
        } else {
            // An optional array: absent for nil, else element by element.
            if (value.is_null()) {
                EXPECT_FALSE(member.has_value()) << at;
                return;
            }
            ASSERT_TRUE(value.is_array()) << at << " should be an array in the row";
            ASSERT_TRUE(member.has_value()) << at;
            using E = typename M::value_type::value_type;
            if constexpr (HoldsRecord<E>()) {
                ExpectEncoded(at, value, member);
            } else {
                ASSERT_EQ(member->size(), value.size()) << at;
                for (size_t i = 0; i < value.size(); ++i) Expect(at + "." + std::to_string(i), value[i], (*member)[i]);
            }
        }
    }

    // A nested record, by value or by pointer.
    template <class M>
    static constexpr bool HoldsRecord() {
        if constexpr (MessagePack::detail::IsShared<M>::value) {
            return MessagePack::HasFieldTable<typename M::element_type>;
        } else if constexpr (MessagePack::detail::IsOptional<M>::value) {
            return MessagePack::HasFieldTable<typename M::value_type>;
        } else {
            return false;
        }
    }

    template <class M>
    static void ExpectEncoded(const std::string& at, const Json& value, const M& member) {
        EXPECT_EQ(HexBytes(Serializer::Serialize(member)), HexBytes(Json::to_msgpack(value))) << at;
    }

    std::string name_;
    Json row_;
    std::vector<uint8_t> bytes_;
    T record_{};
    bool read_ = false;
    std::set<std::string> checked_;
};

inline std::vector<uint8_t> BytesOf(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

// The kind of the codec error that f throws; a test failure when it throws none or another exception.
template <class F>
std::optional<MessagePack::SerializationError::Kind> FailureOf(F&& f) {
    try {
        f();
    } catch (const MessagePack::SerializationError& e) {
        return e.kind();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not a codec error: " << e.what();
        return std::nullopt;
    }
    ADD_FAILURE() << "no error";
    return std::nullopt;
}

template <class T>
std::string EncodedHex(const T& value) {
    return HexBytes(Serializer::Serialize(value));
}

}  // namespace Vantor::Tests
