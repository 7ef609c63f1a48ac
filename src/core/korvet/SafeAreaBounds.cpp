#include "core/korvet/SafeAreaBounds.h"

#include "platform/engine/core/Screen.h"
#include "platform/engine/core/SceneObject.h"

void SafeAreaBounds::OnWake() {
  target = sceneObject().rectTransform();
  if (!target) return;
  const eng::Vector2 offset = target->offsetMax();
  target->SetOffsetMax(
      eng::Vector2(offset.x, eng::Screen::safeArea().height - static_cast<float>(eng::Screen::height())));
}
