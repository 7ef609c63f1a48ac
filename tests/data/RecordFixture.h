#pragma once

// The sample-row fixture of the record tests: fixtures/records/<Record>.json holds one row of each record type
// in wire form (short keys, in the record's write order, every key present, distinct values). nlohmann's
// MessagePack writer gives the reference bytes; a record read from them must hold the row's values and write
// the same bytes again, so a wrong key, member, order or integer width shows at once.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/HexText.h"
#include "net/Serializer.h"

namespace Vantor::Tests {

// Keeps the keys in file order, so the encoded map has them in the record's order.
using Json = nlohmann::ordered_json;

inline const bool kRecordSerializerReady = (Serializer::RegistResolver(), true);

inline std::filesystem::path RecordFixtureDir() {
  return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "records";
}

// The sample row of a record type; a missing or malformed file fails the test and gives an empty object.
inline Json LoadRecordRow(std::string_view recordName) {
  const std::filesystem::path path = RecordFixtureDir() / (std::string(recordName) + ".json");
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "no fixture row " << path;
    return Json::object();
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    Json row = Json::parse(text.str());
    if (!row.is_object()) {
      ADD_FAILURE() << path << " does not hold one object";
      return Json::object();
    }
    return row;
  } catch (const Json::exception& e) {
    ADD_FAILURE() << path << ": " << e.what();
    return Json::object();
  }
}

inline std::vector<uint8_t> PackRow(const Json& row) { return Json::to_msgpack(row); }

// Reads a T from nlohmann's encoding of the row; codec errors reach the caller.
template <class T>
T ReadRow(const Json& row) {
  return Serializer::Deserialize<T>(PackRow(row));
}


// Checks one record type against its sample row:
//   RecordRowCheck<MOrg> check("MOrg");
//   check.Field("i", &MOrg::id).Field("n", &MOrg::name).Field("ne", &MOrg::name_en);
//   check.ExpectComplete();
// Field compares a member with the row's value under the key; ExpectComplete asks that every key of the row was
// named, that the row has one key per table row, and that the record writes nlohmann's bytes again.
template <class T>
class RecordRowCheck {
 public:
  explicit RecordRowCheck(std::string_view recordName)
      : name_(recordName), row_(LoadRecordRow(recordName)), bytes_(PackRow(row_)) {
    try {
      record_ = Serializer::Deserialize<T>(bytes_);
      read_ = true;
    } catch (const std::exception& e) {
      ADD_FAILURE() << name_ << ": the sample row does not read: " << e.what();
    }
  }

  const T& record() const { return record_; }
  const Json& row() const { return row_; }

  template <class M>
  RecordRowCheck& Field(std::string_view key, M T::*member) {
    const std::string k(key);
    if (!checked_.insert(k).second) ADD_FAILURE() << name_ << ": key \"" << k << "\" named twice in the test";
    if (!row_.contains(k)) {
      ADD_FAILURE() << name_ << ": the sample row has no key \"" << k << "\"";
      return *this;
    }
    ExpectValue(k, row_[k], record_.*member);
    return *this;
  }

  void ExpectComplete() const {
    for (const auto& item : row_.items()) {
      EXPECT_TRUE(checked_.count(item.key()) == 1) << name_ << ": key \"" << item.key() << "\" is not checked";
    }
    constexpr size_t fields = decltype(T::Fields())::kSize;
    EXPECT_EQ(row_.size(), fields) << name_ << ": the sample row should hold every key of the record";
    if (!read_) return;
    const std::vector<uint8_t> again = Serializer::Serialize(record_);
    EXPECT_EQ(HexBytes(again), HexBytes(bytes_)) << name_ << ": written bytes differ from nlohmann's";
  }

 private:
  void ExpectValue(const std::string& key, const Json& value, int32_t member) const {
    ASSERT_TRUE(value.is_number_integer()) << name_ << "." << key << " should be an integer in the row";
    EXPECT_EQ(member, value.get<int64_t>()) << name_ << "." << key;
  }
  void ExpectValue(const std::string& key, const Json& value, int64_t member) const {
    ASSERT_TRUE(value.is_number_integer()) << name_ << "." << key << " should be an integer in the row";
    EXPECT_EQ(member, value.get<int64_t>()) << name_ << "." << key;
  }
  void ExpectValue(const std::string& key, const Json& value, bool member) const {
    ASSERT_TRUE(value.is_boolean()) << name_ << "." << key << " should be a boolean in the row";
    EXPECT_EQ(member, value.get<bool>()) << name_ << "." << key;
  }
  void ExpectValue(const std::string& key, const Json& value, const std::optional<std::string>& member) const {
    if (value.is_null()) {
      EXPECT_FALSE(member.has_value()) << name_ << "." << key;
      return;
    }
    ASSERT_TRUE(value.is_string()) << name_ << "." << key << " should be a string in the row";
    EXPECT_EQ(member, std::optional<std::string>(value.get<std::string>())) << name_ << "." << key;
  }
  template <class E>
  void ExpectValue(const std::string& key, const Json& value, const std::optional<std::vector<E>>& member) const {
    if (value.is_null()) {
      EXPECT_FALSE(member.has_value()) << name_ << "." << key;
      return;
    }
    ASSERT_TRUE(value.is_array()) << name_ << "." << key << " should be an array in the row";
    ASSERT_TRUE(member.has_value()) << name_ << "." << key;
    EXPECT_EQ(*member, value.get<std::vector<E>>()) << name_ << "." << key;
  }

  std::string name_;
  Json row_;
  std::vector<uint8_t> bytes_;
  T record_{};
  bool read_ = false;
  std::set<std::string> checked_;
};

}  // namespace Vantor::Tests
