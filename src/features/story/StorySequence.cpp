/*
 * Plays a story stage as a state machine that is advanced by updates: Start, Setup, Run, End,
 * Leave. The StoryCache read in Start feeds both server calls, the script path and the final
 * choice between battle and map. Each server call is a child node that is polled until it
 * finishes, then killed and its reference reset before the state moves on. The Ready flag, cleared
 * on creation, is added once the script runs or the sequence is on its way out. A failed call
 * leads back to the map.
 */
#include "features/story/StorySequence.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "assets/T.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/rules/BattleConstDefines.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/entry/BattleResultPresenter.h"
#include "features/entry/BattleResultViewModel.h"
#include "net/ReadReply.h"
#include "features/story/map/WorldCache.h"
#include "features/story/orn/OrnInterpreter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/CreateScreen.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

constexpr int StoryStep(StorySequence::State s) { return static_cast<int>(s); }

}  // namespace

// ---- the two calls

void FetchStoryStartData::ModifyParameter(ConnectionBase& record) {
  // The base fills in the request with the stage and event ids, so it has to run; this override
  // only adds the log line.
  FetchStoryStageData::ModifyParameter(record);
  Debug::Log(Korvet::Format("RequestStageId:{0} EventId:{1}", stageId, eventId));
}

void FetchStoryStartData::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  const auto response = ReadReply<StoryStart::ResponseData>(reply, "story/start");
  // A call can succeed and still leave data null, which is why UpdateStart tests it before reading
  // out_of_term.
  data = response ? response->result : nullptr;
}

void FetchStoryEndData::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  const auto response = ReadReply<StoryEnd::ResponseData>(reply, "story/end");
  // A missing response or result is replaced by a default Result, so the log line below can read
  // data without a check.
  data = response && response->result ? response->result : std::make_shared<StoryEnd::Result>();
  Debug::Log(Korvet::Format("報酬:{0} ID:{1} NUM:{2}", data->reward_type, data->reward_id, data->reward_num));
}

// ---- the sequence

StorySequence::StorySequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  // The mask is built from HeaderFlag but also cast to FooterFlag, so both enums must keep the
  // same bits for Disable and Immediate.
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateHeaderItem(static_cast<HeaderFlag>(hidden));
}

void StorySequence::OnCreate() { DelSequenceFlag(SequenceFlag::Ready); }

void StorySequence::ChangeTo(SequenceType type, bool force) {
  // The change uses the screen effect the manager assigns to the target type. Without a VM or a
  // sequence manager nothing happens.
  if (VM* owner = vm(); owner && owner->sequence)
    owner->sequence->ChangeSequence(type, owner->sequence->GetSequenceChangeScreenEffectType(type), force);
}

void StorySequence::GoToWorldMap() {
  AddSequenceFlag(SequenceFlag::Ready);
  VM* owner = vm();
  // Without a story there is no place to return to: the map opens on its world select.
  if (cache && owner && owner->cache) owner->cache->Set(CacheKey::World, std::make_shared<WorldCache>(cache->ToWorldCache()));
  // Event ids count from 1: eventId 0 leads to World, eventId 3 to EventWorld. A missing cache
  // also means World.
  ChangeTo(cache && cache->eventId >= 1 ? SequenceType::EventWorld : SequenceType::World, true);
}

void StorySequence::GoToBattle() {
  AddSequenceFlag(SequenceFlag::Ready);
  VM* owner = vm();
  if (!owner) return;
  auto match = std::make_shared<BattleMatchCache>();
  match->battleType = BattleConstDefines::BattleType::Story;
  // The match is still stored without a story cache, but then keeps its default deck, battle and
  // event ids.
  if (cache) {
    match->deckId = cache->useDeckId;
    match->stageBattleId = cache->stageBattleId;
    match->eventId = cache->eventId;
  }
  if (owner->cache) owner->cache->Set(CacheKey::BattleMatch, match);
  // ChangeTo is not used here because the battle brings its own screen effect and the change is
  // not forced.
  if (owner->sequence)
    owner->sequence->ChangeSequence(SequenceType::BattleMatch,
                                    BattleConstDefines::ToChangeScreenEffectType(BattleConstDefines::BattleType::Story),
                                    false);
}

