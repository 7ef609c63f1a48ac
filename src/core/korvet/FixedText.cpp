/*
 * Corrects line breaks after layout, in a loop that runs through the engine. A mesh build starts a
 * routine, which waits briefly, reads the laid-out lines and sets the edited text.
 */
#include "core/korvet/FixedText.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/korvet/Debug.h"

namespace {

// Single characters; the pair "——" is one alternative of the pattern and never equals one character.
constexpr std::array<char32_t, 25> kMarks = {
    U'\uFF01', U'\uFF1F', U'\uFF0C', U'\u3002', U'\u300A', U'\u300B', U'\uFF08', U'\uFF09', U'(',
    U')',      U'\uFF1A', U'\u201C', U'\u2018', U'\u3001', U'\uFF1B', U'\uFF1B', U'+',      U'-',
    U'\u00B7', U'#',      U'\uFFE5', U'\u201D', U'\u3010', U'\u3011', U'/',
};

std::string BuildPattern() {
  std::string p = "(";
  bool first = true;
  for (char32_t c : kMarks) {
    if (!first) p += "|";
    first = false;
    // The backslash makes marks such as "(" and "+" literal in the pattern.
    p += "\\" + eng::ui::EncodeUtf8(std::u32string(1, c));
  }
  p += "|\\" + eng::ui::EncodeUtf8(U"\u2014") + "\\" + eng::ui::EncodeUtf8(U"\u2014") + ")";
  return p;
}

}  // namespace

FixedText::FixedText() : strRegex(BuildPattern()) {}

bool FixedText::IsMark(char32_t c) { return std::find(kMarks.begin(), kMarks.end(), c) != kMarks.end(); }

void FixedText::OnPopulateMesh(eng::ui::VertexHelper& vh) {
  eng::ui::Text::OnPopulateMesh(vh);
  if (isActiveAndEnabled()) StartCoroutine(MClearUpExplainMode(eng::Ref<FixedText>(this), text()));
}

// Both parameters are held by value, so they outlive the caller while the routine is suspended.
// The reference is tested again after the wait, because the component may be gone by then.
eng::Task FixedText::MClearUpExplainMode(eng::Ref<FixedText> _component, std::string _text) {
  if (!_component) co_return;
  _component->SetText(_text);
  co_await eng::Seconds{0.001f};
  if (!_component) co_return;
  _component->CorrectLines();
}

void FixedText::CorrectLines() {
  MExpalinTextLine = textInfo().lines;
  // Decoded to code points, so that one index is one character. source stays unedited, which keeps
  // the line starts valid while MExplainText changes.
  const std::u32string source = eng::ui::DecodeUtf8(text());
  MExplainText = source;
  const int length = static_cast<int>(source.size());
  // Edits made so far, as (index in the laid-out text, +1 inserted before it / -1 removed).
  std::vector<std::pair<int, int>> edits;
  // Maps an index in source to its place in MExplainText. After an insertion before 5, place(4) is
  // 4 and place(5) is 6.
  auto place = [&](int i) {
    int p = i;
    for (auto [at, d] : edits)
      if (at < i || (at == i && d > 0)) p += d;
    return p;
  };
  for (size_t line = 1; line < MExpalinTextLine.size(); ++line) {
    const int s = MExpalinTextLine[line].firstCharacterIndex;
    if (s >= length) {
      Debug::Log("Index out of range:" + std::to_string(s));
      break;
    }
    // Walks back from the line start while the character after i is a mark. A newline before the
    // mark is deleted; otherwise a newline goes in before character i, which then leads the line.
    // The walk stops above index 1.
    for (int i = s - 1; i > 1; --i) {
      if (!IsMark(source[static_cast<size_t>(i + 1)])) break;
      if (source[static_cast<size_t>(i)] == U'\n') {
        const bool removed = std::any_of(edits.begin(), edits.end(), [&](auto e) { return e.first == i && e.second < 0; });
        if (!removed) {
          MExplainText.erase(static_cast<size_t>(place(i)), 1);
          edits.emplace_back(i, -1);
        }
      } else {
        MExplainText.insert(static_cast<size_t>(place(i)), 1, U'\n');
        edits.emplace_back(i, +1);
      }
    }
  }
  SetText(eng::ui::EncodeUtf8(MExplainText));
}
