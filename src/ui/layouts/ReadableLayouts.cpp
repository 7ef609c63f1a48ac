#include "ui/layouts/ReadableLayouts.h"

#include <utility>

#include "platform/kits/loc/LocalizedText.h"

namespace Vantor::layouts {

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

eng::ui::Image& Ground(eng::PrefabNode parent, std::string name, eng::Color color, bool blocksTaps) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::StretchAll, {0, 0}, {0, 0});
  auto& image = node.Add<eng::ui::Image>();
  image.SetColor(color);
  image.raycastTarget = blocksTaps;
  return image;
}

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

}  // namespace Vantor::layouts
