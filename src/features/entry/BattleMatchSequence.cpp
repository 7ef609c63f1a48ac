/*
 * Takes a chosen battle from the matching screen into the battle, as a state machine driven by
 * OnUpdateSequence. Start reads the match entry, checks the deck and opens the screen; after the
 * wait, MoveOn picks the state that fits the battle type. A matched battle sends an HTTP request
 * and connects with the endpoint and token of its reply, a resumed battle connects from the cached
 * entry, and a replay plays its record file. From there messages lead: Ready fills the battle
 * data, then BattleStart or Reversion completes it and changes to the battle. The connection is
 * shared through the VM, so the message handlers fetch it there and do nothing once ExitAndRelease
 * has removed it.
 */
#include "features/entry/BattleMatchSequence.h"

#include <utility>
#include <vector>

#include "api/BattleFreeMatch.h"
#include "api/PlayerActionType.h"
#include "api/PlayerNotifyActionAuth.h"
#include "api/battle/BattleStartRecords.h"
#include "assets/SoundManager.h"
#include "assets/T.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleReplyCheck.h"
#include "battle/flow/BattleReversionData.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/rules/BattleConstDefines.h"
#include "battle/rules/BattleTypeSettingUtility.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/model/DeckValidator.h"
#include "features/entry/BattleConnectionSetup.h"
#include "features/entry/BattleMatchPresenter.h"
#include "features/entry/ReplayBattleServerManager.h"
#include "features/entry/ReplayController.h"
#include "features/entry/ReplayRecordFiles.h"
#include "net/ReadReply.h"
#include "features/sdk/SDKManager.h"
#include "features/story/map/WorldCache.h"
#include "features/story/scene/StoryCache.h"
#include "platform/engine/core/Time.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"
#include "ui/screens/UIController.h"
#include "ui/toast/ToastData.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

using BT = BattleConstDefines::BattleType;
using MatchState = BattleMatchSequence::State;

constexpr int MatchStep(MatchState s) { return static_cast<int>(s); }

// The state of the type's request after the wait; none for a type that is not matched here.
std::optional<MatchState> RequestStateOf(BT type) {
  switch (type) {
    case BT::Free: return MatchState::Free;
    case BT::Rank: return MatchState::Rank;
    // Both story types share one state; the request sent there carries the event id for either of
    // them.
    case BT::Story:
    case BT::EventStory: return MatchState::Story;
    case BT::Practice: return MatchState::Practice;
    case BT::Puzzle: return MatchState::Puzzle;
    case BT::WeekEndChallenge: return MatchState::WeekEndChallenge;
    case BT::Reconnection: return MatchState::Reconnection;
    case BT::Replay: return MatchState::Replay;
    default: return std::nullopt;
  }
}

// Sent without a callback of its own: the matching does not wait for this report or read its
// reply.
void NotifyAction(VM* owner, PlayerActionType action) {
  if (HttpManager* http = owner ? owner->httpManager.get() : nullptr)
    http->WWW(std::make_shared<PlayerNotifyActionAuth>(action, ""));
}

}  // namespace

// The bits are built from HeaderFlag and cast to FooterFlag as well, so both enums have to agree
// on the values of Disable and Immediate.
BattleMatchSequence::BattleMatchSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

// Runs on each update with the current step. One-time work of a state sits behind IsOnEnter, while
// CheckTimeOut is called on every pass through a request or resume state, the entering one
// included.
void BattleMatchSequence::OnUpdateSequence(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Start: UpdateStart(state); break;
    case State::Practice:
    case State::Rank:
    case State::Free:
    case State::Story:
    case State::Puzzle:
    case State::WeekEndChallenge:
      if (state.IsOnEnter()) SendModeRequest(static_cast<State>(state.GetState()));
      CheckTimeOut(state);
      break;
    case State::Reconnection:
      if (state.IsOnEnter()) EnterReconnection();
      CheckTimeOut(state);
      break;
    case State::Timeout:
      if (state.IsOnEnter()) {
        // The battle request may still be on its way: its late reply must connect nothing.
        if (HttpManager* http = vm() ? vm()->httpManager.get() : nullptr) http->AllCancel();
        // The connection goes before the dialog opens, so no Ready or BattleStart can still lead
        // into the battle while the player reads it.
        ExitAndRelease();
        Debug::Log(Korvet::Format("matching timed out after {0} s", MatchTimeOut()));
        DialogThenHome(UI::T::_("BattleMatch_TimeoutTitle"), UI::T::_("BattleMatch_TimeoutDescription"),
                       UI::T::_("BattleMatch_TimeoutOk"));
      }
      break;
    case State::Disconnect:
      if (state.IsOnEnter()) {
        ExitAndRelease();
        DialogThenHome(UI::T::_("BattleMatch_Disconnect"), UI::T::_("BattleMatch_DisconnectDescription"),
                       UI::T::_("BattleMatch_DisconnectOk"));
      }
      break;
    case State::PenaltyLock:
      if (state.IsOnEnter())
        DialogThenHome(UI::T::_("Common_Lock_RankMatch_Title"), UI::T::_("Common_Lock_RankMatch_Text"),
                       UI::T::_("Common_Close"));
      break;
    case State::Replay:
      if (state.IsOnEnter()) EnterReplay();
      break;
    default: break;
  }
}

