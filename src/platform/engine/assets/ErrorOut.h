#pragma once

#include <string>
#include <utility>

namespace eng {

// Stores why a read failed (when the caller asked) and answers false, so a check reads `return FailWith(...)`.
inline bool FailWith(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace eng
