#pragma once
// The rich-text colour tags that log lines may carry, for the console.

#include <string>

namespace eng {

// The text with its colour tags (<color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, </color>) turned into ANSI
// colour escapes (`ansi`) or removed; other tags are left as written.
std::string RenderColourMarkup(const std::string& text, bool ansi);

}  // namespace eng
