#pragma once
// The status bar over the screens (clock and battery). Only its place in the tree is here so far: the
// screen controller makes it under the fixed-step root with the bar's view from its layout.

#include "core/tree/NUIBehaviour.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class CommonStatusBarView : public eng::ComponentT<CommonStatusBarView, UIBaseBehaviour> {};

class CommonStatusBarPresenter : public NUIBehaviour {
 public:
  CommonStatusBarPresenter(IBehaviour* parent, CommonStatusBarView* view);

  CommonStatusBarView* view() const { return m_View.get(); }

 private:
  eng::Ref<CommonStatusBarView> m_View;
};

}  // namespace Vantor
