#pragma once
// The library's scene-independent object "Systems": one child per system component.

namespace eng {
class Transform;
}

namespace Vantor {

class SystemInstance {
 public:
  // "Systems" under `_parent`, then "BackButtonController", "nsSceneLoader" and "Http" under it, in that
  // order, each carrying its component.
  static void Setup(eng::Transform* _parent);
};

}  // namespace Vantor
