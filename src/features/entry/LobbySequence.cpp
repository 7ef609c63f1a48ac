/*
 * Runs the room lobby as a small state machine driven by OnUpdateSequence. Init reads the stored
 * request and goes either to CreateRoom, for a new host, or straight to JoinRoom. Both paths fill
 * lobbyData, which JoinRoom shares with the lobby screen and uses to connect. A failure or a
 * leaving answer leads to Dismiss, which ends the sequence.
 */
#include "features/entry/LobbySequence.h"

#include "battle/flow/BattleMessageManager.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "features/entry/BattleConnectionSetup.h"
#include "features/entry/BattleLobbyPresenter.h"
#include "features/entry/MultiSequenceCache.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

namespace {

constexpr int LobbyStep(LobbySequence::State s) { return static_cast<int>(s); }

// Answers not listed keep the sequence in the lobby, so a new way out has to be added here too.
bool LeavesLobby(BattleLobbyAnswer::Type type) {
  switch (type) {
    case BattleLobbyAnswer::Type::Dismiss:
    case BattleLobbyAnswer::Type::Exit:
    case BattleLobbyAnswer::Type::Kicked:
    case BattleLobbyAnswer::Type::Disconnect: return true;
    default: return false;
  }
}

}  // namespace

LobbySequence::LobbySequence(IBehaviour* parent, eng::Transform* transform)
    : SequenceBase(parent, transform), lobbyData(std::make_shared<LobbyData>()) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

void LobbySequence::OnUpdateSequence(SubState& state) {
  // After Dismiss has ended the state, further updates must not change the sequence again.
  if (state.IsTerm()) return;
  switch (static_cast<State>(state.GetState())) {
    case State::Init: UpdateInit(state); break;
    case State::CreateRoom: UpdateCreateRoom(state); break;
    case State::JoinRoom: UpdateJoinRoom(state); break;
    case State::Dismiss: Dismiss(state); break;
    default: break;
  }
}

void LobbySequence::UpdateInit(SubState& state) {
  VM* owner = vm();
  // The message manager has to exist before JoinRoom asks the VM for it, so it is made on the
  // first update.
  if (state.IsOnEnter()) CreateVmBattleMessageManager(owner, serverBuilder);
  std::shared_ptr<LobbyCache> cache;
  try {
    // A missing VM or cache and an entry of another type all end as a null request, handled below.
    cache = owner && owner->cache ? owner->cache->Get<LobbyCache>(CacheKey::LobbyEnter) : nullptr;
  } catch (const Korvet::InvalidCastException& e) {
    Debug::LogError(std::string("lobby cache not readable: ") + e.what());
  }
  // Every way in stores a request first; without one there is no room to open or join.
  if (!cache) {
    Debug::LogError("no lobby cache");
    state.SetState(LobbyStep(State::Dismiss), true);
    return;
  }
  Debug::Log("ロビー:" + cache->ToString());
  // A host's rematch skips creation: its request already carries the endpoint, token and room
  // number.
  if (cache->connectionType == LobbyCache::ConnectionType::Host && !cache->reMatch) {
    state.SetState(LobbyStep(State::CreateRoom), true);
    return;
  }
  lobbyData->isHost = cache->connectionType == LobbyCache::ConnectionType::Host;
  lobbyData->endpoint = cache->endpoint;
  lobbyData->token = cache->token;
  lobbyData->roomId = cache->roomId;
  state.SetState(LobbyStep(State::JoinRoom), true);
}

void LobbySequence::UpdateCreateRoom(SubState& state) {
  if (state.IsOnEnter()) createRoomState = MakeNode<CreateRoom>(*this);
  // Success goes on to JoinRoom and failure to Dismiss; until there is an outcome the state stays
  // as it is.
  TakeOutcome(
      createRoomState,
      [&](CreateRoom& create) {
        lobbyData->isHost = true;
        if (create.data) {
          lobbyData->endpoint = create.data->endpoint.value_or("");
          lobbyData->token = create.data->token.value_or("");
          lobbyData->roomId = create.data->room_id;
        }
        state.SetState(LobbyStep(State::JoinRoom), true);
      },
      [&] { state.SetState(LobbyStep(State::Dismiss), true); });
}

void LobbySequence::UpdateJoinRoom(SubState& state) {
  VM* owner = vm();
  if (state.IsOnEnter()) {
    BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
    IUIPresenter* screen = CreateScreen(owner, UIType::Lobby);
    lobbyPresenter = screen;
    if (auto* lobby = dynamic_cast<BattleLobbyPresenter*>(screen))
      lobby->Setup(manager ? manager->battleMessageEventHandler() : nullptr, lobbyData);
    // The screen has its event handler and its answer is being awaited before the connection
    // starts, so nothing is set up late.
    m_LobbyAnswer.Await(screen);
    if (manager) manager->ConnectToMatching(lobbyData->endpoint, lobbyData->token);
    return;
  }
  const std::optional<UIAnswerPtr> answer = m_LobbyAnswer.Take();
  if (!answer) return;
  // An answer of another type casts to null and changes nothing.
  const auto lobby = std::dynamic_pointer_cast<BattleLobbyAnswer>(*answer);
  if (lobby && LeavesLobby(lobby->result)) state.SetState(LobbyStep(State::Dismiss), true);
}

// The cache entry is stored before the change of sequence, so the menu can find it when it starts.
void LobbySequence::Dismiss(SubState& state) {
  VM* owner = vm();
  if (owner && owner->cache) {
    auto entry = std::make_shared<MultiSequenceCache>();
    entry->battleType = UIBattleType::Room;
    owner->cache->Set(CacheKey::SequenceChange, entry);
  }
  ChangeSequenceWithItsEffect(owner, SequenceType::Multi, false);
  state.Term();
}

}  // namespace Vantor
