#pragma once
// The one composite formatter of the game ({0}, {1,-6:F1}, {0:D4}, {0:00000}, "{{" and "}}") and the text
// forms of values: True/False, floats in their shortest form of at most 7 significant digits (doubles 15),
// enumeration members by the name in their enumeration's name table.
//
// A malformed format, a missing argument or a format specifier that does not fit the value is a format
// error: Format logs it as an exception line and returns the format text unchanged; it never throws.

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Korvet {

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

// Declares the name table of an enumeration, found by argument-dependent lookup. At namespace scope
// beside the enumeration:
//   KORVET_ENUM_NAMES(Color, {Color::Red, "Red"}, {Color::Blue, "Blue"})
// for an enumeration nested in a class, inside that class with `friend` in front.
#define KORVET_ENUM_NAMES(E, ...) \
  constexpr auto NameTable(E) { return std::to_array<::Korvet::EnumName<E>>({__VA_ARGS__}); }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { NameTable(e) };
};

// The member's name, or an empty view when the value has no name in the table.
template <NamedEnum E>
constexpr std::string_view EnumMemberName(E value) {
  for (const auto& entry : NameTable(value))
    if (entry.value == value) return entry.name;
  return {};
}

template <class T>
concept HasToString = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};

// One argument of a composite format: a value with its text form ("any object").
class FormatArg {
 public:
  enum class Kind : uint8_t { Null, Bool, Int, UInt, Float, Double, Char, Text, Enum };

  FormatArg() = default;
  FormatArg(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  FormatArg(bool v) : kind_(Kind::Bool), int_(v ? 1 : 0) {}  // NOLINT
  FormatArg(char c) : kind_(Kind::Char), int_(static_cast<unsigned char>(c)) {}  // NOLINT
  template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>)
  FormatArg(I v)  // NOLINT
      : kind_(std::is_signed_v<I> ? Kind::Int : Kind::UInt), width_(sizeof(I)),
        int_(static_cast<int64_t>(v)) {}
  FormatArg(float v) : kind_(Kind::Float), real_(v) {}   // NOLINT
  FormatArg(double v) : kind_(Kind::Double), real_(v) {}  // NOLINT
  FormatArg(const char* s) : kind_(s ? Kind::Text : Kind::Null), text_(s ? s : "") {}  // NOLINT
  FormatArg(std::string_view s) : kind_(Kind::Text), text_(s) {}  // NOLINT
  FormatArg(const std::string& s) : kind_(Kind::Text), text_(s) {}  // NOLINT
  FormatArg(std::string&& s) : kind_(Kind::Text), text_(std::move(s)) {}  // NOLINT
  template <class E>
    requires std::is_enum_v<E>
  FormatArg(E v)  // NOLINT
      : kind_(Kind::Enum), width_(sizeof(E)), int_(static_cast<int64_t>(v)) {
    static_assert(NamedEnum<E>, "declare the enumeration's name table with KORVET_ENUM_NAMES");
    text_ = std::string(EnumMemberName(v));
    unsigned_ = std::is_unsigned_v<std::underlying_type_t<E>>;
  }
  template <HasToString T>
  FormatArg(const T& v) : kind_(Kind::Text), text_(v.ToString()) {}  // NOLINT
  template <HasToString T>
  FormatArg(const T* p) : kind_(p ? Kind::Text : Kind::Null), text_(p ? std::string(p->ToString()) : std::string()) {}  // NOLINT
  template <class T>
  FormatArg(const std::optional<T>& v) : FormatArg(v ? FormatArg(*v) : FormatArg()) {}  // NOLINT

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  int64_t intValue() const { return int_; }
  uint64_t uintValue() const { return static_cast<uint64_t>(int_); }
  double realValue() const { return real_; }
  const std::string& text() const { return text_; }  // Text, or the member name of an Enum (empty when unnamed)
  int byteWidth() const { return width_; }
  bool enumIsUnsigned() const { return unsigned_; }

 private:
  Kind kind_ = Kind::Null;
  uint8_t width_ = 8;
  bool unsigned_ = false;
  int64_t int_ = 0;
  double real_ = 0.0;
  std::string text_;
};

// The value's own text form (a null value gives the empty text).
std::string ToText(const FormatArg& value);

// The value written with one format specifier ("D4", "F1", "00000", ...); on a format error the error is
// logged and the plain text form returned.
std::string FormatValue(const FormatArg& value, std::string_view spec);

// Composite formatting over an argument list; on a format error the error is logged and the format
// returned unchanged.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

// The same without logging: no value on a format error, whose reason goes to *error when given.
std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args,
                                     std::string* error = nullptr);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
  const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
  return FormatArgs(format, std::span<const FormatArg>(list.data(), list.size()));
}

// UTF-16 code units of a UTF-8 text (what the game counts as characters).
std::size_t Utf16Length(std::string_view utf8);

}  // namespace Korvet
