#pragma once
// An enumeration's named members as a script state's enumeration table takes them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/korvet/Format.h"

namespace Vantor {

template <Korvet::NamedEnum E>
std::vector<std::pair<std::string, int64_t>> ScriptEnumMembers() {
  std::vector<std::pair<std::string, int64_t>> out;
  for (const auto& entry : NameTable(E{})) out.emplace_back(std::string(entry.name), static_cast<int64_t>(entry.value));
  return out;
}

}  // namespace Vantor
