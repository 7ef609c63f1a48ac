#pragma once
// The game's JSON front over nlohmann's ordered_json (members keep their declaration order): the writer of
// JsonWriter.h, whose comment gives the tables and the types written, and the reader.
// Reading keeps the record's defaults for absent keys and skips unknown ones. A record with
// `OnAfterDeserialize()` has it called after reading.
// Numbers cross the boundary as the mapper fixes: a float is written as a double-precision number, a JSON
// double read into a float is narrowed, any JSON integer read into a 64-bit field is widened.
// Both ways the mapper also takes types with nlohmann conversions for ordered_json.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/korvet/FieldTable.h"
#include "core/korvet/JsonWriter.h"

namespace Korvet {

namespace json_detail {

template <class T>
concept HasAfterDeserialize = requires(T& t) { t.OnAfterDeserialize(); };

inline std::string At(const std::string& path) { return path.empty() ? std::string("the top level") : "\"" + path + "\""; }
inline std::string Join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}
[[noreturn]] inline void Fail(const std::string& path, const std::string& what) {
  throw JsonException("JSON: " + At(path) + " " + what);
}

template <class T>
void Read(const JsonData& j, T& out, const std::string& path);

template <class T>
void ReadRows(const JsonData& j, T& record, const std::string& path) {
  if (!j.is_object()) Fail(path, std::string("expects an object, got ") + j.type_name());
  auto one = [&](std::string_view key, auto& member) {
    auto it = j.find(std::string(key));
    if (it != j.end()) Read(*it, member, Join(path, key));
  };
  if constexpr (mp::HasFieldTable<T>) {
    constexpr auto table = T::Fields();
    mp::FlatApply(
        [&](const auto&... row) {
          (
              [&] {
                using Row = std::remove_cvref_t<decltype(row)>;
                if constexpr (Row::kAssigned) one(row.key, record.*(row.member));
              }(),
              ...);
        },
        table.rows);
  } else {
    const auto table = T::JsonFields();
    std::apply([&](const auto&... row) { (one(row.key, record.*(row.member)), ...); }, table);
  }
  if constexpr (HasAfterDeserialize<T>) record.OnAfterDeserialize();
}

// The mapper's writer: also takes the types that have nlohmann conversions for ordered_json.
class MapperWriter : public JsonWriter {
 public:
  using JsonWriter::JsonWriter;
  template <class T>
  void Other(const T& value) {
    Slot() = value;  // the type's own nlohmann conversion
  }
};

template <class T>
void Write(const T& value, JsonData& out) {
  MapperWriter writer(out);
  WriteTo(value, writer);
}

// Either JSON flavour (the mapper's ordered one, or plain nlohmann::json of a tool's script): a fraction or a
// number past I's range is refused, never converted.
template <class I, class Json = JsonData>
I ReadInteger(const Json& j, const std::string& path) {
  if (!j.is_number_integer()) Fail(path, std::string("expects an integer, got ") + j.type_name());
  if (j.is_number_unsigned()) {
    const auto v = j.template get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) Fail(path, "is out of range");
    return static_cast<I>(v);
  }
  const auto v = j.template get<int64_t>();
  if constexpr (std::is_unsigned_v<I>) {
    if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max()))
      Fail(path, "is out of range");
  } else {
    if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) || v > static_cast<int64_t>(std::numeric_limits<I>::max()))
      Fail(path, "is out of range");
  }
  return static_cast<I>(v);
}

template <class T>
void Read(const JsonData& j, T& out, const std::string& path) {
  if constexpr (std::is_same_v<T, JsonData>) {
    out = j;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Fail(path, std::string("expects a boolean, got ") + j.type_name());
    out = j.get<bool>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) Fail(path, std::string("expects a number, got ") + j.type_name());
    out = static_cast<T>(j.get<double>());  // narrowed for a float
  } else if constexpr (std::is_integral_v<T>) {
    out = ReadInteger<T>(j, path);
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j, path));
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_null()) {
      out.clear();
    } else {
      if (!j.is_string()) Fail(path, std::string("expects a string, got ") + j.type_name());
      out = j.get<std::string>();
    }
  } else if constexpr (std::is_same_v<T, mp::RawValue>) {
    Fail(path, "is a raw MessagePack value, which has no JSON form");
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
    } else {
      typename T::value_type v = out ? *out : typename T::value_type{};
      Read(j, v, path);
      out = std::move(v);
    }
  } else if constexpr (IsShared<T>::value) {
    using X = typename T::element_type;
    if constexpr (mp::UnionBase<X>) {
      Fail(path, "is a union value, which has no JSON form");
    } else if (j.is_null()) {
      out = nullptr;
    } else {
      auto v = std::make_shared<X>();
      Read(j, *v, path);
      out = std::move(v);
    }
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) Fail(path, std::string("expects an array, got ") + j.type_name());
    T result;
    result.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      typename T::value_type v{};
      Read(j[i], v, Join(path, std::to_string(i)));
      result.push_back(std::move(v));
    }
    out = std::move(result);
  } else if constexpr (mp::HasFieldTable<T> || HasJsonFields<T>) {
    ReadRows(j, out, path);
  } else {
    try {
      j.get_to(out);  // the type's own nlohmann conversion
    } catch (const nlohmann::json::exception& e) {
      Fail(path, e.what());
    }
  }
}

}  // namespace json_detail

class JsonMapper {
 public:
  // Compact JSON text; invalid UTF-8 in texts is written as U+FFFD.
  template <class T>
  static std::string ToJson(const T& obj) {
    JsonData node;
    json_detail::Write(obj, node);
    return node.dump(-1, ' ', false, JsonData::error_handler_t::replace);
  }

  // Throws JsonException for text that is not JSON or does not fit T.
  template <class T>
  static T ToObject(std::string_view json) {
    JsonData node = Parse(json);
    T value{};
    json_detail::Read(node, value, std::string());
    return value;
  }

  static JsonData Parse(std::string_view json);
};

}  // namespace Korvet