// ---- start

void BattleMatchSequence::UpdateStart(SubState& state) {
  // The entering update only sets things up; the wait is looked at from the next one on.
  if (state.IsOnEnter()) {
    EnterStart(state);
    return;
  }
  // m_MovedOn is needed because MoveOn may leave the state at Start when the type has no request
  // state. Without it the elapsed wait would run MoveOn again on every further update, subscribing
  // and logging each time.
  if (!m_MovedOn && state.WaitTime(kMatchingWaitTime)) MoveOn(state);
}

// Goes from cheapest to most visible: match entry, deck, then screen. Either of the first two can
// end the sequence, and in that case no matching screen has been opened yet.
void BattleMatchSequence::EnterStart(SubState& state) {
  VM* owner = vm();
  try {
    // Get throws when the entry under this key is of another type; that is treated like a missing
    // entry. Past the check below, cache is not null, and the request states dereference it
    // without testing again.
    cache = owner && owner->cache ? owner->cache->Get<BattleMatchCache>(CacheKey::BattleMatch) : nullptr;
  } catch (const Korvet::InvalidCastException& e) {
    Debug::LogError(std::string("battle match cache not readable: ") + e.what());
    cache = nullptr;
  }
  // The openers never leave these; there is nothing to match, so back Home.
  if (!cache || cache->battleType == BT::Tutorial) {
    Debug::LogError(cache ? "battle match cache of a tutorial battle" : "no battle match cache");
    ChangeTo(SequenceType::Home, true);
    state.Term();
    return;
  }
  // Types that do not use the player's own deck skip the check. When CheckDeck returns false it
  // has already arranged the way Home, so only the state is ended here.
  if (BattleTypeSettingUtility::GetSetting(cache->battleType).useMyDeck && !CheckDeck()) {
    state.Term();
    return;
  }
  IUIPresenter* screen = CreateScreen(owner, UIType::Battle_Match);
  matchPresenter = screen;
  // Setup belongs to BattleMatchPresenter and not to the general presenter interface, hence the
  // cast; a null screen simply fails it.
  if (auto* presenter = dynamic_cast<BattleMatchPresenter*>(screen)) presenter->Setup();
  // Cancel subtracts this to report how long a rank match was waited for, so the figure includes
  // the minimum display time.
  m_StartTime = eng::Time::realtimeSinceStartup();
  if (screen) {
    // The screen can outlive the sequence, so the listener holds a reference that turns null
    // instead of a plain this.
    NodeRef<BattleMatchSequence> self(this);
    screen->onClose().AddListener([self](const UIAnswerPtr& answer) {
      if (BattleMatchSequence* sequence = self.get(); sequence && !sequence->IsKilled())
        sequence->OnMatchScreenClosed(answer);
    });
  }
}

