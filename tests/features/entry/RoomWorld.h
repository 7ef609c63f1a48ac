#pragma once
// The room entry over the battle match world: the invitation holder, the multiplayer screens and templates
// registered, a lobby screen that records its set-up and is closed by the test with an answer, a deck list
// stand-in answered the same way, and the texts of the room screens as their own keys.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/battle/BattleRoomRecords.h"
#include "features/entry/BattleLobbyInputRoomIdPresenter.h"
#include "features/entry/BattleLobbyPresenter.h"
#include "features/entry/BattlePresenter.h"
#include "features/entry/BattleRoomSelectPresenter.h"
#include "features/entry/CommonRoomInvitedPresenter.h"
#include "features/entry/InviteManager.h"
#include "features/entry/LobbyCache.h"
#include "features/entry/LobbySequence.h"
#include "features/entry/MultiScreens.h"
#include "features/entry/MultiSequenceCache.h"
#include "features/entry/BattleMatchWorld.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/loading/LoadingScreens.h"

namespace room_test {

using namespace battlematch_test;

// The lobby screen as the lobby sequence sees it: what it was set up with; it opens no view.
class RecordingLobby : public BattleLobbyPresenter {
 public:
  using BattleLobbyPresenter::BattleLobbyPresenter;
  void Setup(BattleMessageEventHandler* eventHandler, std::shared_ptr<LobbyData> lobbyData) override {
    ++setups;
    handler = eventHandler;
    data = lobbyData;
    BattleLobbyPresenter::Setup(eventHandler, std::move(lobbyData));
  }
  int setups = 0;
  BattleMessageEventHandler* handler = nullptr;
  std::shared_ptr<LobbyData> data;
};

// A screen without a view that the test closes with an answer (the deck list, the invited-room list).
class AnsweredScreen : public UIPresenter<ViewBase> {
 public:
  using UIPresenter::UIPresenter;
  void OnUpdateState() override {
    if (!m_Opened) {
      m_Opened = true;
      Open(false);
    }
    UIPresenter::OnUpdateState();
  }

 private:
  bool m_Opened = false;
};

// A create or join reply: the battle server address and token, then `fill`.
template <class Record>
std::string RoomReply(const std::function<void(typename Record::Result&)>& fill = {}) {
  return StartReply<Record>(fill);
}

struct RoomWorld : MatchWorld {
  RoomWorld() : MatchWorld(dialog_test::kToastRows) {
    vm->inviteManager = invites = MakeNode<InviteManager>(*vm, &vm->transform());
    layouts::RegisterLoadingLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    RegisterLoadingScreens();
    RegisterMultiScreens();
    UIPresenterFactory::Register<RecordingLobby>(UIType::Lobby);
    UIPresenterFactory::Register<AnsweredScreen>(UIType::Deck_List);
    UIPresenterFactory::Register<AnsweredScreen>(UIType::Multi_SelectInvited);
    for (const char* key :
         {"BattleRoom_CreateFailed", "BattleRoom_CreateFailedTimeout", "BattleRoom_NotFoundRoom", "BattleRoom_SarchFailed",
          "BattleRoom_NotHaveInvite", "BattleRoom_GetInviteFailed", "BattleRoomInvited", "BattleRoomInvited_Description",
          "BattleRoomInvited_DecideButton", "BattleLobby_SearchIdTitle", "BattleLobby_SearchIdMain",
          "BattleLobby_SearchIdAttension", "BattleRoom_InRoom", "Common_Cancel", "Multi_HomeTitle",
          "ActionLimit_BattleRank", "ActionLimit_BattleLobby", "Common_Lock_RankMatch", "Multi_RoomButtonCreate"})
      texts->texts[key] = key;
  }
  ~RoomWorld() {
    if (LobbySequence* s = lobby.get()) s->Kill();
    for (UIType type : {UIType::Multi_Top, UIType::Multi_RoomSelect, UIType::Lobby_InputRoomId, UIType::InvitedRoom,
                        UIType::Lobby, UIType::Deck_List, UIType::Multi_SelectInvited, UIType::NowLoading_Simple})
      UIPresenterFactory::Unregister(type);
  }

  // The lobby entry, then the lobby sequence as the manager makes it.
  LobbySequence& StartLobby(std::optional<LobbyCache> entry) {
    if (entry) vm->cache->Set(CacheKey::LobbyEnter, std::make_shared<LobbyCache>(*entry));
    lobby = MakeNode<LobbySequence>(*manager, manager->refTransform());
    lobby->sequenceType = SequenceType::Lobby;
    lobby->AddSequenceFlag(SequenceFlag::Ready | SequenceFlag::EnableAbort);
    lobby->serverBuilder = builder;
    manager->SetCurrentSequence(lobby);
    http->SetErrorHandler(lobby.get());
    return *lobby;
  }
  // A sequence stand-in, current and the facade's status handler: the parent of screens opened alone.
  void StartProbe(SequenceType type) {
    probe = MakeNode<seqbase_test::Probe>(*manager, manager->refTransform());
    probe->sequenceType = type;
    probe->AddSequenceFlag(SequenceFlag::Ready | SequenceFlag::EnableAbort);
    manager->SetCurrentSequence(probe);
    http->SetErrorHandler(probe.get());
  }

  // The presenter of `type` made by the controller, once it is in its select phase.
  template <class P>
  P* OpenedInSelect(UIType type, int maxFrames = 120) {
    P* p = nullptr;
    const bool ok = StepUntil(
        [&] {
          p = Open<P>(type);
          return p && p->uiState() == UIPresenterState::SELECT && p->selectState();
        },
        maxFrames);
    return ok ? p : nullptr;
  }
  ToastPresenter* Toast() const { return Open<ToastPresenter>(UIType::Toast); }
  std::shared_ptr<LobbyCache> LobbyEntry() const { return vm->cache->Get<LobbyCache>(CacheKey::LobbyEnter); }
  std::shared_ptr<MultiSequenceCache> MultiEntry() const {
    return vm->cache->Get<MultiSequenceCache>(CacheKey::SequenceChange);
  }
  // The system dialog's message once it is up; empty when none came.
  std::string DialogMessage() {
    if (!StepUntil([&] { return Dialog() != nullptr; }, 120)) return "";
    return Dialog()->model ? Dialog()->model->messageLabel : "";
  }
  // Closes the screen with `answer` the way its own close does.
  void AnswerScreen(UIPresenterBase& screen, UIAnswerPtr answer) {
    screen.Close(std::move(answer), false);
    Step();
  }

  NodeRef<InviteManager> invites;
  NodeRef<LobbySequence> lobby;
  NodeRef<seqbase_test::Probe> probe;
};

}  // namespace room_test
