#pragma once
// A host with one overlay canvas (720 x 1280, screen = world) and helpers to place UI boxes on it.

#include <memory>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/testing/Host.h"

namespace uitest {

using namespace eng;
using namespace eng::ui;
using eng::testing::Host;
using eng::testing::HostOptions;

inline SceneObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
  SceneObject& o = CreateObject(name, nullptr, true);
  auto& canvas = o.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  o.AddComponent<GraphicRaycaster>();
  return o;
}

// A box centred at `centre` (screen pixels on an unscaled overlay canvas) of the given size.
inline SceneObject& MakeBox(const std::string& name, Transform& parent, Vector2 centre, Vector2 size) {
  SceneObject& o = CreateObject(name, &parent, true);
  RectTransform& rt = *o.rectTransform();
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({0, 0});
  rt.SetSizeDelta(size);
  // Anchored at the parent's lower-left corner; `centre` is in screen pixels, so subtract that corner.
  Vector3 parentLowerLeft = parent.sceneObject().rectTransform() ? parent.sceneObject().rectTransform()->GetWorldCorners()[0]
                                                                  : Vector3();
  rt.SetAnchoredPosition(centre - Vector2(parentLowerLeft));
  return o;
}

inline Image& MakeImage(const std::string& name, Transform& parent, Vector2 centre, Vector2 size) {
  return MakeBox(name, parent, centre, size).AddComponent<Image>();
}

struct ClickCounter {
  int clicks = 0;
  void Attach(Button& b) {
    b.onClick.AddListener([this] { ++clicks; });
  }
};

inline Button& MakeButton(const std::string& name, Transform& parent, Vector2 centre, Vector2 size, ClickCounter& counter) {
  SceneObject& o = MakeBox(name, parent, centre, size);
  o.AddComponent<Image>();
  auto& b = o.AddComponent<Button>();
  counter.Attach(b);
  return b;
}

}  // namespace uitest