bool BattleMatchSequence::CheckDeck() {
  // The deck is stored as rows of card and count, while the rules count single cards, so each row
  // is spread out. Rows of card A with num 3 and card B with num 2 give five entries, A three
  // times among them.
  std::vector<std::shared_ptr<const ICard>> cards;
  const auto player = PlayerDataManager::PlayerDataSet();
  const auto master = MasterDataManager::MasterDataSet();
  if (player && master) {
    for (const auto& row : player->GetDeckCardList(cache->deckId)) {
      // Empty rows and cards absent from the master data are left out, so the validator judges
      // only the cards that were found. The log line below shows that number.
      if (!row) continue;
      auto card = master->GetCard(row->m_card_id);
      if (!card) continue;
      for (int32_t i = 0; i < row->num; ++i) cards.push_back(card);
    }
  }
  Debug::Log(Korvet::Format("battle deck check: deck {0}, {1} cards found in the master data", cache->deckId,
                             static_cast<uint64_t>(cards.size())));
  DeckValidator validator(std::move(cards));
  validator.AddRule(std::make_shared<MaxCardNum>(ServerConst::MAX_DECK_CARD()))
      .AddRule(std::make_shared<SameCardNum>(ServerConst::MAX_SAME_CARD()));
  const Korvet::ValidationResult result = validator.Validate();
  // A failed result without an error also passes, because the toast below takes its title and
  // message from that error.
  if (result.valid || !result.error) return true;

  NodeRef<BattleMatchSequence> self(this);
  // One callable serves both ways out: the toast's close listener, or the direct call when no
  // toast can be shown. It goes through a weak reference, as the toast may close after the
  // sequence is gone.
  const auto goHome = eng::WeakListener(self, &BattleMatchSequence::ChangeTo, SequenceType::Home, true);
  auto toast = ToastData::Build(ToastType::CommonFailed, result.error->title, result.error->message)
                   ->CloseListener([goHome](UIAnswerPtr) { goHome(); });
  VM* owner = vm();
  // Without a toast there is nothing to wait for.
  if (!owner || !toast->Presenter(*owner)) goHome();
  return false;
}

// Runs once, after the minimum wait. The flag is set first, so UpdateStart does not come back here
// even if no state is chosen below.
void BattleMatchSequence::MoveOn(SubState& state) {
  m_MovedOn = true;
  VM* owner = vm();
  if (SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr) {
    NodeRef<BattleMatchSequence> self(this);
    // Connection changes are listened to from here on, before the request state is entered, so a
    // close during the request or the connecting is already seen. An empty change is skipped.
    Using("ConnectionUpdate",
          hub->OnConnectionChangedAsObservable().Subscribe([self](const SubscriptionManager::ConnectionState& change) {
            if (BattleMatchSequence* sequence = self.get(); sequence && change) sequence->OnConnectionUpdate(*change);
          }));
  }
  if (cache->battleType == BT::Room) Debug::LogError("ルームはマッチングにはこない");
  // A type without a request state, such as Room, leaves the step at Start: no request goes out
  // and the matching screen stays until it is cancelled.
  if (const std::optional<State> next = RequestStateOf(cache->battleType)) state.SetState(MatchStep(*next), true);
}

// Without a VM or local settings this gives 0, which CheckTimeOut takes as no limit.
float BattleMatchSequence::MatchTimeOut() const {
  VM* owner = vm();
  return owner && owner->localSettings ? (*owner->localSettings)->m_BattleMatchTimeOut : 0.0f;
}

// m_BattleEntered matters because updates can go on while the change to the battle is under way;
// without it a late time-out could release the connection the battle is about to use. The limit
// counts from the request state, not from the opening of the screen: with a limit of 30 and the 2
// second start, the dialog comes after about 32 seconds.
void BattleMatchSequence::CheckTimeOut(SubState& state) {
  if (m_BattleEntered || state.IsTerm()) return;
  const float limit = MatchTimeOut();
  if (limit <= 0 || !state.WaitTime(limit)) return;
  // A failed request's own dialog (on its way to the title) stands over the matching: that ending wins.
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* front = controller ? controller->GetFront() : nullptr;
  // This postpones the time-out and does not drop it. The test is repeated on the next update, so
  // once the other screen is gone and the matching screen, or nothing, is in front, the time-out
  // goes through.
  if (front && front != matchPresenter.get()) return;
  state.SetState(MatchStep(State::Timeout), true);
}

// Only a close that was not expected counts. Closes that IsExpectedBattleClose recognises by their
// id are part of the normal course and must not bring up the disconnect dialog.
void BattleMatchSequence::OnConnectionUpdate(const WebSocketState& change) {
  if (change.state != WebSocketStateType::Close || IsExpectedBattleClose(change.id)) return;
  SubState& steps = Steps();
  // Once ending, or already showing the dialog, a further close changes nothing.
  if (steps.IsTerm() || steps.IsState(MatchStep(State::Disconnect))) return;
  steps.SetState(MatchStep(State::Disconnect), true);
}

// ---- cancel

