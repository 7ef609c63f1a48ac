#pragma once
// The banned-word check of the names a player types: the words of the built-in text "sensitivewords", filed
// by their first character. Characters are code points of the UTF-8 text; comparison is exact.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class FilterSensitiveWords {
 public:
  static constexpr std::string_view resourcePath = "sensitivewords";

  // Reads the word list again: one word a line, empty lines skipped, carriage returns trimmed from the
  // ends. A missing or empty asset leaves the filter unloaded: every check then answers false.
  static void Initialize();
  static bool IsLoaded() { return !table_.empty(); }
  // Drops the list: every check answers false until the next Initialize.
  static void Unload() { table_.clear(); }

  // Masks every listed word found in `text` with one "*" per UTF-16 unit, walking once from the start: at
  // each position the first word of the list that matches wins and the walk goes on after it. `word` is
  // the last word found, empty when none; `text` is left as it was when none is found.
  static bool IsContainSensitiveWords(std::string& text, std::string& word);
  // Whether any listed word occurs in the same walk.
  static bool IsContainSensitiveWords(std::string_view text);
  // What a name input does when editing ends: masks the listed words, then cuts the text to `maxUnits`
  // UTF-16 units on a code-point boundary. True when no listed word was found.
  static bool FilterTypedName(std::string& text, std::size_t maxUnits);

  // First character (one UTF-8 sequence) -> the words that start with it, in file order.
  using Table = std::map<std::string, std::vector<std::string>, std::less<>>;
  static const Table& table() { return table_; }
  static std::size_t wordCount();

 private:
  // The listed word that starts at `at`, or null.
  static const std::string* MatchAt(std::string_view text, std::size_t at, std::size_t firstLength);
  static inline Table table_;
};

}  // namespace Vantor
