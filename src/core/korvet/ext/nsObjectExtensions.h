#pragma once
// A text dump of a record's members: one "name:value\r\n" line per row of its field table (the table the
// record codecs read), in table order. Names are the table's keys. An absent value (an empty optional or
// a null pointer) is written "null"; a present nested record or list is written by its type name, as the
// platform's default text form of such a value.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/korvet/Format.h"
#include "core/korvet/FieldTable.h"

namespace Korvet {

class nsObjectExtensions {
 public:
  template <Vantor::MessagePack::HasFieldTable T>
  static std::string ToString(const T& obj) {
    std::string out;
    Vantor::MessagePack::VisitFields<T>([&](const auto& row) {
      out.append(row.key);
      out.push_back(':');
      out.append(ValueText(row.Get(obj)));
      out.append("\r\n");
    });
    return out;
  }

 private:
  // The readable (demangled) name of a type.
  static std::string TypeNameOf(const std::type_info& type);
  template <class V>
  static std::string TypeText() {
    return TypeNameOf(typeid(V));
  }

  template <class V>
  static std::string ValueText(const V& v) {
    using Mp = Vantor::MessagePack::RawValue;
    if constexpr (std::is_same_v<V, bool>) {
      return v ? "True" : "False";
    } else if constexpr (std::is_enum_v<V>) {
      if constexpr (NamedEnum<V>) {
        return ToText(FormatArg(v));
      } else {
        return std::to_string(static_cast<int64_t>(v));
      }
    } else if constexpr (std::is_arithmetic_v<V>) {
      return ToText(FormatArg(v));
    } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
      return v ? *v : std::string("null");
    } else if constexpr (std::is_same_v<V, Mp>) {
      return v.bytes.empty() ? std::string("null") : TypeText<V>();
    } else if constexpr (requires { v.has_value(); }) {
      return v ? TypeText<typename V::value_type>() : std::string("null");
    } else if constexpr (requires { v.get(); }) {
      return v ? TypeText<typename V::element_type>() : std::string("null");
    } else {
      return TypeText<V>();
    }
  }
};

}  // namespace Korvet