void BattleMatchSequence::OnMatchScreenClosed(const UIAnswerPtr& answer) {
  // The cast gives null for a missing answer as well as for one of another kind, so neither of
  // them cancels the matching.
  const auto dialog = std::dynamic_pointer_cast<UIAnswer::SystemDialog>(answer);
  if (!dialog || dialog->answerType != UIAnswer::SystemDialog::AnswerType::Cancel) return;
  Cancel();
}

// The order matters: drop queued requests, report, release the connection, end the steps, and only
// then work out the target and change to it.
void BattleMatchSequence::Cancel() {
  VM* owner = vm();
  const bool rank = cache && cache->battleType == BT::Rank;
  if (rank) {
    // With a start at 100.0 and a cancel at 112.5, 12.5 seconds are reported.
    const float waited = eng::Time::realtimeSinceStartup() - m_StartTime;
    SDKManager::UserAdd(DataEventType::file_main, {static_cast<double>(waited)});
  }
  // The queued requests go first, so that the cancel report below is not among them.
  if (HttpManager* http = owner ? owner->httpManager.get() : nullptr) http->AllCancel();
  if (rank) NotifyAction(owner, PlayerActionType::CancelMatch);
  // Besides leaving the battle server, this clears the VM's manager. A start reply handled
  // afterwards finds no manager in ConnectMatching and connects nothing.
  ExitAndRelease();
  // Nothing more of the matching runs while the change to the target is under way.
  End();
  const SequenceType target = GetCancelSequence();
  if (SequenceManager* manager = owner ? owner->sequence.get() : nullptr)
    manager->ChangeSequence(target, manager->GetSequenceChangeScreenEffectType(target), false);
}

// Not a plain getter: for story battles it also writes the World entry that the target screen
// needs, so call it only when really leaving. A missing match entry reads as Unknown and leads
// Home.
SequenceType BattleMatchSequence::GetCancelSequence() {
  switch (cache ? cache->battleType : BT::Unknown) {
    case BT::Free: return SequenceType::FreeBattle;
    case BT::Rank: return SequenceType::RankBattle;
    case BT::Room:
      Debug::LogError("ルームはマッチングにはこない");
      return SequenceType::Home;
    case BT::Story:
    case BT::EventStory: {
      VM* owner = vm();
      CacheManager* store = owner ? owner->cache.get() : nullptr;
      std::shared_ptr<StoryCache> story;
      try {
        story = store ? store->Get<StoryCache>(CacheKey::Story) : nullptr;
      } catch (const Korvet::InvalidCastException& e) {
        Debug::LogError(std::string("story cache not readable: ") + e.what());
      }
      // The world map cannot be restored without the story entry, whether it is absent, of another
      // type or there is no cache manager, so Home is the fallback.
      if (!story) return SequenceType::Home;
      // Has to be stored before the caller asks for the change to World.
      store->Set(CacheKey::World, std::make_shared<WorldCache>(story->ToWorldCache()));
      return SequenceType::World;
    }
    case BT::Practice: return SequenceType::Practice;
    case BT::WeekEndChallenge: return SequenceType::WeekEndChallenge;
    // Puzzle, resumed and replayed battles end up here too, since they have no case of their own.
    default: return SequenceType::Home;
  }
}

// ---- requests

NodeRef<BattleMessageManager> BattleMatchSequence::CreateMessageManager() {
  return CreateVmBattleMessageManager(vm(), serverBuilder);
}

