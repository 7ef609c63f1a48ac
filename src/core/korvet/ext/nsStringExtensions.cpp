/*
 * Tests, counts, edits and cuts text held as UTF-8. The white space test reads code points through
 * Decode, while Right converts to UTF-16 and back because its positions count UTF-16 units.
 * Counting and AddNum work on the bytes directly. Append in the header builds its result in the
 * one static string that Builder hands out.
 */
#include "core/korvet/ext/nsStringExtensions.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

#include "core/korvet/DateTime.h"
#include "platform/engine/ui/TextLayout.h"

namespace Korvet {

namespace {

// Decodes one UTF-8 sequence at s[i]; a malformed byte reads as itself.
char32_t Decode(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte tells how many continuation bytes follow. E3 81 82 has two: the lead keeps its
  // low 4 bits, 3, and two shifts by 6 give 0x3042.
  const size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  // Checks that the sequence fits before any continuation byte is read, so a text cut off in
  // mid-sequence is not read past its end.
  bool ok = extra > 0 && i + extra < s.size();
  for (size_t k = 1; ok && k <= extra; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
  if (!ok) {
    // Callers loop without a step of their own, so i must move forward on this path too.
    ++i;
    return b;
  }
  char32_t c = b & (0x3Fu >> extra);
  for (size_t k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += extra + 1;
  return c;
}

bool IsWhiteSpace(char32_t c) {
  if (c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680) return true;
  if (c >= 0x2000 && c <= 0x200A) return true;
  return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u16string ToUtf16(std::string_view s) {
  std::u16string out;
  for (size_t i = 0; i < s.size();) {
    char32_t c = Decode(s, i);
    // Above 0xFFFF a code point needs two units: 0x1F600 less 0x10000 is 0xF600, which splits into
    // D83D and DE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view s) {
  std::u32string points;
  points.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    // Joins a high surrogate with the low one after it, the reverse of the split in ToUtf16; a
    // surrogate without its partner goes through alone.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    }
    points.push_back(c);
  }
  return eng::ui::EncodeUtf8(points);  // a lone surrogate becomes U+FFFD
}

}  // namespace

// Empty text never enters the loop and so counts as white space.
bool nsStringExtensions::IsNullOrWhiteSpace(std::string_view self) {
  for (size_t i = 0; i < self.size();)
    if (!IsWhiteSpace(Decode(self, i))) return false;
  return true;
}

int32_t nsStringExtensions::CountOne(std::string_view self, std::string_view search) {
  if (search.empty()) return 0;
  int32_t count = 0;
  // Resumes behind the whole match, so "aaaa" holds "aa" twice, not three times.
  for (size_t at = self.find(search); at != std::string_view::npos; at = self.find(search, at + search.size()))
    ++count;
  return count;
}

std::string StringExtension::AddNum(std::string_view baseSt, int32_t num) {
  // Blanks around the number are accepted, as the platform's integer parser does.
  size_t b = 0, e = baseSt.size();
  while (b < e && IsWhiteSpace(static_cast<unsigned char>(baseSt[b]))) ++b;
  while (e > b && IsWhiteSpace(static_cast<unsigned char>(baseSt[e - 1]))) --e;
  std::string_view digits = baseSt.substr(b, e - b);
  // from_chars accepts a minus sign but no plus sign.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int32_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Requiring end to reach the last character rejects "12x"; a value outside 32 bits arrives as an
  // error code and throws as well.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
    throw FormatException("Input string was not in a correct format.");
  // The sum wraps like the platform's unchecked 32-bit addition.
  const auto sum = static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(num));
  return std::to_string(sum);
}

std::string StringExtension::Right(std::string_view stTarget, int32_t pointer, int32_t length) {
  const std::u16string units = ToUtf16(stTarget);
  // Comes before the argument check, so a text shorter than pointer is returned whole even when
  // length is invalid. A negative pointer counts as 0 here and falls through to the throw.
  if (units.size() < static_cast<size_t>(pointer < 0 ? 0 : pointer)) return std::string(stTarget);
  if (pointer < 0 || length < 0 || length > pointer)
    throw std::out_of_range("StringExtension.Right: length must not exceed pointer");
  // "abcdef" with pointer 4 and length 2 starts at 6 - 4 = 2 and gives "cd".
  size_t start = units.size() - static_cast<size_t>(pointer);
  size_t count = static_cast<size_t>(length);
  // Never split a surrogate pair: a cut inside one takes the whole pair.
  if (start > 0 && units[start] >= 0xDC00 && units[start] < 0xE000) --start, ++count;
  // When start moved back, count grew with it, so stop is still where the caller's cut was.
  size_t stop = start + count;
  if (stop < units.size() && stop > 0 && units[stop - 1] >= 0xD800 && units[stop - 1] < 0xDC00) ++stop;
  return ToUtf8(std::u16string_view(units).substr(start, stop - start));
}

// Append must leave the string empty, since the next call appends to whatever is in it.
std::string& StringExtension::Builder() {
  static std::string builder;
  return builder;
}

}  // namespace Korvet
