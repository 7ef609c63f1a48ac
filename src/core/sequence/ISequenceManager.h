#pragma once
// The sequence manager and its current sequence as the layers below the sequence layer reach them: whether a
// change runs, the change's blockers, a change request, and the current sequence's type, back key, user reset
// and end. SequenceManager and SequenceBase implement them.

#include "core/sequence/ScreenEffectType.h"
#include "core/sequence/SequenceType.h"

namespace Vantor {

class SequenceChangeState;
class VM;

class ISequence {
 public:
  virtual ~ISequence() = default;

  virtual SequenceType GetSequenceType() const = 0;
  // The back key, when no screen took it.
  virtual void OnPressBackKey() = 0;
  // The stored account is no longer valid.
  virtual void UserReset() = 0;
  // Kills the sequence's node.
  virtual void KillSequence() = 0;
};

class ISequenceManager {
 public:
  virtual ~ISequenceManager() = default;

  // True while a change is carried out.
  virtual bool IsChangeSequence() const = 0;
  virtual SequenceChangeState& GetSequenceChangeState() = 0;
  // Records the request; the last one not yet taken wins.
  virtual void ChangeSequence(SequenceType type, ScreenEffectType screenEffectType, bool force) = 0;
  // The current sequence; null when there is none or it is gone.
  virtual ISequence* Current() = 0;

  // The VM's manager; null without a VM or a manager. Defined with the manager.
  static ISequenceManager* Of(const VM* vm);
};

}  // namespace Vantor
