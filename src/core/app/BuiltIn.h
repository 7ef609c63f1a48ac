#pragma once
// Copies of the built-in templates the client is made of (displays, cameras, effects).

#include <string>
#include <string_view>

#include "platform/engine/core/SceneObject.h"

namespace eng {
class Transform;
}

namespace Vantor {

// A copy of the built-in template at `path` under `parent`; null, with an error line, when the build lacks it.
eng::SceneObject* InstantiateBuiltIn(std::string_view path, eng::Transform* parent = nullptr);

// The copy renamed `name`, and its T component; null when the template is missing or carries no T.
template <class T>
T* CreateBuiltIn(std::string_view path, eng::Transform* parent, std::string name) {
  eng::SceneObject* object = InstantiateBuiltIn(path, parent);
  if (!object) return nullptr;
  object->SetName(std::move(name));
  return object->GetComponent<T>();
}

}  // namespace Vantor
