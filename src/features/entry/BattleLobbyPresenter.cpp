/*
 * Runs the room lobby: it follows the room's messages, keeps what they say in lobbyData and shows
 * it through panes for the own player, the opponent and the deck. Events that need a dialog only
 * set a bit in lobbyFlag, which UpdateWait turns into a state by priority. Setup must run first,
 * since it makes lobbyData non-null and the other methods use it unchecked. The lobby ends either
 * through a dialog and ExitAndClose, or by OnReady filling the battle data and OnBattleStart
 * switching to the battle sequence.
 */
#include "features/entry/BattleLobbyPresenter.h"

#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleMessageData.h"
#include "battle/flow/BattleMessageEventHandler.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleRequests.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/RequestMessage.h"
#include "battle/flow/WebSocketState.h"
#include "battle/rules/BattleConstDefines.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "sequence/SequenceManager.h"
#include "core/app/ActionLimitType.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/entry/BattleConnectionSetup.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "core/app/SubTutorialType.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"
#include "ui/screens/UIController.h"
#include "ui/toast/ToastData.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/substates/UISubState.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

using LFlag = BattleLobbyPresenter::LobbyFlag;
using LobbyState = BattleLobbyPresenter::State;

// The id by which Own and Other tell the room's entries apart; 0 if there is no player data.
int32_t OwnPlayerId() {
  const auto set = PlayerDataManager::PlayerDataSet();
  const auto player = set ? set->GetPlayer() : nullptr;
  return static_cast<int32_t>(player ? player->id : 0);
}

const char* LobbyTrigger(BattleLobbyView::State state) {
  switch (state) {
    case BattleLobbyView::State::Wait: return "Wait";
    case BattleLobbyView::State::Ready: return "Ready";
    case BattleLobbyView::State::ReadyForEachOther: return "ReadyForEachOther";
  }
  return "Wait";
}

// Creates a child screen under anchor and casts it to the pane's presenter. The result is null
// without a VM or controller, or if the screen is of another type, so callers test it.
template <class P>
P* MakePane(UIPresenterBase& parent, UIType type, eng::Transform* anchor) {
  VM* owner = parent.vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  return controller ? dynamic_cast<P*>(controller->CreateChild(static_cast<IUIPresenter&>(parent), type, anchor)) : nullptr;
}

// A null answer or one of another type counts as no, so only the confirming button leaves the
// room.
bool IsDialogYes(const UIAnswerPtr& answer) {
  const auto dialog = std::dynamic_pointer_cast<UIAnswer::SystemDialog>(answer);
  return dialog && dialog->answerType == UIAnswer::SystemDialog::AnswerType::Select01;
}

}  // namespace

// ---- view

void BattleLobbyView::Setup(State _state, bool isHost) {
  state = _state;
  if (m_DismissButton) m_DismissButton->Setup(UI::T::_(isHost ? "BattleRoom_ButtonDissolution" : "BattleRoom_ButtonLeave"));
  if (eng::anim::Animator* animator = m_Animator.get()) animator->SetTrigger(LobbyTrigger(state));
}

// ---- set-up and loading

