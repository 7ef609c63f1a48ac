#pragma once
// The game-wide object "Games": the application manager and the camera shaker.

namespace eng {
class Transform;
}

namespace Vantor {

class GameInstance {
 public:
  // "Games" under `parent`, then "ApplicationManager" and "CameraManager" under it, each with its component.
  static void Setup(eng::Transform* parent);
};

}  // namespace Vantor
