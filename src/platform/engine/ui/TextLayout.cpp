/*
 * Turns UTF-8 text with optional rich text tags into positioned quads plus line and character
 * info. LayoutText decodes to code points, lets MatchTag consume tags into a style stack, makes a
 * glyph of each remaining code point, has BreakLines group the glyphs, then places the lines from
 * the top down. Two index spaces run through it: raw indices count code points including tags,
 * glyph indices skip the tags, and Glyph::raw links them.
 */
#include "platform/engine/ui/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

namespace eng::ui {

// Malformed input yields U+FFFD and advances one byte, so decoding resumes at the next possible
// lead byte and always ends. C3 A9 gives (3 << 6) | 0x29 = U+00E9.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the input is rejected here, before its continuation bytes
    // are read.
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      auto n = static_cast<unsigned char>(s[i + k]);
      if ((n & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (n & 0x3F);
    }
    // Smallest code point for each length; anything lower is an overlong form, such as C0 80 for
    // 0, and is refused along with surrogates.
    static const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok || c < minimum[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(len);
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    // Surrogates and values above U+10FFFF have no UTF-8 form, so U+FFFD is written in their
    // place.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

namespace {

// Accepts a name or # with 6 or 8 hex digits, in any case and optionally in double quotes. An
// empty result makes the caller leave the tag as plain text.
std::optional<Color> ParseColor(std::u32string_view v) {
  std::string s;
  for (char32_t c : v) {
    // Must come before tolower, which is defined only for values that fit an unsigned char.
    if (c > 0x7F) return std::nullopt;
    s.push_back(static_cast<char>(std::tolower(static_cast<int>(c))));
  }
  if (!s.empty() && s.front() == '"' && s.back() == '"' && s.size() >= 2) s = s.substr(1, s.size() - 2);
  if (!s.empty() && s[0] == '#') {
    if (s.size() != 7 && s.size() != 9) return std::nullopt;
    for (size_t i = 1; i < s.size(); ++i)
      if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    auto byte = [&](size_t at) { return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
    // Six digits mean opaque: #FF8000 gives 1, about 0.502, 0 and alpha 1.
    return Color(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f);
  }
  struct Named {
    const char* name;
    Color color;
  };
  static const Named names[] = {
      {"aqua", {0, 1, 1, 1}},          {"black", {0, 0, 0, 1}},           {"blue", {0, 0, 1, 1}},
      {"brown", {0.647f, 0.165f, 0.165f, 1}}, {"cyan", {0, 1, 1, 1}},      {"darkblue", {0, 0, 0.627f, 1}},
      {"fuchsia", {1, 0, 1, 1}},       {"green", {0, 0.502f, 0, 1}},       {"grey", {0.502f, 0.502f, 0.502f, 1}},
      {"lightblue", {0.678f, 0.847f, 0.902f, 1}}, {"lime", {0, 1, 0, 1}},  {"magenta", {1, 0, 1, 1}},
      {"maroon", {0.502f, 0, 0, 1}},   {"navy", {0, 0, 0.502f, 1}},        {"olive", {0.502f, 0.502f, 0, 1}},
      {"orange", {1, 0.647f, 0, 1}},   {"purple", {0.502f, 0, 0.502f, 1}}, {"red", {1, 0, 0, 1}},
      {"silver", {0.753f, 0.753f, 0.753f, 1}}, {"teal", {0, 0.502f, 0.502f, 1}}, {"white", {1, 1, 1, 1}},
      {"yellow", {1, 1, 0, 1}},
  };
  for (const auto& n : names)
    if (s == n.name) return n.color;
  return std::nullopt;
}

enum class TagKind { Color, Size, Bold, Italic };

// Colours and sizes are stacks, so a closing tag restores the enclosing value: closing size 30
// inside size 20 returns to 20.
struct Style {
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0, italic = 0;
};

// Recognises a tag starting at text[i] == '<'; returns its length (0 if none) and applies it to the style.
size_t MatchTag(const std::u32string& t, size_t i, Style& style, bool apply) {
  // Without a closing bracket the text is no tag, and the caller keeps the '<' as an ordinary
  // character.
  size_t end = t.find(U'>', i + 1);
  if (end == std::u32string::npos) return 0;
  std::u32string_view body(t.data() + i + 1, end - i - 1);
  if (body.empty()) return 0;
  bool closing = body[0] == U'/';
  if (closing) body.remove_prefix(1);
  std::u32string_view name = body, value;
  if (auto eq = body.find(U'='); eq != std::u32string_view::npos) {
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
  }
  auto is = [&](std::u32string_view n) { return name == n; };
  size_t len = end - i + 1;
  if (closing) {
    // Closing tags are matched by name alone. One with nothing open is still consumed as a tag but
    // leaves the style as it was.
    if (!value.empty()) return 0;
    if (is(U"color")) {
      if (apply && !style.colors.empty()) style.colors.pop_back();
    } else if (is(U"size")) {
      if (apply && !style.sizes.empty()) style.sizes.pop_back();
    } else if (is(U"b")) {
      if (apply && style.bold > 0) --style.bold;
    } else if (is(U"i")) {
      if (apply && style.italic > 0) --style.italic;
    } else {
      return 0;
    }
    return len;
  }
  if (is(U"color")) {
    auto c = ParseColor(value);
    if (!c) return 0;
    if (apply) style.colors.push_back(*c);
    return len;
  }
  if (is(U"size")) {
    std::string digits;
    for (char32_t c : value) {
      if (c < U'0' || c > U'9') return 0;
      digits.push_back(static_cast<char>(c));
    }
    // The limit of four digits keeps atoi far from overflow; a longer or empty number leaves the
    // tag as visible text.
    if (digits.empty() || digits.size() > 4) return 0;
    if (apply) style.sizes.push_back(static_cast<float>(std::atoi(digits.c_str())));
    return len;
  }
  if ((is(U"b") || is(U"i")) && value.empty()) {
    if (apply) (is(U"b") ? style.bold : style.italic)++;
    return len;
  }
  return 0;
}

// One laid-out code point. Tags make no glyphs, so raw can run ahead of the glyph's index: after a
// three-character tag at the start, glyph 0 has raw 3.
struct Glyph {
  int raw;  // code-point index
  char32_t c;
  float advance;
  float size;
  Color color;
};

struct Line {
  int firstGlyph, endGlyph;  // [first, end)
  int firstRaw;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Greedy line breaking. Every glyph lands in exactly one line, in order, and breakAt is the glyph
// that would start the next line, or -1 if the current line offers no break yet.
std::vector<Line> BreakLines(const std::vector<Glyph>& glyphs, bool wrap, float width) {
  std::vector<Line> lines;
  const float eps = 1e-3f;
  int start = 0, breakAt = -1;
  int startRaw = 0;
  float x = 0;
  auto finish = [&](int end, int nextRaw) {
    lines.push_back(Line{start, end, startRaw});
    start = end;
    startRaw = nextRaw;
    breakAt = -1;
  };
  for (int g = 0; g < static_cast<int>(glyphs.size()); ++g) {
    const Glyph& gl = glyphs[g];
    if (gl.c == U'\n') {
      // The newline stays as the last glyph of the line it ends.
      finish(g + 1, gl.raw + 1);
      x = 0;
      continue;
    }
    bool wide = IsWideCharacter(gl.c);
    // Wide characters allow a break before and after themselves, without any space.
    if (wide && g > start) breakAt = g;
    // Spaces never cause a wrap, so they may hang past the edge. Requiring g > start gives each
    // wrapped line at least one glyph, however narrow the width.
    if (wrap && !IsSpace(gl.c) && g > start && x + gl.advance > width + eps) {
      // At width 50 with advances of 10, "aaa bbb" overflows at the second b; the break after the
      // space is used, so the whole of "bbb" moves down. A word with no break before it is cut at
      // the glyph that overflows.
      int cut = breakAt > start ? breakAt : g;
      // The next line starts right after the last raw index of this one, so tags in between belong
      // to the next line.
      finish(cut, glyphs[cut - 1].raw + 1);
      x = 0;
      // Glyphs from the cut up to g already sit on the new line, so their widths are counted
      // again.
      for (int k = cut; k < g; ++k) x += glyphs[k].advance;
    }
    x += gl.advance;
    if (IsSpace(gl.c) || wide) breakAt = g + 1;
  }
  // Added even when no glyphs remain, so empty text has one line and a final newline opens an
  // empty one.
  lines.push_back(Line{start, static_cast<int>(glyphs.size()), startRaw});
  return lines;
}

}  // namespace

std::string StripRichText(std::string_view utf8) {
  std::u32string t = DecodeUtf8(utf8), out;
  Style style;
  for (size_t i = 0; i < t.size();) {
    if (t[i] == U'<') {
      // Only the length matters here; with apply false the style stays untouched, and anything not
      // recognised as a tag is copied.
      if (size_t len = MatchTag(t, i, style, false)) {
        i += len;
        continue;
      }
    }
    out.push_back(t[i++]);
  }
  return EncodeUtf8(out);
}

TextLayout LayoutText(std::string_view utf8, const TextSettings& s) {
  const FontMetrics& font = s.font ? *s.font : DefaultFontMetrics();
  const std::u32string text = DecodeUtf8(utf8);
  TextLayout out;
  auto& chars = out.info.characters;
  // One entry per code point, tags included, so raw indices address it directly.
  chars.resize(text.size());

  // Styles and glyphs.
  std::vector<Glyph> glyphs;
  Style style;
  for (size_t i = 0; i < text.size();) {
    if (s.richText && text[i] == U'<') {
      if (size_t len = MatchTag(text, i, style, true)) {
        for (size_t k = i; k < i + len; ++k) {
          chars[k].character = text[k];
          chars[k].isTag = true;
        }
        i += len;
        continue;
      }
    }
    float size = style.sizes.empty() ? s.fontSize : style.sizes.back();
    // A tag's alpha is multiplied by the base alpha, so fading the label also fades its coloured
    // parts: 0.5 on 0.5 gives 0.25.
    Color color = style.colors.empty() ? s.color : Color(style.colors.back().r, style.colors.back().g,
                                                         style.colors.back().b, style.colors.back().a * s.color.a);
    chars[i].character = text[i];
    glyphs.push_back(Glyph{static_cast<int>(i), text[i], font.Advance(text[i], size), size, color});
    ++i;
  }

  // Trailing spaces and newlines do not count, so they cannot shift centred or right-aligned
  // lines.
  auto lineWidth = [&](const Line& l) {
    int end = l.endGlyph;
    while (end > l.firstGlyph && (IsSpace(glyphs[end - 1].c) || glyphs[end - 1].c == U'\n')) --end;
    float w = 0;
    for (int g = l.firstGlyph; g < end; ++g) w += glyphs[g].advance;
    return w;
  };
  // The largest glyph sets the height of the line; a line without glyphs takes the base font size.
  auto lineHeight = [&](const Line& l) {
    float size = 0;
    for (int g = l.firstGlyph; g < l.endGlyph; ++g) size = std::max(size, glyphs[g].size);
    if (size <= 0) size = s.fontSize;
    return font.LineHeight(size) * s.lineSpacing;
  };

  // Broken at newlines only, whatever the wrap mode, so this is the width the text would need to
  // avoid wrapping.
  for (const Line& l : BreakLines(glyphs, false, 0)) out.preferredWidth = std::max(out.preferredWidth, lineWidth(l));
  const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
  std::vector<Line> lines = BreakLines(glyphs, wrap, s.rect.width);

  // Line boxes; with truncation only the lines that fit completely are drawn.
  const float eps = 1e-3f;
  float total = 0, shown = 0;
  int shownLines = 0;
  for (const Line& l : lines) {
    float h = lineHeight(l);
    TextLineInfo info;
    info.firstCharacterIndex = l.firstRaw;
    info.height = h;
    info.width = lineWidth(l);
    out.info.lines.push_back(info);
    total += h;
    // total covers all lines while shown stops at the last one that fits: three lines of 20 in a
    // rect of 50 give shown 40 and two lines, yet a preferred height of 60.
    if (s.verticalOverflow == VerticalWrapMode::Overflow || total <= s.rect.height + eps) {
      shown = total;
      ++shownLines;
    }
  }
  out.preferredHeight = total;

  // The alignment value encodes row * 3 + column, so 5 means row 1, centred vertically, and column
  // 2, right.
  int row = static_cast<int>(s.alignment) / 3, column = static_cast<int>(s.alignment) % 3;
  // Aligns the block of shown lines, not the full text. In a rect 50 high with 40 shown, the
  // middle row starts 5 below the top edge.
  float top = row == 0 ? s.rect.yMax() : row == 1 ? s.rect.yMax() - (s.rect.height - shown) / 2 : s.rect.yMin() + shown;

  // Counted in glyphs, so spaces and newlines use up the budget but tags do not.
  int visibleBudget = s.maxVisibleCharacters < 0 ? static_cast<int>(glyphs.size()) : s.maxVisibleCharacters;
  out.vertices.reserve(glyphs.size() * 6);
  float y = top;
  for (int li = 0; li < static_cast<int>(lines.size()); ++li) {
    const Line& l = lines[li];
    TextLineInfo& info = out.info.lines[li];
    info.top = y;
    float x = column == 0 ? s.rect.xMin() : column == 1 ? s.rect.xMin() + (s.rect.width - info.width) / 2
                                                         : s.rect.xMax() - info.width;
    bool lineShown = li < shownLines;
    for (int g = l.firstGlyph; g < l.endGlyph; ++g) {
      const Glyph& gl = glyphs[g];
      TextCharacterInfo& ci = chars[gl.raw];
      ci.line = li;
      ci.x = x;
      ci.advance = gl.advance;
      // Each glyph adds six vertices, drawn or not, so glyph 3 starts at vertex 18.
      ci.vertexStart = static_cast<int>(out.vertices.size());
      bool drawn = lineShown && g < visibleBudget && !IsSpace(gl.c) && gl.advance > 0 && font.HasCharacter(gl.c);
      ci.visible = drawn;
      Color32 col = gl.color;
      float bottom = y - gl.size;
      UIVertex tl{{x, y, 0}, col, {0, 1}}, tr{{x + gl.advance, y, 0}, col, {1, 1}},
          br{{x + gl.advance, bottom, 0}, col, {1, 0}}, bl{{x, bottom, 0}, col, {0, 0}};
      // Glyphs that are not drawn collapse to a single point: they cover no area but keep the
      // vertex numbering regular.
      if (!drawn) tl.position = tr.position = br.position = bl.position = Vector3(x, bottom, 0);
      // Two triangles that share the diagonal from top left to bottom right.
      out.vertices.insert(out.vertices.end(), {tl, tr, br, br, bl, tl});
      x += gl.advance;
    }
    // Hidden lines move y down as well, so their top and character positions are still filled in.
    y -= info.height;
  }
  // Tag characters take the line of the text that follows them.
  int line = 0;
  // First raw indices grow from line to line, so one forward pass with a single line cursor is
  // enough.
  for (int i = 0; i < static_cast<int>(chars.size()); ++i) {
    while (line + 1 < static_cast<int>(out.info.lines.size()) && out.info.lines[line + 1].firstCharacterIndex <= i) ++line;
    if (chars[i].isTag) chars[i].line = line;
  }
  return out;
}

}  // namespace eng::ui
