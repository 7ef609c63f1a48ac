#pragma once
// A scroll rect nested inside another: a stroke that runs along the outer one's axis is handed to it (the
// decision is taken on the first non-diagonal move and holds until the stroke ends).

#include <cstdint>

#include "core/korvet/MaskFlag.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Vantor {

class ScrollRectOverlay : public eng::ComponentT<ScrollRectOverlay, eng::ui::ScrollRect> {
 public:
  enum class Flag : int32_t { None = 0, OnDragFirst = 1, ParentControl = 2, ParentReady = 4 };

  using ScrollRectOverlayFlag = Korvet::MaskFlag<Flag>;

  void OnInitializePotentialDrag(eng::ui::PointerEventData& e) override;
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnEndDrag(eng::ui::PointerEventData& e) override;

  eng::ui::ScrollRect* parentScrollRect() const { return parentScrollRect_->get(); }
  const ScrollRectOverlayFlag& flags() const { return *flags_; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override;

 private:
  void FindParent();

  eng::Transient<eng::Ref<eng::ui::ScrollRect>> parentScrollRect_;
  eng::Transient<eng::Vector2> startPosition;
  eng::Transient<ScrollRectOverlayFlag> flags_;
};

}  // namespace Vantor
