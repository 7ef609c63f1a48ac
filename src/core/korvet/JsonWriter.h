#pragma once
// The writing half of the JSON front (JsonMapper.h) without the parser's header: the walk over a record's
// rows, into a JsonWriter that builds the node in its own source. A header whose records are written as JSON
// (the request records) needs only this; JsonMapper.h adds reading and the types that only have nlohmann
// conversions.
//
// A record is written as an object of its rows by key, from either table it declares:
//   - its MessagePack field table (`static constexpr auto Fields()`, net/msgpack/FieldTable.h), or
//   - a JSON-only table: `static auto JsonFields() { return std::tuple(Korvet::JsonField("keys", &D::keys)); }`
//     for members of any supported type.
// A record with `OnBeforeSerialize()` has it called on a copy before writing. A float is written as a
// double-precision number. Other supported types: bool, integers, double, enumerations (as their number),
// std::string, std::optional, std::shared_ptr (null when empty), std::vector and JsonData itself.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/korvet/FieldTable.h"

namespace Korvet {

// The generic node type (nlohmann's ordered_json: members keep their declaration order).
using JsonData = nlohmann::ordered_json;

class JsonException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class C, class M>
struct JsonFieldRow {
  std::string_view key;
  M C::*member;
};

template <class C, class M>
constexpr JsonFieldRow<C, M> JsonField(std::string_view key, M C::*member) {
  return {key, member};
}

// Builds a node value by value: each value fills the slot that the enclosing object's Key() named, the next
// element of the enclosing array, or the target itself.
class JsonWriter {
 public:
  explicit JsonWriter(JsonData& target) : next_(&target) {}
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void Null();
  void Bool(bool value);
  void Int(int64_t value);
  void UInt(uint64_t value);
  void Double(double value);
  void String(const std::string& value);
  void Node(const JsonData& value);
  void BeginObject();
  // The member that the next value fills (an existing one is replaced in place).
  void Key(std::string_view key);
  void EndObject();
  void BeginArray();
  void EndArray();

 protected:
  JsonData& Slot();

 private:
  std::vector<JsonData*> open_;  // the objects and arrays being filled
  JsonData* next_;
};

namespace json_detail {

namespace mp = Vantor::MessagePack;

template <class T>
concept HasJsonFields = requires {
  T::JsonFields();
};
template <class T>
concept HasBeforeSerialize = requires(T& t) {
  t.OnBeforeSerialize();
};

using mp::detail::IsOptional;
using mp::detail::IsShared;
// Unlike the field table's, any allocator counts.
template <class T>
struct IsVector : std::false_type {};
template <class X, class A>
struct IsVector<std::vector<X, A>> : std::true_type {};

template <class T>
inline constexpr bool kNoJsonForm = false;

template <class T, class Out>
void WriteTo(const T& value, Out& out);

template <class T, class Out>
void WriteRowsTo(const T& record, Out& out) {
  out.BeginObject();
  if constexpr (mp::HasFieldTable<T>) {
    constexpr auto table = T::Fields();
    mp::FlatApply([&](const auto&... row) { ((out.Key(row.key), WriteTo(row.Get(record), out)), ...); }, table.rows);
  } else {
    const auto table = T::JsonFields();
    std::apply([&](const auto&... row) { ((out.Key(row.key), WriteTo(record.*(row.member), out)), ...); }, table);
  }
  out.EndObject();
}

// Out is a JsonWriter; one with `Other(value)` also takes the types this walk does not know.
template <class T, class Out>
void WriteTo(const T& value, Out& out) {
  if constexpr (std::is_same_v<T, JsonData>) {
    out.Node(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    out.Double(static_cast<double>(value));
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T>) {
      out.Int(static_cast<int64_t>(value));
    } else {
      out.UInt(static_cast<uint64_t>(value));
    }
  } else if constexpr (std::is_enum_v<T>) {
    WriteTo(static_cast<std::underlying_type_t<T>>(value), out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(value);
  } else if constexpr (std::is_same_v<T, mp::RawValue>) {
    throw JsonException("JSON: a raw MessagePack value has no JSON form");
  } else if constexpr (IsOptional<T>::value) {
    if (value) {
      WriteTo(*value, out);
    } else {
      out.Null();
    }
  } else if constexpr (IsShared<T>::value) {
    using X = typename T::element_type;
    if constexpr (mp::UnionBase<X>) {
      throw JsonException("JSON: a union value has no JSON form");
    } else if (value) {
      WriteTo(*value, out);
    } else {
      out.Null();
    }
  } else if constexpr (IsVector<T>::value) {
    out.BeginArray();
    for (const auto& item : value) WriteTo(item, out);
    out.EndArray();
  } else if constexpr (mp::HasFieldTable<T> || HasJsonFields<T>) {
    if constexpr (HasBeforeSerialize<T>) {
      T copy = value;
      copy.OnBeforeSerialize();
      WriteRowsTo(copy, out);
    } else {
      WriteRowsTo(value, out);
    }
  } else if constexpr (requires { out.Other(value); }) {
    out.Other(value);
  } else {
    static_assert(kNoJsonForm<T>, "a type with only an nlohmann conversion is written through JsonMapper.h");
  }
}

}  // namespace json_detail

}  // namespace Korvet
