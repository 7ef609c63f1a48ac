/*
 * Relays the base text's onMeshRebuilt to m_OnModifyMesh while enabled; a token of 0 means no
 * listener is registered.
 */
#include "features/story/scene/UIStoryTextUGUI.h"

namespace Vantor {

void UIStoryTextUGUI::OnEnabled() {
  ComponentT::OnEnabled();
  if (rebuiltToken_ == 0) rebuiltToken_ = onMeshRebuilt.AddListener([this] { m_OnModifyMesh.Invoke(); });
}

void UIStoryTextUGUI::OnDisabled() {
  onMeshRebuilt.RemoveListener(rebuiltToken_);
  rebuiltToken_ = 0;
  ComponentT::OnDisabled();
}

}  // namespace Vantor
