#include "features/sdk/FilterSensitiveWords.h"

#include <algorithm>

#include "core/korvet/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/AssetTypes.h"

namespace Vantor {

namespace {

// The byte length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::string_view Trimmed(std::string_view word) {
  while (!word.empty() && word.front() == '\r') word.remove_prefix(1);
  while (!word.empty() && word.back() == '\r') word.remove_suffix(1);
  return word;
}

}  // namespace

void FilterSensitiveWords::Initialize() {
  table_.clear();
  auto asset = eng::Resources::Load<eng::TextAsset>(resourcePath);
  std::string_view text = asset ? std::string_view(asset->text()) : std::string_view();
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view word = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (word.empty()) continue;
    std::size_t first = std::min(SequenceLength(static_cast<unsigned char>(word.front())), word.size());
    table_[std::string(word.substr(0, first))].emplace_back(word);
  }
  Debug::Log(Korvet::Format("FilterSensitiveWords: {0}", table_.size()));
}

std::size_t FilterSensitiveWords::wordCount() {
  std::size_t n = 0;
  for (const auto& [key, words] : table_) n += words.size();
  return n;
}

}  // namespace Vantor
