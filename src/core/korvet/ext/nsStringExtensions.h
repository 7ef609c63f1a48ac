#pragma once
// Text tests, searches, counting and formatting (nsStringExtensions) and the small text edits of
// StringExtension. An absent text is a null `const char*` / `const std::string*` or an empty optional.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/korvet/Format.h"

namespace Korvet {

class nsStringExtensions {
 public:
  static bool IsNullOrEmpty(std::string_view self) { return self.empty(); }
  static bool IsNullOrEmpty(const std::string& self) { return self.empty(); }
  static bool IsNullOrEmpty(const char* self) { return self == nullptr || *self == '\0'; }
  static bool IsNullOrEmpty(const std::string* self) { return self == nullptr || self->empty(); }
  static bool IsNullOrEmpty(const std::optional<std::string>& self) { return !self || self->empty(); }

  // White space as the platform's character test knows it (ASCII blanks and the Unicode spaces,
  // the ideographic space included).
  static bool IsNullOrWhiteSpace(std::string_view self);
  static bool IsNullOrWhiteSpace(const std::string& self) { return IsNullOrWhiteSpace(std::string_view(self)); }
  static bool IsNullOrWhiteSpace(const char* self) { return self == nullptr || IsNullOrWhiteSpace(std::string_view(self)); }
  static bool IsNullOrWhiteSpace(const std::string* self) { return self == nullptr || IsNullOrWhiteSpace(*self); }
  static bool IsNullOrWhiteSpace(const std::optional<std::string>& self) { return !self || IsNullOrWhiteSpace(*self); }

  // True when any key is an exact substring; keys are tried in order.
  template <std::ranges::input_range R>
  static bool Contains(std::string_view self, const R& checkKeyList) {
    for (const auto& key : checkKeyList)
      if (self.find(std::string_view(key)) != std::string_view::npos) return true;
    return false;
  }
  static bool Contains(std::string_view self, std::initializer_list<std::string_view> checkKeyList) {
    return Contains<std::initializer_list<std::string_view>>(self, checkKeyList);
  }

  static std::string Formats(std::string_view self, std::span<const FormatArg> values) {
    return FormatArgs(self, values);
  }
  static std::string Formats(std::string_view self, std::initializer_list<FormatArg> values) {
    return FormatArgs(self, std::span<const FormatArg>(values.begin(), values.size()));
  }

  // Non-overlapping occurrences of each search text, summed over the texts. An empty search text
  // counts 0 (it would match at one place for ever).
  template <std::ranges::input_range R>
  static int32_t CountOf(std::string_view self, const R& strArray) {
    int32_t count = 0;
    for (const auto& s : strArray) count += CountOne(self, std::string_view(s));
    return count;
  }
  static int32_t CountOf(std::string_view self, std::initializer_list<std::string_view> strArray) {
    return CountOf<std::initializer_list<std::string_view>>(self, strArray);
  }

 private:
  static int32_t CountOne(std::string_view self, std::string_view search);
};

class StringExtension {
 public:
  // baseSt followed by the text form of addSt, built in the one shared builder, which is emptied after
  // each call (main thread only). An absent value adds nothing.
  template <class T>
    requires std::constructible_from<FormatArg, const T&>
  static std::string Append(std::string_view baseSt, const T& addSt) {
    std::string& b = Builder();
    b.append(baseSt);
    b.append(ToText(FormatArg(addSt)));
    std::string result = b;
    b.clear();
    return result;
  }

  // baseSt read as a decimal 32-bit integer plus num; FormatException when baseSt is not one.
  static std::string AddNum(std::string_view baseSt, int32_t num);

  template <std::ranges::input_range R>
  static bool Like(std::string_view baseSt, const R& values) {
    return nsStringExtensions::Contains(baseSt, values);
  }
  static bool Like(std::string_view baseSt, std::initializer_list<std::string_view> values) {
    return nsStringExtensions::Contains(baseSt, values);
  }

  // The `length` characters (UTF-16 code units) that start `pointer` characters before the end; the text
  // unchanged when it is shorter than `pointer`. length > pointer is a std::out_of_range error.
  static std::string Right(std::string_view stTarget, int32_t pointer, int32_t length);

 private:
  static std::string& Builder();
};

}  // namespace Korvet
