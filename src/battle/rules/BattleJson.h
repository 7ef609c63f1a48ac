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
#include <vector>

#include <nlohmann/json.hpp>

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

  const BattleJsonValue& object() const { return m_Object; }
  const std::string& record() const { return m_Record; }
  [[noreturn]] void Fail(std::string_view key, const std::string& what) const;

 private:
  const BattleJsonValue& m_Object;
  std::string m_Record;
};

}  // namespace Vantor
