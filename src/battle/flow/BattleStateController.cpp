/*
 * Carries a battle through its phases with a state machine that OnUpdateState() polls. Setup()
 * starts it in Init, which picks the first state; from there the path is the VS cut-in or the
 * tutorial's opening, the mulligan in Setup, Main, GameEnd, and then the result, the tutorial's
 * end or the replay list. The Setup state takes messages from the queue itself, one per update,
 * while play in Main is left to BattleStatePlay. A reversion message can interrupt Main, which
 * then goes through ReversionInstant and back. Callbacks from the cut-in and the win or lose
 * screen check that their state still holds before they move on.
 */
#include "battle/flow/BattleStateController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "assets/SoundManager.h"
#include "assets/T.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/direction/BattleCardMulliganAction.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleHost.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleReversion.h"
#include "battle/flow/BattleSequence.h"
#include "battle/flow/BattleStatePlay.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleTimerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/BattleVsPresenter.h"
#include "battle/tutorial/BattleGuide.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "core/app/Core.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceManager.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerLocalDataManager.h"
#include "platform/engine/core/Time.h"
#include "core/screen/UIType.h"
#include "ui/screens/UIController.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

using BattleType = BattleConstDefines::BattleType;

const std::vector<uint8_t> kSetupEmptyBody;

// The tutorial battle that shows only one closing panel.
constexpr int32_t kSingleClosingPanelBattle = 4;
// The fast combat setting's speed-up.
constexpr float kFastCombatScale = 1.5f;

bool FastCombat() {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  return vm && vm->playerLocalData && vm->playerLocalData->m_SystemConfig && vm->playerLocalData->m_SystemConfig->combatSpeed;
}

// Looked up anew at each use: BattleSequence::OnKill() takes the manager out of the VM, so a kept
// pointer could go stale. Callers must expect null.
BattleMessageManager* MessageManagerOf(const IBehaviour& node) {
  VM* v = node.vm();
  return v ? v->battleMessageManager().get() : nullptr;
}

}  // namespace

// The managers are copied from the controller once, here. It must hold them before this object is
// made, as a later change in the controller is not followed.
BattleStateController::BattleStateController(IBehaviour* parent, BattleController* battleController)
    : NUIBehaviour(parent, parent ? parent->refTransform() : nullptr), controller(battleController) {
  if (controller) {
    battleDataManager = controller->battleDataManager;
    cardActionManager = controller->cardActionManager;
    fieldManager = controller->battleFieldManager;
  }
  if (VM* v = vm(); v && v->cache) m_BattleMatchCache = v->cache->Get<BattleMatchCache>(CacheKey::BattleMatch);
}

BattleStateController::~BattleStateController() = default;

void BattleStateController::Setup() {
  // Comes before the early return below, so the battle starts even when there is no handler to
  // report reversions.
  SetState(State::Init, true);
  BattleMessageManager* manager = MessageManagerOf(*this);
  BattleMessageEventHandler* handler = manager ? manager->battleMessageEventHandler() : nullptr;
  if (!handler) return;
  NodeRef<BattleStateController> self(this);
  Using("Reversion",
        handler->OnReversionAsObservable().Subscribe(eng::WeakForward(self, &BattleStateController::OnReversion)));
}

// ---- queries

bool BattleStateController::IsMainWait() const { return IsMain() && playState && playState->IsWait(); }
// playState is made on the first entry to Main and kept after it, so these queries need both
// checks: during ReversionInstant the play still exists, but the state is not Main.
bool BattleStateController::IsMainPlay() const { return IsMain() && playState && playState->IsPlay(); }
bool BattleStateController::IsMainTurnEnd() const { return IsMain() && playState && playState->IsTurnEnd(); }
bool BattleStateController::IsMainPlayingAction() const {
  return IsMain() && playState && playState->IsPlayingAction();
}

