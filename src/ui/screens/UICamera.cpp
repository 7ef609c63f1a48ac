/*
 * Builds the UI camera object from its prefab resource, with null for either a missing prefab or a
 * missing component.
 */
#include "ui/screens/UICamera.h"

#include <string>

#include "core/korvet/Debug.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

UICamera* UICamera::Create(eng::Transform* parent) {
  auto prefab = eng::Resources::Load<eng::Prefab>(resourcePath);
  if (!prefab) {
    Debug::LogError(Korvet::Format("UICamera: {0} was not found", resourcePath));
    return nullptr;
  }
  eng::SceneObject& object = eng::Instantiate(*prefab, parent);
  // UIController::Init finds the camera by this object name, so the two strings must stay equal.
  object.SetName("UICamera");
  return object.GetComponent<UICamera>();
}

}  // namespace Vantor
