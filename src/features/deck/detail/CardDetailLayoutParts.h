#pragma once
// Small builders shared by the card detail's templates: labelled buttons, texts and plain areas.

#include <string>
#include <utility>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonToggleViewItem.h"
#include "ui/widgets/ScrollItemBase.h"

namespace Vantor::detail_layouts {

inline eng::ui::Text& Label(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                            eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size);
  auto& text = node.Add<eng::ui::Text>();
  text.raycastTarget = false;
  return text;
}

inline eng::PrefabNode Area(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                            eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size);
  return node;
}

// A text field on `field` with its text and placeholder labels.
inline eng::ui::InputField& TextInput(eng::PrefabNode field) {
  field.Add<eng::ui::Image>();
  auto& input = field.Add<eng::ui::InputField>();
  input.textComponent = &Label(field, "Text", eng::Anchor::StretchAll, {0, 0}, {-20, 0});
  input.placeholder = &Label(field, "Placeholder", eng::Anchor::StretchAll, {0, 0}, {-20, 0});
  return input;
}

// A toggle item on `node` whose check mark shows while it is on.
inline CommonToggleViewItem& CheckToggleItem(eng::PrefabNode node) {
  node.Add<eng::ui::Image>();
  auto& item = node.Add<CommonToggleViewItem>();
  eng::PrefabNode check = Area(node, "Check", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  auto& mark = check.Add<eng::ui::Image>();
  mark.raycastTarget = false;
  item.m_ActiveObject = &check.object();
  auto& toggle = node.Add<eng::ui::Toggle>();
  toggle.graphic = &mark;
  item.m_Toggle = &toggle;
  return item;
}

// A button with its image, label and two sub labels, pressing `press` of `view`.
template <class View>
CommonButtonViewItem& Button(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                             eng::Vector2 size, View& view, void (View::*press)()) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size);
  auto& item = node.Add<CommonButtonViewItem>();
  item.m_ButtonImage = &node.Add<eng::ui::Image>();
  auto& button = node.Add<eng::ui::Button>();
  button.onClick.AddPersistentListener(view, press);
  item.m_Button = &button;
  item.m_Label = &Label(node, "Label", eng::Anchor::MiddleCenter, {0, 8}, {size.x, size.y / 2});
  // Its words read across the middle of the button whatever its size.
  item.m_Label->SetFontSize(22);
  item.m_Label->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  item.m_SubLabel = &Label(node, "SubLabel", eng::Anchor::BottomLeft, {size.x / 4, 10}, {size.x / 2, 20});
  item.m_Sub2Label = &Label(node, "Sub2Label", eng::Anchor::BottomRight, {-size.x / 4, 10}, {size.x / 2, 20});
  return item;
}

// Gives `button` the half-dark overlay shown while it is greyed.
inline CommonButtonViewItem& WithDisableOverlay(CommonButtonViewItem& button) {
  eng::PrefabNode overlay = Area(eng::PrefabNode(button.sceneObject()), "Disable", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  overlay.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.5f));
  overlay.Active(false);
  button.m_DisableObject = &overlay.object();
  return button;
}

// A pooled grid of card faces, `column` to a row: each item a button with its sleeve and card anchors, the card
// anchor scaling the face (sized by its display type) by `faceScale` into the item.
template <class List, class Item, class Cell>
List& CardGridList(eng::PrefabNode listNode, eng::Vector2 itemSize, eng::Vector2 margin, int column, float faceScale) {
  layouts::ScrollListOptions options;
  options.dispNum = 24;
  options.column = column;
  options.itemSize = itemSize;
  options.margin = margin;
  auto made = layouts::ScrollListWithItem<List, Item>(listNode, options);
  using Base = ScrollItemBase<Cell>;
  made.parts.itemTemplate.template Add<eng::ui::Button>().onClick.template AddPersistentListener<Base>(
      made.item, &Base::OnPressItem);
  made.item.m_SleeveAnchor = &Area(made.parts.itemTemplate, "SleeveAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  eng::PrefabNode anchor = Area(made.parts.itemTemplate, "CardAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  anchor.LocalScale({faceScale, faceScale, 1});
  made.item.m_CardAnchor = &anchor.transform();
  return made.list;
}

}  // namespace Vantor::detail_layouts
