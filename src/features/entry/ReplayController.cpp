/*
 * Plays recorded responses into a queue that the battle's connection empties. Begin subscribes to
 * the battle's signals and releases the opening messages, then AutoPlay and Pause alternate on
 * flags raised by the control events. Release moves the index forward and Dequeue counts what was
 * taken, and OnUntakenMessage compares that count with the opening's size to decide whether the
 * replay has to end.
 */
#include "features/entry/ReplayController.h"

#include "battle/flow/BattleMessageEventHandler.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleSequence.h"
#include "battle/flow/MessageHandlerID.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "features/entry/ReplayRecordFiles.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

bool ReplayIsHandler(const ResponseMessage& message, MessageHandlerID id) {
  return message.HandlerID == static_cast<int32_t>(id);
}

}  // namespace

ReplayController::ReplayController(IBehaviour* parent, const std::string& filePath)
    : ReplayController(parent, ReplayBattleStream(filePath).responses()) {}

ReplayController::ReplayController(IBehaviour* parent, std::vector<ResponseMessage> recorded)
    : NUIBehaviour(parent, nullptr), messages(std::move(recorded)) {}

std::optional<ResponseMessage> ReplayController::Dequeue() {
  if (messageQueue.empty()) return std::nullopt;
  ResponseMessage head = std::move(messageQueue.front());
  messageQueue.pop_front();
  // Counted at the hand-over and not at the release, so while a message is being handled this is
  // its number in the recording, starting from 1.
  ++m_HandedOver;
  return head;
}

void ReplayController::SubscribeUntaken() {
  // Untaken messages are reported when the parent is the BattleMessageManager; under another
  // parent nothing is subscribed.
  auto* connection = dynamic_cast<BattleMessageManager*>(parent());
  BattleMessageEventHandler* handler = connection ? connection->battleMessageEventHandler() : nullptr;
  if (!handler) return;
  NodeRef<ReplayController> self(this);
  Using("OnUntakenMessage",
        handler->OnUntakenAsObservable().Subscribe(eng::WeakForward(self, &ReplayController::OnUntakenMessage)));
}

void ReplayController::OnUntakenMessage(const ResponseMessage& message) {
  // With 5 opening messages, numbers 1 to 5 may go untaken and number 6 ends the replay. m_Failed
  // makes the report and the way out happen once.
  if (m_Failed || m_HandedOver <= m_OpeningCount) return;
  m_Failed = true;
  Debug::LogErrorFormat("Replay: the recorded message {0} (handler {1}) is taken by nothing; the replay ends",
                        m_HandedOver, message.HandlerID);
  BattleSequence::BackToReplays(vm());
}

void ReplayController::Release() {
  if (m_Failed) return;
  if (currnetMessageIndex >= static_cast<int32_t>(messages.size())) return;
  // Copied, so the recording stays whole and the index alone tells what is out.
  messageQueue.push_back(messages[static_cast<size_t>(currnetMessageIndex)]);
  ++currnetMessageIndex;
}

void ReplayController::OnUpdateState() {
  switch (GetState()) {
    case State::Begin:
      EnterBegin();
      break;
    case State::AutoPlay:
      // Checked before the update, so no message is released in the frame that pauses.
      if (flag.OneTimeFlag(Flag::OnPressPause)) {
        state().SetState(static_cast<int>(State::Pause));
        break;
      }
      UpdateAutoPlay();
      break;
    case State::Pause:
      if (flag.OneTimeFlag(Flag::OnPressAutoPlay)) state().SetState(static_cast<int>(State::AutoPlay), true);
      break;
  }
}

void ReplayController::EnterBegin() {
  if (SubscriptionManager* hub = vm() ? vm()->subscription.get() : nullptr) {
    NodeRef<ReplayController> self(this);
    Using("OnChangeReplayControll", hub->OnChangeReplayControllTypeAsObservable().Subscribe(
                                        eng::WeakForward(self, &ReplayController::OnChangeControll)));
    Using("OnWaitMessage",
          hub->OnWaitMessageAsObservable().Subscribe(eng::WeakListener(self, &ReplayController::OnWaitMessage)));
  }
  SubscribeUntaken();
  currnetMessageIndex = 0;
  // For A, B, TurnStart, C this releases three messages and leaves C for AutoPlay; without a
  // TurnStart the whole recording goes out here.
  while (currnetMessageIndex < static_cast<int32_t>(messages.size())) {
    const bool turnStart = ReplayIsHandler(messages[static_cast<size_t>(currnetMessageIndex)], MessageHandlerID::TurnStart);
    Release();
    if (turnStart) break;
  }
  m_OpeningCount = currnetMessageIndex;
  state().SetState(static_cast<int>(State::AutoPlay));
}

void ReplayController::UpdateAutoPlay() {
  SubState& step = state().GetChild();
  switch (step.GetState()) {
    case 0:
      // The flag is raised at any time and read here, so a wait that is signalled while paused is
      // kept until AutoPlay runs again.
      if (flag.OneTimeFlag(Flag::OnWaitMessage)) step.SetState(1, true);
      break;
    case 1:
      if (!step.WaitTime(kReleaseDelay)) break;
      // Once every message is out the step stays here.
      if (currnetMessageIndex >= static_cast<int32_t>(messages.size())) break;
      Release();
      step.SetState(0);
      break;
  }
}

void ReplayController::OnChangeControll(ReplayControllEventType type) {
  const State now = GetState();
  switch (type) {
    case ReplayControllEventType::Step:
      if (now != State::Pause) return;
      while (currnetMessageIndex < static_cast<int32_t>(messages.size())) {
        // Turn marks go out with the message that follows them: with ActiveTurn, X, Y pending, one
        // Step releases ActiveTurn and X and leaves Y.
        const ResponseMessage& next = messages[static_cast<size_t>(currnetMessageIndex)];
        const bool turnPart =
            ReplayIsHandler(next, MessageHandlerID::ActiveTurn) || ReplayIsHandler(next, MessageHandlerID::TurnEnd);
        Release();
        if (!turnPart) break;
      }
      return;
    case ReplayControllEventType::Play:
      // Buttons raise a flag and OnUpdateState changes the state. Without the check, Play pressed
      // during AutoPlay would leave a flag behind that ends the next pause at once.
      if (now != State::AutoPlay) flag.AddFlag(Flag::OnPressAutoPlay);
      return;
    case ReplayControllEventType::Pause:
      if (now != State::Pause) flag.AddFlag(Flag::OnPressPause);
      return;
  }
}

}  // namespace Vantor