// Called once, on entering a request state. It relies on EnterStart having refused a null cache. A
// new mode needs a case here, one in ReadStartReply and one in RequestStateOf.
void BattleMatchSequence::SendModeRequest(State mode) {
  VM* owner = vm();
  switch (mode) {
    case State::Practice: {
      if (const auto player = PlayerDataManager::PlayerDataSet()) player->SetIsPractiseMode(false);
      auto request = std::make_shared<BattlePractice::RequestData>();
      request->deck_id = cache->deckId;
      request->m_practice_id = cache->practiceId;
      SendStart<BattlePractice>(std::move(request), mode);
      break;
    }
    case State::Rank: {
      SDKManager::UserUpdate(DataEventType::start_main);
      // Cancel sends the matching CancelMatch report, again for rank matches only.
      NotifyAction(owner, PlayerActionType::RankMatch);
      auto request = std::make_shared<BattleRankMatch::RequestData>();
      request->deck_id = cache->deckId;
      SendStart<BattleRankMatch>(std::move(request), mode);
      break;
    }
    case State::Free: {
      auto request = std::make_shared<ConnectionDatas::BattleFreeMatch::RequestData>();
      request->deck_id = cache->deckId;
      SendStart<ConnectionDatas::BattleFreeMatch>(std::move(request), mode);
      break;
    }
    case State::Story: {
      // Story, puzzle and replay battles stop the music on entering their state; the other modes
      // leave it playing while they match.
      if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) sound->StopBgm();
      auto request = std::make_shared<BattleStory::RequestData>();
      request->deck_id = cache->deckId;
      request->stage_battle_id = cache->stageBattleId;
      request->m_event_id = cache->eventId;
      SendStart<BattleStory>(std::move(request), mode);
      break;
    }
    case State::Puzzle: {
      if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) sound->StopBgm();
      auto request = std::make_shared<BattlePuzzle::RequestData>();
      request->puzzle_id = cache->puzzleId;
      SendStart<BattlePuzzle>(std::move(request), mode);
      break;
    }
    case State::WeekEndChallenge: {
      auto request = std::make_shared<BattleWec::RequestData>();
      request->deck_id = cache->deckId;
      request->m_wec_id = cache->mWecId;
      SendStart<BattleWec>(std::move(request), mode);
      break;
    }
    default: break;
  }
}

// The message manager is created before the request leaves and travels in the callback, so the
// reply is tied to the manager made for it. The mode travels along too, because the reply has to
// be read through the same record type it was sent as.
template <class Record>
void BattleMatchSequence::SendStart(std::shared_ptr<typename Record::RequestData> request, State mode) {
  const NodeRef<BattleMessageManager> manager = CreateMessageManager();
  VM* owner = vm();
  HttpManager* http = owner ? owner->httpManager.get() : nullptr;
  if (!http) return;
  auto record = std::make_shared<Record>();
  record->Request = std::move(request);
  NodeRef<BattleMatchSequence> self(this);
  // Only SUCCESS is the sequence's own; every other status gets the sequence defaults.
  record->SetCallbackResult(ResponseStatus::SUCCESS, [self, mode, manager](HKWWW& reply, ResponseStatus status) {
    // The reply may come after the sequence was destroyed or killed; both are checked before it is
    // touched.
    if (BattleMatchSequence* sequence = self.get(); sequence && !sequence->IsKilled())
      sequence->OnStartReply(mode, reply, status, manager);
  });
  http->WWW(std::move(record));
}

namespace {

// Turns the differing reply types into one StartReply. When there is no response or no result, the
// defaults come back: no endpoint, no token and both flags false, which ConnectMatching then
// judges.
template <class Record>
BattleMatchSequence::StartReply ReadStartAs(HKWWW& reply, const char* method) {
  BattleMatchSequence::StartReply out;
  const auto response = ReadReply<typename Record::ResponseData>(reply, method);
  const auto& result = response ? response->result : nullptr;
  if (!result) return out;
  out.read = true;
  out.endpoint = result->endpoint;
  out.token = result->token;
  // Decided at compile time: a result type without this field skips the line and the flag stays
  // false. The same goes for out_of_term, so one template serves all records.
  if constexpr (requires { result->penalty_locked; }) out.penaltyLocked = result->penalty_locked;
  if constexpr (requires { result->out_of_term; }) out.outOfTerm = result->out_of_term;
  return out;
}

}  // namespace

// The default case stands for Free. A mode added to SendModeRequest but not here would be read as
// a free match reply.
BattleMatchSequence::StartReply BattleMatchSequence::ReadStartReply(State mode, HKWWW& reply) {
  switch (mode) {
    case State::Rank: return ReadStartAs<BattleRankMatch>(reply, "battle/rank_match");
    case State::Story: return ReadStartAs<BattleStory>(reply, "battle/story");
    case State::WeekEndChallenge: return ReadStartAs<BattleWec>(reply, "battle/wec");
    case State::Practice: return ReadStartAs<BattlePractice>(reply, "battle/practice");
    case State::Puzzle: return ReadStartAs<BattlePuzzle>(reply, "battle/puzzle");
    default: return ReadStartAs<ConnectionDatas::BattleFreeMatch>(reply, "battle/free_match");
  }
}

