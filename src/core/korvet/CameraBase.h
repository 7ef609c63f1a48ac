#pragma once
// The base of the client's camera components: keeps the camera on its object and can save and restore the
// camera's clear flags around a temporary change.

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Camera.h"

namespace Vantor {

class CameraBase : public eng::ComponentT<CameraBase, Korvet::BaseBehaviour> {
 public:
  // The kept camera while it is alive, else the camera on this object (looked up and kept); null if none.
  eng::Camera* camera();
  void SetOrthographicMode(bool _isOrthographic);
  // Saves the current flags (a second call overwrites the saved ones), then sets the new ones.
  void SetClearFlags(eng::CameraClearFlags _cameraClearFlags);
  // Sets the saved flags; they stay saved.
  void RestoreClearFlags();

 protected:
  eng::Ref<eng::Camera> m_Camera;
  eng::CameraClearFlags m_backupClearFlags = eng::CameraClearFlags::Skybox;
};

}  // namespace Vantor