void StorySequence::OnUpdateSequence(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Start: UpdateStart(state); break;
    case State::Setup: UpdateSetup(state); break;
    case State::Run: UpdateRun(state); break;
    case State::End: UpdateEnd(state); break;
    case State::Leave: UpdateLeave(state); break;
    default: break;
  }
}

// The entry update reads the cache and starts the view load and the start call; later updates only
// poll the two.
void StorySequence::UpdateStart(SubState& state) {
  if (state.IsOnEnter()) {
    VM* owner = vm();
    try {
      cache = owner && owner->cache ? owner->cache->Get<StoryCache>(CacheKey::Story) : nullptr;
    } catch (const Korvet::InvalidCastException& e) {
      Debug::LogError(std::string("story cache not readable: ") + e.what());
      cache = nullptr;
    }
    if (!cache) Debug::LogError("no story to play");
    // A stage without a scenario makes neither server call. Leave then picks the battle or the
    // map, and without a cache it is the map.
    if (!cache || !cache->HasScenario()) {
      state.SetState(StoryStep(State::Leave), true);
      return;
    }
    // The story screen loads the same view: held here, it opens without delay.
    m_StoryView = std::make_unique<ManagedPrefab<>>(this, true, nullptr);
    m_StoryView->LoadAsync(*this, PathUtility::GetUIPrefabPath("uistory"), {});
    fetchStoryStartData = MakeNode<FetchStoryStartData>(*this, cache->stageId, cache->eventId);
    return;
  }
  FetchStoryStartData* fetch = fetchStoryStartData.get();
  if (!fetch || fetch->IsFailed() || fetch->IsCanceled()) {
    GoToWorldMap();
    // fetch is a raw pointer taken from the reference, so it is killed first and not used after
    // the Reset.
    if (fetch) fetch->Kill();
    fetchStoryStartData.Reset();
    state.Term();
    return;
  }
  // Tested before the loading check, so an expired event is reported without waiting for the story
  // view.
  if (fetch->IsSucceed() && fetch->data && fetch->data->out_of_term) {
    // The dialog's listener holds a node reference instead of a plain pointer, because the dialog
    // can still be open when this sequence is gone.
    NodeRef<StorySequence> self(this);
    auto dialog = SystemDialogViewModel::Build(UI::T::_("Event_Title"), UI::T::_("Event_OutOfTerm"))
                      ->CloseListener(eng::WeakListener(self, &StorySequence::ChangeTo, SequenceType::Home, true));
    VM* owner = vm();
    // No dialog can be shown: Home all the same rather than staying on a covered screen.
    if (!owner || !dialog->Presenter(*owner)) ChangeTo(SequenceType::Home, true);
    AddSequenceFlag(SequenceFlag::Ready);
    fetch->Kill();
    fetchStoryStartData.Reset();
    state.Term();
    return;
  }
  // A view the assets lack has finished loading too; the story screen then shows what it can.
  const bool loaded = IsLoadingDoneAll() || (m_StoryView && m_StoryView->IsLoadFailed());
  // Both conditions are needed: the server must have accepted the start and the view must have
  // finished loading, whichever comes last.
  if (loaded && fetch->IsSucceed()) {
    fetch->Kill();
    fetchStoryStartData.Reset();
    state.SetState(StoryStep(State::Setup), true);
  }
}

void StorySequence::UpdateSetup(SubState& state) {
  if (state.IsOnEnter()) {
    // cache is used unchecked from here on, because Setup is reached only from Start, which goes
    // to Leave when there is none.
    interpreter = MakeNode<Orn::OrnInterpreter>(*this, refTransform(), true);
    interpreter->Setup(cache->GetScenarioAssetpath());
  }
  Orn::OrnInterpreter* player = interpreter.get();
  // Without an interpreter the state moves on instead of waiting forever for a setup that cannot
  // finish.
  if (!player || player->IsSetupDone()) state.SetState(StoryStep(State::Run), true);
}