bool BattleStateController::IsPlayable() const {
  BattleStatePlay* play = playState.get();
  if (!play) return false;
  return IsMain() && !play->IsGameEnded() && !play->IsPlayingStory() && !play->IsViewUI();
}

bool BattleStateController::IsBattleType(const std::vector<BattleType>& battleTypes) const {
  if (!m_BattleMatchCache || battleTypes.empty()) return false;
  return std::find(battleTypes.begin(), battleTypes.end(), m_BattleMatchCache->battleType) != battleTypes.end();
}

bool BattleStateController::IsBattleType(BattleType type) const {
  return m_BattleMatchCache && m_BattleMatchCache->battleType == type;
}

bool BattleStateController::IsOldVersion() const {
  if (!IsReplay() || !m_BattleMatchCache->replayBattleData) return false;
  // Strictly lower: a recording with version 11 is old when the server constant is 12, and one
  // with version 12 is not.
  return m_BattleMatchCache->replayBattleData->m_Version < ServerConst::BATTLE_VERSION();
}

// Chooses where Init goes. With no stored reversion the battle starts at its opening. A reversion
// during special select or mulligan joins Setup, which handles the messages of those steps; any
// other type runs a BattleReversion node in Reversion before Main.
int32_t BattleStateController::GetFirstState() const {
  if (!battleDataManager || !battleDataManager->reversionData) {
    return static_cast<int32_t>(IsTutorialRunning() ? State::TutorialStart : State::VS);
  }
  switch (battleDataManager->reversionData->reversionType) {
    case ReversionType::SelectSpecial:
    case ReversionType::Mulligan:
      return static_cast<int32_t>(State::Setup);
    default:
      return static_cast<int32_t>(State::Reversion);
  }
}

void BattleStateController::UpdatePlayer(const BattleMessageData& message) {
  if (!message.Updated || !battleDataManager) return;
  EachRecord(message.Updated->Players, [&](const PlayerBase& p) { battleDataManager->UpdatePlayerBase(p); });
  EachRecord(message.Updated->PlayerStatues, [&](const PlayerStatus& p) { battleDataManager->UpdatePlayerStatus(p); });
}

// ---- helpers

bool BattleStateController::IsTutorialRunning() const { return BattleHost().IsTutorialRunning(vm()); }

int32_t BattleStateController::TutorialBattleIndex() const {
  VM* v = vm();
  // Without a cache the index is 0. UpdateTutorialStart() treats that like every battle but 1 and
  // shows no opening panel.
  if (!v || !v->cache) return 0;
  std::shared_ptr<TutorialBattleCache> cache = v->cache->Get<TutorialBattleCache>(CacheKey::TutorialBattle);
  return cache ? cache->battleIndex : 0;
}

// For battle 2 and navigation number 3 the keys are BattleTutlrialText_2_1 for the title and
// BattleTutlrialText_2_Navi3 for the contents. The prefix is part of the lookup key, so its
// spelling has to match the text data.
void BattleStateController::OpenDescription(int32_t descriptionType, int32_t navigationNumber, bool item) {
  IBattleGuide* views = controller ? controller->commandViewManager : nullptr;
  if (!views) return;
  const int32_t n = TutorialBattleIndex();
  const std::string title = UI::T::_(Korvet::Format("BattleTutlrialText_{0}_1", n));
  const std::string contents = UI::T::_(Korvet::Format("BattleTutlrialText_{0}_Navi{1}", n, navigationNumber));
  views->OpenDescription(static_cast<BattleGuideDescription>(descriptionType), title, n, contents, item);
}

// A missing guide counts as ended, so the states that wait on this move on instead of hanging.
bool BattleStateController::CommandViewEnded() const {
  IBattleGuide* views = controller ? controller->commandViewManager : nullptr;
  return !views || views->IsCommandViewEnd();
}

void BattleStateController::RefreshPanels() {
  if (fieldManager) fieldManager->UpdatePlayerData();
}

