// The battle road's connection as the scenario driver records it: the battle sequence's states, the
// reconnection attempts, the rebuild of a reversion, and the way out when the battle is given up.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "assets/T.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleReversion.h"
#include "battle/flow/BattleReversionData.h"
#include "battle/flow/BattleSequence.h"
#include "battle/flow/BattleStateController.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldPermanent.h"
#include "core/app/Core.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "core/sequence/SequenceType.h"
#include "debug/ScenarioDriver.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/UIController.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

namespace {

std::string Named(const std::vector<const char*>& names, int32_t value) {
  if (value >= 0 && static_cast<size_t>(value) < names.size()) return names[static_cast<size_t>(value)];
  return std::to_string(value);
}

std::string SequenceStateName(int32_t s) {
  return Named({"WaitLoading", "WaitSetup", "Ready", "Reconnection", "Disconnect", "OutOfSync"}, s);
}

std::string ControllerStateName(int32_t s) {
  return Named({"Init", "VS", "Setup", "Reversion", "Main", "GameEnd", "Result", "TutorialStart", "TutorialEnd",
                "ViewUI", "ReversionInstant", "ReplayEnd"},
               s);
}

std::string FieldStateName(int32_t s) { return Named({"Init", "Setup", "WaitAction"}, s); }

std::string ReversionTypeName(ReversionType t) {
  return Named({"Default", "SelectSpecial", "Mulligan", "ActiveTurn"}, static_cast<int32_t>(t));
}

BattleSequence* CurrentBattleSequence() {
  if (!Core::IsEnable()) return nullptr;
  NodeRef<SequenceManager> manager = Core::sequence();
  return manager ? dynamic_cast<BattleSequence*>(manager->currentSequence().get()) : nullptr;
}

// The dialog a given-up battle leaves for the title with, by its text keys.
struct LeaveDialog {
  const char* state;  // the battle sequence's state that leaves with it
  const char* name;
  const char* title;
  const char* main;
  const char* yes;
};
constexpr LeaveDialog kLeaveDialogs[] = {
    {"Disconnect", "Battle_ConnectionError", "Battle_ConnectionError_Title", "Battle_ConnectionError_Main", "Battle_ConnectionError_Yes"},
    {"OutOfSync", "Battle_OutOfSyncError", "Battle_OutOfSyncError_Title", "Battle_OutOfSyncError_Main", "Battle_OutOfSyncError_Yes"},
};

}  // namespace

void ScenarioDriver::ObserveBattleConnection() {
  if (!BattleWatched() || done_) return;
  BattleSequence* sequence = CurrentBattleSequence();
  if (!sequence) {
    // The battle left for the title: done once the title sequence runs after the dialog.
    if (!givenUp_.empty() && !sequences_.empty() && sequences_.back() == "Title")
      Finish(false, givenUp_ + " and left for the Title" + BattleStateNote());
    return;
  }
  battleSequenceSeen_ = true;
  // A battle given up leaves through the sequence's own way to the title, its dialog first.
  if (sequence->state().GetState() != static_cast<int32_t>(SequenceBase::State::Update)) {
    AnswerGivenUpDialog();
    return;
  }
  const int32_t s = sequence->state().GetChild().GetState();
  if (battleSequenceStates_.empty() || battleSequenceStates_.back() != SequenceStateName(s)) {
    battleSequenceStates_.push_back(SequenceStateName(s));
    if (static_cast<BattleSequence::State>(s) == BattleSequence::State::Reconnection) ++reconnections_;
  }
  furtherAttempts_ = std::max(furtherAttempts_, sequence->reconectionCount);
  BattleController* controller = sequence->battleController();
  if (BattleStateController* states = controller ? controller->stateController : nullptr) {
    lastBattleState_ = ControllerStateName(states->state().GetState());
    if (BattleReversion* reversion = states->battleReversion.get();
        reversion && !states->battleReversion.killed() && reversion != lastReversion_) {
      // The units of the frame before are the ones the rebuild found: the play state stood still meanwhile.
      lastReversion_ = reversion;
      std::set<int32_t> restored;
      if (reversion->data && reversion->data->syncValue && reversion->data->syncValue->FieldObjects)
        for (const auto& r : *reversion->data->syncValue->FieldObjects)
          if (r) restored.insert(r->UID);
      int kept = 0, killed = 0;
      for (int32_t uid : battleUnits_) (restored.count(uid) ? kept : killed)++;
      const int summoned = static_cast<int>(std::count_if(
          restored.begin(), restored.end(), [&](int32_t uid) { return !battleUnits_.count(uid); }));
      rebuilds_.push_back((reversion->data ? ReversionTypeName(reversion->data->reversionType) : "no data") +
                          ", units kept " + std::to_string(kept) + ", killed " + std::to_string(killed) +
                          ", summoned " + std::to_string(summoned));
    }
  }
  // The battle screen once a rebuild is done and the battle is back in its main phase.
  BattleStateController* states = controller ? controller->stateController : nullptr;
  if (lastReversion_ && !rebuiltShot_ && states && (!states->battleReversion.get() || states->battleReversion.killed()) &&
      states->state().GetState() == static_cast<int32_t>(BattleStateController::State::Main))
    if (UIController* ui = Core::IsEnable() ? Core::uiController() : nullptr)
      for (const UIPresenterRef& ref : ui->presenters())
        if (IUIPresenter* p = ref.get(); p && !ref.killed() && p->uiType() == UIType::Battle_UI && !rebuiltShot_) {
          rebuiltShot_ = true;
          Screenshot(*p, "-rebuilt");
        }
  BattleFieldManager* field = controller ? controller->battleFieldManager : nullptr;
  if (BattleScene::Field* board = field ? field->field() : nullptr)
    lastFieldState_ = FieldStateName(board->state().GetState());
  if (FieldObjectManager* units = field ? field->fieldObjectManager() : nullptr) {
    battleUnits_.clear();
    for (FieldPermanent* unit : units->permanents().Values()) battleUnits_.insert(unit->GetUID());
  }
}

