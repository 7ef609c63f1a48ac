#pragma once
// Settings assets: C++ structs read from JSON. Absent keys keep the struct's defaults, unknown keys are
// skipped, enumerations are written by name, and a value of the wrong type is an error naming the file and
// the key path ("rows.Home.speed").
//
//   struct Row { float speed = 1; Mode mode = Mode::Slow; ENG_SETTINGS_FIELDS(Row, speed, mode) };
//   ENG_SETTINGS_ENUM(Mode, {Mode::Slow, "Slow"}, {Mode::Fast, "Fast"})
//   struct UISettings { eng::SettingsTable<Screen, Row> rows; ENG_SETTINGS_FIELDS(UISettings, rows) };
//   auto s = eng::Resources::Load<eng::Settings<UISettings>>("Settings/UISettings");   // Settings/UISettings.json

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/TypeTraits.h"

namespace eng {

class SettingsError : public std::runtime_error {
 public:
  SettingsError(std::string file, std::string key, const std::string& what)
      : std::runtime_error(file + ": " + (key.empty() ? std::string("top level") : "key \"" + key + "\"") + " " + what),
        file_(std::move(file)), key_(std::move(key)) {}
  const std::string& file() const { return file_; }
  const std::string& key() const { return key_; }

 private:
  std::string file_, key_;
};

// Where the reader is, for error messages.
class SettingsContext {
 public:
  explicit SettingsContext(std::string file) : file_(std::move(file)) {}
  [[noreturn]] void Fail(const std::string& what) const { throw SettingsError(file_, key_, what); }
  void Push(const std::string& key, std::string& saved) {
    saved = key_;
    key_ = key_.empty() ? key : key_ + "." + key;
  }
  void Pop(std::string& saved) { key_ = std::move(saved); }
  const std::string& file() const { return file_; }

 private:
  std::string file_;
  std::string key_;
};

// A table keyed by enumeration names (or strings); a missing row reads as a default row.
template <class K, class V>
class SettingsTable {
 public:
  const V& Get(const K& key) const {
    static const V fallback{};
    auto it = rows.find(key);
    return it == rows.end() ? fallback : it->second;
  }
  bool Has(const K& key) const { return rows.count(key) != 0; }
  std::map<K, V> rows;
};

namespace settings_detail {

template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<decltype(EngReadSettings(std::declval<const nlohmann::json&>(), std::declval<T&>(),
                                                         std::declval<SettingsContext&>()))>> : std::true_type {};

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

inline const char* KindName(const nlohmann::json& j) {
  if (j.is_number_integer()) return "integer";
  return j.type_name();
}

template <class E>
E EnumFromName(const std::string& name, SettingsContext& ctx) {
  for (const auto& [value, text] : EngEnumNames(static_cast<E*>(nullptr)))
    if (name == text) return value;
  ctx.Fail("has the unknown name \"" + name + "\"");
}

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

template <class T>
void Read(const nlohmann::json& j, T& out, SettingsContext& ctx);

template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& out, SettingsContext& ctx) {
  auto it = j.find(key);
  if (it == j.end()) return;  // absent: the default stays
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
    if (j.is_number_unsigned()) {
      auto v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) ctx.Fail("is out of range");
      out = static_cast<T>(v);
    } else {
      auto v = j.get<int64_t>();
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
    if (!j.is_number()) ctx.Fail(std::string("expects a number, got ") + KindName(j));
    out = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) ctx.Fail(std::string("expects a string, got ") + KindName(j));
    out = j.get<std::string>();
  } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
    ExpectObject(j, ctx);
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
    if (j.is_null()) {
      out.reset();
    } else {
      typename T::value_type v{};
      Read(j, v, ctx);
      out = std::move(v);
    }
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) ctx.Fail(std::string("expects an array, got ") + KindName(j));
    T result;
    result.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      std::string saved;
      ctx.Push(std::to_string(i), saved);
      typename T::value_type v{};
      Read(j[i], v, ctx);
      result.push_back(std::move(v));
      ctx.Pop(saved);
    }
    out = std::move(result);
  } else if constexpr (IsMap<T>::value || IsTable<T>::value) {
    ExpectObject(j, ctx);
    auto& rows = [&]() -> auto& {
      if constexpr (IsTable<T>::value) return out.rows; else return out;
    }();
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::string saved;
      ctx.Push(it.key(), saved);
      using Rows = std::remove_reference_t<decltype(rows)>;
      auto key = KeyFromString<typename Rows::key_type>(it.key(), ctx);
      typename Rows::mapped_type v{};
      Read(it.value(), v, ctx);
      rows[std::move(key)] = std::move(v);
      ctx.Pop(saved);
    }
  } else {
    static_assert(sizeof(T) == 0, "no settings reader for this type: add ENG_SETTINGS_FIELDS");
  }
}

}  // namespace settings_detail

// Reads a T from JSON text; throws SettingsError (file and key) on a parse error or a wrong type.
template <class T>
T ReadSettings(std::string_view json, const std::string& file) {
  nlohmann::json j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  SettingsContext ctx(file);
  if (j.is_discarded()) ctx.Fail("is not valid JSON");
  T value{};
  settings_detail::Read(j, value, ctx);
  return value;
}

// A settings asset (Resources::Load<Settings<T>>("Settings/X") reads "Settings/X.json").
template <class T>
class Settings : public Object {
 public:
  Settings(std::string name, T value) : Object(std::move(name)), value_(std::move(value)) {}
  const T& value() const { return value_; }
  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_;
};

}  // namespace eng

#define ENG_SETTINGS_READ_ONE_(field) ::eng::settings_detail::ReadField(eng_settings_j, #field, eng_settings_v.field, eng_settings_ctx);

// Inside a struct: lists the fields read from JSON (by their own names).
#define ENG_SETTINGS_FIELDS(Type, ...)                                                                          \
  friend void EngReadSettings(const nlohmann::json& eng_settings_j, Type& eng_settings_v,                       \
                              ::eng::SettingsContext& eng_settings_ctx) {                                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENG_SETTINGS_READ_ONE_, __VA_ARGS__))                              \
  }

// At namespace scope, beside a struct that cannot be changed.
#define ENG_SETTINGS_FIELDS_NON_INTRUSIVE(Type, ...)                                                            \
  inline void EngReadSettings(const nlohmann::json& eng_settings_j, Type& eng_settings_v,                       \
                              ::eng::SettingsContext& eng_settings_ctx) {                                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENG_SETTINGS_READ_ONE_, __VA_ARGS__))                              \
  }

// At namespace scope of the enumeration: its names as written in settings files.
#define ENG_SETTINGS_ENUM(E, ...)                                                                               \
  inline const std::vector<std::pair<E, const char*>>& EngEnumNames(E*) {                                       \
    static const std::vector<std::pair<E, const char*>> names = {__VA_ARGS__};                                  \
    return names;                                                                                               \
  }
