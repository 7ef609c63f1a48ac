/*
 * Turns a battle text into a JSON value within size and depth limits, then reads typed values out
 * of its objects. Parse applies both limits before the parser runs. A BattleJsonReader wraps one
 * object, and its getters look keys up through Find. The required getters throw on a missing or
 * mistyped key, while the optional ones accept only absence or null. Failures are thrown as
 * BattleReadError, which carries the record and the key.
 */
#include "battle/rules/BattleJson.h"

#include <limits>

#include "battle/flow/BattleConnectionSettings.h"

namespace Vantor {

namespace {

// Record Unit with key hp and the text missing gives: Unit "hp": missing. An empty key, used for
// faults of the whole record, leaves the quoted part out.
std::string BattleReadErrorText(const std::string& record, const std::string& key, const std::string& what) {
  return key.empty() ? record + ": " + what : record + " \"" + key + "\": " + what;
}

}  // namespace

// The base class is initialised before the members, so the message is built from record and key
// before they are moved from.
BattleReadError::BattleReadError(std::string record, std::string key, const std::string& what)
    : std::runtime_error(BattleReadErrorText(record, key, what)), m_Record(std::move(record)), m_Key(std::move(key)) {}

BattleJsonLimits BattleJsonLimits::Current() {
  const BattleConnectionSettings settings = BattleConnectionSettings::Current();
  BattleJsonLimits limits;
  limits.maxBytes = settings.MaxActionTextBytes;
  limits.maxDepth = settings.MaxActionTextDepth;
  return limits;
}

BattleJsonValue BattleJson::Parse(std::string_view text) { return Parse(text, BattleJsonLimits::Current()); }

BattleJsonValue BattleJson::Parse(std::string_view text, const BattleJsonLimits& limits) {
  // Both limits are inclusive: a text of exactly maxBytes bytes still passes.
  if (text.size() > limits.maxBytes) {
    throw BattleReadError("ActionCommand", "", "the text is longer than " + std::to_string(limits.maxBytes) + " bytes");
  }
  if (NestingDepth(text) > limits.maxDepth) {
    throw BattleReadError("ActionCommand", "", "the text nests deeper than " + std::to_string(limits.maxDepth));
  }
  // The last argument turns the parser's exceptions off. Bad text then comes back as a discarded
  // value, and callers see a BattleReadError rather than the library's own type.
  BattleJsonValue value = BattleJsonValue::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) throw BattleReadError("ActionCommand", "", "the text is not JSON");
  return value;
}

std::optional<int32_t> BattleJson::Int32(const BattleJsonValue& value) {
  // Unsigned values go first because is_number_integer is true for them as well. Read as int64_t,
  // 18446744073709551615 would turn into -1 and pass the range check below.
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(v);
  }
  if (value.is_number_integer()) {
    const auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
  }
  // Fractional number types end here too, so 3.0 gives none although its value is whole.
  return std::nullopt;
}

int32_t BattleJson::NestingDepth(std::string_view text) {
  int32_t depth = 0;
  int32_t deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets behind it are not counted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Depth stops at zero, otherwise leading closers would hide later nesting: ]][[ must give 2,
      // not 0.
      --depth;
    }
  }
  return deepest;
}

// The reader keeps a reference to the object, so the JSON value must outlive it.
BattleJsonReader::BattleJsonReader(const BattleJsonValue& object, std::string_view record)
    : m_Object(object), m_Record(record) {
  if (!object.is_object()) Fail("", std::string("expects an object, got ") + object.type_name());
}

void BattleJsonReader::Fail(std::string_view key, const std::string& what) const {
  throw BattleReadError(m_Record, std::string(key), what);
}

const BattleJsonValue* BattleJsonReader::Find(std::string_view key) const {
  const auto it = m_Object.find(key);
  return it != m_Object.end() ? &*it : nullptr;
}

bool BattleJsonReader::Has(std::string_view key) const {
  const BattleJsonValue* value = Find(key);
  // Null counts as absent here, while Find and Value still return it; Int on a null key therefore
  // fails on its type, not as missing.
  return value && !value->is_null();
}

const BattleJsonValue& BattleJsonReader::Value(std::string_view key) const {
  const BattleJsonValue* value = Find(key);
  if (!value) Fail(key, "missing");
  return *value;
}

int32_t BattleJsonReader::Int(std::string_view key) const {
  const BattleJsonValue& value = Value(key);
  const auto v = BattleJson::Int32(value);
  if (!v) Fail(key, std::string("expects a 32-bit integer, got ") + (value.is_number() ? value.dump() : value.type_name()));
  return *v;
}

bool BattleJsonReader::Bool(std::string_view key) const {
  const BattleJsonValue& value = Value(key);
  if (!value.is_boolean()) Fail(key, std::string("expects a boolean, got ") + value.type_name());
  return value.get<bool>();
}

std::optional<int32_t> BattleJsonReader::OptInt(std::string_view key) const {
  if (!Has(key)) return std::nullopt;
  // A key that is present with the wrong type still throws.
  return Int(key);
}

std::optional<bool> BattleJsonReader::OptBool(std::string_view key) const {
  if (!Has(key)) return std::nullopt;
  return Bool(key);
}

std::vector<int32_t> BattleJsonReader::IntList(std::string_view key) const {
  return List<int32_t>(key, [&](const BattleJsonValue& element) {
    const auto v = BattleJson::Int32(element);
    // One bad element fails the whole list instead of being dropped, which would shift the ones
    // after it.
    if (!v) Fail(key, std::string("expects 32-bit integers, got ") + element.type_name());
    return *v;
  });
}

}  // namespace Vantor
