#pragma once
// The scene-independent start-up object "SharedObject": "Systems", the cameras and "Games". All of its
// state is class-wide.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

class BackGroundCamera;
class ClearFrameBuffer;
class SystemCamera;
class UICamera;

class SharedObject : public eng::ComponentT<SharedObject, eng::Behaviour> {
 public:
  // Keeps an existing "SharedObject" as it is; otherwise builds it and keeps it across scene loads.
  static void Init();

  static inline eng::Ref<SystemCamera> systemCamera;  // start-up makes none
  static inline eng::Ref<ClearFrameBuffer> clearFrameBuffer;
  static inline eng::Ref<UICamera> uiCamera;
  static inline eng::Ref<BackGroundCamera> backGroundCamera;
  static inline eng::Ref<eng::SceneObject> rootObject;

 protected:
  void OnWake() override { Init(); }
};

}  // namespace Vantor
