#pragma once
// Renders a character's illustration through the capture camera into a 512 x 1024 texture.
//   CaptureBu::Create().Run([](std::shared_ptr<eng::Texture2D> t) { ... }, characterId);
// A missing camera or illustration resource is an error line and a callback without a texture.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Task.h"
#include "platform/engine/ui/Assets.h"

namespace Korvet {

class CaptureBu : public eng::ComponentT<CaptureBu, BaseBehaviour> {
 public:
  using OnComplete = std::function<void(std::shared_ptr<eng::Texture2D>)>;

  static constexpr int kWidth = 512;
  static constexpr int kHeight = 1024;

  // A new scene object "CaptureBU" with the component.
  static CaptureBu& Create();
  // Starts the capture (its first step runs now) and returns.
  void Run(OnComplete _onComplete, int32_t _characterId);

 private:
  static eng::Task Capture(OnComplete onComplete, int32_t characterId);
};

}  // namespace Korvet
