/*
 * Picks the screen effect for a sequence change and hands the change to the VM's SequenceManager.
 * Jump is the common way in; JumpOrFirstStory first checks for a pending event story and otherwise
 * falls through to Jump.
 */
#include "features/home/SequenceJump.h"

#include "core/app/VM.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"

namespace Vantor {

ScreenEffectType SequenceJump::EffectOf(const SequenceManager& manager, SequenceType target) {
  switch (target) {
    case SequenceType::Home:
    case SequenceType::Single:
    case SequenceType::Multi:
    case SequenceType::Deck:
    case SequenceType::Shop:
    case SequenceType::Menu:
      return ScreenEffectType::None;
    default:
      return manager.GetSequenceChangeScreenEffectType(target);
  }
}

void SequenceJump::Jump(VM* vm, SequenceType target, bool force) {
  SequenceManager* manager = vm ? vm->sequence.get() : nullptr;
  if (!manager) return;
  manager->ChangeSequence(target, EffectOf(*manager, target), force);
}

bool SequenceJump::JumpOrFirstStory(VM* vm, SequenceType target) {
  // The left test comes first, so the story check, which also caches, runs for EventWorld alone.
  // Its result is what the story sequence is entered with, hence check before change.
  if (target == SequenceType::EventWorld && SequenceBaseUtility::CheckAndCacheEventFirstStory(vm)) {
    if (SequenceManager* manager = vm ? vm->sequence.get() : nullptr)
      manager->ChangeSequence(SequenceType::Story, manager->GetSequenceChangeScreenEffectType(SequenceType::Story), true);
    return true;
  }
  Jump(vm, target, false);
  return false;
}

}  // namespace Vantor
