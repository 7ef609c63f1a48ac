#pragma once

#include <optional>
#include <string>

#include "core/korvet/Format.h"

namespace Vantor {

// The member whose name is exactly `text` (case-sensitive); none for an absent or unknown name.
template <class E>
std::optional<E> ParseEnumName(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  for (const auto& entry : NameTable(E{}))
    if (entry.name == *text) return entry.value;
  return std::nullopt;
}

}  // namespace Vantor
