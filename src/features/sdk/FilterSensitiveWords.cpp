/*
 * Finds listed words in a text by walking it one code point at a time and looking up, at each
 * position, the words filed under that character. Initialize fills the static table that every
 * check reads; MatchAt does the lookup for both checks. One check rewrites the text with stars,
 * the other stops at the first hit. FilterTypedName puts the masking check and a length cut
 * together for input fields.
 */
#include "features/sdk/FilterSensitiveWords.h"

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/Utf8.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Resources.h"

namespace Vantor {

namespace {

std::string_view TrimmedWord(std::string_view word) {
  while (!word.empty() && word.front() == '\r') word.remove_prefix(1);
  while (!word.empty() && word.back() == '\r') word.remove_suffix(1);
  return word;
}

}  // namespace

void FilterSensitiveWords::Initialize() {
  // Clearing first means a failed load leaves an empty table, not the words of an earlier load.
  table_.clear();
  auto asset = eng::Resources::Load<eng::TextAsset>(resourcePath);
  std::string_view text = asset ? std::string_view(asset->text()) : std::string_view();
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view word = TrimmedWord(text.substr(0, end));
    // A last line without a newline gives npos: the substr above has then taken all that is left,
    // and the empty view ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (word.empty()) continue;
    // The table holds its own copies of the words, so nothing in it points into the asset's text.
    table_[std::string(word.substr(0, Korvet::Utf8SequenceLength(word, 0)))].emplace_back(word);
  }
  // The number logged counts the different first characters, not the words; wordCount adds those
  // up.
  Debug::Log(Korvet::Format("{0}  min--------- ", table_.size()));
}

std::size_t FilterSensitiveWords::wordCount() {
  std::size_t n = 0;
  for (const auto& [key, words] : table_) n += words.size();
  return n;
}

// The pointer leads into the table and holds until the next Initialize or Unload. Near the end of
// the text substr gives fewer bytes than the word has, so a word that does not fit compares
// unequal.
const std::string* FilterSensitiveWords::MatchAt(std::string_view text, std::size_t at, std::size_t firstLength) {
  auto list = table_.find(text.substr(at, firstLength));
  if (list == table_.end()) return nullptr;
  for (const std::string& word : list->second)
    if (text.substr(at, word.size()) == word) return &word;
  return nullptr;
}

bool FilterSensitiveWords::IsContainSensitiveWords(std::string& text, std::string& word) {
  word.clear();
  if (table_.empty() || text.empty()) return false;
  std::string output;
  output.reserve(text.size());
  bool found = false;
  const std::string_view in(text);
  for (std::size_t i = 0; i < in.size();) {
    const std::size_t length = Korvet::Utf8SequenceLength(in, i);
    if (const std::string* match = MatchAt(in, i, length)) {
      // With "ab" listed before "abc", "xabcd" becomes "x**cd": file order decides, not length. A
      // character outside the basic plane takes two UTF-16 units and so gives two stars.
      output.append(Korvet::Utf16Length(*match), '*');
      word = *match;
      found = true;
      i += match->size();
      continue;
    }
    output.append(in.substr(i, length));
    i += length;
  }
  // `in` views the caller's text, so the text is replaced after the walk has ended and not during
  // it.
  if (found) text = std::move(output);
  return found;
}

bool FilterSensitiveWords::IsContainSensitiveWords(std::string_view text) {
  if (table_.empty()) return false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Korvet::Utf8SequenceLength(text, i);
    if (MatchAt(text, i, length)) return true;
    i += length;
  }
  return false;
}

bool FilterSensitiveWords::FilterTypedName(std::string& text, std::size_t maxUnits) {
  std::string word;
  // Masking comes before the cut. With "abc" listed and a limit of 3, "xyabc" becomes "xy***" and
  // then "xy*"; cutting first would leave "xya", where the word is no longer found.
  const bool found = IsContainSensitiveWords(text, word);
  text = Korvet::Utf8CutToUtf16Units(text, maxUnits);
  return !found;
}

}  // namespace Vantor
