#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MasterData {

// Ordinal, case-sensitive substring test of a master text; an absent text contains nothing.
inline bool TextContains(const std::optional<std::string>& text, std::string_view part) {
  return text.has_value() && text->find(part) != std::string::npos;
}

// The same, but an empty text also contains nothing.
inline bool NonEmptyTextContains(const std::optional<std::string>& text, std::string_view part) {
  return text.has_value() && !text->empty() && text->find(part) != std::string::npos;
}

}  // namespace MasterData
