// The story part of the scripted player's report: what the scene player collected and started, and the map
// commands the area select published.

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/Core.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Format.h"
#include "core/sequence/SequenceManager.h"
#include "debug/ScenarioDriver.h"
#include "features/story/MapControllData.h"
#include "features/story/StorySequence.h"
#include "features/story/orn/OrnInterpreter.h"

namespace Vantor {

namespace {

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

std::string DescribeMapCommand(const MapControllData& data) {
  std::string_view name = Korvet::EnumMemberName(data.mapEvent);
  return (name.empty() ? std::to_string(static_cast<int32_t>(data.mapEvent)) : std::string(name)) + " world " +
         std::to_string(data.selectWorldId) + " area " + std::to_string(data.selectAreaIndex) + " stage " +
         std::to_string(data.selectStageIndex);
}

}  // namespace

void ScenarioDriver::ObserveStory() {
  if (!Core::IsEnable()) return;
  VM* vm = Core::vm();
  SubscriptionManager* hub = vm ? vm->subscription.get() : nullptr;
  if (hub && hub != mapHub_) {
    mapSubscription_.Dispose();
    mapHub_ = hub;
    mapSubscription_ = hub->OnChangeMapStateAsObservable().Subscribe([this](const SubscriptionManager::MapState& data) {
      mapCommands_.push_back(data ? DescribeMapCommand(*data) : std::string("(none)"));
    });
  }
  NodeRef<SequenceManager> manager = Core::sequence();
  auto* story = manager ? dynamic_cast<StorySequence*>(manager->currentSequence().get()) : nullptr;
  Orn::OrnInterpreter* player = story ? story->interpreter.get() : nullptr;
  if (!player) return;
  // The script has run once its player is set up; a failure before that leaves the scene empty.
  if (player->state().GetState() < static_cast<int>(Orn::OrnInterpreter::State::WaitRun)) return;
  storyPlayed_ = true;
  storyCollected_ = player->actions.size();
  storyStarted_ = static_cast<size_t>(std::max(player->actionIndex, 0));
}

std::string ScenarioDriver::StoryPlayLines(const std::vector<std::string>& includes, int scriptErrors,
                                           const std::string& firstScriptError) const {
  std::string out;
  if (storyPlayed_)
    out += "story actions: " + std::to_string(storyCollected_) + " collected, " + std::to_string(storyStarted_) +
           " started\n";
  out += "story includes (" + std::to_string(includes.size()) + "): " + (includes.empty() ? "none" : Joined(includes)) +
         "\n";
  out += "story script errors: " + std::to_string(scriptErrors) +
         (firstScriptError.empty() ? std::string() : " (first: " + firstScriptError + ")") + "\n";
  out += "map commands published (" + std::to_string(mapCommands_.size()) + "): " +
         (mapCommands_.empty() ? "none" : Joined(mapCommands_)) + "\n";
  return out;
}

}  // namespace Vantor
