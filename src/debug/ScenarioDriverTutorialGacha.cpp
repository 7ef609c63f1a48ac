// The tutorial's end in the scenario driver: the tutorial pack draws as the server answered them, the
// collection before the first, and the goal: Home set up once the tutorial's end was saved.

#include <string>

#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/screen/IUIPresenter.h"
#include "core/screen/UIType.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "core/sequence/SequenceType.h"
#include "debug/ScenarioDriver.h"
#include "features/tutorial/TutorialGachaSequence.h"
#include "features/tutorial/TutorialManager.h"

namespace Vantor {

void ScenarioDriver::ObserveTutorialDraws() {
  if (options_.goal != ScenarioGoal::TutorialDone || !Core::IsEnable()) return;
  NodeRef<SequenceManager> manager = Core::sequence();
  SequenceBase* current = manager ? manager->currentSequence().get() : nullptr;
  if (!current) return;
  // The cards held before the first draw: the draws' changes are measured from here.
  if (!tutorialBefore_ && (current->sequenceType == SequenceType::TutorialDownload ||
                           current->sequenceType == SequenceType::TutorialGacha)) {
    collectionBefore_ = CollectionNow();
    tutorialBefore_ = collectionBefore_.has_value();
  }
  auto* gacha = dynamic_cast<TutorialGachaSequence*>(current);
  if (!gacha || !gacha->result || gacha->result.get() == drawSeen_) return;
  drawSeen_ = gacha->result.get();
  NoteDraw("tutorial draw:", gacha->result->result_list);
}

void ScenarioDriver::CheckTutorialDone(bool stepsDone) {
  NodeRef<SequenceManager> manager = Core::sequence();
  SequenceBase* sequence = manager ? manager->currentSequence().get() : nullptr;
  if (!sequence || sequence->sequenceType != SequenceType::Home || !sequence->HasSequenceFlag(SequenceFlag::SetupDone))
    return;
  // Home's picture first.
  if (HomePicturePending()) return;
  if (!stepsDone) {
    Finish(false, "Home was set up before " + StepLabel(step_));
    return;
  }
  VM* vm = Core::vm();
  TutorialManager* tutorial = vm ? vm->tutorialManager.get() : nullptr;
  if (!tutorial) {
    Finish(false, "Home was set up, but there is no tutorial manager to ask");
    return;
  }
  if (tutorial->IsRunning()) {
    Finish(false, "Home was set up with the tutorial still running");
    return;
  }
  Finish(true, "Home is set up after the tutorial's end, the tutorial no longer running");
}

std::string ScenarioDriver::TutorialLines() const { return TutorialStepLine() + PackDrawLines(); }

}  // namespace Vantor
