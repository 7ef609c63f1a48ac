#pragma once
// The prologue: the scene script "prologue" in story mode, then step Prologue (5) saved and the first tutorial
// battle. A failed report returns to the title, whose routing by step starts the story again.

#include <cstdint>
#include <memory>

#include "assets/ManagedPrefab.h"
#include "sequence/SequenceBase.h"
#include "features/tutorial/TutorialConnectionStates.h"

namespace Vantor {

namespace Orn {
class OrnInterpreter;
}

class TutorialStorySequence : public SequenceBase {
 public:
  static constexpr const char* kScript = "prologue";
  static constexpr const char* kStoryView = "uistory";
  enum class State : int32_t { Preload = 0, Setup = 1, Run = 2, WaitConnection = 3, Complete = 4 };

  TutorialStorySequence(IBehaviour* parent, eng::Transform* transform);
  ~TutorialStorySequence() override;

  // The change keeps its screen effect until the story can be shown.
  void OnCreate() override;
  void OnUpdateSequence(SubState& state) override;

  NodeRef<Orn::OrnInterpreter> interpreter;
  NodeRef<TutorialUpdateStepState> connectionStateBase;

 private:
  void UpdatePreload(SubState& state);
  void UpdateSetup(SubState& state);
  void UpdateRun(SubState& state);
  void UpdateWaitConnection(SubState& state);
  void UpdateComplete(SubState& state);
  void GoTo(SubState& state, State next) { state.SetState(static_cast<int>(next), true); }
  std::unique_ptr<ManagedPrefab<>> m_StoryView;
};

}  // namespace Vantor