void BattleStateController::SetViewVisible(bool visible) {
  if (BattleUIPresenter* ui = controller ? controller->uiPresenter : nullptr) ui->SetViewAlpha(visible ? 1.0f : 0.0f);
}

void BattleStateController::PlayBattleBgm() {
  VM* v = vm();
  if (!v || !v->soundManager || !battleDataManager) return;
  if (std::optional<std::string> bgm = battleDataManager->GetBgm()) v->soundManager->PlayBgm(*bgm, false, 0.0f);
}

void BattleStateController::CreateReversion() {
  NodeRef<BattleReversion> node = MakeNode<BattleReversion>(*this, refTransform());
  // The node gets its own copy of the reversion data, so a later message that overwrites
  // battleDataManager->reversionData does not change the one being worked through.
  node->Setup(controller, battleDataManager && battleDataManager->reversionData
                              ? std::make_shared<BattleReversionData>(*battleDataManager->reversionData)
                              : nullptr);
  battleReversion = node;
}

// The node reports its end by being killed. Both reversion states therefore call CreateReversion()
// before their first look at this.
bool BattleStateController::ReversionDone() const { return battleReversion.killed(); }

// ---- the reversion message

void BattleStateController::OnReversion(const BattleMessageData& message) {
  if (!MessageManagerOf(*this)) return;
  Debug::Log("再接続");
  const std::optional<int64_t> type = message.SvCall ? message.SvCall->Arg(0) : std::nullopt;
  if (!type) {
    Debug::LogError("## Reversion without its type: the message is dropped");
    return;
  }
  BattleReversionData data;
  data.reversionType = static_cast<ReversionType>(static_cast<int32_t>(*type));
  data.syncValue = message.Updated;
  if (battleDataManager) battleDataManager->reversionData = data;

  const bool setupType =
      data.reversionType == ReversionType::SelectSpecial || data.reversionType == ReversionType::Mulligan;
  // Main can take a reversion in place: the play is asked to pause, and ReversionInstant does the
  // rest.
  if (!setupType && IsMain()) {
    if (BattleStatePlay* play = playState.get()) play->flag.AddFlag(BattleStatePlay::Flag::WaitRequest);
    SetState(State::ReversionInstant, true);
    return;
  }
  // What is left is a mulligan-type reversion or one that arrives outside Main. Unless the battle
  // is over or its end message is already in, it is reported as SyncError, which BattleSequence
  // does not ignore, so the battle leaves for the title.
  if (IsGameEnd()) return;
  if (battleDataManager && battleDataManager->flag.HasFlag(BattleDataManager::Flag::HasBattleEndMessage)) return;
  if (VM* v = vm(); v && v->subscription) v->subscription->NotifyConnectionOutOfSync(MessageHandlerID::SyncError);
}

// ---- the states

void BattleStateController::OnUpdateState() {
  switch (static_cast<State>(state().GetState())) {
    case State::Init:
      UpdateInit();
      break;
    case State::VS:
      UpdateVS();
      break;
    case State::Setup:
      UpdateSetup();
      break;
    case State::Reversion:
      UpdateReversion();
      break;
    case State::Main:
      UpdateMain();
      break;
    case State::GameEnd:
      UpdateGameEnd();
      break;
    case State::Result:
      UpdateResult();
      break;
    case State::TutorialStart:
      UpdateTutorialStart();
      break;
    case State::TutorialEnd:
      UpdateTutorialEnd();
      break;
    case State::ViewUI:
      UpdateViewUI();
      break;
    case State::ReversionInstant:
      UpdateReversionInstant();
      break;
    case State::ReplayEnd:
      UpdateReplayEnd();
      break;
    default:
      break;
  }
}

void BattleStateController::UpdateInit() {
  if (!state().IsOnEnter()) return;
  Debug::Log("## State Init");
  if (BattleUIPresenter* ui = controller ? controller->uiPresenter : nullptr) ui->CloseCardDetail();
  RefreshPanels();
  SetState(GetFirstState(), true);
}

