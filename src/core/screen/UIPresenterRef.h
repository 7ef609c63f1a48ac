#pragma once

#include "core/screen/IUIPresenter.h"
#include "core/tree/IBehaviour.h"

namespace Vantor {

// A screen held across frames: reads absent once the presenter's node has been destroyed.
class UIPresenterRef {
 public:
  UIPresenterRef() = default;
  UIPresenterRef(IUIPresenter* presenter)  // NOLINT(google-explicit-constructor)
      : presenter_(presenter), node_(presenter ? &presenter->node() : nullptr) {}
  UIPresenterRef(IUIPresenter& presenter) : UIPresenterRef(&presenter) {}  // NOLINT

  IUIPresenter* get() const { return node_ ? presenter_ : nullptr; }
  IUIPresenter* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Absent, or killed and waiting for its destruction.
  bool killed() const { return node_.killed(); }
  void Reset() {
    presenter_ = nullptr;
    node_.Reset();
  }

 private:
  IUIPresenter* presenter_ = nullptr;
  NodeRef<IBehaviour> node_;
};

}  // namespace Vantor