void ScenarioDriver::AnswerGivenUpDialog() {
  // The dialog stands on the screen stack, above the battle's screens (a cut-in built inside one may be later).
  SystemDialogPresenter* dialog = nullptr;
  if (UIController* ui = Core::IsEnable() ? Core::uiController() : nullptr)
    for (const UIPresenterRef& ref : ui->presenters())
      if (auto* d = dynamic_cast<SystemDialogPresenter*>(ref.get()); d && !ref.killed() && d->model) dialog = d;
  if (!dialog) return;
  if (givenUp_.empty()) {
    for (const LeaveDialog& d : kLeaveDialogs) {
      // Texts that read as nothing would match every dialog: only a titled one is recognised.
      if (dialog->model->titleLabel.empty() || dialog->model->titleLabel != UI::T::_(d.title) ||
          dialog->model->messageLabel != UI::T::_(d.main))
        continue;
      // The sequence has left its own states for the way to the title: the dialog tells which one it left from.
      if (battleSequenceStates_.empty() || battleSequenceStates_.back() != d.state) battleSequenceStates_.push_back(d.state);
      givenUp_ = "the battle was given up (" + std::string(d.state) + ") with the dialog " + d.name;
      if (dialog->model->selectButtonLabel != UI::T::_(d.yes)) givenUp_ += " (its button is not " + std::string(d.yes) + ")";
      break;
    }
    if (givenUp_.empty()) return;
  }
  // Its one button, once the dialog takes input; again every two seconds while the battle is still up.
  ViewBase* view = dialog->viewBase();
  const auto seen = selectedAt_.find(static_cast<const IUIPresenter*>(dialog));
  const double now = engine_.realtimeSinceStartup();
  if (!view || seen == selectedAt_.end() || tapReleaseFrame_ >= 0 || now - givenUpTapAt_ < 2.0) return;
  givenUpTapAt_ = now;
  tapAt_ = ScreenPointOf(view->sceneObject(), "Select01Button");
  Tap();
}

std::string ScenarioDriver::BattleStateName(int32_t state) { return ControllerStateName(state); }
std::string ScenarioDriver::BattleFieldStateName(int32_t state) { return FieldStateName(state); }

std::string ScenarioDriver::BattleStateNote() const {
  if (!(PlaysBattle() || options_.goal == ScenarioGoal::Replay) || !battleSequenceSeen_) return {};
  return "; last battle state: " + (lastBattleState_.empty() ? std::string("none") : lastBattleState_) +
         ", field state: " + (lastFieldState_.empty() ? std::string("none") : lastFieldState_) +
         ", battle sequence: " + (battleSequenceStates_.empty() ? std::string("none") : battleSequenceStates_.back());
}

std::string ScenarioDriver::BattleConnectionLines() const {
  if (!(PlaysBattle() || options_.goal == ScenarioGoal::Replay) || !battleSequenceSeen_) return {};
  std::string out = "battle sequence states:";
  for (size_t i = 0; i < battleSequenceStates_.size(); ++i) out += (i ? " > " : " ") + battleSequenceStates_[i];
  out += "\nbattle reconnection attempts: " + std::to_string(reconnections_ + furtherAttempts_) + " (" +
         std::to_string(reconnections_) + " reconnections, " + std::to_string(furtherAttempts_) + " further attempts)\n";
  out += "battle rebuilds (" + std::to_string(rebuilds_.size()) + "):";
  for (const std::string& r : rebuilds_) out += "\n  " + r;
  return out + "\n";
}

}  // namespace Vantor