// Returns false when no cut-in was opened. onComplete is then never called, and the caller has to
// move on by itself.
bool BattleStateController::OpenVs(std::function<void()> onComplete) {
  UIController* screens = vm() ? vm()->uiController.get() : nullptr;
  eng::Transform* anchor = controller ? controller->uiAnchor : nullptr;
  if (!screens || !battleDataManager) return false;
  auto* vs = dynamic_cast<BattleVsPresenter*>(screens->CreateChild(*this, UIType::Battle_VS, anchor));
  if (!vs) return false;
  vs->Setup(battleDataManager->playerBattleData, battleDataManager->opponentBattleData,
            battleDataManager->IsPlayerActive(), std::move(onComplete));
  return true;
}

void BattleStateController::UpdateVS() {
  if (!state().IsOnEnter()) return;
  if (IsBattleType(BattleType::Puzzle)) {
    SetState(State::Setup, true);
    return;
  }
  Debug::Log("## State VS");
  NodeRef<BattleStateController> self(this);
  auto done = [self] {
    // The cut-in can finish after the battle has left VS; without the state check it would throw
    // the battle back to Setup.
    if (BattleStateController* node = self.get(); node && node->InState(State::VS)) node->SetState(State::Setup, true);
  };
  // Without a cut-in to wait for, the battle goes on.
  if (!OpenVs(std::move(done))) SetState(State::Setup, true);
}

void BattleStateController::UpdateSetup() {
  if (state().IsOnEnter()) {
    Debug::Log("## State Setup");
    // Sent on each entry to Setup, so the return from ViewUI sends it again as well.
    if (BattleMessageManager* manager = MessageManagerOf(*this))
      manager->Send(RequestMessage::Create(MessageHandlerID::BattleStart), kSetupEmptyBody);
  }
  BattleUIPresenter* ui = controller ? controller->uiPresenter : nullptr;
  const auto both = static_cast<uint32_t>(Flag::OnMulliganYourComplete) |
                    static_cast<uint32_t>(Flag::OnMulliganOpponentComplete);
  if ((flags.flag & both) == static_cast<uint32_t>(Flag::OnMulliganYourComplete) && ui) ui->WaitOpponent();
  // Messages are taken only while a mulligan is open. Once both flags are set, whatever else has
  // arrived stays in the queue for the states after Setup.
  if ((flags.flag & both) != both) {
    TakeSetupMessage();
    return;
  }
  if (cardActionManager && !cardActionManager->IsDone()) return;
  RefreshPanels();
  SetState(State::Main, true);
}

