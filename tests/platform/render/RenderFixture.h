#pragma once
// Small pictures: a host with a small screen, an overlay canvas (screen = world) and helpers to place boxes
// by their pixel rectangle and read pixels back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/testing/Host.h"

namespace rendertest {

using namespace eng;
using namespace eng::ui;
using eng::render::Framebuffer;
using eng::testing::Host;
using eng::testing::HostOptions;

inline HostOptions Small(int w = 100, int h = 100) {
  HostOptions o;
  o.screen = {w, h};
  return o;
}

inline SceneObject& MakeCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr) {
  SceneObject& o = CreateObject(name, parent, true);
  o.AddComponent<Canvas>().sortingOrder = sortingOrder;
  return o;
}

// A rect of pixels [x0, x1) x [y0, y1) (y up) on an unscaled overlay canvas, under `parent`.
inline SceneObject& MakeBox(const std::string& name, Transform& parent, float x0, float y0, float x1, float y1) {
  SceneObject& o = CreateObject(name, &parent, true);
  RectTransform& rt = *o.rectTransform();
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({0, 0});
  rt.SetPivot({0, 0});
  rt.SetSizeDelta({x1 - x0, y1 - y0});
  Vector3 parentLowerLeft = parent.sceneObject().rectTransform() ? parent.sceneObject().rectTransform()->GetWorldCorners()[0] : Vector3();
  rt.SetAnchoredPosition(Vector2(x0, y0) - Vector2(parentLowerLeft));
  return o;
}

inline Image& MakeImage(const std::string& name, Transform& parent, float x0, float y0, float x1, float y1, Color c) {
  auto& img = MakeBox(name, parent, x0, y0, x1, y1).AddComponent<Image>();
  img.SetColor(c);
  return img;
}

// A camera clearing to a solid colour (the "clear colour" of the probes).
inline Camera& MakeClearCamera(Color c, float depth = 0) {
  SceneObject& o = CreateObject("Camera");
  auto& cam = o.AddComponent<Camera>();
  cam.orthographic = true;
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = c;
  cam.depth = depth;
  o.transform().SetPosition({0, 0, -10});
  return cam;
}

inline const Framebuffer& Draw(Host& host) {
  host.Frame();
  return render::Install(host.engine()).RenderScreen();
}

inline ::testing::AssertionResult Near(Color32 got, Color32 want, int tolerance = 0) {
  auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
  if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a))
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                         << int(got.a) << ") want (" << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b) << "," << int(want.a) << ")";
  return ::testing::AssertionSuccess();
}

inline const Color32 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255),
    kBlack(0, 0, 0, 255);

}  // namespace rendertest
