#pragma once
// Text layout shared by ui::Text, the input field and the renderer.
//  - Character indices count Unicode code points of the text as written, rich-text tags included.
//  - Every character that is not part of a tag gets one quad of six vertices, in text order; spaces, line
//    breaks, characters past maxVisibleCharacters and lines cut by vertical truncation get empty quads
//    (all corners at the pen position), so the n-th six-vertex group always belongs to the n-th character.
//  - Tags (<color=...>, <b>, <i>, <size=n> and their closings) make no quads.
//  - Wrapping breaks after spaces and before or after wide characters; a word longer than the line breaks
//    between characters. Quads are laid out top down from the top of the rect.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/ui/FontMetrics.h"
#include "platform/engine/ui/VertexHelper.h"

namespace eng::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLineInfo {
  int firstCharacterIndex = 0;  // code-point index into the text as written
  float height = 0;
  float top = 0;    // y of the line's top edge in the rect's space
  float width = 0;  // without trailing spaces
};

struct TextCharacterInfo {
  char32_t character = 0;
  int vertexStart = -1;  // first of its six vertices, -1 for tag characters
  bool visible = false;  // has a drawn (non-empty) quad
  bool isTag = false;
  int line = 0;
  float x = 0;  // pen position (left edge) in the rect's space
  float advance = 0;
};

struct TextInfo {
  std::vector<TextCharacterInfo> characters;
  std::vector<TextLineInfo> lines;
  int characterCount() const { return static_cast<int>(characters.size()); }
  int lineCount() const { return static_cast<int>(lines.size()); }
};

struct TextSettings {
  const FontMetrics* font = nullptr;  // null: the test font
  float fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool richText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  Rect rect;
  Color color = Color::white;
  int maxVisibleCharacters = -1;  // negative: all
};

struct TextLayout {
  TextInfo info;
  std::vector<UIVertex> vertices;
  float preferredWidth = 0;   // widest line without wrapping
  float preferredHeight = 0;  // all lines at the rect's width
};

TextLayout LayoutText(std::string_view utf8, const TextSettings& settings);

// Code points of a UTF-8 text; malformed bytes become U+FFFD each.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);
// The text with the recognised rich-text tags removed.
std::string StripRichText(std::string_view utf8);

}  // namespace eng::ui
