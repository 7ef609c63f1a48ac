#pragma once
// Gives its rect (and layout element) the size of a target rect.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class UITargetFitter : public eng::ComponentT<UITargetFitter, eng::Behaviour> {
 public:
  eng::RectTransform* targetRectTransform() const { return m_TargetRectTransform.get(); }
  void SetTargetRectTransform(eng::RectTransform* target) { m_TargetRectTransform = target; }

  void UpdateRectTransformSize();

  eng::Ref<eng::RectTransform> m_TargetRectTransform;

 protected:
  void OnEnabled() override { UpdateRectTransformSize(); }
};

}  // namespace Vantor
