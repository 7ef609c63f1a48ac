#pragma once
// Releases a record file's responses to the replay connection: the opening ones up to the first turn start
// at once, then one each time the battle waits for a message (0.2 s later), or one action at a time on Step
// while paused.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/RequestMessage.h"
#include "battle/screen/ReplayControllEventType.h"
#include "core/korvet/nsFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "features/entry/IReplayMessageQueue.h"

namespace Vantor {

class ReplayController : public NUIBehaviour, public IReplayMessageQueue {
 public:
  enum class Flag : int32_t { OnPressPause = 0, OnPressAutoPlay = 1, OnWaitMessage = 2 };
  enum class State : int32_t { Begin = 0, AutoPlay = 1, Pause = 2 };
  // The pause between the battle's wait and the next release.
  static constexpr float kReleaseDelay = 0.2f;

  // Reads the record file; throws as ReplayBattleStream does.
  ReplayController(IBehaviour* parent, const std::string& filePath);
  // Over responses already read.
  ReplayController(IBehaviour* parent, std::vector<ResponseMessage> recorded);

  std::optional<ResponseMessage> Dequeue() override;

  void OnUpdateState() override;
  // A control button (any frame).
  void OnChangeControll(ReplayControllEventType type);
  void OnWaitMessage() { flag.AddFlag(Flag::OnWaitMessage); }

  State GetState() { return static_cast<State>(state().GetState()); }
  size_t released() const { return static_cast<size_t>(currnetMessageIndex); }

  // A released message that the battle takes nowhere: the battle would wait for ever for its next wait,
  // so the replay takes its way out (back to the replay list). The opening messages do not count.
  void OnUntakenMessage(const ResponseMessage& message);
  bool failed() const { return m_Failed; }

  Korvet::nsFlag<Flag> flag;
  std::deque<ResponseMessage> messageQueue;
  std::vector<ResponseMessage> messages;
  int32_t currnetMessageIndex = 0;

 private:
  void SubscribeUntaken();
  void EnterBegin();
  void UpdateAutoPlay();
  void Release();

  // Messages released in Begin, and messages the connection has taken so far.
  int32_t m_OpeningCount = 0;
  int32_t m_HandedOver = 0;
  bool m_Failed = false;
};

// The replay's queue for the connection builder: the controller node, for as long as it lives.
class ReplayControllerQueue : public IReplayMessageQueue {
 public:
  explicit ReplayControllerQueue(NodeRef<ReplayController> controller) : m_Controller(std::move(controller)) {}
  std::optional<ResponseMessage> Dequeue() override {
    ReplayController* c = m_Controller.get();
    return c && !c->IsKilled() ? c->Dequeue() : std::nullopt;
  }

 private:
  NodeRef<ReplayController> m_Controller;
};

}  // namespace Vantor
