#pragma once
// Changing to a sequence with the screen effect configured for it, the change most screens ask for.

#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "core/sequence/SequenceType.h"

namespace Vantor {

// Changes to `type` with the effect configured for it; nothing without a sequence manager.
inline void ChangeSequenceWithItsEffect(VM* vm, SequenceType type, bool force) {
  SequenceManager* manager = vm ? vm->sequence.get() : nullptr;
  if (manager) manager->ChangeSequence(type, manager->GetSequenceChangeScreenEffectType(type), force);
}

}  // namespace Vantor
