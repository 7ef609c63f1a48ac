/*
 * Builds the shared texts, grounds and button looks, and on top of them the panels, rows and
 * captions of the explaining screens. Words are passed as phrase names to a LocalizedText
 * component beside the text, not written here. The panel parts take `top` as a distance down from
 * the panel's top edge and turn it into the position of their centre, which is negative because y
 * points up.
 */
#include "ui/layouts/ReadableLayouts.h"

#include <utility>

#include "platform/engine/ui/Image.h"
#include "platform/kits/loc/LocalizedText.h"
#include "ui/layouts/HelpLayouts.h"

namespace Vantor::layouts {

// With an empty phrase no LocalizedText is added and the caller sets the words. The text does not
// catch taps, so it can lie over a button without blocking it.
eng::ui::Text& ReadableText(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                            eng::Vector2 size, int fontSize, eng::ui::TextAnchor alignment, const std::string& phrase) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size);
  auto& text = node.Add<eng::ui::Text>();
  text.raycastTarget = false;
  text.SetFontSize(fontSize);
  text.SetAlignment(alignment);
  if (!phrase.empty()) node.Add<kit::loc::LocalizedText>().SetPhraseName(phrase);
  return text;
}

eng::ui::Text& Phrased(eng::ui::Text& text, const std::string& phrase, const std::string& fallback) {
  // The fallback goes in first; set after the phrase, it would overwrite the translated words. A
  // LocalizedText is added without looking for an existing one, so call this once for a text, and
  // not on one that was created with a phrase.
  text.SetText(fallback);
  eng::PrefabNode(text.sceneObject()).Add<kit::loc::LocalizedText>().SetPhraseName(phrase);
  return text;
}

eng::ui::Image& Ground(eng::PrefabNode parent, std::string name, eng::Color color, bool blocksTaps) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::StretchAll, {0, 0}, {0, 0});
  auto& image = node.Add<eng::ui::Image>();
  image.SetColor(color);
  // When true, the image catches the taps that would otherwise reach what lies under it.
  image.raycastTarget = blocksTaps;
  return image;
}

// Parts that the button lacks are passed over. An empty phrase leaves the label's present words
// alone.
CommonButtonViewItem& StyleLabelledButton(CommonButtonViewItem& button, const std::string& phrase) {
  if (button.m_ButtonImage) button.m_ButtonImage->SetColor(kButtonColor);
  if (eng::ui::Text* label = button.m_Label.get()) {
    eng::PrefabNode(label->sceneObject()).Rect(eng::Anchor::StretchAll, {0, 0}, {-12, 0});
    label->SetFontSize(22);
    label->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
    if (!phrase.empty()) eng::PrefabNode(label->sceneObject()).Add<kit::loc::LocalizedText>().SetPhraseName(phrase);
  }
  // The sub labels stay empty on these buttons.
  for (eng::ui::Text* sub : {button.m_SubLabel.get(), button.m_Sub2Label.get()})
    if (sub) sub->sceneObject().SetActive(false);
  return button;
}

// ---- the explaining screens' parts (HelpLayouts.h)

eng::PrefabNode TitledPanel(eng::PrefabNode root, const std::string& titlePhrase, eng::Vector2 size) {
  // The dimmed ground is created before the panel so that it lies behind it. The panel is
  // returned, not the root, as further content is placed relative to it.
  Ground(root, "Dim", kDimColor, true);
  eng::PrefabNode panel = root.Child("Panel");
  panel.Rect(eng::Anchor::MiddleCenter, {0, 0}, size);
  panel.Add<eng::ui::Image>().SetColor(kWindowColor);
  eng::PrefabNode band = panel.Child("TitleBand");
  // The band covers the top 90 of the panel, so content below it needs a `top` of 90 or more.
  band.Rect(eng::Anchor::StretchTop, {0, -45}, {0, 90});
  band.Add<eng::ui::Image>().SetColor(kRowColor);
  ReadableText(band, "Title", eng::Anchor::StretchAll, {0, 0}, {-40, 0}, 34, eng::ui::TextAnchor::MiddleCenter,
               titlePhrase);
  return panel;
}

eng::ui::Text& Explanation(eng::PrefabNode panel, std::string name, float top, float height, const std::string& phrase,
                           int fontSize) {
  // For a `top` of 110 and a height of 200 the centre is at -210 and the text covers 110 to 310.
  // The width is the panel's less 60, which is 30 on each side.
  eng::ui::Text& text = ReadableText(panel, std::move(name), eng::Anchor::StretchTop, {0, -top - height / 2},
                                     {-60, height}, fontSize, eng::ui::TextAnchor::UpperLeft, phrase);
  text.SetLineSpacing(1.15f);
  return text;
}

void ExplainedRow(eng::PrefabNode panel, std::string name, float top, const std::string& headingPhrase,
                  const std::string& textPhrase) {
  // Rows do not push each other down: the tops of two neighbours must differ by at least this
  // height.
  constexpr float kHeight = 110;
  eng::PrefabNode row = panel.Child(std::move(name));
  row.Rect(eng::Anchor::StretchTop, {0, -top - kHeight / 2}, {-40, kHeight});
  row.Add<eng::ui::Image>().SetColor(kRowColor);
  // The heading takes 10 to 210 from the row's left edge and the text 10 to 370 from its right
  // edge. In a panel 660 wide the row is 620, so the text starts at 250; below a panel width of
  // 620 the two would overlap.
  ReadableText(row, "Heading", eng::Anchor::MiddleLeft, {110, 0}, {200, kHeight - 10}, 24,
               eng::ui::TextAnchor::MiddleLeft, headingPhrase);
  ReadableText(row, "Text", eng::Anchor::MiddleRight, {-190, 0}, {360, kHeight - 10}, 20,
               eng::ui::TextAnchor::MiddleLeft, textPhrase);
}

// Each call creates a new "Label" child, so this is for a button without one; a button from
// LabelledButton goes through StyleLabelledButton instead.
eng::ui::Text& CaptionOn(eng::PrefabNode button, const std::string& phrase) {
  if (auto* image = button.object().GetComponent<eng::ui::Image>()) image->SetColor(kButtonColor);
  return ReadableText(button, "Label", eng::Anchor::StretchAll, {0, 0}, {-12, 0}, 24, eng::ui::TextAnchor::MiddleCenter,
                      phrase);
}

}  // namespace Vantor::layouts
