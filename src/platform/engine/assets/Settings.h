#pragma once
// Settings assets: C++ structs read from JSON. Absent keys keep the struct's defaults, unknown keys are
// skipped, enumerations are written by name, and a value of the wrong type is an error naming the file and
// the key path ("rows.Home.speed").
//
//   struct Row { float speed = 1; Mode mode = Mode::Slow; ENG_SETTINGS_FIELDS(Row, speed, mode) };
//   ENG_SETTINGS_ENUM(Mode, {Mode::Slow, "Slow"}, {Mode::Fast, "Fast"})
//   struct UISettings { eng::SettingsTable<Screen, Row> rows; ENG_SETTINGS_FIELDS(UISettings, rows) };
//   auto s = eng::Resources::Load<eng::Settings<UISettings>>("Settings/UISettings");   // Settings/UISettings.json
//
// This header carries no JSON parser: each struct's reader is defined once, in a source that includes
// SettingsReader.h, by `ENG_SETTINGS_READER(Row)` in the struct's namespace.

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

#include <nlohmann/json_fwd.hpp>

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

using DocumentReader = void (*)(const nlohmann::json& j, void* out, SettingsContext& ctx);
// Parses `text` (throws SettingsError naming `file`), checks for an object and hands it to `read`.
void ReadDocument(std::string_view text, const std::string& file, DocumentReader read, void* out);

}  // namespace settings_detail

// Reads a T from JSON text; throws SettingsError (file and key) on a parse error or a wrong type.
template <class T>
T ReadSettings(std::string_view json, const std::string& file) {
  T value{};
  settings_detail::ReadDocument(
      json, file,
      [](const nlohmann::json& j, void* out, SettingsContext& ctx) { EngReadSettings(j, *static_cast<T*>(out), ctx); },
      &value);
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

// ENG_SETTINGS_EACH_(m, a, b, c) is m(a) m(b) m(c), for up to 256 arguments.
#define ENG_SETTINGS_PARENS_ ()
#define ENG_SETTINGS_EXPAND_(...) \
  ENG_SETTINGS_EXPAND3_(ENG_SETTINGS_EXPAND3_(ENG_SETTINGS_EXPAND3_(ENG_SETTINGS_EXPAND3_(__VA_ARGS__))))
#define ENG_SETTINGS_EXPAND3_(...) \
  ENG_SETTINGS_EXPAND2_(ENG_SETTINGS_EXPAND2_(ENG_SETTINGS_EXPAND2_(ENG_SETTINGS_EXPAND2_(__VA_ARGS__))))
#define ENG_SETTINGS_EXPAND2_(...) \
  ENG_SETTINGS_EXPAND1_(ENG_SETTINGS_EXPAND1_(ENG_SETTINGS_EXPAND1_(ENG_SETTINGS_EXPAND1_(__VA_ARGS__))))
#define ENG_SETTINGS_EXPAND1_(...) __VA_ARGS__
#define ENG_SETTINGS_EACH_(m, ...) __VA_OPT__(ENG_SETTINGS_EXPAND_(ENG_SETTINGS_EACH_STEP_(m, __VA_ARGS__)))
#define ENG_SETTINGS_EACH_STEP_(m, first, ...) \
  m(first) __VA_OPT__(ENG_SETTINGS_EACH_AGAIN_ ENG_SETTINGS_PARENS_(m, __VA_ARGS__))
#define ENG_SETTINGS_EACH_AGAIN_() ENG_SETTINGS_EACH_STEP_

#define ENG_SETTINGS_VISIT_ONE_(field) eng_settings_visit(#field, eng_settings_v.field, false);
#define ENG_SETTINGS_VISIT_REQUIRED_(field) eng_settings_visit(#field, eng_settings_v.field, true);

// A struct's reader, declared (ENG_SETTINGS_READER defines it), and its fields, each visited by `visit_one`.
#define ENG_SETTINGS_FIELDS_WITH_(Type, visit_one, ...)                                            \
  friend void EngReadSettings(const nlohmann::json& eng_settings_j, Type& eng_settings_v,          \
                              ::eng::SettingsContext& eng_settings_ctx);                           \
  template <class EngSettingsVisit>                                                                \
  friend void EngVisitSettingsFields(Type& eng_settings_v, EngSettingsVisit& eng_settings_visit) { \
    ENG_SETTINGS_EACH_(visit_one, __VA_ARGS__)                                                     \
  }

// Inside a struct: lists the fields read from JSON (by their own names). Declares the reader that
// ENG_SETTINGS_READER(Type) defines.
#define ENG_SETTINGS_FIELDS(Type, ...) ENG_SETTINGS_FIELDS_WITH_(Type, ENG_SETTINGS_VISIT_ONE_, __VA_ARGS__)

// The same, but a field missing from the file is an error ("is missing") like a field of the wrong type.
#define ENG_SETTINGS_REQUIRED_FIELDS(Type, ...) \
  ENG_SETTINGS_FIELDS_WITH_(Type, ENG_SETTINGS_VISIT_REQUIRED_, __VA_ARGS__)

// At namespace scope, beside a struct that cannot be changed.
#define ENG_SETTINGS_FIELDS_NON_INTRUSIVE(Type, ...)                                        \
  void EngReadSettings(const nlohmann::json& eng_settings_j, Type& eng_settings_v,          \
                       ::eng::SettingsContext& eng_settings_ctx);                           \
  template <class EngSettingsVisit>                                                         \
  void EngVisitSettingsFields(Type& eng_settings_v, EngSettingsVisit& eng_settings_visit) { \
    ENG_SETTINGS_EACH_(ENG_SETTINGS_VISIT_ONE_, __VA_ARGS__)                                \
  }

// At namespace scope of the enumeration: its names as written in settings files.
#define ENG_SETTINGS_ENUM(E, ...)                                                                               \
  inline const std::vector<std::pair<E, const char*>>& EngEnumNames(E*) {                                       \
    static const std::vector<std::pair<E, const char*>> names = {__VA_ARGS__};                                  \
    return names;                                                                                               \
  }
