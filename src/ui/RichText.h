#pragma once
// Outside text (a player's name, a deck name) shown in a text element that reads rich-text tags.

#include <string>
#include <string_view>

namespace Vantor::UI {

// The text with a zero-width space after every "<", so that no part of it is read as a tag; it shows the
// same characters.
inline std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out.push_back(c);
    if (c == '<') out += "\xE2\x80\x8B";
  }
  return out;
}

}  // namespace Vantor::UI
