#pragma once
// The reading layer of the battle records sent as JSON (action results, skill effects, unit records): one
// parsed object is read key by key, and every failure is a BattleReadError naming the record and the key.
// Action texts come from the network, so a text is bounded in size and nesting before it is parsed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/korvet/FieldTable.h"

namespace Vantor {

using BattleJsonValue = nlohmann::json;

class BattleReadError : public std::runtime_error {
 public:
  BattleReadError(std::string record, std::string key, const std::string& what);
  const std::string& record() const { return m_Record; }
  const std::string& key() const { return m_Key; }

 private:
  std::string m_Record;
  std::string m_Key;
};

struct BattleJsonLimits {
  size_t maxBytes = 64 * 1024;
  int32_t maxDepth = 32;

  // From the battle connection settings.
  static BattleJsonLimits Current();
};

class BattleJson {
 public:
  // One action text: over the limits or not JSON is a BattleReadError of "ActionCommand".
  static BattleJsonValue Parse(std::string_view text);
  static BattleJsonValue Parse(std::string_view text, const BattleJsonLimits& limits);
  // The deepest nesting of arrays and objects in the text (strings skipped).
  static int32_t NestingDepth(std::string_view text);
  // A JSON integer within 32 bits, else none.
  static std::optional<int32_t> Int32(const BattleJsonValue& value);
};

// One row of a battle record's field table: its key and the member it fills.
template <class C, class M>
constexpr MessagePack::FieldRow<C, M> BattleKey(std::string_view key, M C::*member) {
  return MessagePack::Field(key, member);
}

// Reads the keys of one object of a record. Required keys must be there with their type; optional ones
// are read only when present and not null.
class BattleJsonReader {
 public:
  // Anything but an object is a read error of the record.
  BattleJsonReader(const BattleJsonValue& object, std::string_view record);

  // A 32-bit integer; another JSON type or a value out of range is malformed.
  int32_t Int(std::string_view key) const;
  bool Bool(std::string_view key) const;
  std::optional<int32_t> OptInt(std::string_view key) const;
  std::optional<bool> OptBool(std::string_view key) const;
  // The value of a required key, of any type.
  const BattleJsonValue& Value(std::string_view key) const;
  // The value when the key is present (null included), else none.
  const BattleJsonValue* Find(std::string_view key) const;
  // Present and not null.
  bool Has(std::string_view key) const;

  // One entry per element when the key holds an array; anything else (absent included) gives an empty list.
  template <class T, class Make>
  std::vector<T> List(std::string_view key, Make make) const {
    std::vector<T> out;
    const BattleJsonValue* value = Find(key);
    if (!value || !value->is_array()) return out;
    out.reserve(value->size());
    for (const auto& element : *value) out.push_back(make(element));
    return out;
  }
  std::vector<int32_t> IntList(std::string_view key) const;

  // The rows (BattleKey) of `out`'s field table in order, each a required key: Int for an int32_t or int32_t
  // enumeration member, Bool for a bool one.
  template <class T, class... Rows>
  void ReadFields(T& out, const Rows&... rows) const {
    const auto table = MessagePack::FieldTable<T>(rows...);
    MessagePack::FlatApply([&](const auto&... row) { (ReadField(out, row), ...); }, table.rows);
  }

  const BattleJsonValue& object() const { return m_Object; }
  const std::string& record() const { return m_Record; }
  [[noreturn]] void Fail(std::string_view key, const std::string& what) const;

 private:
  template <class T, class C, class M>
  void ReadField(T& out, const MessagePack::FieldRow<C, M>& row) const {
    static_assert(std::is_same_v<M, int32_t> || std::is_same_v<M, bool> || MessagePack::detail::IsInt32Enum<M>(),
                  "a battle record row reads an int32_t, an int32_t enumeration or a bool");
    if constexpr (std::is_same_v<M, bool>)
      out.*row.member = Bool(row.key);
    else
      out.*row.member = static_cast<M>(Int(row.key));
  }

  const BattleJsonValue& m_Object;
  std::string m_Record;
};

}  // namespace Vantor
