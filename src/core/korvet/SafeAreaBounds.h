#pragma once
// Moves the top edge of the rect on its object down by the band of the screen outside the safe area, once,
// when created. The bottom and the sides are left as they are.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Ref.h"

class SafeAreaBounds : public eng::ComponentT<SafeAreaBounds, eng::Behaviour> {
 public:
  eng::Ref<eng::RectTransform> target;

 protected:
  void OnWake() override;
};