void BattleLobbyPresenter::Setup(BattleMessageEventHandler* eventHandler, std::shared_ptr<LobbyData> _lobbyData) {
  // A missing LobbyData is replaced by an empty one, so lobbyData can be used without a check from
  // here on.
  lobbyData = _lobbyData ? std::move(_lobbyData) : std::make_shared<LobbyData>();
  NodeRef<BattleLobbyPresenter> self(this);
  // Wraps a member handler into a callback that looks up self at each message and drops the
  // message if the presenter is gone.
  const auto on = [self](void (BattleLobbyPresenter::*handler)(const Room&)) {
    return [self, handler](const Room& room) {
      if (BattleLobbyPresenter* p = self.get()) (p->*handler)(room);
    };
  };
  // Without a handler the lobby still opens but hears no room messages.
  if (eventHandler) {
    Using("Matching", eventHandler->OnMatchingAsObservable().Subscribe(on(&BattleLobbyPresenter::OnMatching)));
    Using("SelectDeck", eventHandler->OnSetDeckAsObservable().Subscribe(on(&BattleLobbyPresenter::OnSetDeck)));
    Using("Ready", eventHandler->OnRoomMatchAsObservable().Subscribe(on(&BattleLobbyPresenter::OnRoomMatch)));
    Using("Kick", eventHandler->OnKickPlayerAsObservable().Subscribe(on(&BattleLobbyPresenter::OnKickPlayer)));
    Using("Reconnection", eventHandler->OnRequestConnectBattleServerAsObservable().Subscribe(
                              [](const BattleServerEndpoint&) { Debug::Log(" == 再接続 =="); }));
    Using("Exit", eventHandler->OnExitGameAsObservable().Subscribe(on(&BattleLobbyPresenter::OnExitGame)));
    Using("BattleReady", eventHandler->OnReadyAsObservable().Subscribe(on(&BattleLobbyPresenter::OnReady)));
    Using("StartBattle", eventHandler->OnBattleStartAsObservable().Subscribe(
                             eng::WeakForward(self, &BattleLobbyPresenter::OnBattleStart)));
  }
  VM* owner = vm();
  // Connection changes come from the subscription hub and not from the room's handler, so they
  // have a subscription of their own. An empty change is skipped.
  if (SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr)
    Using("ConnectionUpdate",
          hub->OnConnectionChangedAsObservable().Subscribe([self](const SubscriptionManager::ConnectionState& change) {
            if (BattleLobbyPresenter* p = self.get(); p && change) p->OnConnectionChanged(*change);
          }));
  // Loading starts after the subscriptions. A message that arrives before the view is still stored
  // in lobbyData, from which OnLoaded sets up the panes.
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattleLobbyPresenter::OnLoaded(BattleLobbyView& view) {
  view.Setup(GetLobbyState(), isHost());
  NodeRef<BattleLobbyPresenter> self(this);
  view.m_OnPressBattleLobby.AddListener([self](UIEvent::BattleLobbyAction action) {
    BattleLobbyPresenter* p = self.get();
    if (!p) return;
    switch (action) {
      // Ready and Cancel act at once. Dismiss needs a confirmation dialog, so it only sets a bit
      // for UpdateWait.
      case UIEvent::BattleLobbyAction::Ready: p->OnPressReady(); break;
      case UIEvent::BattleLobbyAction::Cancel: p->OnPressCancel(); break;
      case UIEvent::BattleLobbyAction::Dismiss: p->lobbyFlag.AddFlag(LFlag::OnPressDismiss); break;
    }
  });
  view.m_OnPressSubTutorial.AddListener(
      eng::WeakRelay(self, &BattleLobbyPresenter::lobbyFlag, LFlag::OnPressSubTutorial));
  const auto master = MasterDataManager::MasterDataSet();
  // The campaign is looked up at load time and decides whether the own pane shows its reward
  // button.
  const bool hasReward = master && master->GetOpenMFirstMatchCampaign(TimeData::CreateTimeDataFromNow());

  if (auto* own = MakePane<BattleLobbyYourPresenter>(*this, UIType::Lobby_You, view.m_YourViewAnchor.get())) {
    yourLobbyPresenter = own;
    own->Setup(lobbyData->player, lobbyData->roomId, hasReward);
  }
  if (auto* other = MakePane<BattleLobbyOpponentPresenter>(*this, UIType::Lobby_Opponent, view.m_OppnentViewAnchor.get())) {
    opponentLobbyPresenter = other;
    other->Setup(lobbyData->opponent, !isHost());
    other->m_OnKickOpponent.AddListener([self] {
      // The kick message has no content, hence the empty byte vector. The opponent stays on show
      // until OnKickPlayer runs.
      if (BattleLobbyPresenter* p = self.get()) p->Send(static_cast<int32_t>(MessageHandlerID::KickPlayer), std::vector<uint8_t>{});
    });
  }
  if (auto* deck = MakePane<BattleLobbyDeckPresenter>(*this, UIType::Lobby_YourDeck, view.m_DeckViewAnchor.get())) {
    playerDeckPresenter = deck;
    // The pane starts without a deck; OnSetDeck fills it when the room has accepted a choice.
    deck->Setup(nullptr, {});
    deck->onSelectDeck.AddListener(eng::WeakForward(self, &BattleLobbyPresenter::OnSelectDeck));
  }
}

// ---- state shown

BattleLobbyView::State BattleLobbyPresenter::GetLobbyState() const {
  // The own readiness decides first: only ReadyOpponent set still gives Wait, only Ready gives
  // Ready, and both give ReadyForEachOther.
  const bool ready = lobbyFlag.HasFlag(LFlag::Ready);
  if (ready && lobbyFlag.HasFlag(LFlag::ReadyOpponent)) return BattleLobbyView::State::ReadyForEachOther;
  return ready ? BattleLobbyView::State::Ready : BattleLobbyView::State::Wait;
}

void BattleLobbyPresenter::ShowLobbyState() {
  if (BattleLobbyView* v = view()) v->Setup(GetLobbyState(), isHost());
}

// Hides and locks the deck pane while the player is ready, so that the deck checked by
// OnPressReady is not swapped there afterwards.
void BattleLobbyPresenter::UpdateDeckPane(bool ready) {
  BattleLobbyDeckPresenter* deck = playerDeckPresenter.get();
  if (!deck) return;
  deck->SetActive(!ready);
  if (BattleLobbyDeckView* v = deck->view()) v->Lock(ready);
}

// Applies the own ready state, from a press or a room message. The flag is set first because
// ShowLobbyState reads it, and lobbyData->player must already hold the new value because the pane
// is built from it.
void BattleLobbyPresenter::OnReadyPlayer(bool ready) {
  lobbyFlag.SetFlag(LFlag::Ready, ready);
  ShowLobbyState();
  if (BattleLobbyYourPresenter* own = yourLobbyPresenter.get()) own->Update(lobbyData->player, lobbyData->roomId);
  UpdateDeckPane(ready);
}

void BattleLobbyPresenter::OnReadyOpponent(bool ready) {
  lobbyFlag.SetFlag(LFlag::ReadyOpponent, ready);
  ShowLobbyState();
  if (BattleLobbyOpponentPresenter* other = opponentLobbyPresenter.get()) other->Update(lobbyData->opponent);
}

void BattleLobbyPresenter::OnChangeActive(bool active) {
  UIPresenter::OnChangeActive(active);
  // Set again after the base call, so that the deck pane follows the Ready flag and not just the
  // lobby's own activation.
  UpdateDeckPane(lobbyFlag.HasFlag(LFlag::Ready));
}

void BattleLobbyPresenter::SetupBattleResource(int32_t battleResourceId) { SetupBattleResourceOf(vm(), battleResourceId); }

// Puts the first-match result on the panes. Both views must be loaded; otherwise nothing is
// changed and false tells the caller to try again.
bool BattleLobbyPresenter::SetupFirstMatch(const PlayerFirstMatchInfo::Result& result) {
  BattleLobbyYourPresenter* own = yourLobbyPresenter.get();
  BattleLobbyOpponentPresenter* other = opponentLobbyPresenter.get();
  if (!own || !other || !own->view() || !other->view()) return false;
  // The mark needs an opponent as well as the result, since the question may have been asked with
  // nobody there or the opponent may have left since.
  if (eng::SceneObject* mark = other->view()->m_FirstBattle.get())
    mark->SetActive(result.is_first_match != 0 && lobbyData->opponent != nullptr);
  own->firstMatchNum = result.count;
  return true;
}

// ---- room messages

std::shared_ptr<Player> BattleLobbyPresenter::Own(const Room& room) const {
  // Returns a copy, so that setting IsReady on lobbyData->player later does not change the room's
  // entry. Null means the room does not list the player, which OnKickPlayer and OnExitGame rely
  // on.
  const int32_t id = OwnPlayerId();
  if (room.Players)
    for (const auto& entry : *room.Players)
      if (entry && entry->PlayerId == id) return std::make_shared<Player>(*entry);
  return nullptr;
}

// Copies the first entry with another id; null when nobody else is listed.
std::shared_ptr<Player> BattleLobbyPresenter::Other(const Room& room) const {
  const int32_t id = OwnPlayerId();
  if (room.Players)
    for (const auto& entry : *room.Players)
      if (entry && entry->PlayerId != id) return std::make_shared<Player>(*entry);
  return nullptr;
}

// Only one request is held at a time: the old one is killed before the new one takes its place.
// OnMatching passes 0 when there is no opponent.
void BattleLobbyPresenter::StartFirstMatch(int64_t opponentId) {
  if (PlayerFirstMatchInfoConnectionState* held = firstMatchInfo.get()) held->Kill();
  firstMatchInfo = MakeNode<PlayerFirstMatchInfoConnectionState>(*this, opponentId);
}

// Each side is replaced only if the room lists it, so a side left out keeps its stored value.
void BattleLobbyPresenter::OnMatching(const Room& room) {
  Debug::Log(Korvet::Format("Matching RoomId:{0} HostId:{1} Players:{2} Members:{3}", room.RoomId, room.HostId,
                            room.Players ? static_cast<int32_t>(room.Players->size()) : 0, room.Members));
  if (auto own = Own(room)) {
    lobbyData->player = own;
    if (BattleLobbyYourPresenter* pane = yourLobbyPresenter.get()) pane->Update(own, lobbyData->roomId);
  }
  const auto master = MasterDataManager::MasterDataSet();
  // An action limit on ROOM_NEW_FUNCTION switches the first-match question off. Missing master
  // data counts as no limit.
  const bool limited =
      master && master->GetActionLimit(ActionLimitType::ROOM_NEW_FUNCTION, TimeData::CreateTimeDataFromNow());
  if (auto other = Other(room)) {
    lobbyData->opponent = other;
    if (!limited) StartFirstMatch(other->PlayerId);
    if (BattleLobbyOpponentPresenter* pane = opponentLobbyPresenter.get()) pane->Update(other);
  } else if (!limited) {
    StartFirstMatch(0);
  }
}

// Settles the deck choice: OnSelectDeck has already put the wanted id in lobbyData, and the room's
// IsSetDeck decides whether it counts.
void BattleLobbyPresenter::OnSetDeck(const Room& room) {
  if (auto own = Own(room)) lobbyData->player = own;
  std::shared_ptr<PlayerData::TDeck> deck;
  BattleLobbyDeckPresenter::Cards cards;
  const auto set = PlayerDataManager::PlayerDataSet();
  // With deckId 3 and IsSetDeck true, deck 3 and its cards go to the pane. With IsSetDeck false,
  // deckId becomes 0 and the pane gets a null deck and no cards.
  if (lobbyData->player && lobbyData->player->IsSetDeck && lobbyData->deckId > 0 && set) {
    deck = set->GetDeck(lobbyData->deckId);
    cards = set->GetDeckCardList(lobbyData->deckId);
  } else {
    // With the id back at 0, OnPressReady refuses until a deck is chosen again.
    lobbyData->deckId = 0;
  }
  if (BattleLobbyDeckPresenter* pane = playerDeckPresenter.get()) pane->Update(deck, cards);
  if (auto other = Other(room)) lobbyData->opponent = other;
}

// lobbyData is replaced before each ready call, because those calls hand it to the panes. The
// room's IsReady overrides what a local press has shown.
void BattleLobbyPresenter::OnRoomMatch(const Room& room) {
  if (auto own = Own(room)) {
    lobbyData->player = own;
    OnReadyPlayer(own->IsReady);
  }
  if (auto other = Other(room)) {
    lobbyData->opponent = other;
    OnReadyOpponent(other->IsReady);
  }
}

void BattleLobbyPresenter::OnKickPlayer(const Room& room) {
  // The player list tells who was kicked: if the own player is missing it was the local one, and
  // the dialog is left to UpdateWait. Otherwise the opponent is removed.
  if (!Own(room)) {
    lobbyFlag.AddFlag(LFlag::OnKicked);
    return;
  }
  lobbyData->opponent = nullptr;
  // The typed null pointer selects the player overload of Update, which shows the empty slot.
  if (BattleLobbyOpponentPresenter* pane = opponentLobbyPresenter.get()) pane->Update(std::shared_ptr<Player>());
  Toast(ToastType::CommonSuccess, "", UI::T::_("BattleLobby_LetYouLeaved"));
}

void BattleLobbyPresenter::OnExitGame(const Room& room) {
  const auto own = Own(room);
  // Only a host who is still listed keeps the room, and then it was the opponent who left. For a
  // guest the message means the end of the room.
  if (!own || !own->IsHost) {
    lobbyFlag.AddFlag(LFlag::OnRoomDissolution);
    return;
  }
  lobbyData->opponent = nullptr;
  if (BattleLobbyOpponentPresenter* pane = opponentLobbyPresenter.get()) pane->Update(std::shared_ptr<Player>());
  Toast(ToastType::CommonSuccess, "", UI::T::_("BattleLobby_OpponentLeaved"));
}

// Fills the battle data with the room, the players, the map and the resources ahead of
// OnBattleStart, then puts the lobby away.
void BattleLobbyPresenter::OnReady(const Room& room) {
  VM* owner = vm();
  BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
  // A non-null manager also proves that owner is non-null, which the lines below depend on.
  if (!manager || !manager->battleDataManager()) return;
  BattleDataManager& data = *manager->battleDataManager();
  data.SetRoomId(room.RoomId);
  data.SetTPlayerId(OwnPlayerId(), false);
  if (auto own = Own(room)) lobbyData->player = own;
  if (auto other = Other(room)) lobbyData->opponent = other;
  if (owner->cache) {
    auto entry = std::make_shared<BattleMatchCache>();
    // A room battle fights again as a free one.
    entry->battleType = BattleConstDefines::BattleType::Free;
    entry->deckId = lobbyData->deckId;
    owner->cache->Set(CacheKey::BattleMatch, entry);
  }
  // The stored players are used and not the room's entries, so a side missing from this message
  // still comes from an earlier one.
  if (lobbyData->player) data.SetRoomPlayer(*lobbyData->player);
  if (lobbyData->opponent) data.SetRoomPlayer(*lobbyData->opponent);
  if (room.MapData) data.SetupMapData(*room.MapData);
  SetupBattleResource(room.BattleResourcesID);
  // Shown apart from the screen, which is put away at once.
  ToastData::Build(ToastType::CommonSuccess, UI::T::_("BattleRoom"), UI::T::_("BattleRoom_ReadyAnnounce"))->Presenter(*owner);
  SetActive(false);
}

// The battle data is set up before the sequence changes, so that it is in place when the battle
// begins.
void BattleLobbyPresenter::OnBattleStart(const BattleMessageData& message) {
  VM* owner = vm();
  if (BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr)
    if (manager->battleDataManager()) manager->battleDataManager()->SetupBattleStart(message);
  if (owner && owner->sequence)
    owner->sequence->ChangeSequence(SequenceType::Battle,
                                    BattleConstDefines::ToChangeScreenEffectType(BattleConstDefines::BattleType::Room),
                                    false);
}

void BattleLobbyPresenter::OnConnectionChanged(const WebSocketState& change) {
  // Other states are ignored, and so is a close that IsExpectedBattleClose accepts; what remains
  // is a lost connection.
  if (change.state != WebSocketStateType::Close || IsExpectedBattleClose(change.id)) return;
  lobbyFlag.AddFlag(LFlag::Disconnect);
}

// ---- buttons

void BattleLobbyPresenter::Toast(ToastType type, const std::string& title, const std::string& text) {
  StartSubState(ToastData::Build(type, title, text)->SubState(*this));
}

// Guards the handlers that dereference lobbyData->player. It shows the failure toast itself, so
// callers just return on false.
bool BattleLobbyPresenter::PlayerKnown() {
  if (lobbyData->player) return true;
  // Nothing can be sent for a player the room has not listed yet.
  Toast(ToastType::CommonImpossible, UI::T::_("BattleRoom"), UI::T::_("Common_Failed"));
  return false;
}

// True means the message was handed to the manager, not that the room has received it; false means
// there is no manager.
template <class Body>
bool BattleLobbyPresenter::Send(int32_t handlerId, const Body& body) {
  VM* owner = vm();
  BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
  if (!manager) return false;
  manager->Send(RequestMessage::Create(static_cast<MessageHandlerID>(handlerId)), body);
  return true;
}

void BattleLobbyPresenter::OnSelectDeck(const std::shared_ptr<PlayerData::TDeck>& deck) {
  if (!PlayerKnown()) return;
  // The id is kept before the room answers, because OnSetDeck reads it from there. A null deck
  // gives 0, which is sent as well.
  lobbyData->deckId = deck ? deck->id : 0;
  ResponseDeckId body;
  body.DeckId = lobbyData->deckId;
  Send(static_cast<int32_t>(MessageHandlerID::SetDeck), body);
}

// Two checks come before the message: a deck the room has accepted, and the exact number of cards.
// A failed check shows a toast and sends nothing.
void BattleLobbyPresenter::OnPressReady() {
  if (!PlayerKnown()) return;
  if (!lobbyData->player->IsSetDeck || lobbyData->deckId < 1) {
    Toast(ToastType::CommonImpossible, UI::T::_("BattleRoom_DeckNotSelectTitle"),
          UI::T::_("BattleRoom_DeckNotSelectDescription"));
    return;
  }
  const auto set = PlayerDataManager::PlayerDataSet();
  // A row stands for num copies, so rows of 3, 3 and 2 add up to 8. Without player data the sum
  // stays 0.
  int32_t sum = 0;
  if (set)
    for (const auto& row : set->GetDeckCardList(lobbyData->deckId))
      if (row) sum += row->num;
  const int32_t limit = ServerConst::MAX_DECK_CARD();
  // Too many cards are refused just like too few.
  if (sum != limit) {
    Toast(ToastType::CommonImpossible, UI::T::_("BattleRoom_DeckNotSelectTitle"),
          UI::T::_("DeckSelect_BattleCardNum_Error", {limit}));
    return;
  }
  // IsReady is set before sending because the Player itself is the message body.
  lobbyData->player->IsReady = true;
  Send(static_cast<int32_t>(MessageHandlerID::RoomMatch), *lobbyData->player);
  // Shown at once, without waiting for the room; a later OnRoomMatch sets it again from the room's
  // value.
  OnReadyPlayer(true);
}

void BattleLobbyPresenter::OnPressCancel() {
  if (!PlayerKnown()) return;
  lobbyData->player->IsReady = false;
  Send(static_cast<int32_t>(MessageHandlerID::RoomMatch), *lobbyData->player);
  OnReadyPlayer(false);
}

// ---- state machine

void BattleLobbyPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsTerm()) return;
  switch (static_cast<LobbyState>(state.GetState())) {
    case LobbyState::SubTutorial: UpdateSubTutorial(state); break;
    case LobbyState::Wait: UpdateWait(state); break;
    case LobbyState::ConfirmDismiss: UpdateConfirmDismiss(state); break;
    // Kicked and RoomDissolution give the same answer type and differ in release: a kicked player
    // keeps the message manager, a dissolved room drops it.
    case LobbyState::Kicked: UpdateLeaveDialog(state, BattleLobbyAnswer::Type::Kicked, false); break;
    case LobbyState::RoomDissolution: UpdateLeaveDialog(state, BattleLobbyAnswer::Type::Kicked, true); break;
    case LobbyState::Disconnect: UpdateLeaveDialog(state, BattleLobbyAnswer::Type::Disconnect, true); break;
  }
}

