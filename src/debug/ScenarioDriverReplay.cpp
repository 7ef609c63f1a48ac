// The replay road's part of the scenario driver: the record file the replay detail screen starts (already in
// the folder or downloaded), and the messages the replay controller released of those the record holds.

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/app/Core.h"
#include "core/app/VM.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "core/sequence/SequenceType.h"
#include "battle/flow/BattleMessageManager.h"
#include "debug/ScenarioDriver.h"
#include "features/entry/BattleMatchSequence.h"
#include "features/entry/ReplayController.h"
#include "features/entry/ReplayDetailPresenter.h"
#include "features/entry/ReplayRecordFiles.h"
#include "ui/screens/UIController.h"

namespace Vantor {

namespace {

// Follows a replay from outside and judges whether it ran to its end. ObserveReplay has to be
// called repeatedly: it notes the record file while the detail screen is up, then reads the
// message counts from the controller that RunningReplay finds among the battle message manager's
// children. What it sees is kept in the driver's replay fields, since the controller may be gone
// by the time ReplayVerdict and ReplayLines turn them into a result and report text.
ReplayController* RunningReplay() {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  BattleMessageManager* manager = vm ? vm->battleMessageManager().get() : nullptr;
  if (!manager || manager->IsKilled()) return nullptr;
  for (IBehaviour* child = manager->child(); child; child = child->next())
    if (auto* controller = dynamic_cast<ReplayController*>(child); controller && !controller->IsKilled()) return controller;
  return nullptr;
}

}  // namespace

// Turns false for good once ObserveReplay has seen a replay controller, even on a road that plays
// a battle itself.
bool ScenarioDriver::BattleWatched() const {
  return (PlaysBattle() || options_.goal == ScenarioGoal::Replay) && !replaySeen_;
}

bool ScenarioDriver::ReplayPlaysBattle() const {
  return std::any_of(options_.steps.begin(), options_.steps.end(),
                     [](const ScenarioStep& s) { return s.act == ScenarioStep::Act::Turn; });
}

bool ScenarioDriver::HasReplaySteps() const {
  return std::any_of(options_.steps.begin(), options_.steps.end(),
                     [](const ScenarioStep& s) { return s.screen == UIType::ReplayDetail; });
}

void ScenarioDriver::ObserveReplay() {
  if (done_ || !Core::IsEnable()) return;
  // The record as the detail screen is about to start it: whether it is in the folder already.
  if (!replayRecordChecked_ && Core::uiController()) {
    // The loop doesn't stop at the first match, so with several live detail screens the last one's
    // record is kept.
    for (const UIPresenterRef& ref : Core::uiController()->presenters()) {
      auto* detail = dynamic_cast<ReplayDetailPresenter*>(ref.get());
      if (!detail || ref.killed()) continue;
      std::error_code ec;
      const std::filesystem::path path = ReplayBattleDataExtension::GetAssetPath(detail->replayBattleData);
      replayRecordFile_ = path.filename().string();
      // Has to be read before the replay starts, because a downloaded file exists afterwards too.
      // The error_code form doesn't throw; a failed lookup counts as not in the folder.
      replayDownloaded_ = !std::filesystem::exists(path, ec);
      replayRecordChecked_ = true;
    }
  }
  ReplayController* controller = RunningReplay();
  if (!controller) return;
  if (!replaySeen_) {
    replaySeen_ = true;
    // Marks where the verdict starts searching. With 5 sequences noted so far it looks from index
    // 5, so the Replay sequence that led into the battle isn't taken for the return.
    replayAtSequence_ = sequences_.size();
    replayRecorded_ = controller->messages.size();
    // The record the battle match sequence plays (its cache taken from the cross-screen cache by then).
    NodeRef<SequenceManager> manager = Core::sequence();
    auto* match = manager ? dynamic_cast<BattleMatchSequence*>(manager->currentSequence().get()) : nullptr;
    if (match && match->cache && match->cache->replayBattleData) {
      const std::filesystem::path path = ReplayBattleDataExtension::GetAssetPath(*match->cache->replayBattleData);
      std::error_code ec;
      replayRecordFile_ = path.filename().string();
      const auto bytes = std::filesystem::file_size(path, ec);
      // On failure file_size returns a huge value, so the size is stored only when no error was
      // set.
      if (!ec) replayRecordBytes_ = static_cast<int64_t>(bytes);
    }
  }
  // Keeps the highest count seen, so a controller reporting a lower one can't undo progress
  // already noted.
  replayReleased_ = std::max(replayReleased_, controller->released());
}

// No value means the road is still under way; otherwise the bool is pass or fail and the string
// its reason.
std::optional<std::pair<bool, std::string>> ScenarioDriver::ReplayVerdict() const {
  // Home again once the replay ran and the Replay sequence came back after it.
  if (!replaySeen_) return std::nullopt;
  // The clamp keeps the start within the list, as an iterator past its end would be undefined.
  const auto from = sequences_.begin() + static_cast<std::ptrdiff_t>(std::min(replayAtSequence_, sequences_.size()));
  if (std::find(from, sequences_.end(), "Replay") == sequences_.end()) return std::nullopt;
  // Tested before the comparison, since 0 released of 0 recorded would otherwise pass.
  if (replayRecorded_ == 0) return std::make_pair(false, std::string("the replay's record held no message"));
  if (replayReleased_ != replayRecorded_)
    return std::make_pair(false, "Home was set up again after the replay, which released " +
                                     std::to_string(replayReleased_) + " of its " + std::to_string(replayRecorded_) +
                                     " recorded messages");
  return std::make_pair(true, std::string("Home is set up again after the replay, every recorded message released"));
}

std::string ScenarioDriver::ReplayLines() const {
  std::string out = "replay record: ";
  if (replayRecordFile_.empty()) return out + "none started\n";
  out += replayRecordFile_ + (replayDownloaded_ ? " (downloaded)" : " (in the folder)");
  // A negative size stands for none read and is left out.
  if (replayRecordBytes_ >= 0) out += ", " + std::to_string(replayRecordBytes_) + " bytes";
  if (replaySeen_) out += ", " + std::to_string(replayRecorded_) + " messages";
  out += "\nreplay messages released: " + std::to_string(replayReleased_) + " of " + std::to_string(replayRecorded_) +
         "\n";
  return out;
}

}  // namespace Vantor
