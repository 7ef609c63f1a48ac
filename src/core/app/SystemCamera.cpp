/*
 * Creates the system camera through CreateBuiltIn, using the header's resource path.
 */
#include "core/app/SystemCamera.h"

#include "core/app/BuiltIn.h"

namespace Vantor {

SystemCamera* SystemCamera::Create(eng::Transform* parent) {
  return CreateBuiltIn<SystemCamera>(resourcePath, parent, "SystemCamera");
}

}  // namespace Vantor
