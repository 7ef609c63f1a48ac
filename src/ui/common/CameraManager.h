#pragma once
// The camera shaker, a child of "Games". Cameras are shaken by type; the layout's battle and UI cameras
// are registered for their types when the component wakes.

#include <map>

#include "core/korvet/SingletonComponent.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor {

class CameraParam {
 public:
  enum class Type : int { BattleMainCamera = 1, UICamera = 2 };
};

class CameraManager : public SingletonComponent<CameraManager> {
 public:
  CameraManager() = default;
  CameraManager(const CameraManager&) = default;

  // Nothing when `duration` is 0 or less or no camera is registered for `type`.
  void ShakeCamera(CameraParam::Type type, float duration, float strength, int vibrato, float randomness);
  void RegisterCamera(CameraParam::Type type, eng::Camera* camera);

  eng::Ref<eng::Camera> backCamera;
  eng::Ref<eng::ui::Canvas> backCanvas;
  eng::Ref<eng::Camera> uiCamera;
  eng::Ref<eng::ui::Canvas> uiCanvas;
  eng::Ref<eng::Camera> battleMainCamera;
  std::map<CameraParam::Type, eng::Ref<eng::Camera>> cameraDic;

 protected:
  void Awake() override;
};

}  // namespace Vantor
