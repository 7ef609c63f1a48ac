/*
 * Turns parsed JSON into C++ values by recursion on the target type. A struct's EngReadSettings
 * enters ReadFields, whose FieldReader passes the listed fields to ReadField or ReadRequiredField;
 * these call Read, which picks a branch at compile time and comes back to EngReadSettings for
 * nested structs. One SettingsContext travels through the whole descent and holds the current key
 * path, so a Push is matched by a Pop unless an error ends the read. Errors leave by exception,
 * after which the context is of no further use.
 */
#pragma once
// The settings readers: what ENG_SETTINGS_READER expands to and what hand-written readers call
// (settings_detail::ReadField, Read). Include it in the source that defines a reader, not in headers.
//
//   // Row.cpp, in Row's namespace
//   ENG_SETTINGS_READER(Row)

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/TypeTraits.h"

namespace eng {

namespace settings_detail {

// True when an EngReadSettings taking a T can be called. The friend declared inside the struct is
// found through argument-dependent lookup, so the reader's definition need not be visible here.
template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<decltype(EngReadSettings(std::declval<const nlohmann::json&>(), std::declval<T&>(),
                                                         std::declval<SettingsContext&>()))>> : std::true_type {};

// The null E* only selects the EngEnumNames overload by type; the call sits in decltype and is not
// run.
template <class E, class = void>
struct HasNames : std::false_type {};
template <class E>
struct HasNames<E, std::void_t<decltype(EngEnumNames(static_cast<E*>(nullptr)))>> : std::true_type {};

using ::eng::IsMap;
using ::eng::IsOptional;
using ::eng::IsVector;
template <class T>
struct IsTable : std::false_type {};
template <class K, class V>
struct IsTable<SettingsTable<K, V>> : std::true_type {};

// The library's type_name() says "number" for whole and fractional values alike. Naming integers
// apart keeps messages such as "expects an integer, got number" meaningful for 1.5.
inline const char* KindName(const nlohmann::json& j) {
  if (j.is_number_integer()) return "integer";
  return j.type_name();
}

// Searches the names in declaration order with an exact, case-sensitive match. Fail does not
// return, which is why no value follows it.
template <class E>
E EnumFromName(const std::string& name, SettingsContext& ctx) {
  for (const auto& [value, text] : EngEnumNames(static_cast<E*>(nullptr)))
    if (name == text) return value;
  ctx.Fail("has the unknown name \"" + name + "\"");
}

// JSON object keys are text, so a key of an enumeration type goes through the same name list as an
// enumeration value.
template <class K>
K KeyFromString(const std::string& s, SettingsContext& ctx) {
  if constexpr (std::is_enum_v<K>) {
    static_assert(HasNames<K>::value, "declare the enumeration's names with ENG_SETTINGS_ENUM");
    return EnumFromName<K>(s, ctx);
  } else {
    static_assert(std::is_same_v<K, std::string>, "settings maps are keyed by strings or enumeration names");
    return s;
  }
}

// Declared ahead because ReadField and Read call each other, and argument-dependent lookup on a
// json and a SettingsContext does not search settings_detail.
template <class T>
void Read(const nlohmann::json& j, T& out, SettingsContext& ctx);

// The rows of a map or of a SettingsTable.
template <class T>
auto& RowsOf(T& out) {
  // Only the chosen branch is instantiated, which lets the deduced return type differ between a
  // table and a plain map.
  if constexpr (IsTable<T>::value) {
    return out.rows;
  } else {
    return out;
  }
}

template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& out, SettingsContext& ctx) {
  auto it = j.find(key);
  if (it == j.end()) return;  // absent: the default stays
  // Push stores the old path here and Pop puts it back, so the next sibling starts from the same
  // parent path.
  std::string saved;
  ctx.Push(key, saved);
  Read(*it, out, ctx);
  ctx.Pop(saved);
}

inline void ExpectObject(const nlohmann::json& j, SettingsContext& ctx) {
  if (!j.is_object()) ctx.Fail(std::string("expects an object, got ") + KindName(j));
}

template <class T>
void Read(const nlohmann::json& j, T& out, SettingsContext& ctx) {
  // The order of branches matters: a type with its own reader is taken before the built-in kinds,
  // and bool is handled before the integers because std::is_integral is true for it.
  if constexpr (HasFields<T>::value) {
    ExpectObject(j, ctx);
    EngReadSettings(j, out, ctx);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) ctx.Fail(std::string("expects a boolean, got ") + KindName(j));
    out = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(HasNames<T>::value, "declare the enumeration's names with ENG_SETTINGS_ENUM");
    if (!j.is_string()) ctx.Fail(std::string("expects an enumeration name, got ") + KindName(j));
    out = EnumFromName<T>(j.get<std::string>(), ctx);
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) ctx.Fail(std::string("expects an integer, got ") + KindName(j));
    // The parser stores non-negative integers as unsigned, so this side covers the full uint64_t
    // range. Reading 300 into a uint8_t compares 300 with 255 and fails instead of wrapping to 44.
    if (j.is_number_unsigned()) {
      auto v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) ctx.Fail("is out of range");
      out = static_cast<T>(v);
    } else {
      auto v = j.get<int64_t>();
      // Testing for a negative value first keeps the cast to uint64_t from turning -1 into a huge
      // number.
      if constexpr (std::is_unsigned_v<T>) {
        if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
          ctx.Fail("is out of range");
      } else {
        if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            v > static_cast<int64_t>(std::numeric_limits<T>::max()))
          ctx.Fail("is out of range");
      }
      out = static_cast<T>(v);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    // Whole numbers are accepted too, so a float field may be written as 2 or 2.0.
    if (!j.is_number()) ctx.Fail(std::string("expects a number, got ") + KindName(j));
    out = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) ctx.Fail(std::string("expects a string, got ") + KindName(j));
    out = j.get<std::string>();
  } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
    ExpectObject(j, ctx);
    // Components go through ReadField, so a missing one keeps its default: {"x": 3} changes x and
    // leaves y as it was.
    ReadField(j, "x", out.x, ctx);
    ReadField(j, "y", out.y, ctx);
    if constexpr (std::is_same_v<T, Vector3>) ReadField(j, "z", out.z, ctx);
  } else if constexpr (std::is_same_v<T, Color>) {
    ExpectObject(j, ctx);
    ReadField(j, "r", out.r, ctx);
    ReadField(j, "g", out.g, ctx);
    ReadField(j, "b", out.b, ctx);
    ReadField(j, "a", out.a, ctx);
  } else if constexpr (IsOptional<T>::value) {
    // An explicit null clears the optional even when the struct's default holds a value; an absent
    // key never gets here and keeps that default.
    if (j.is_null()) {
      out.reset();
    } else {
      typename T::value_type v{};
      Read(j, v, ctx);
      out = std::move(v);
    }
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) ctx.Fail(std::string("expects an array, got ") + KindName(j));
    // Elements collect in a local vector that replaces the default list as a whole, so defaults
    // and file entries do not mix.
    T result;
    result.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      std::string saved;
      // The zero-based index becomes a path part: a bad second element of "speeds" is reported as
      // "speeds.1".
      ctx.Push(std::to_string(i), saved);
      typename T::value_type v{};
      Read(j[i], v, ctx);
      result.push_back(std::move(v));
      ctx.Pop(saved);
    }
    out = std::move(result);
  } else if constexpr (IsMap<T>::value || IsTable<T>::value) {
    ExpectObject(j, ctx);
    // Rows are added to those already in the container. A default row whose key is absent from the
    // file stays, while one that is present is replaced.
    auto& rows = RowsOf(out);
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::string saved;
      // Pushed before the key is converted, so an unknown enumeration name is reported at its own
      // path.
      ctx.Push(it.key(), saved);
      using Rows = std::remove_reference_t<decltype(rows)>;
      auto key = KeyFromString<typename Rows::key_type>(it.key(), ctx);
      // A row starts from the row type's defaults, not from an existing row under the same key.
      typename Rows::mapped_type v{};
      Read(it.value(), v, ctx);
      rows[std::move(key)] = std::move(v);
      ctx.Pop(saved);
    }
  } else {
    // The condition depends on T, so it fails only when Read is instantiated for a type that no
    // branch above handles.
    static_assert(sizeof(T) == 0, "no settings reader for this type: add ENG_SETTINGS_FIELDS");
  }
}

