#pragma once
// What the app objects ask of the layers above them while they set the game up: the message pack
// formatters of every record, the ui and background cameras and the camera manager. Core holds none of
// their types; CoreHost() is defined where the subsystems are wired.

namespace eng {
class Transform;
}

namespace Vantor {

class ICoreHost {
 public:
  virtual ~ICoreHost() = default;

  // Puts the records' formatters in front of the built-in ones; later calls do nothing.
  virtual void RegisterSerializers() = 0;
  // Makes the ui camera and the background camera under `parent` and keeps them in SharedObject.
  virtual void CreateCameras(eng::Transform* parent) = 0;
  // Makes the "CameraManager" object under `parent`.
  virtual void CreateCameraManager(eng::Transform* parent) = 0;
};

ICoreHost& CoreHost();

}  // namespace Vantor