void BattleStateController::TakeSetupMessage() {
  BattleMessageManager* manager = MessageManagerOf(*this);
  if (!manager) return;
  auto [handlerId, data] = manager->Dequeue();
  if (!data) return;
  const BattleMessageData& message = *data;
  const int32_t callId = message.SvCall ? message.SvCall->CallID : 0;
  Debug::Log(Korvet::Format("## SetupState.Execute handlerID = {0}", handlerId));
  Debug::Log(Korvet::Format("   MessageSeq = {0}", message.MessageSeq));
  Debug::Log(Korvet::Format("   SvCall.CallId = {0}", callId));

  switch (static_cast<SvCallID>(callId)) {
    case SvCallID::MulliganStart:
      if (!IsReplay()) {
        auto action = std::make_shared<BattleCardMulliganActionData>();
        if (message.Updated) EachRecord(message.Updated->HandCards, [&](const HandCardData& c) { action->handCards.push_back(c); });
        if (cardActionManager) cardActionManager->Play(action);
      }
      UpdatePlayer(message);
      break;
    case SvCallID::MulliganEnd: {
      // The speed-up starts here, with the opponent's mulligan over. The scale is engine-wide, so
      // UpdateGameEnd() and BattleSequence::OnKill() both set it back to 1.
      eng::Time::SetTimeScale(FastCombat() ? kFastCombatScale : 1.0f);
      int32_t opponentId = 0;
      if (std::optional<Player> opponent = battleDataManager ? battleDataManager->GetRoomOpponentPlayer() : std::nullopt) {
        opponentId = opponent->PlayerId;
      } else {
        Debug::LogWarning("## MulliganEnd before the opponent's room record: its redraws go to player 0");
      }
      // Each argument is the uid of a card for the opponent to draw. The draws are held instead of
      // played, since the player's own mulligan may still be running.
      if (message.SvCall && message.SvCall->Args)
        for (int64_t uid : *message.SvCall->Args) {
          auto draw = std::make_shared<BattleCardDrawActionData>();
          draw->playerId = opponentId;
          draw->drawUId = static_cast<int32_t>(uid);
          draw->state = DrawState::ToHand;
          opponentDrawCards.push_back(std::move(draw));
        }
      UpdatePlayer(message);
      RefreshPanels();
      flags.AddFlag(Flag::OnMulliganOpponentComplete);
      // The two mulligans can end in either order, and whichever ends last plays the held draws.
      // If the opponent is first, OnOwnMulliganFinished() plays them; if the player is first, this
      // line does.
      if (flags.HasFlag(Flag::OnMulliganYourComplete)) PlayHeldOpponentDraws();
      break;
    }
    case SvCallID::SpecialSelect:
      OnSpecialSelect(message);
      break;
    case SvCallID::ViewUI:
      if (IsReplay()) break;
      if (message.SvCall->ExistEtcArgs()) {
        IBattleGuide* views = controller ? controller->commandViewManager : nullptr;
        const std::optional<std::string> text = message.SvCall->EtcArg(0);
        // The last argument turns exceptions off: text that is not JSON gives a discarded value,
        // which the check below catches.
        nlohmann::json commands = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
        if (commands.is_discarded() || !commands.is_object()) {
          Debug::LogError("## ViewUI whose commands do not read: the message is dropped");
          break;
        }
        if (views) views->CreateCommand(commands);
        SetState(State::ViewUI, true);
      }
      break;
    default:
      // Every call id without its own case counts as the end of the player's mulligan. A new kind
      // of setup message therefore needs a case above, or it would close the mulligan early.
      OnOwnMulliganFinished(message);
      break;
  }
}

// Argument 0 is the end time for the timer and the arguments from 1 on are special ids, so {t, 7,
// 9} offers 7 and 9. message.SvCall must be set, as it is dereferenced at once.
void BattleStateController::OnSpecialSelect(const BattleMessageData& message) {
  const SvCall& call = *message.SvCall;
  if (!call.Arg(0)) {
    Debug::LogError("## SpecialSelect without its end time: the message is dropped");
    return;
  }
  if (battleDataManager && message.Updated) {
    EachRecord(message.Updated->DeckCostDataList, [&](const DeckCostData& d) { battleDataManager->SetDeckCost(d); });
    EachRecord(message.Updated->DeckMainOrgCostDataList,
               [&](const DeckCostData& d) { battleDataManager->SetDeckMainOrgCost(d); });
    EachRecord(message.Updated->CardTypeNums, [&](const CardTypeNum& d) { battleDataManager->SetCardTypeNum(d); });
  }
  if (IsReplay()) return;
  BattleUIPresenter* ui = controller ? controller->uiPresenter : nullptr;
  if (!ui) return;
  if (BattleTimerPresenter* timer = ui->timerPresenter) {
    timer->SetPosType(BattleTimerPresenter::PosType::Mulligan);
    timer->SetTimer(*call.Arg(0), true);
    timer->ShowTimer(true, false);
  }
  std::vector<int32_t> specials;
  for (size_t i = 1; call.Arg(i); ++i) {
    const int64_t id = *call.Arg(i);
    // Arguments are 64-bit and ids 32-bit. Without this check 4294967303 would be cut down to 7
    // and offer the wrong special.
    if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) {
      Debug::LogWarning(Korvet::Format("## SpecialSelect special id {0} is out of range: skipped", id));
      continue;
    }
    specials.push_back(static_cast<int32_t>(id));
  }
  if (IUIPresenter* dialog = ui->CreateSpecialSelectPresenter(specials)) {
    NodeRef<BattleStateController> self(this);
    dialog->onClose().AddListener([self](const UIAnswerPtr&) {
      if (BattleStateController* node = self.get())
        if (BattleUIPresenter* screen = node->controller ? node->controller->uiPresenter : nullptr)
          screen->CloseSpecialSelectPresenter(false);
    });
  }
}

