#pragma once
// Fits the orthographic camera on its object so that the view spans m_Width world units to each side of its
// centre whatever the screen's aspect ratio.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"

namespace Korvet {

class nsCamera : public eng::ComponentT<nsCamera, eng::Behaviour> {
 public:
  float m_Width = 0;  // half-width of the view in world units

  float width() const { return m_Width; }

 protected:
  void OnEnabled() override;
};

}  // namespace Korvet
