/*
 * Turns status text into a ResponseStatus: the trimmed text is compared with the member names
 * first, then read as a signed decimal number.
 */
#include "net/ResponseStatus.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace Vantor {

std::optional<ResponseStatus> ResponseStatusExtension::Parse(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  for (const auto& entry : NameTable(ResponseStatus{}))
    if (entry.name == text) return entry.value;
  std::string_view digits = text;
  // from_chars takes a minus sign but no plus, so a leading '+' is dropped: "+10000" gives
  // SUCCESS.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check refuses trailing text: "12ab" stops at 'a' and gives none.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<ResponseStatus>(static_cast<int32_t>(value));
}

}  // namespace Vantor
