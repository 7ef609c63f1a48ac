#include "core/korvet/NoPixelperfectOnGUI.h"

#include "platform/engine/core/Screen.h"
#include "platform/engine/render/ImGui.h"

namespace Korvet {

NoPixelperfectOnGUI::NoPixelperfectOnGUI(eng::Vector2 targetScreenSize) {
  const eng::Vector3 scale(static_cast<float>(eng::Screen::width()) / targetScreenSize.x,
                           static_cast<float>(eng::Screen::height()) / targetScreenSize.y, 1.0f);
  // Around the point (0, 0): a plain scale.
  eng::imgui::SetMatrix(eng::Matrix4x4::TRS(eng::Vector3(0, 0, 0), eng::Quaternion::identity, scale));
}

void NoPixelperfectOnGUI::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  eng::imgui::SetMatrix(eng::Matrix4x4::identity);
}

}  // namespace Korvet
