#pragma once
// The story's text mesh component: a text that reports each build of its mesh, so the text player can write
// the per-character opacities into the fresh mesh.

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class UIStoryTextUGUI : public eng::ComponentT<UIStoryTextUGUI, eng::ui::Text> {
 public:
  UIStoryTextUGUI() = default;
  UIStoryTextUGUI(const UIStoryTextUGUI& other) : ComponentT(other), m_OnModifyMesh(other.m_OnModifyMesh) {}

  eng::ui::Event<>& onModifyMesh() { return m_OnModifyMesh; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  eng::ui::Event<> m_OnModifyMesh;
  int rebuiltToken_ = 0;
};

}  // namespace Vantor
