/*
 * Builds the persistent root object with its systems, frame clearer, cameras and games, unless a
 * lookup by name already finds one.
 */
#include "core/app/SharedObject.h"

#include "core/app/ClearFrameBuffer.h"
#include "core/app/CoreHost.h"
#include "core/app/GameInstance.h"
#include "core/app/SystemCamera.h"
#include "core/app/SystemInstance.h"
#include "platform/engine/core/World.h"

namespace Vantor {

void SharedObject::Init() {
  rootObject = eng::CurrentWorld().FindObject("SharedObject");
  // On this path only rootObject is refreshed, so repeated calls, such as the one from OnWake, add
  // no second set of children.
  if (rootObject) return;
  eng::SceneObject& root = eng::CreateObject("SharedObject");
  rootObject = &root;
  eng::Transform* transform = &root.transform();
  SystemInstance::Setup(transform);
  clearFrameBuffer = ClearFrameBuffer::Create(transform);
  CoreHost().CreateCameras(transform);
  GameInstance::Setup(transform);
  root.world().DontDestroyOnLoad(root);
}

}  // namespace Vantor