void BattleLobbyPresenter::UpdateSubTutorial(SubState& state) {
  if (state.IsOnEnter()) {
    const auto set = PlayerDataManager::PlayerDataSet();
    const bool read = set && set->IsReadSubTutorial(static_cast<int32_t>(SubTutorialType::RoomBattle));
    // Pages already read are skipped unless the help button was pressed. Without player data they
    // count as unread.
    if (!lobbyFlag.HasFlag(LFlag::OnPressSubTutorial) && read) {
      state.SetState(static_cast<int>(LobbyState::Wait), true);
      return;
    }
    IUIPresenter* screen = CreateScreen(vm(), UIType::SubTutorial);
    // The help pages' stand-in runs by itself.
    if (auto* help = dynamic_cast<SubTutorialPresenter*>(screen)) help->Setup(SubTutorialType::RoomBattle);
    m_Dialog.Await(screen);
  }
  if (!m_Dialog.Take()) return;
  // The bit has to go before Wait is entered, which would otherwise see it and open the help
  // again.
  lobbyFlag.DelFlag(LFlag::OnPressSubTutorial);
  state.SetState(static_cast<int>(LobbyState::Wait), true);
}

// The resting state: it first collects a finished first-match request, then moves on to the most
// urgent pending event.
void BattleLobbyPresenter::UpdateWait(SubState& state) {
  if (PlayerFirstMatchInfoConnectionState* info = firstMatchInfo.get()) {
    if (info->IsSucceed()) {
      // A success without data is applied as a default Result. While the panes are still loading
      // the request is kept and tried again at the next call.
      if (SetupFirstMatch(info->data ? *info->data : PlayerFirstMatchInfo::Result{})) {
        info->Kill();
        firstMatchInfo.Reset();
      }
    } else if (info->IsFailed() || info->IsCanceled()) {
      // Never asked again: the mark stays hidden.
      info->Kill();
      firstMatchInfo.Reset();
    }
  }
  // The order is the priority: a kicked player is told so before a pending dismiss press could ask
  // about leaving. One event is taken per call; the others keep their bits, as do those raised
  // during another state.
  constexpr std::pair<LFlag, LobbyState> order[] = {{LFlag::OnKicked, LobbyState::Kicked},
                                                   {LFlag::OnPressDismiss, LobbyState::ConfirmDismiss},
                                                   {LFlag::OnRoomDissolution, LobbyState::RoomDissolution},
                                                   {LFlag::OnPressSubTutorial, LobbyState::SubTutorial},
                                                   {LFlag::Disconnect, LobbyState::Disconnect}};
  for (const auto& [event, next] : order) {
    if (!lobbyFlag.HasFlag(event)) continue;
    // The help press stays set: the help state reads it.
    if (event != LFlag::OnPressSubTutorial) lobbyFlag.DelFlag(event);
    state.SetState(static_cast<int>(next), true);
    return;
  }
}

