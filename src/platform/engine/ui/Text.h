#pragma once

#include <string>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/TextLayout.h"

namespace eng::ui {

// A text label laid out by the font's metrics (the test font by default); see TextLayout.h for the layout
// rules. textInfo() holds the lines and characters of the last rebuild.
class Text : public ComponentT<Text, Graphic> {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t);
  Font* font() const { return font_.get(); }
  void SetFont(Font* f);
  void SetFont(const std::shared_ptr<Font>& f) { SetFont(f.get()); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool r);
  HorizontalWrapMode horizontalOverflow() const { return hOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return vOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m);
  int maxVisibleCharacters() const { return maxVisible_; }
  void SetMaxVisibleCharacters(int n);  // negative: all

  const TextInfo& textInfo() const { return *info_; }
  // Lays the text out at the current rect (without building the mesh).
  TextLayout Layout() const;
  float preferredWidth() const override;
  float preferredHeight() const override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  TextSettings Settings() const;
  std::string text_;
  Ref<Font> font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1.0f;
  bool richText_ = true;
  HorizontalWrapMode hOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vOverflow_ = VerticalWrapMode::Truncate;
  int maxVisible_ = -1;
  Transient<TextInfo> info_;
};

}  // namespace eng::ui