// The refusals are looked at before the endpoint and token. A rank reply with penaltyLocked set
// goes to the PenaltyLock state even if it carries an endpoint, and no connection is opened.
void BattleMatchSequence::OnStartReply(State mode, HKWWW& reply, ResponseStatus status,
                                       const NodeRef<BattleMessageManager>& manager) {
  const StartReply start = ReadStartReply(mode, reply);
  if (mode == State::Rank && start.penaltyLocked) {
    // Only the state is switched here; its dialog opens when OnUpdateSequence enters it.
    Steps().SetState(MatchStep(State::PenaltyLock), true);
    return;
  }
  // The flag counts for these two modes only. The empty button text passed below makes
  // DialogThenHome build the dialog without naming a button.
  if ((mode == State::Story || mode == State::WeekEndChallenge) && start.outOfTerm) {
    if (mode == State::Story) {
      DialogThenHome(UI::T::_("Event_Title"), UI::T::_("Event_OutOfTerm"), "");
    } else {
      ExitAndRelease();
      DialogThenHome("", UI::T::_("BattleMatch_OutDateError_Message"), "");
    }
    return;
  }
  ConnectMatching(reply, status, manager, start.endpoint, start.token);
}

void BattleMatchSequence::ConnectMatching(HKWWW& reply, ResponseStatus status, const NodeRef<BattleMessageManager>& manager,
                                          const std::optional<std::string>& endpoint,
                                          const std::optional<std::string>& token) {
  // Has to pass before endpoint and token are dereferenced at the end. A reply that fails it is
  // handed to Error like a failed request, together with its original status.
  const ConnectionDatas::BattleReplyCheck check = ConnectionDatas::BattleReplyCheck::Of(endpoint, token, "token");
  if (!check) {
    Debug::LogError("battle start reply not usable: " + check.reason);
    Error(reply, status);
    return;
  }
  NodeRef<BattleMatchSequence> self(this);
  // The subscriptions come before ConnectToMatching, so a Ready or BattleStart sent right after
  // connecting finds its listener.
  if (BattleMessageEventHandler* handler = SubscribeReady(manager)) {
    Using("BattleStart",
          handler->OnBattleStartAsObservable().Subscribe(eng::WeakForward(self, &BattleMatchSequence::OnBattleStart)));
  }
  // A cancel in the meantime released the connection: nothing to connect.
  VM* owner = vm();
  if (BattleMessageManager* current = owner ? owner->battleMessageManager().get() : nullptr)
    current->ConnectToMatching(*endpoint, *token);
}

// Shared by matched, resumed and replayed battles. It returns the handler so that the caller can
// add its own BattleStart subscription, which differs for a resumed battle.
BattleMessageEventHandler* BattleMatchSequence::SubscribeReady(const NodeRef<BattleMessageManager>& manager) {
  BattleMessageManager* created = manager.get();
  BattleMessageEventHandler* handler = created ? created->battleMessageEventHandler() : nullptr;
  if (!handler) return nullptr;
  NodeRef<BattleMatchSequence> self(this);
  Using("Ready", handler->OnReadyAsObservable().Subscribe(eng::WeakForward(self, &BattleMatchSequence::OnReady)));
  return handler;
}

// No HTTP request is needed here: the endpoint and session id are already in the match entry. As
// in ConnectMatching, the listeners are in place before the connection is asked for anything.
void BattleMatchSequence::EnterReconnection() {
  const NodeRef<BattleMessageManager> manager = CreateMessageManager();
  NodeRef<BattleMatchSequence> self(this);
  if (BattleMessageEventHandler* handler = SubscribeReady(manager)) {
    // A resumed battle goes on from the Reversion message; a battle start is not expected.
    Using("BattleStart", handler->OnBattleStartAsObservable().Subscribe([](const BattleMessageData&) {
      Debug::LogAssertion("BattleStart while resuming a battle");
    }));
    Using("Reversion",
          handler->OnReversionAsObservable().Subscribe(eng::WeakForward(self, &BattleMatchSequence::OnReversion)));
  }
  VM* owner = vm();
  // A missing endpoint or session id is passed on as empty text, not refused here.
  if (BattleMessageManager* current = owner ? owner->battleMessageManager().get() : nullptr)
    current->Reversion(cache->reconnectionEndPoint.value_or(""), cache->reconnectionSessionId.value_or(""));
}

// ---- replays

