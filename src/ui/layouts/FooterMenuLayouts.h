#pragma once
// The footer carousel of a tabbed screen: scroller and view on one object, an inactive cell template with
// its anchor, "select" pose and tap, and the two pager areas beside it.

#include <string>

#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/scroll/Scroller.h"

namespace Vantor::layouts {

template <class View, class Item>
View& FooterMenuCarousel(eng::PrefabNode parent, const std::string& name, eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::TopCenter, position, size);
  node.Add<kit::scroll::Scroller>();
  auto& scroll = node.Add<View>();
  scroll.cellInterval = 0.25f;
  scroll.scrollOffset = 0.5f;
  eng::PrefabNode cell = node.Child("Cell");
  cell.Rect(eng::Anchor::MiddleCenter, {0, 0}, {size.x * 0.8f, size.y});
  auto& item = cell.Add<Item>();
  cell.Add<eng::ui::Image>().SetColor({0.2f, 0.25f, 0.4f, 1});
  eng::PrefabNode anchor = cell.Child("Anchor");
  anchor.Rect(eng::Anchor::StretchAll);
  item.m_Anchor = &anchor.transform();
  auto& animator = cell.Add<eng::anim::Animator>();
  auto controller = eng::anim::AnimatorController::Create(name + "Cell");
  controller->layers.emplace_back();
  controller->layers.back().AddState("idle");
  // The pose follows the scroll position (0.5 is the centre): a neighbour stands one cell aside and fades
  // out, so that only the selected banner is read in the carousel's place.
  auto select = eng::anim::AnimationClip::Create("select", 1.0f);
  const float step = size.x * 0.8f + 20;
  select->SetCurve("", eng::anim::AnimatedProperty::AnchoredPositionX,
                   eng::anim::AnimationCurve::Linear(0, -0.5f / scroll.cellInterval * step, 1,
                                                     0.5f / scroll.cellInterval * step));
  eng::anim::AnimationCurve fade;
  fade.AddKey(0.5f - scroll.cellInterval, 0);
  fade.AddKey(0.5f, 1);
  fade.AddKey(0.5f + scroll.cellInterval, 0);
  select->SetCurve("", eng::anim::AnimatedProperty::CanvasGroupAlpha, fade);
  cell.Add<eng::ui::CanvasGroup>();
  controller->layers.back().AddState("select", select);
  animator.SetController(controller);
  item.m_Animator = &animator;
  cell.Add<eng::ui::Button>().onClick.template AddPersistentListener<Item>(item, &Item::OnPressedCell);
  cell.Active(false);
  scroll.m_CellPrefab = &cell.object();
  for (bool next : {false, true}) {
    eng::PrefabNode area = parent.Child(next ? "MenuNextArea" : "MenuPrevArea");
    area.Rect(eng::Anchor::TopCenter, {position.x + (next ? 1 : -1) * (size.x / 2 + 50), position.y}, {80, size.y});
    area.Add<eng::ui::Image>().SetColor({1, 1, 1, 0.6f});
    eng::PrefabNode arrow = area.Child("Arrow");
    arrow.Rect(eng::Anchor::StretchAll);
    auto& mark = arrow.Add<eng::ui::Text>();
    mark.SetText(next ? ">" : "<");
    mark.SetFontSize(36);
    mark.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
    mark.SetColor({0.1f, 0.1f, 0.1f, 1});
    mark.raycastTarget = false;
    area.Add<eng::ui::Button>().onClick.template AddPersistentListener<View>(
        scroll, next ? &View::SelectNextCell : &View::SelectPrevCell);
    (next ? scroll.m_NextButtonArea : scroll.m_PrevButtonArea) = &area.object();
  }
  return scroll;
}

}  // namespace Vantor::layouts
