#pragma once
// The sequence of type Lobby: opens the battle connection for a room and runs the room lobby screen. A host
// creates the room first; a guest, and a host's rematch, join with the request left under LobbyEnter (read,
// never removed, so it outlives the battle). Every way out of the lobby, and a failed create, returns to the
// multiplayer menu with its room sub-menu open; the battle itself is started by the lobby screen.

#include <cstdint>
#include <memory>

#include "battle/flow/IBattleServerConnection.h"
#include "sequence/SequenceBase.h"
#include "features/entry/LobbyCache.h"
#include "features/entry/RoomFetchStates.h"
#include "ui/presenter/ScreenAnswer.h"

namespace Vantor {

class LobbySequence : public SequenceBase {
 public:
  enum class State : int32_t { Init = 0, CreateRoom = 1, JoinRoom = 2, BattleStart = 3, Dismiss = 4 };

  LobbySequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  std::shared_ptr<LobbyData> lobbyData;
  NodeRef<CreateRoom> createRoomState;
  UIPresenterRef lobbyPresenter;
  // Builds the battle connection; none: the web socket.
  std::shared_ptr<IBattleServerManagerBuilder> serverBuilder;

 private:
  void UpdateInit(SubState& state);
  void UpdateCreateRoom(SubState& state);
  void UpdateJoinRoom(SubState& state);
  void Dismiss(SubState& state);

  ScreenAnswer m_LobbyAnswer;
};

}  // namespace Vantor