void BattleMatchSequence::EnterReplay() {
  Debug::Log("リプレイ開始");
  VM* owner = vm();
  if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) sound->StopBgm();
  const std::shared_ptr<ReplayBattleData> record = cache ? cache->replayBattleData : nullptr;
  // Without a record there is nothing to play, so the way leads back to the replay list and the
  // steps end.
  if (!owner || !record) {
    Debug::LogError("replay without its record");
    ChangeTo(SequenceType::Replay, true);
    End();
    return;
  }
  const std::string path = ReplayBattleDataExtension::GetAssetPath(*record);
  std::vector<ResponseMessage> responses;
  try {
    // The whole file is read before any connection is created, so a broken one leaves the VM's
    // battle connection as it was.
    responses = ReplayBattleStream(path).responses();
  } catch (const std::exception& e) {
    ReplayFileFailed(path, e.what());
    return;
  }
  NodeRef<BattleMessageManager> manager = MakeNode<BattleMessageManager>(*owner);
  // OnReady and OnBattleStart fetch the manager from the VM, so it has to be registered there
  // before the replay starts sending messages.
  owner->SetBattleMessageManager(manager);
  // Made first, so that it runs before the connection in every frame.
  NodeRef<ReplayController> controller = MakeNode<ReplayController>(*manager, std::move(responses));
  // The battle is shown from the side of the player in the record; without player data the id is
  // 0.
  const int64_t viewer = record->m_PlayerData ? record->m_PlayerData->m_PlayerId : 0;
  manager->Setup(BattleServerType::Reply,
                 std::make_shared<ReplayBattleServerManagerBuilder>(std::make_shared<ReplayControllerQueue>(controller)),
                 static_cast<int32_t>(viewer));
  NodeRef<BattleMatchSequence> self(this);
  if (BattleMessageEventHandler* handler = SubscribeReady(manager)) {
    Using("BattleStart",
          handler->OnBattleStartAsObservable().Subscribe(eng::WeakForward(self, &BattleMatchSequence::OnBattleStart)));
  }
  // A replay has no server to reach, so both texts are empty. The messages come from the
  // controller's queue given to the builder above.
  manager->ConnectToMatching("", "");
}

void BattleMatchSequence::ReplayFileFailed(const std::string& path, const std::string& reason) {
  Debug::LogError("record file not readable: " + reason);
  // A failed deletion is only logged: the player still gets the toast and returns to the replay
  // list.
  try {
    Korvet::SafeDelete(path);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("record file not removed: ") + e.what());
  }
  NodeRef<BattleMatchSequence> self(this);
  auto toast =
      ToastData::Build(ToastType::CommonFailed, UI::T::_("Home_Replay_Begin"), UI::T::_("Home_Replay_Download_Failed"))
          ->CloseListener(eng::WeakListener(self, &BattleMatchSequence::ChangeTo, SequenceType::Replay, true));
  VM* owner = vm();
  // The toast's close listener normally makes this change; it is made directly only when no toast
  // can be shown.
  if (!owner || !toast->Presenter(*owner)) ChangeTo(SequenceType::Replay, true);
  End();
}

// ---- battle messages

void BattleMatchSequence::OnReady(const Room& message) {
  VM* owner = vm();
  BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
  // The connection may have been released, by a cancel for instance, before the message is
  // handled; there is then no battle data to fill.
  if (!manager || !manager->battleDataManager()) return;
  BattleDataManager& data = *manager->battleDataManager();
  data.SetRoomId(message.RoomId);
  if (message.BattleMode == static_cast<int32_t>(BT::WeekEndChallenge) && message.RoomOptions) {
    std::optional<int32_t> wecId;
    // The first option of 1 or more is taken as the challenge id: options 0, 0, 7, 9 give 7. If
    // there is none, the match entry is left alone.
    for (int32_t option : *message.RoomOptions)
      if (option >= 1) {
        wecId = option;
        break;
      }
    if (wecId && owner->cache) {
      std::shared_ptr<BattleMatchCache> current;
      try {
        current = owner->cache->Get<BattleMatchCache>(CacheKey::BattleMatch);
      } catch (const Korvet::InvalidCastException&) {
        current = nullptr;
      }
      // Only a resumed battle lacks the challenge: an entry of another type is kept as it is.
      if (!current || current->battleType == BT::Reconnection) {
        auto entry = std::make_shared<BattleMatchCache>();
        entry->battleType = BT::WeekEndChallenge;
        const auto player = PlayerDataManager::PlayerDataSet();
        entry->deckId = player ? player->GetCurrentDeckID() : 0;
        entry->mWecId = *wecId;
        // This replaces the stored entry only. The member cache still points to the one read at
        // the start, so ChangeToBattle goes on choosing its screen effect by that entry's battle
        // type.
        owner->cache->Set(CacheKey::BattleMatch, entry);
      }
    }
  }
  if (message.Players)
    for (const auto& player : *message.Players)
      if (player) data.SetRoomPlayer(*player);
  if (message.MapData) data.SetupMapData(*message.MapData);
  SetupBattleResource(message.BattleResourcesID);
}

