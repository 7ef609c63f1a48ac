#pragma once
// The request of the Single sequence, stored under CacheKey::Single by the modes that go back to it.

#include "ui/events/UIEvent.h"

namespace Vantor {

struct SingleSequenceCache {
  // The menu choice the sequence is opened for; the way back from practice and puzzle stores None.
  UIEvent::SingleType singleType = UIEvent::SingleType::None;
};

// Stores a fresh request under CacheKey::Single and changes to the Single sequence with its configured
// screen effect, not forced: the way back of the practice and puzzle sequences.
class VM;
void BackToSingle(VM* vm);

}  // namespace Vantor
