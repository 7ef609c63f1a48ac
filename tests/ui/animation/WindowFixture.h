#pragma once
// A headless host with tweens off autoplay, rect objects of a given size, and time stepped in 10 ms frames
// so that phase boundaries can be checked one frame either side.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"

namespace window_test {

inline constexpr double kStep = 0.01;

struct WindowFixture : ::testing::Test {
  eng::testing::Host host;

  void SetUp() override { tw::settings().autoPlay = false; }

  eng::SceneObject& RectObject(std::string name, eng::SceneObject* parent, eng::Vector2 size) {
    eng::SceneObject& o = eng::CreateObject(std::move(name), parent ? &parent->transform() : nullptr, true);
    eng::RectTransform& rect = o.ConvertToRectTransform();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    return o;
  }
  // The frame that takes a queued phase and starts it; time counts from here.
  void StartFrame() { host.Frame(kStep); }
  void Advance(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) host.Frame(kStep);
  }
};

}  // namespace window_test
