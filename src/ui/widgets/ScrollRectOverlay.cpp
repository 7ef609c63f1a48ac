/*
 * Passes a drag on to the nearest scroll rect further up the tree when the stroke suits that one
 * better. The parent is looked up on enabling and on reparenting, and forgotten on disabling. The
 * press stores the start position, the first decisive move sets the flags, later moves follow
 * them, and the end of the drag clears them for the next stroke.
 */
#include "ui/widgets/ScrollRectOverlay.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

void ScrollRectOverlay::FindParent() {
  // Starting one level up keeps this scroll rect itself out of the search.
  eng::Transform* parent = transform().parent();
  *parentScrollRect_ = parent ? parent->sceneObject().GetComponentInParent<eng::ui::ScrollRect>() : nullptr;
}

void ScrollRectOverlay::OnEnabled() {
  FindParent();
  ScrollRect::OnEnabled();
}

void ScrollRectOverlay::OnDisabled() {
  *parentScrollRect_ = nullptr;
  ScrollRect::OnDisabled();
}

void ScrollRectOverlay::OnParentChanged() {
  FindParent();
  ScrollRect::OnParentChanged();
}

void ScrollRectOverlay::OnInitializePotentialDrag(eng::ui::PointerEventData& e) {
  *startPosition = e.position;
  ScrollRect::OnInitializePotentialDrag(e);
}

void ScrollRectOverlay::OnDrag(eng::ui::PointerEventData& e) {
  eng::ui::ScrollRect* parent = parentScrollRect_->get();
  if (parent) {
    if (!flags_->HasFlag(Flag::OnDragFirst)) {
      const eng::Vector2 d = e.position - *startPosition;
      // An exactly diagonal move says nothing about the direction: wait for the next one.
      if (eng::Mathf::Approximately(d.x, d.y)) return;
      bool parentControl = false;
      // For a horizontal rect in a vertical parent, a move of (3, 10) gives 3 < 10, so the parent
      // takes the stroke.
      if (parent->vertical && horizontal)
        parentControl = eng::Mathf::Abs(d.x) < eng::Mathf::Abs(d.y);
      else if (parent->horizontal && vertical)
        parentControl = eng::Mathf::Abs(d.y) < eng::Mathf::Abs(d.x);
      flags_->SetFlag(Flag::ParentControl, parentControl);
      flags_->AddFlag(Flag::OnDragFirst);
    }
    if (flags_->HasFlag(Flag::ParentControl)) {
      // The parent missed the start of this stroke, so it gets it once, before its first drag.
      if (!flags_->HasFlag(Flag::ParentReady)) {
        parent->OnInitializePotentialDrag(e);
        parent->OnBeginDrag(e);
        flags_->AddFlag(Flag::ParentReady);
      }
      parent->OnDrag(e);
      return;
    }
  }
  ScrollRect::OnDrag(e);
}

void ScrollRectOverlay::OnEndDrag(eng::ui::PointerEventData& e) {
  if (flags_->HasFlag(Flag::ParentControl)) {
    if (eng::ui::ScrollRect* parent = parentScrollRect_->get()) parent->OnEndDrag(e);
  } else {
    ScrollRect::OnEndDrag(e);
  }
  flags_->ResetFlag();
}

}  // namespace Vantor
