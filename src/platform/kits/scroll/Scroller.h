#pragma once
// The scroll position of a recycling scroll view, in entries (0 is the first entry). Moves by ScrollTo over
// a duration of unscaled time (so a paused game still scrolls its menus) or at once by JumpTo; each move
// reports the new position to the value-changed listeners.

#include <functional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/tween/Ease.h"

namespace kit::scroll {

class Scroller : public eng::ComponentT<Scroller, eng::Behaviour> {
 public:
  int totalCount() const { return totalCount_; }
  void SetTotalCount(int count) { totalCount_ = count < 0 ? 0 : count; }
  float Position() const { return position_; }
  bool isScrolling() const { return scroll_->active; }

  // Adds a listener of position changes.
  void OnValueChanged(std::function<void(float)> listener);

  // Moves to the entry (clamped into the entries) over `duration` seconds; a running move is replaced and its
  // completion never called. Without entries nothing happens. A duration of 0 or less moves at once and
  // completes at once.
  void ScrollTo(int index, float duration, tw::Ease ease = tw::Ease::OutCubic, std::function<void()> onComplete = {});
  // Moves to the entry at once (clamped; nothing without entries), stopping a running move without its
  // completion.
  void JumpTo(int index);

 protected:
  void OnFrameUpdate() override;

 private:
  struct Move {
    bool active = false;
    float from = 0, to = 0, duration = 0, elapsed = 0;
    tw::Ease ease = tw::Ease::OutCubic;
    std::function<void()> onComplete;
  };
  bool Clamp(int& index) const;
  void SetPosition(float position);

  int totalCount_ = 0;
  float position_ = 0;
  eng::Transient<std::vector<std::function<void(float)>>> listeners_;
  eng::Transient<Move> scroll_;
};

}  // namespace kit::scroll
