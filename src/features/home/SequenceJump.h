#pragma once
// The jump from a home screen (a banner, an item, a mission or its reward) to the screen where something is
// used or played.

#include "core/sequence/SequenceType.h"

namespace Vantor {

class SequenceManager;
class VM;

struct SequenceJump {
  // None for the footer's own sequences (Home, Single, Multi, Deck, Shop, Menu), else the configured effect.
  static ScreenEffectType EffectOf(const SequenceManager& manager, SequenceType target);
  // Changes to `target` with that effect. Nothing without a sequence manager.
  static void Jump(VM* vm, SequenceType target, bool force);
  // The same, unforced, except that an event world whose first story is still to be seen goes to that story
  // (forced, with the story's effect). True when it went to the story.
  static bool JumpOrFirstStory(VM* vm, SequenceType target);
};

}  // namespace Vantor
