/*
 * Holds a label's text and style, and hands both to LayoutText for measuring and for the mesh.
 * Setters mark the vertices dirty, and the stored line and character info is refreshed only when
 * OnPopulateMesh runs, so it can lag behind a setter.
 */
#include "platform/engine/ui/Text.h"

namespace eng::ui {

void Text::SetText(std::string t) {
  // Setting the same text again costs no rebuild.
  if (t == text_) return;
  text_ = std::move(t);
  SetVerticesDirty();
}
void Text::SetFont(Font* f) {
  font_ = f;
  SetVerticesDirty();
}
void Text::SetFontSize(int s) {
  if (s == fontSize_) return;
  fontSize_ = s < 0 ? 0 : s;
  SetVerticesDirty();
}
void Text::SetAlignment(TextAnchor a) {
  alignment_ = a;
  SetVerticesDirty();
}
void Text::SetLineSpacing(float s) {
  lineSpacing_ = s;
  SetVerticesDirty();
}
void Text::SetSupportRichText(bool r) {
  richText_ = r;
  SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  hOverflow_ = m;
  SetVerticesDirty();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
  vOverflow_ = m;
  SetVerticesDirty();
}
void Text::SetMaxVisibleCharacters(int n) {
  if (n == maxVisible_) return;
  maxVisible_ = n;
  SetVerticesDirty();
}

TextSettings Text::Settings() const {
  TextSettings s;
  // A null font makes LayoutText fall back to the default metrics.
  s.font = font_ ? &font_->metrics() : nullptr;
  s.fontSize = static_cast<float>(fontSize_);
  s.alignment = alignment_;
  s.lineSpacing = lineSpacing_;
  s.richText = richText_;
  s.horizontalOverflow = hOverflow_;
  s.verticalOverflow = vOverflow_;
  s.rect = rectTransform().rect();
  s.color = color();
  s.maxVisibleCharacters = maxVisible_;
  return s;
}

TextLayout Text::Layout() const { return LayoutText(text_, Settings()); }

// Measured on lines broken only at newlines, so the rect's width does not limit it.
float Text::preferredWidth() const {
  TextSettings s = Settings();
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  return LayoutText(text_, s).preferredWidth;
}

// When wrapping, this depends on the rect's current width, so the width must be settled first.
float Text::preferredHeight() const { return Layout().preferredHeight; }

void Text::OnPopulateMesh(VertexHelper& vh) {
  TextLayout layout = Layout();
  *info_ = std::move(layout.info);
  vh.AddStream(layout.vertices);
}

}  // namespace eng::ui
