#pragma once
// The word filter's table: the words of the built-in text "sensitivewords", filed by their first character.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class FilterSensitiveWords {
 public:
  static constexpr std::string_view resourcePath = "sensitivewords";

  // Reads the word list again: one word a line, empty lines skipped, carriage returns trimmed from the
  // ends. A missing or empty asset leaves the table empty.
  static void Initialize();

  // First character (one UTF-8 sequence) -> the words that start with it, in file order.
  static const std::map<std::string, std::vector<std::string>>& table() { return table_; }
  static std::size_t wordCount();

 private:
  static inline std::map<std::string, std::vector<std::string>> table_;
};

}  // namespace Vantor
