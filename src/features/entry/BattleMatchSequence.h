#pragma once
// The sequence of type BattleMatch: every battle but room and tutorial battles starts here. It reads the
// BattleMatchCache (and leaves it for the result screen), checks the player's deck, shows the matching
// screen for at least two seconds, sends the battle request of the battle type, opens the battle server
// connection with the reply's endpoint and token and changes to the battle once the room and the battle
// start have arrived. It also resumes an unfinished battle, and handles cancel, the rank penalty lock,
// events out of their term and a dropped connection.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleMessageData.h"
#include "battle/flow/IBattleServerConnection.h"
#include "battle/flow/Room.h"
#include "battle/flow/WebSocketState.h"
#include "sequence/SequenceBase.h"
#include "net/HKWWW.h"

namespace Vantor {

class BattleMessageEventHandler;
class BattleMessageManager;

class BattleMatchSequence : public SequenceBase {
 public:
  enum class State : int32_t {
    Start = 0,
    Practice = 1,
    Rank = 2,
    Free = 3,
    Story = 4,
    Puzzle = 5,
    Reconnection = 6,
    WeekEndChallenge = 7,
    Replay = 8,
    // The matching took longer than the local settings' m_BattleMatchTimeOut: its dialog, then Home.
    Timeout = 9,
    Disconnect = 10,
    PenaltyLock = 11,
  };

  // The least time the matching screen shows before the request leaves.
  static constexpr float kMatchingWaitTime = 2.0f;

  BattleMatchSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  void OnReady(const Room& message);
  void OnBattleStart(const BattleMessageData& message);
  // The Reversion message of a resumed battle.
  void OnReversion(const BattleMessageData& message);
  // The battle's stage resource and its BGM.
  void SetupBattleResource(int32_t battleResourceId);
  // Where a cancelled matching returns to.
  SequenceType GetCancelSequence();
  // Seconds a matching may wait, from its request (or its resume) until the battle starts; 0 or less: no
  // limit. GameLocalSettings' m_BattleMatchTimeOut.
  float MatchTimeOut() const;

  // What the sequence takes from a battle start reply.
  struct StartReply {
    bool read = false;  // the reply was read through the record of its request
    std::optional<std::string> endpoint;
    std::optional<std::string> token;
    bool penaltyLocked = false;  // a rank match's
    bool outOfTerm = false;      // a story battle's or a weekend challenge's
  };
  // The start reply of a mode, read through that mode's own record (the one its request was sent as), so
  // a reply the connection layer already decoded is found as it is.
  static StartReply ReadStartReply(State mode, HKWWW& reply);

  // The matching screen (Battle_Match) while it is up.
  UIPresenterRef matchPresenter;
  std::shared_ptr<BattleMatchCache> cache;
  // Builds the battle server connection of the managers this sequence creates; none: the web socket.
  std::shared_ptr<IBattleServerManagerBuilder> serverBuilder;

 private:
  SubState& Steps() { return state().GetChild(); }
  void UpdateStart(SubState& state);
  void EnterStart(SubState& state);
  // False, after the toast on the way Home, when the deck breaks a rule.
  bool CheckDeck();
  void MoveOn(SubState& state);
  void OnConnectionUpdate(const WebSocketState& change);
  void OnMatchScreenClosed(const UIAnswerPtr& answer);
  void Cancel();

  // A new battle connection of the default kind, kept as the VM's.
  NodeRef<BattleMessageManager> CreateMessageManager();
  void SendModeRequest(State mode);
  template <class Record>
  void SendStart(std::shared_ptr<typename Record::RequestData> request, State mode);
  void OnStartReply(State mode, HKWWW& reply, ResponseStatus status, const NodeRef<BattleMessageManager>& manager);
  void ConnectMatching(HKWWW& reply, ResponseStatus status, const NodeRef<BattleMessageManager>& manager,
                       const std::optional<std::string>& endpoint, const std::optional<std::string>& token);
  // "Ready" on the manager's event handler; the handler, none when the manager is gone.
  BattleMessageEventHandler* SubscribeReady(const NodeRef<BattleMessageManager>& manager);
  void EnterReconnection();
  // The replay connection over the record file; a file that does not read is deleted, back to the browser.
  void EnterReplay();
  void ReplayFileFailed(const std::string& path, const std::string& reason);
  // ExitGame on the VM's battle connection, then release it; nothing without one.
  void ExitAndRelease();
  void DialogThenHome(const std::string& title, const std::string& message, const std::string& button);
  void ChangeTo(SequenceType type, bool force);
  void ChangeToBattle();
  void End();
  // In a request or resume state: the time-out once its time has passed without the battle starting.
  void CheckTimeOut(SubState& state);

  float m_StartTime = 0;
  bool m_MovedOn = false;
  bool m_BattleEntered = false;
};

}  // namespace Vantor
