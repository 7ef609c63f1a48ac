#pragma once
// The weekend challenge (SequenceType WeekEndChallenge): bars hidden at once, the player's status opened by
// "wec/init" when the open event has none, the top screen preloaded, then the top screen; without an event
// (or when the event closed meanwhile) the out-of-term dialog once, then Home.

#include <memory>

#include "assets/ManagedPrefab.h"
#include "sequence/SequenceBase.h"

namespace Vantor {

class WeekEndChallengeInitConnectionState;

class WeekEndChallengeSequence : public SequenceBase {
 public:
  enum class State : int32_t { Load = 0, Menu = 1 };

  WeekEndChallengeSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  NodeRef<WeekEndChallengeInitConnectionState> initConnection;
  // Kept so that it is shown once.
  std::shared_ptr<SystemDialogViewModel> outDateDialog;

 private:
  void UpdateLoad(SubState& state);
  void EnterMenu(SubState& state);
  void ShowOutDateDialog();
  void ToHome();

  std::unique_ptr<ManagedPrefab<>> m_TopView;
  bool m_Closed = false;  // the top screen has closed: the state machine ends at its next step
};

}  // namespace Vantor
