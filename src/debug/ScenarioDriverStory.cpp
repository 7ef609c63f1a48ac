// The story part of the scripted player's report: what the scene player collected and started, and the map
// commands the area select published.

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/Core.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceManager.h"
#include "debug/ScenarioDriver.h"
#include "features/story/MapControllData.h"
#include "features/story/StorySequence.h"
#include "features/story/orn/OrnInterpreter.h"
#include "features/story/scene/StoryView.h"
#include "features/story/scene/StoryViewItems.h"
#include "features/story/scene/UIStoryTextPlayer.h"
#include "core/screen/IUIPresenter.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/ChildPresenters.h"
#include "ui/screens/UIController.h"

namespace Vantor {

namespace {

// Gathers what a story run did and takes pictures of its screens. ObserveStory, called repeatedly,
// records map commands through a subscription and copies the scene player's progress into the
// driver's fields; StoryPlayLines prints them at the end. PhotographReading runs separately over
// the open screens and shoots each kind of talk bubble once, using the driver's tap count to tell
// when a bubble has had a tap since it was first seen.
std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

std::string DescribeMapCommand(const MapControllData& data) {
  std::string_view name = Korvet::EnumMemberName(data.mapEvent);
  // A value the enum has no name for is printed as its number, so the command still shows up in
  // the report.
  return (name.empty() ? std::to_string(static_cast<int32_t>(data.mapEvent)) : std::string(name)) + " world " +
         std::to_string(data.selectWorldId) + " area " + std::to_string(data.selectAreaIndex) + " stage " +
         std::to_string(data.selectStageIndex);
}

}  // namespace

void ScenarioDriver::ObserveStory() {
  if (!Core::IsEnable()) return;
  VM* vm = Core::vm();
  SubscriptionManager* hub = vm ? vm->subscription.get() : nullptr;
  // Subscribes once per hub. When the VM brings a new hub, the old subscription is disposed first
  // and commands are collected from the new one; mapCommands_ keeps those from both.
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
  // A negative index is raised to 0 first; cast directly, -1 would become a huge unsigned number.
  storyStarted_ = static_cast<size_t>(std::max(player->actionIndex, 0));
}

// True means a picture was taken now or is still due on an open screen; false means nothing here
// is waiting for one.
bool ScenarioDriver::PhotographReading() {
  UIController* ui = Core::IsEnable() ? Core::uiController() : nullptr;
  if (!ui) return false;
  std::vector<UIPresenterRef> screens = ui->presenters();
  // Child presenters are added to a copy of the list, so the controller's own list isn't touched.
  for (UIPresenterRef& child : ChildPresentersOf(*ui)) screens.push_back(std::move(child));
  for (const UIPresenterRef& ref : screens) {
    IUIPresenter* presenter = ref.get();
    if (!presenter || ref.killed() ||
        presenter->node().state().GetState() != static_cast<int>(UIPresenterState::SELECT))
      continue;
    const UIType type = presenter->uiType();
    if (type == UIType::Story_Title || type == UIType::Story_Narration) {
      // Titles and narrations aren't shot here: the method only reports true until live_ marks the
      // presenter as shot.
      auto shot = live_.find(presenter);
      if (shot == live_.end() || !shot->second) return true;
      continue;
    }
    auto* view = type == UIType::Story ? dynamic_cast<StoryView*>(presenter->viewBase()) : nullptr;
    StoryTalkViewItem* talk = view ? view->storyTalkViewItem() : nullptr;
    if (!talk || talk->nowTalkBubbleType == Orn::TalkBubbleType::None) continue;
    const int kind = static_cast<int>(talk->nowTalkBubbleType);
    if (storyBubblesShot_.count(kind)) continue;
    // A tap after the bubble came up first: that one shows its line whole.
    if (pendingBubble_ != kind) {
      // First sight of a kind only notes the tap count. Seen at 4 taps, it is passed over while
      // the count is 4 and can be shot from 5 on. Only one kind is pending at a time, so another
      // one restarts the wait.
      pendingBubble_ = kind;
      pendingBubbleTaps_ = storyTaps_;
      continue;
    }
    if (storyTaps_ == pendingBubbleTaps_) continue;
    // A bubble that came up before its line (with the speaker's entrance) is shot once that line has been
    // written out: not before it begins, nor while its characters are still fading in.
    if (UIStoryTextPlayer* serif = talk->m_SerifTextPlayer.get()) {
      const UIStoryTextPlayer::State state = serif->playerState();
      // Still being written out, so the picture is due but not yet taken.
      if (state == UIStoryTextPlayer::State::Run) return true;
      const UIStoryTextUGUI* label = serif->textComponent();
      // The line hasn't begun or is empty; the kind stays unshot and is looked at again on the
      // next call.
      if (state == UIStoryTextPlayer::State::WaitSetup || !label || label->text().empty()) continue;
    }
    // Marked by kind, not by presenter, so a later bubble of the same kind is skipped on any
    // screen.
    storyBubblesShot_.insert(kind);
    Screenshot(*presenter);
    return true;
  }
  return false;
}

std::string ScenarioDriver::StoryPlayLines(const std::vector<std::string>& includes, int scriptErrors,
                                           const std::string& firstScriptError) const {
  std::string out;
  // Left out when no player got as far as WaitRun, so a missing line differs from "0 collected".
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