void StorySequence::UpdateRun(SubState& state) {
  Orn::OrnInterpreter* player = interpreter.get();
  if (state.IsOnEnter()) {
    // Ready is added only now, when the script is set up and about to run.
    AddSequenceFlag(SequenceFlag::Ready);
    if (player) player->Run();
  }
  if (!player || player->IsComplete()) state.SetState(StoryStep(State::End), true);
}

// Works in two child states: 0 reports the end to the server and keeps the result, 1 shows the
// reward screen and watches over it.
void StorySequence::UpdateEnd(SubState& state) {
  SubState& child = state.GetChild();
  if (child.IsState(0)) {
    if (child.IsOnEnter()) fetchStoryEndData = MakeNode<FetchStoryEndData>(*this, cache->stageId, cache->eventId);
    FetchStoryEndData* fetch = fetchStoryEndData.get();
    if (!fetch || fetch->IsFailed() || fetch->IsCanceled()) {
      GoToWorldMap();
      if (fetch) fetch->Kill();
      fetchStoryEndData.Reset();
      state.Term();
      return;
    }
    if (!fetch->IsSucceed()) return;
    result = fetch->data ? fetch->data : std::make_shared<StoryEnd::Result>();
    fetch->Kill();
    fetchStoryEndData.Reset();
    // A battle stage skips the reward screen, whatever the result holds, and Leave sends it on to
    // the battle.
    if (cache->isBattle) {
      state.SetState(StoryStep(State::Leave), true);
    } else {
      child.SetState(1, true);
    }
    return;
  }
  if (!child.IsState(1)) return;
  if (child.IsOnEnter()) {
    // False means OpenResult has already moved the sequence to Leave, so the screen check below
    // must not run.
    if (!OpenResult(state)) return;
  }
  // The result screen's next button leaves the sequence. Should it close any other way, nothing would
  // ever leave: the sequence takes the way back itself.
  VM* owner = vm();
  SequenceManager* manager = owner ? owner->sequence.get() : nullptr;
  // An abort request or a running or reserved change means the sequence is already on its way out,
  // and GoToWorldMap must not ask for a second change.
  const bool leaving = HasSequenceFlag(SequenceFlag::AbortRequest) ||
                       (manager && (manager->IsChangeSequence() || manager->reserveChangeSequence()));
  if ((!resultPresenter || resultPresenter.killed()) && !leaving) {
    GoToWorldMap();
    state.Term();
  }
}

bool StorySequence::OpenResult(SubState& state) {
  auto model = std::make_shared<BattleResultViewModel>();
  model->m_IsScenario = true;
  model->m_NextStr = UI::T::_("Common_Next");
  model->m_BattleType = BattleConstDefines::BattleType::Story;
  model->m_AvatarId = cache->playerStandId;
  model->m_RewardType = result->reward_type;
  model->m_RewardId = result->reward_id;
  model->m_RewardNum = result->reward_num;
  // Without a reward there is nothing to show, so the sequence goes straight to Leave.
  if (!model->HasReward()) {
    state.SetState(StoryStep(State::Leave), true);
    return false;
  }
  if (Orn::OrnInterpreter* player = interpreter.get()) player->SetStoryResult();
  IUIPresenter* screen = CreateScreen(vm(), UIType::Battle_Result);
  if (auto* presenter = dynamic_cast<BattleResultPresenter*>(screen)) presenter->Setup(model);
  // If no screen could be created the reference stays empty, and UpdateEnd returns to the map
  // within the same update.
  resultPresenter = screen;
  return true;
}

void StorySequence::UpdateLeave(SubState& state) {
  if (!state.IsOnEnter()) return;
  AddSequenceFlag(SequenceFlag::Ready);
  if (cache && cache->isBattle) {
    GoToBattle();
  } else {
    // The music is stopped only on the way to the map, not before a story battle. The early exits
    // that call GoToWorldMap directly do not pass here.
    if (VM* owner = vm(); owner && owner->soundManager) owner->soundManager->StopBgm();
    GoToWorldMap();
  }
  state.Term();
}

}  // namespace Vantor
