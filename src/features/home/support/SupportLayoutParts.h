/*
 * Builds the shared pieces of pop-up templates by adding nodes and components to a prefab.
 * SupportWindow has to come first, since it creates the view that SupportButton binds handlers to
 * and the window node that texts and buttons hang from. The returned references let a builder
 * store widgets in its view.
 */
#pragma once
// Pieces the support and profile pop-up templates share: a label (localised when it names a phrase), a
// labelled button bound to a view handler, and a titled modal window over a dimmed backdrop.

#include <string>

#include "features/title/TitleScreenParts.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/loc/LocalizedText.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

// A null phrase leaves out the LocalizedText, which suits values that code fills in later.
inline eng::ui::Text& SupportText(eng::PrefabNode parent, std::string name, eng::Vector2 position, eng::Vector2 size,
                           const char* phrase = nullptr) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  auto& text = node.Add<eng::ui::Text>();
  // The label takes no pointer hits, so it cannot block a control beneath it.
  text.raycastTarget = false;
  if (phrase) node.Add<kit::loc::LocalizedText>().SetPhraseName(phrase);
  return text;
}

// The handler must be a member function of the view's own type without arguments, so a wrong
// pairing fails to compile. A phrase is needed here, while SupportText can do without one.
template <class View>
CommonButtonViewItem& SupportButton(eng::PrefabNode parent, std::string name, eng::Vector2 position, const char* phrase,
                                    View& view, void (View::*handler)(), eng::Vector2 size = {240, 72}) {
  CommonButtonViewItem& button = layouts::LabelledButton(parent, std::move(name), position, size);
  button.m_Button->onClick.AddPersistentListener(view, handler);
  eng::PrefabNode(button.m_Label->sceneObject()).Add<kit::loc::LocalizedText>().SetPhraseName(phrase);
  return button;
}

template <class View>
struct SupportWindowParts {
  View& view;
  eng::PrefabNode window;
};

// The title sits 50 below the window's top edge and leaves 60 of its width free: a 660 by 900
// window puts it at y 400 with a width of 600.
template <class View>
SupportWindowParts<View> SupportWindow(eng::PrefabBuilder& b, const char* asset, eng::Vector2 size, const char* title) {
  eng::PrefabNode root = layouts::WindowRoot(b, asset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<View>();
  eng::PrefabNode window = TitleModalWindow(root, size);
  SupportText(window, "Title", {0, size.y / 2 - 50}, {size.x - 60, 48}, title);
  return {view, window};
}

}  // namespace Vantor
