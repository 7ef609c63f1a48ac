/*
 * Reads typed values out of JSON objects and cut text lines, turning bad input into
 * std::invalid_argument that names the key or field index. The JSON readers share one lookup and
 * differ in how they treat an absent or null member: the required ones throw, the optional ones
 * return none. Line fields go through Trim, and integer fields through ParseInt, which itself
 * reports failure as none so that the caller can choose the error.
 */
#include "battle/tutorial/TutorialDataReader.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace Vantor::TutorialDataReader {

namespace {

// The result points into `object`, so it is valid only while that object lives unchanged. An
// absent key gives nullptr, while a JSON null gives a pointer to a null value; callers test for
// both.
const nlohmann::json* MemberOf(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) throw std::invalid_argument("not an object where \"" + std::string(key) + "\" is read");
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

const nlohmann::json& Required(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* value = MemberOf(object, key);
  if (!value || value->is_null()) throw std::invalid_argument("\"" + std::string(key) + "\" is missing");
  return *value;
}

[[noreturn]] void Mistyped(std::string_view key, std::string_view want) {
  throw std::invalid_argument("\"" + std::string(key) + "\" is not " + std::string(want));
}

int32_t AsInt(const nlohmann::json& value, std::string_view key) {
  if (value.is_number_integer()) {
    // The unsigned case is tested apart because is_number_integer() is true for it as well, and
    // reading a huge unsigned value as int64_t could wrap: 18446744073709551615 would become -1
    // and pass the range check.
    if (value.is_number_unsigned()) {
      const auto v = value.get<uint64_t>();
      if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(v);
    } else {
      const auto v = value.get<int64_t>();
      if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(v);
    }
  }
  // Reached by non-integers and by integers out of range alike: "5", 5.0 and 2147483648 all end
  // here.
  Mistyped(key, "a 32-bit integer");
}

}  // namespace

int32_t Int(const nlohmann::json& object, std::string_view key) { return AsInt(Required(object, key), key); }

bool Bool(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json& value = Required(object, key);
  if (!value.is_boolean()) Mistyped(key, "a boolean");
  return value.get<bool>();
}

std::string String(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json& value = Required(object, key);
  if (!value.is_string()) Mistyped(key, "a string");
  return value.get<std::string>();
}

std::optional<int32_t> OptInt(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* value = MemberOf(object, key);
  if (!value || value->is_null()) return std::nullopt;
  return AsInt(*value, key);
}

std::optional<bool> OptBool(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* value = MemberOf(object, key);
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_boolean()) Mistyped(key, "a boolean");
  return value->get<bool>();
}

std::optional<std::string> OptString(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* value = MemberOf(object, key);
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_string()) Mistyped(key, "a string");
  return value->get<std::string>();
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    // "a,,b" gives "a", "" and "b". After a trailing separator `start` equals the text's size,
    // where find() returns npos and substr() still validly yields the empty last piece.
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string Trim(std::string_view text) {
  constexpr std::string_view space = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  // Needs no npos check, since the character found at `first` guarantees a match.
  const size_t last = text.find_last_not_of(space);
  return std::string(text.substr(first, last - first + 1));
}

std::optional<int32_t> ParseInt(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  const char* begin = trimmed.data();
  // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over here.
  if (*begin == '+') ++begin;
  int32_t value = 0;
  auto [end, error] = std::from_chars(begin, trimmed.data() + trimmed.size(), value);
  // The end check refuses leftovers such as "12x", where from_chars succeeds after reading 12; a
  // number beyond 32 bits sets the error instead.
  if (error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
  return value;
}

std::string TextField(const std::vector<std::string>& fields, size_t index) {
  if (index >= fields.size()) throw std::invalid_argument("field " + std::to_string(index) + " is missing");
  return Trim(fields[index]);
}

int32_t IntField(const std::vector<std::string>& fields, size_t index) {
  if (index >= fields.size()) throw std::invalid_argument("field " + std::to_string(index) + " is missing");
  if (std::optional<int32_t> value = ParseInt(fields[index])) return *value;
  throw std::invalid_argument("field " + std::to_string(index) + " is not an integer");
}

}  // namespace Vantor::TutorialDataReader
