/*
 * Loads a prefab by its path and instantiates it; the non-template half behind CreateBuiltIn.
 */
#include "core/app/BuiltIn.h"

#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Log.h"

namespace Vantor {

eng::SceneObject* InstantiateBuiltIn(std::string_view path, eng::Transform* parent) {
  std::shared_ptr<eng::Prefab> prefab = eng::Resources::Load<eng::Prefab>(path);
  // A prefab without a root counts as missing too, since there would be nothing to copy.
  if (!prefab || !prefab->root()) {
    eng::Log::Write(eng::LogType::Error, "built-in resource missing: " + std::string(path));
    return nullptr;
  }
  return &eng::Instantiate(*prefab, parent);
}

}  // namespace Vantor
