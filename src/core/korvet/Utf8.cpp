/*
 * Decodes UTF-8 one code point at a time. Everything goes through Decode, whose length is at least
 * 1 inside the text, and that is what moves each loop forward.
 */
#include "core/korvet/Utf8.h"

namespace Korvet {

namespace {

struct Decoded {
  char32_t cp = 0xFFFD;
  std::size_t length = 0;
};

// Overlong forms, surrogates and values past U+10FFFF are malformed: U+FFFD of one byte.
Decoded Decode(std::string_view text, std::size_t at) {
  if (at >= text.size()) return {};
  const auto b = [&](std::size_t k) -> char32_t {
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the text counts as malformed.
    return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0;
  };
  const auto cont = [&](std::size_t k) { return (b(k) & 0xC0) == 0x80; };
  const char32_t lead = b(0);
  if (lead < 0x80) return {lead, 1};
  // Leads C0 and C1 could only start overlong forms, so the range begins at C2.
  if (lead >= 0xC2 && lead <= 0xDF && cont(1)) return {(lead & 0x1F) << 6 | (b(1) & 0x3F), 2};
  if (lead >= 0xE0 && lead <= 0xEF && cont(1) && cont(2)) {
    // Bytes E3 81 82 give 0x3000 | 0x40 | 0x02, which is U+3042.
    const char32_t cp = (lead & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) return {cp, 3};
  } else if (lead >= 0xF0 && lead <= 0xF4 && cont(1) && cont(2) && cont(3)) {
    const char32_t cp = (lead & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    if (cp >= 0x10000 && cp <= 0x10FFFF) return {cp, 4};
  }
  return {0xFFFD, 1};
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) { return Decode(text, at).length; }

char32_t Utf8CodePointAt(std::string_view text, std::size_t at) { return Decode(text, at).cp; }

std::size_t Utf8CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += Utf8SequenceLength(text, i)) ++count;
  return count;
}

std::string Utf8CutToUtf16Units(std::string_view text, std::size_t maxUnits) {
  std::size_t units = 0;
  std::size_t end = 0;
  while (end < text.size()) {
    const Decoded d = Decode(text, end);
    const std::size_t need = d.cp > 0xFFFF ? 2 : 1;
    // With maxUnits 3 and two code points above U+FFFF, the first takes 2 units and the second
    // would make 4, so only the first is kept.
    if (units + need > maxUnits) break;
    units += need;
    end += d.length;
  }
  return std::string(text.substr(0, end));
}

}  // namespace Korvet