void BattleLobbyPresenter::OpenDialog(std::shared_ptr<SystemDialogViewModel> dialog) {
  VM* owner = vm();
  m_Dialog.Await(owner && dialog ? dialog->Presenter(*owner) : nullptr);
}

// Asks the host about dissolving the room and a guest about leaving it; only the texts differ, the
// way out is the same.
void BattleLobbyPresenter::UpdateConfirmDismiss(SubState& state) {
  if (state.IsOnEnter()) {
    const bool host = isHost();
    OpenDialog(SystemDialogViewModel::BuildYesNoNegative(
        UI::T::_(host ? "BattleLobby_RoomDissolution" : "BattleLobby_LeaveTheRoom"),
        UI::T::_(host ? "BattleLobby_RoomDissolutionConfirm" : "BattleLobby_LeaveTheRoomConfirm"),
        UI::T::_(host ? "BattleLobby_Dissolution" : "BattleLobby_Leave"), UI::T::_("Common_Cancel")));
  }
  const std::optional<UIAnswerPtr> answer = m_Dialog.Take();
  if (!answer) return;
  // Declining goes back to Wait, where events raised during the dialog are picked up.
  if (!IsDialogYes(*answer)) {
    state.SetState(static_cast<int>(LobbyState::Wait), true);
    return;
  }
  ExitAndClose(BattleLobbyAnswer::Type::Dismiss, true);
  state.Term();
}