void BattleMatchSequence::SetupBattleResource(int32_t battleResourceId) { SetupBattleResourceOf(vm(), battleResourceId); }

void BattleMatchSequence::OnBattleStart(const BattleMessageData& message) {
  VM* owner = vm();
  BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
  if (!manager || !manager->battleDataManager()) return;
  // The start data has to be in the manager before the change, since the battle finds it there
  // through the VM.
  manager->battleDataManager()->SetupBattleStart(message);
  ChangeToBattle();
}

void BattleMatchSequence::OnReversion(const BattleMessageData& message) {
  VM* owner = vm();
  BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
  if (!manager || !manager->battleDataManager()) return;
  BattleDataManager& data = *manager->battleDataManager();
  // The start data goes in first and the updated costs and card type counts are then set on top of
  // it. The other way round, the start data could overwrite the newer values.
  data.SetupBattleStart(message);
  if (message.Updated) {
    const SyncValues& values = *message.Updated;
    if (values.DeckCostDataList)
      for (const auto& entry : *values.DeckCostDataList)
        if (entry) data.SetDeckCost(*entry);
    if (values.DeckMainOrgCostDataList)
      for (const auto& entry : *values.DeckMainOrgCostDataList)
        if (entry) data.SetDeckMainOrgCost(*entry);
    if (values.CardTypeNums)
      for (const auto& entry : *values.CardTypeNums)
        if (entry) data.SetCardTypeNum(*entry);
  }
  BattleReversionData reversion;
  // The first argument of the server call is the reversion type. Without arguments the type keeps
  // the default of BattleReversionData.
  if (message.SvCall && message.SvCall->ExistArgs())
    reversion.reversionType = static_cast<ReversionType>(message.SvCall->Args->front());
  reversion.syncValue = message.Updated;
  // Stored before the change, like the start data, together with the full set of updated values.
  data.reversionData = reversion;
  ChangeToBattle();
}

// ---- leaving

void BattleMatchSequence::ExitAndRelease() {
  // May be called repeatedly: after the first call the VM has no manager and the next one returns
  // at once. ExitGame has to come before the release, while the manager can still be reached.
  VM* owner = vm();
  BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
  if (!manager) return;
  manager->ExitGame();
  owner->SetBattleMessageManager({});
}

void BattleMatchSequence::DialogThenHome(const std::string& title, const std::string& message, const std::string& button) {
  // The change Home waits for the dialog to close, but End is called as soon as the dialog is up.
  // From then on CheckTimeOut and OnConnectionUpdate see the ended steps and cannot open a second
  // dialog over this one.
  NodeRef<BattleMatchSequence> self(this);
  auto dialog = (button.empty() ? SystemDialogViewModel::Build(title, message)
                                : SystemDialogViewModel::Build(title, message, button))
                    ->CloseListener(eng::WeakListener(self, &BattleMatchSequence::ChangeTo, SequenceType::Home, true));
  VM* owner = vm();
  // No dialog can be shown: Home all the same rather than staying on the matching screen.
  if (!owner || !dialog->Presenter(*owner)) ChangeTo(SequenceType::Home, true);
  End();
}

void BattleMatchSequence::ChangeTo(SequenceType type, bool force) {
  if (VM* owner = vm(); owner && owner->sequence)
    owner->sequence->ChangeSequence(type, owner->sequence->GetSequenceChangeScreenEffectType(type), force);
}

void BattleMatchSequence::ChangeToBattle() {
  VM* owner = vm();
  if (!owner || !owner->sequence || !cache) return;
  // Set before the change is requested, so no time-out can cut in while it is under way.
  m_BattleEntered = true;
  owner->sequence->ChangeSequence(SequenceType::Battle, BattleConstDefines::ToChangeScreenEffectType(cache->battleType),
                                  false);
}

// Ends the child steps and not the sequence object, which stays until the sequence change replaces
// it; listeners therefore still need their own checks.
void BattleMatchSequence::End() { Steps().Term(); }

}  // namespace Vantor
