#pragma once
// Copies the screen's picture into a texture once the frame has been drawn. The texture is the screen size
// times the quality (each truncated) and holds the lower-left part of the screen at full resolution, without
// alpha.

#include <functional>
#include <memory>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Task.h"
#include "platform/engine/ui/Assets.h"

namespace eng {
class Transform;
}

namespace Korvet {

class ScreenCapture : public eng::ComponentT<ScreenCapture, BaseBehaviour> {
 public:
  using OnComplete = std::function<void(std::shared_ptr<eng::Texture2D>)>;

  // A new scene object "ScreenCapture" under _parent with the component.
  static ScreenCapture& Create(eng::Transform* _parent);
  void Run(OnComplete _onComplete, float _quality);

 private:
  static eng::Task Capture(OnComplete onComplete, float quality);
};

}  // namespace Korvet