// Ends the player's side of the mulligan: cards of a cancelled mulligan action go into the hand,
// and the ones the hand still lacks are drawn. In a replay no such action was started, so only the
// second part applies.
void BattleStateController::OnOwnMulliganFinished(const BattleMessageData& message) {
  BattlePlayerPresenter* own = controller ? controller->playerPresenter : nullptr;
  BattleHandPresenter* hand = own ? own->handPresenter.get() : nullptr;
  BattleCardManager* cards = cardActionManager ? cardActionManager->cardManager : nullptr;
  // Stands in when the message has no Updated part; handCards may refer to it, so it has to live
  // as long.
  const BattleRecordArray<HandCardData> none;
  const BattleRecordArray<HandCardData>& handCards = message.Updated ? message.Updated->HandCards : none;

  auto* mulligan = cardActionManager ? dynamic_cast<BattleCardMulliganAction*>(cardActionManager->playing.get()) : nullptr;
  // Cancel() stands before the hand and cards checks, so the action is stopped even when there is
  // no hand to move its cards to.
  if (mulligan && !mulligan->IsKilled() && mulligan->Cancel() && hand && cards) {
    EachRecord(handCards, [&](const HandCardData& c) {
      if (BattleCard* card = cards->FindCard(c.UID)) hand->Add(*card);
    });
  }
  if (handCards && !handCards->empty()) {
    // Collected before the data update, against what the hand holds now. For a message with cards
    // 11, 12 and 13 and a hand of 11 and 13, only 12 gets a draw.
    std::vector<int32_t> missing;
    EachRecord(handCards, [&](const HandCardData& c) {
      if (!hand || !hand->Contains(c.UID)) missing.push_back(c.UID);
    });
    if (battleDataManager) battleDataManager->UpdateHandCardData(handCards);
    for (int32_t uid : missing) {
      auto draw = std::make_shared<BattleCardDrawActionData>();
      draw->playerId = battleDataManager ? battleDataManager->tPlayerId() : 0;
      draw->drawUId = uid;
      draw->state = DrawState::ToHand;
      if (cardActionManager) cardActionManager->Play(draw);
    }
  }
  // The opponent's draws are handed over after the player's own, and before the flag that lets
  // UpdateSetup() go on to wait for the running actions.
  PlayHeldOpponentDraws();
  UpdatePlayer(message);
  RefreshPanels();
  flags.AddFlag(Flag::OnMulliganYourComplete);
  if (BattleUIPresenter* ui = controller ? controller->uiPresenter : nullptr) {
    ui->CloseSpecialSelectPresenter(false);
    if (BattleTimerPresenter* timer = ui->timerPresenter) {
      timer->SetTimer(0, true);
      timer->ShowTimer(false, false);
    }
  }
}

void BattleStateController::PlayHeldOpponentDraws() {
  if (opponentDrawCards.empty()) return;
  // Emptied before anything is played, so a held draw is not played twice; clear() gives the
  // moved-from vector a defined empty state. Without an action manager the held draws are dropped.
  std::vector<std::shared_ptr<BattleCardDrawActionData>> held = std::move(opponentDrawCards);
  opponentDrawCards.clear();
  if (!cardActionManager) return;
  for (std::shared_ptr<BattleCardDrawActionData>& draw : held) cardActionManager->Play(std::move(draw));
}

