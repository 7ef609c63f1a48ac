// The app objects' host: the serializer and the cameras, wired here above them all (the interface is
// core's).

#include "core/app/CoreHost.h"

#include "core/app/SharedObject.h"
#include "net/Serializer.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "ui/common/BackGroundCamera.h"
#include "ui/common/CameraManager.h"
#include "ui/screens/UICamera.h"

namespace Vantor {

namespace {

class GameCoreHost final : public ICoreHost {
 public:
  void RegisterSerializers() override { Serializer::RegistResolver(); }
  void CreateCameras(eng::Transform* parent) override {
    SharedObject::uiCamera = UICamera::Create(parent);
    SharedObject::backGroundCamera = BackGroundCamera::Create(parent);
  }
  void CreateCameraManager(eng::Transform* parent) override {
    eng::CreateObject("CameraManager", parent).AddComponent<CameraManager>();
  }
};

}  // namespace

ICoreHost& CoreHost() {
  static GameCoreHost host;
  return host;
}

}  // namespace Vantor
