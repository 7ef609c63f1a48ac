#pragma once
// Walking UTF-8 text by code points. A byte that starts no valid sequence counts as one code point of its
// own, so every walk ends and no text is cut inside a valid sequence.

#include <cstddef>
#include <string>
#include <string_view>

namespace Korvet {

// The byte length of the code point at `at` (1 for a malformed byte; 0 at or past the end).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);
// The code point at `at`; U+FFFD for a malformed byte.
char32_t Utf8CodePointAt(std::string_view text, std::size_t at);
std::size_t Utf8CodePointCount(std::string_view text);
// The longest head of `text` of at most `maxUnits` UTF-16 units that ends on a code-point boundary (a code
// point above U+FFFF counts two units and is never split).
std::string Utf8CutToUtf16Units(std::string_view text, std::size_t maxUnits);

}  // namespace Korvet