void BattleStateController::UpdateReversion() {
  if (state().IsOnEnter()) CreateReversion();
  if (ReversionDone()) SetState(State::Main, true);
}

void BattleStateController::UpdateMain() {
  if (state().IsOnEnter()) {
    Debug::Log("## State Play");
    // Made once. A return from ReversionInstant keeps the same play and skips the special
    // displays, but still runs playState->Setup() again.
    if (!playState) {
      if (battleDataManager && controller) {
        if (controller->playerPresenter) controller->playerPresenter->OnSpecialChanged(battleDataManager->playerBattleData);
        if (controller->opponentPresenter)
          controller->opponentPresenter->OnSpecialChanged(battleDataManager->opponentBattleData);
      }
      playState = MakeNode<BattleStatePlay>(*this, controller);
    }
    playState->Setup();
  }
  if (playState && playState->IsGameEnd()) SetState(State::GameEnd, true);
}

void BattleStateController::UpdateGameEnd() {
  // The ending runs in four child steps: the win or lose screen, two closing panels for the
  // tutorial, and the choice of the next state. Panel steps that do not apply pass themselves by
  // with Next().
  SubState& step = state().GetChild();
  BattleUIPresenter* ui = controller ? controller->uiPresenter : nullptr;
  switch (step.GetState()) {
    case 0:
      if (!step.IsOnEnter()) return;
      Debug::Log("## State GameEnd");
      // Whichever state the battle ended from, the fast combat speed ends with it.
      eng::Time::SetTimeScale(1.0f);
      if (ui) {
        NodeRef<BattleStateController> self(this);
        // Step 0 has no other way forward while a screen exists. The callback checks for GameEnd,
        // as advancing the child of another state would skip one of its steps.
        ui->OpenWinLose(battleDataManager && battleDataManager->IsPlayerWin(), IsBattleType(BattleType::Puzzle), [self] {
          if (BattleStateController* node = self.get(); node && node->state().IsState(static_cast<int32_t>(State::GameEnd)))
            node->state().GetChild().Next(true);
        });
        if (BattleTimerPresenter* timer = ui->timerPresenter) {
          timer->SetTimer(0, true);
          timer->ShowTimer(false, true);
        }
      } else {
        step.Next(true);
      }
      if (BattlePlayerOpponentTimer* gauge =
              controller && controller->opponentPresenter ? controller->opponentPresenter->opponentTimerGuage.get() : nullptr)
        gauge->SetShow(false);
      return;
    case 1:
      if (step.IsOnEnter()) {
        if (!IsTutorialRunning()) {
          step.Next(true);
          return;
        }
        OpenDescription(static_cast<int32_t>(BattleGuideDescription::End), 2, true);
      }
      if (CommandViewEnded()) step.Next(true);
      return;
    case 2:
      if (step.IsOnEnter()) {
        if (!IsTutorialRunning() || TutorialBattleIndex() == kSingleClosingPanelBattle) {
          step.Next(true);
          return;
        }
        OpenDescription(static_cast<int32_t>(BattleGuideDescription::End), 3, false);
      }
      if (CommandViewEnded()) step.Next(true);
      return;
    case 3:
      if (step.IsOnEnter())
        if (VM* v = vm(); v && v->soundManager) v->soundManager->FadeOutBgm(1.0f);
      if (ui && !ui->IsWinLoseEnd()) return;
      // The replay check comes first, so a replay goes back to its list and opens no result,
      // whatever the tutorial query says.
      if (IsReplay()) {
        SetState(State::ReplayEnd, true);
      } else if (IsTutorialRunning()) {
        SetState(State::TutorialEnd, true);
      } else {
        SetState(State::Result, true);
      }
      return;
    default:
      return;
  }
}