// A field that must be in the file: its absence is an error at the field's key.
template <class T>
void ReadRequiredField(const nlohmann::json& j, const char* key, T& out, SettingsContext& ctx) {
  // Only presence is tested: a key holding null passes and is then judged by Read for the field's
  // type.
  if (!j.contains(key)) {
    std::string saved;
    // No Pop follows, because Fail throws and the error takes its own copy of the path.
    ctx.Push(key, saved);
    ctx.Fail("is missing");
  }
  ReadField(j, key, out, ctx);
}

// The visitor of the fields listed by ENG_SETTINGS_FIELDS or ENG_SETTINGS_REQUIRED_FIELDS.
struct FieldReader {
  // Both references are borrowed for the length of one ReadFields call.
  const nlohmann::json& j;
  SettingsContext& ctx;
  template <class T>
  void operator()(const char* key, T& out, bool required) {
    if (required) {
      ReadRequiredField(j, key, out, ctx);
    } else {
      ReadField(j, key, out, ctx);
    }
  }
};

template <class T>
void ReadFields(const nlohmann::json& j, T& out, SettingsContext& ctx) {
  // A named object is needed because the visiting function takes its visitor by non-const
  // reference.
  FieldReader reader{j, ctx};
  EngVisitSettingsFields(out, reader);
}

}  // namespace settings_detail

}  // namespace eng

// In a source, at the namespace of Type: defines the reader that ENG_SETTINGS_FIELDS declared.
#define ENG_SETTINGS_READER(Type)                                                         \
  void EngReadSettings(const nlohmann::json& eng_settings_j, Type& eng_settings_v,        \
                       ::eng::SettingsContext& eng_settings_ctx) {                        \
    ::eng::settings_detail::ReadFields(eng_settings_j, eng_settings_v, eng_settings_ctx); \
  }
