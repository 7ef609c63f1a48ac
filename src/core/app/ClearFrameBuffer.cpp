/*
 * Creates the component from its built-in template through CreateBuiltIn, which copies and renames
 * it.
 */
#include "core/app/ClearFrameBuffer.h"

#include "core/app/BuiltIn.h"

namespace Vantor {

ClearFrameBuffer* ClearFrameBuffer::Create(eng::Transform* parent) {
  return CreateBuiltIn<ClearFrameBuffer>(resourcePath, parent, "ClearFrameBuffer");
}

}  // namespace Vantor