void BattleStateController::UpdateResult() {
  if (!state().IsOnEnter()) return;
  VM* owner = Core::IsEnable() ? Core::vm() : vm();
  if (!owner) return;
  std::shared_ptr<MasterData::MAvatar> avatar = battleDataManager ? battleDataManager->playerBattleData.avatar() : nullptr;
  BattleHost().OpenResult(*owner, avatar, battleDataManager ? battleDataManager->roomId() : 0);
}

void BattleStateController::UpdateTutorialStart() {
  if (state().IsOnEnter()) {
    SetViewVisible(false);
    const int32_t n = TutorialBattleIndex();
    // Only battle 1 opens with a panel over a hidden view; the others, and an index of 0, go
    // straight to Setup.
    if (n != 1) {
      SetViewVisible(true);
      PlayBattleBgm();
      SetState(State::Setup, true);
      return;
    }
    OpenDescription(static_cast<int32_t>(BattleGuideDescription::Opening), 1, false);
    return;
  }
  if (!CommandViewEnded()) return;
  SetViewVisible(true);
  PlayBattleBgm();
  SetState(State::Setup, true);
}

void BattleStateController::UpdateTutorialEnd() {
  if (!state().IsOnEnter()) return;
  SetViewVisible(false);
  if (VM* v = vm(); v && v->soundManager) v->soundManager->StopBgm();
  if (controller && controller->subscription) controller->subscription->Notify(BattleEventType::OnGameEnd);
  state().Term();
}

void BattleStateController::UpdateViewUI() {
  IBattleGuide* views = controller ? controller->commandViewManager : nullptr;
  if (state().IsOnEnter()) {
    Debug::Log("## State ViewUI");
    if (views) views->OpenCommandView();
  }
  if (views && !views->IsCommandViewEnd()) return;
  // Commands are shown one after another: each time a view ends the next is opened, and Setup
  // resumes when none is left.
  if (views && views->IsExistCommand()) {
    views->OpenCommandView();
    return;
  }
  SetState(State::Setup, true);
}

// Pauses the play, runs the reversion and resumes Main. WaitRequest asks for the pause and Waiting
// is the answer: this method only clears Waiting, so step 0 moves on once the play's side has set
// it.
void BattleStateController::UpdateReversionInstant() {
  BattleStatePlay* play = playState.get();
  // An answer left from an earlier pause would let step 0 pass while the play is still running.
  if (state().IsOnEnter() && play) play->flag.DelFlag(BattleStatePlay::Flag::Waiting);
  if (play) play->flag.AddFlag(BattleStatePlay::Flag::WaitRequest);
  SubState& step = state().GetChild();
  switch (step.GetState()) {
    case 0:
      if (!play || play->flag.HasFlag(BattleStatePlay::Flag::Waiting)) step.Next(true);
      break;
    case 1:
      if (step.IsOnEnter()) CreateReversion();
      if (ReversionDone()) {
        if (play) {
          // Both flags have to go, or the play would go back to Main with the pause still
          // requested. The return keeps the check below from replacing Main at once; UpdateMain()
          // makes the same check itself.
          play->flag.DelFlag(BattleStatePlay::Flag::WaitRequest);
          play->flag.DelFlag(BattleStatePlay::Flag::Waiting);
        }
        SetState(State::Main, true);
        return;
      }
      break;
    default:
      break;
  }
  // The battle can end while the reversion is waiting or running; then it is not awaited any
  // further.
  if (play && play->IsGameEnd()) SetState(State::GameEnd, true);
}

void BattleStateController::UpdateReplayEnd() {
  // Once is enough: running on each update would ask for the sequence change again and again.
  if (!state().IsOnEnter()) return;
  BattleSequence::BackToReplays(vm());
  state().Term();
}

}  // namespace Vantor
