#pragma once
// What the card list cells share: a cell shows its back, then turns its face in over 0.24 s (after one
// frame in the lists that wait for the face's first draw); a cell given new data first stops its turn, so a
// fast scroll never leaves a half-turned card. Also the sleeve back behind a face.

#include <cstdint>
#include <functional>

#include "assets/ManagedPrefab.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Task.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class IManagedResourceUser;

class CardCellTurn {
 public:
  static constexpr float kTurnSeconds = 0.24f;

  // Stops the pending wait and kills the running turn where it is.
  void Stop();
  // Back to the player.
  static void ShowBack(eng::Transform& cell);
  // Turns the cell to its face the short way; `done` when the turn has finished.
  void Turn(eng::Behaviour& host, eng::Transform& cell, bool afterOneFrame, std::function<void()> done = {});
  bool IsTurning() const { return tween.IsActive() || !delay.Done(); }

  tw::Tween tween;
  eng::CoroutineHandle delay;
};

// The back of sleeve `sleeveId` (0 is sleeve 1) into `slot`; a sleeve the master data lacks shows none.
void LoadSleeveBack(ManagedPrefab<>& slot, IManagedResourceUser& user, int32_t sleeveId);

}  // namespace Vantor