// Serves the three states the player cannot refuse. The state picks the text, type becomes the
// lobby's answer, and release decides whether the message manager is dropped.
void BattleLobbyPresenter::UpdateLeaveDialog(SubState& state, BattleLobbyAnswer::Type type, bool release) {
  if (state.IsOnEnter()) {
    switch (static_cast<LobbyState>(state.GetState())) {
      case LobbyState::Kicked:
        OpenDialog(SystemDialogViewModel::Build("", UI::T::_("BattleLobby_LeaveTheRoomByOwner"), UI::T::_("Common_Yes")));
        break;
      case LobbyState::RoomDissolution:
        OpenDialog(
            SystemDialogViewModel::Build("", UI::T::_("BattleLobby_RoomDissolutionByOwner"), UI::T::_("Common_Yes")));
        break;
      default:
        OpenDialog(SystemDialogViewModel::Build(UI::T::_("BattleMatch_Disconnect"),
                                                UI::T::_("BattleMatch_DisconnectDescription"),
                                                UI::T::_("BattleMatch_DisconnectOk")));
        break;
    }
  }
  // What the answer says does not matter: once there is one, the lobby is left.
  if (!m_Dialog.Take()) return;
  ExitAndClose(type, release);
  state.Term();
}

void BattleLobbyPresenter::ExitAndClose(BattleLobbyAnswer::Type type, bool release) {
  VM* owner = vm();
  if (BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr) {
    // ExitGame has to come before the release, because manager is a raw pointer that must not be
    // used once the VM has let go of it.
    manager->ExitGame();
    // A kicked player's connection stays until the next room or battle replaces it.
    if (release) owner->SetBattleMessageManager({});
  }
  // Reached with or without a manager, so whoever opened the lobby gets a result in both cases.
  auto answer = std::make_shared<BattleLobbyAnswer>();
  answer->result = type;
  Close(answer, false);
}

}  // namespace Vantor
