#pragma once

#include "platform/engine/core/Component.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

// The view of the simple now-loading overlay; it has nothing to fill.
class SimpleNowloadingView : public eng::ComponentT<SimpleNowloadingView, ViewBase> {
 public:
  void Setup() {}
};

}  // namespace Vantor
