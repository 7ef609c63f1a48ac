#pragma once
// The look the battle's dialogs share: dark panels under light text and dark buttons under light labels,
// so each reads over the bright field and over the white card faces behind it.

#include <string>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/loc/LocalizedText.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor::dialog_parts {

inline constexpr eng::Color kPanel{0.08f, 0.09f, 0.14f, 0.95f};
inline constexpr eng::Color kButton{0.16f, 0.27f, 0.47f, 1};
inline constexpr eng::Color kQuietButton{0.26f, 0.27f, 0.31f, 1};
inline constexpr eng::Color kInk{1, 1, 1, 1};

// The portrait canvas every dialog lays itself out on.
inline constexpr float kCanvasWidth = 720;

// A dark panel that lets touches through to what it frames.
inline eng::ui::Image& Panel(const eng::PrefabNode& parent, std::string name, eng::Anchor at, eng::Vector2 position,
                             eng::Vector2 size, eng::Color color = kPanel) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(at, position, size);
  auto& image = node.Add<eng::ui::Image>();
  image.SetColor(color);
  image.raycastTarget = false;
  return image;
}

// A light label, wrapped inside its rect.
inline eng::ui::Text& Label(const eng::PrefabNode& parent, std::string name, eng::Anchor at, eng::Vector2 position,
                            eng::Vector2 size, int fontSize = 24,
                            eng::ui::TextAnchor alignment = eng::ui::TextAnchor::MiddleCenter) {
  eng::ui::Text& text = layouts::ReadableText(parent, std::move(name), at, position, size, fontSize, alignment);
  text.SetColor(kInk);
  return text;
}

// The text shows the phrase of `key` in the current language.
inline eng::ui::Text& Caption(eng::ui::Text& text, const char* key) {
  eng::PrefabNode(text.sceneObject()).Add<kit::loc::LocalizedText>().SetPhraseName(key);
  return text;
}

// Paints a labelled button dark, so its light label reads on it.
inline CommonButtonViewItem& Darken(CommonButtonViewItem& button, eng::Color color = kButton) {
  if (button.m_ButtonImage) button.m_ButtonImage->SetColor(color);
  return button;
}

// A dark labelled button captioned with the phrase of `key`.
inline CommonButtonViewItem& KeyedButton(const eng::PrefabNode& parent, std::string name, eng::Vector2 position,
                                         eng::Vector2 size, const char* key, eng::Color color = kButton) {
  CommonButtonViewItem& button = Darken(layouts::LabelledButton(parent, std::move(name), position, size), color);
  if (button.m_Label) Caption(*button.m_Label, key);
  return button;
}

}  // namespace Vantor::dialog_parts
