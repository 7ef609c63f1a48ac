/*
 * Plays the result of a battle as a chain of steps and then offers the ways out. Setup picks the
 * retry base held in cache and starts the loads; OnLoaded turns button presses into bits in flags.
 * OnUpdateSelect drives an outer machine whose Result state runs an inner one through points, rank
 * gauge and reward panels, until EnterButtons moves the outer state to WaitSelect. Panel steps
 * share m_PanelShown and m_StepNext, which are reset on entering such a step. The exits store a
 * new match request before they change to the battle sequence.
 */
#include "features/entry/BattleResultPresenter.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "assets/T.h"
#include "battle/rules/ActorVoiceExtension.h"
#include "battle/rules/ActorVoiceType.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/entry/BattleRewardView.h"
#include "features/entry/HeldDeckUpdates.h"
#include "features/entry/PlayerPointView.h"
#include "features/story/map/StageScreenOpen.h"
#include "features/story/map/WorldCache.h"
#include "features/story/scene/StoryCache.h"
#include "features/story/scene/StoryRewardView.h"
#include "ui/common/StandInFrames.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

using ResultState = BattleResultPresenter::State;
using ResultStep = BattleResultPresenter::Step;
using ResultFlag = BattleResultPresenter::Flag;
using ResultType = BattleConstDefines::BattleType;

// WaitSelect walks this table from the top, so with several bits raised the deck choice goes
// before retry, and retry before going home.
constexpr std::pair<ResultFlag, ResultState> kResultPressOrder[] = {
    {ResultFlag::OnPressSelectDeck, ResultState::SelectDeck},
    {ResultFlag::OnPressRetry, ResultState::Retry},
    {ResultFlag::OnPressGoHome, ResultState::GoHome},
};

void GoResult(SubState& state, ResultState next) { state.SetState(static_cast<int>(next)); }
void GoStep(SubState& step, ResultStep next) { step.SetState(static_cast<int>(next)); }

// The clip of a reward panel for the battle's place in its set: exact types, as the later clips derive
// from the first.
BattleRewardAnimation1* RewardClipFor(eng::SceneObject& panel, int index) {
  for (BattleRewardAnimation1* clip : panel.GetComponents<BattleRewardAnimation1>()) {
    // Compares the dynamic type. A dynamic_cast to BattleRewardAnimation1 would also accept the
    // two later clips, so index 0 could return the wrong one.
    const std::type_info& type = typeid(*clip);
    if ((index == 0 && type == typeid(BattleRewardAnimation1)) || (index == 1 && type == typeid(BattleRewardAnimation2)) ||
        (index == 2 && type == typeid(BattleRewardAnimation3)))
      return clip;
  }
  return nullptr;
}

// A handle that was not created or has failed counts as settled; just a load still under way gives
// false. This keeps a missing panel from holding the rank gauge back.
bool HandleSettled(const ManagedResource* handle) {
  return !handle || handle->IsLoadFailed() || const_cast<ManagedResource*>(handle)->IsLoadingDone();
}

}  // namespace

BattleResultPresenter::~BattleResultPresenter() = default;

void BattleResultPresenter::Setup(std::shared_ptr<BattleResultViewModel> value) {
  // The model is non-null from here on, and the steps dereference it without a check. A null
  // argument is replaced by a default model.
  model = value ? std::move(value) : std::make_shared<BattleResultViewModel>();
  VM* owner = vm();
  // The request the finished battle was started with, where one is still held. Story, puzzle and
  // the default case go on sharing it, the weekend challenge copies its deck and challenge ids,
  // and free and rank build their base from the player data instead.
  const auto entry = owner && owner->cache ? owner->cache->Get<BattleMatchCache>(CacheKey::BattleMatch) : nullptr;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  if (model->m_Avatar) {
    m_AvatarVoice = std::make_unique<ManagedVoice>();
    ActorVoiceExtension::LoadAsync(*m_AvatarVoice, *this, *model->m_Avatar, nullptr);
  }
  // Both point steps draw on the same up and down panels, so these are left out just when both
  // steps will be skipped.
  if (!(model->IsSkipPlayerPoint() && model->IsSkipRatingPoint())) {
    Preload(kPlayerPointUp);
    Preload(kPlayerPointDown);
  }
  const auto player = PlayerDataManager::PlayerDataSet();
  switch (model->m_BattleType) {
    case ResultType::Free:
      cache = std::make_shared<BattleMatchCache>();
      cache->battleType = ResultType::Free;
      cache->deckId = player ? player->sel_t_deck_id : 0;
      break;
    case ResultType::Rank:
      Preload(kBattleReward);
      cache = std::make_shared<BattleMatchCache>();
      cache->battleType = ResultType::Rank;
      cache->deckId = player ? player->GetCurrentDeckID() : 0;
      break;
    case ResultType::Story:
    case ResultType::Puzzle:
      if (model->HasReward()) Preload(kStoryReward);
      cache = entry;
      break;
    case ResultType::WeekEndChallenge:
      Preload("Battle_UIWeeklyBattleMission");
      cache = std::make_shared<BattleMatchCache>();
      cache->battleType = ResultType::WeekEndChallenge;
      cache->deckId = entry ? entry->deckId : 0;
      cache->mWecId = entry ? entry->mWecId : 0;
      break;
    default: cache = entry; break;
  }
  // A battle resumed from the title, or a scenario, may hold no request: the retry base is then the bare
  // type, which offers nothing to retry.
  if (!cache) {
    // After this block cache is non-null, which the reward step, the deck list, Retry and
    // NextPuzzle rely on when they read from it.
    cache = std::make_shared<BattleMatchCache>();
    cache->battleType = model->m_BattleType;
  }
  if (!model->IsSkipRatingPoint()) {
    Preload(RankGaugeState::kGaugeAsset);
    Preload("UIBattleResult_RankUp");
    Preload("UIBattleResult_RankDown");
  }
  Open(false);
}

void BattleResultPresenter::Preload(const char* asset) {
  auto handle = std::make_unique<ManagedResource>();
  handle->LoadAsync<eng::Prefab>(*this, PathUtility::GetUIPrefabPath(asset));
  // Keeping the handle gives RankStep something to wait on. The panels that are shown go through
  // their own ManagedPrefab in LoadPanel.
  m_Preloads.push_back(std::move(handle));
}

void BattleResultPresenter::OnLoaded(BattleResultView& view) {
  if (VM* owner = vm(); owner && owner->soundManager) owner->soundManager->PlayBattleSE("resalt");
  view.Setup(*model);
  NodeRef<BattleResultPresenter> self(this);
  // The listener holds a NodeRef and checks it, so a press that arrives after the presenter is
  // gone does nothing. It just raises a bit: a press during the panels changes no state until
  // WaitSelect reads it.
  view.m_OnPressBattleResult.AddListener([self](UIEvent::BattleResult pressed) {
    BattleResultPresenter* p = self.get();
    if (!p) return;
    switch (pressed) {
      case UIEvent::BattleResult::SelectDeck: p->flags.AddFlag(ResultFlag::OnPressSelectDeck); break;
      case UIEvent::BattleResult::Retry: p->flags.AddFlag(ResultFlag::OnPressRetry); break;
      case UIEvent::BattleResult::GoHome: p->flags.AddFlag(ResultFlag::OnPressGoHome); break;
    }
  });
}

void BattleResultPresenter::UpdateElements(bool enable) {
  UIPresenter::UpdateElements(enable);
  // m_Reward can hold either the story or the battle reward panel. The story panel without a
  // BattleRewardView fails the lookup, and nothing more is toggled.
  eng::SceneObject* reward = m_Reward ? m_Reward->instance() : nullptr;
  if (BattleRewardView* panel = reward ? reward->GetComponent<BattleRewardView>() : nullptr)
    for (const auto& attr : panel->attrs())
      if (attr) attr->sceneObject().SetActive(enable);
}

void BattleResultPresenter::OnUpdateSelect(SubState& state) {
  // "Next" moves on within the same frame; the bound only guards against a machine that never settles.
  for (int pass = 0; pass < 16 && UpdateState(state); ++pass) {
  }
}

bool BattleResultPresenter::UpdateState(SubState& state) {
  const int before = state.GetState();
  switch (static_cast<ResultState>(before)) {
    case ResultState::Result: {
      SubState& step = state.GetChild();
      // The inner machine is put on its first step once. Without m_Started each pass would send it
      // back to PlayerPoint.
      if (!m_Started) {
        m_Started = true;
        GoStep(step, ResultStep::PlayerPoint);
      }
      const bool again = UpdateStep(step);
      // The second test catches the Buttons step, where EnterButtons changes the outer state from
      // inside the inner machine; WaitSelect then gets its turn in the same frame.
      return again || state.GetState() != before;
    }
    case ResultState::WaitSelect:
      for (const auto& [flag, next] : kResultPressOrder) {
        if (!flags.OneTimeFlag(flag)) continue;
        GoResult(state, next);
        return true;
      }
      return false;
    case ResultState::SelectDeck:
      if (state.IsOnEnter()) OpenDeckList(state);
      break;
    case ResultState::Retry:
      if (state.IsOnEnter()) Retry(state);
      break;
    case ResultState::GoHome:
      if (state.IsOnEnter()) GoHome(state);
      break;
    case ResultState::NextPuzzle:
      if (state.IsOnEnter()) NextPuzzle(state);
      break;
  }
  // A terminated state ends the loop even if its number has changed, so no further pass runs on
  // it.
  return state.GetState() != before && !state.IsTerm();
}

bool BattleResultPresenter::UpdateStep(SubState& step) {
  const int before = step.GetState();
  BattleResultView* v = view();
  switch (static_cast<ResultStep>(before)) {
    case ResultStep::PlayerPoint:
      return PointStep(step, model->IsSkipPlayerPoint(), model->m_PlayerPoint, model->m_PlayerPointDelta, m_PlayerPoint,
                       "Common_PlayerPoint", v ? v->m_PlayerPointAnchor.get() : nullptr);
    case ResultStep::RatingPoint:
      return PointStep(step, model->IsSkipRatingPoint(), model->m_RatingPoint, model->m_RatingPointDelta, m_RatingPoint,
                       "Common_RatingPoint", v ? v->m_RatingPointAnchor.get() : nullptr);
    case ResultStep::Rank: return RankStep(step);
    case ResultStep::Reward:
      // This step shows nothing and just chooses the route. Room, story and puzzle need a reward
      // to get a panel; rank and weekend challenge show theirs even without one, as it also
      // carries the battle's progress; the others go straight to the buttons.
      switch (model->m_BattleType) {
        case ResultType::Room:
        case ResultType::Story:
        case ResultType::Puzzle:
          GoStep(step, model->HasReward() ? ResultStep::StoryReward : ResultStep::Buttons);
          break;
        case ResultType::Rank:
        case ResultType::WeekEndChallenge: GoStep(step, ResultStep::BattleReward); break;
        default: GoStep(step, ResultStep::Buttons); break;
      }
      return true;
    case ResultStep::StoryReward: return StoryRewardStep(step);
    case ResultStep::BattleReward:
      // Reading the type from cache gives the same answer as the model here, because Setup writes
      // the matching type into cache for both modes that reach this step.
      return cache->battleType == ResultType::WeekEndChallenge ? WeekEndRewardStep(step) : BattleRewardStep(step);
    case ResultStep::Buttons:
      if (!step.IsOnEnter()) return false;
      if (SubState* s = selectState()) EnterButtons(*s);
      return true;
  }
  return false;
}

// The first time through a step with a panel: the loads and flags start over.
#define VANTOR_RESULT_STEP_ENTER(step) (step).IsOnEnter() && ((m_PanelShown = false), (m_StepNext = false), true)

void BattleResultPresenter::LoadPanel(std::unique_ptr<ManagedPrefab<>>& handle, const char* asset) {
  // The wrapper is created on first use and kept, so a step may dereference its handle after
  // LoadPanel even while the load is running or has failed.
  if (!handle) handle = std::make_unique<ManagedPrefab<>>(this, false, nullptr);
  handle->LoadAsync(*this, PathUtility::GetUIPrefabPath(asset), nullptr);
}

// Gives true once per step: the first call after the load finishes sets m_PanelShown, and later
// calls return false. The callers can therefore set up and start the panel inside the if without
// doing it again each frame.
bool BattleResultPresenter::PanelLoaded(ManagedPrefab<>& handle) {
  if (m_PanelShown) return false;
  if (handle.IsLoadingDone()) return m_PanelShown = true;
  // A panel that cannot load is passed over rather than waited for.
  if (handle.IsLoadFailed()) m_StepNext = true;
  return false;
}

// Takes the request to move on, so it cannot carry over into the following step. Without a target
// the step goes to its successor; with one it jumps there. True lets OnUpdateSelect run the new
// step at once.
bool BattleResultPresenter::TakeStepNext(SubState& step, std::optional<ResultStep> next) {
  if (!m_StepNext) return false;
  m_StepNext = false;
  if (next) {
    GoStep(step, *next);
  } else {
    step.Next();
  }
  return true;
}

void BattleResultPresenter::WatchNext(UITweenClip& clip) {
  NodeRef<BattleResultPresenter> self(this);
  // Subscribed before Play, so a clip that signals immediately is still heard. The callback just
  // sets m_StepNext, and the step machine moves when TakeStepNext next reads it.
  clip.onNext().AddListener([self] {
    if (BattleResultPresenter* p = self.get()) p->m_StepNext = true;
  });
  clip.Play();
}

std::shared_ptr<CommonRewardViewItemModel> BattleResultPresenter::BuildRewardModel() const {
  return CommonRewardViewItemModel::Build(model->m_RewardType, model->m_RewardId, model->m_RewardNum,
                                          UI::T::_("BattleResult_PresentedBox"), ConstDefines::CardDisplayType::Type_05,
                                          ConstDefines::CardDetailPlace::HOME);
}

bool BattleResultPresenter::PointStep(SubState& step, bool skip, int32_t point, int32_t delta,
                                      std::unique_ptr<ManagedPrefab<>>& handle, const char* title,
                                      eng::Transform* anchor) {
  // The macro clears m_PanelShown and m_StepNext on entry and then yields true, so this block runs
  // on entry alone and a signal left from the previous panel cannot end this step early.
  if (VANTOR_RESULT_STEP_ENTER(step)) {
    if (skip) {
      step.Next();
      return true;
    }
    // A delta of 0 takes the up panel, but without the sound: -15 loads the down panel, 0 the up
    // panel silently, and 25 the up panel with "Rankup".
    LoadPanel(handle, delta < 0 ? kPlayerPointDown : kPlayerPointUp);
  }
  if (PanelLoaded(*handle)) {
    if (eng::SceneObject* go = handle->instance())
      if (auto* panel = go->GetComponent<PlayerPointView>()) panel->Setup(UI::T::_(title), point, delta);
    ShowPanel(*handle, anchor, true);
    if (delta > 0) PlayResultSe("Rankup");
  }
  // Reached in the same call as ShowPanel, so a panel without an instance or clip is passed over
  // within the frame.
  return TakeStepNext(step, std::nullopt);
}

bool BattleResultPresenter::RankStep(SubState& step) {
  if (step.IsOnEnter()) {
    if (model->IsSkipRatingPoint()) {
      step.Next();
      return true;
    }
    m_RankReady = false;
  }
  if (!m_RankReady) {
    // Every panel the screen may need has loaded (or failed for good) before the gauge starts.
    bool settled = IsLoadingDoneAll();
    if (!settled) {
      // The slower check, handle by handle: a preload that has failed counts as settled here. The
      // voice is waited for just when it exists and has a resource.
      settled = std::all_of(m_Preloads.begin(), m_Preloads.end(), [](const auto& h) { return HandleSettled(h.get()); }) &&
                HandleSettled(m_PlayerPoint.get()) && HandleSettled(m_RatingPoint.get()) &&
                (!m_AvatarVoice || !m_AvatarVoice->resource() || m_AvatarVoice->IsLoadingDone());
    }
    if (!settled) return false;
    // Set before the gauge is made, so the loads are checked and the gauge is created once per
    // entry; later calls go straight to the completion test.
    m_RankReady = true;
    BattleResultView* v = view();
    eng::Transform* anchor = v && v->m_RankAnchor ? v->m_RankAnchor.get() : refTransform();
    rankGaugeState = MakeNode<RankGaugeState>(*this, anchor);
    rankGaugeState->Setup(model->m_CurrentRank, model->m_CurrentRatingPoint, model->m_TargetRatingPoint);
  }
  RankGaugeState* gauge = rankGaugeState.get();
  // Holds the step while the gauge runs. A gauge that is no longer there counts as complete, so
  // the screen cannot hang on it.
  if (gauge && !gauge->IsComplete()) return false;
  step.Next();
  return true;
}

// When play is set, each path leads to m_StepNext: a missing instance or clip raises it here, and
// a clip raises it through WatchNext. With play off, an existing panel is shown and the caller has
// to move the step on.
void BattleResultPresenter::ShowPanel(ManagedPrefab<>& handle, eng::Transform* anchor, bool play) {
  eng::SceneObject* go = handle.instance();
  if (!go) {
    m_StepNext = true;
    return;
  }
  if (anchor) go->transform().SetParent(anchor, false);
  // A panel loads after its screen was dressed: its frames and grounds take the common art now.
  DressPlainImagesOfNewPart(*go);
  go->SetActive(true);
  UITweenClip* clip = play ? go->GetComponent<UITweenClip>() : nullptr;
  if (!clip) {
    if (play) m_StepNext = true;
    return;
  }
  WatchNext(*clip);
}

void BattleResultPresenter::ShowStoryReward(ManagedPrefab<>& handle, const char* title) {
  eng::SceneObject* go = handle.instance();
  rewardViewModel = BuildRewardModel();
  StoryRewardView* block = go ? go->GetComponent<StoryRewardView>() : nullptr;
  if (block) block->Setup(rewardViewModel);
  // The block is placed under the reward anchor here, which is why ShowPanel gets no anchor below
  // and leaves the parent alone.
  if (go && view() && view()->m_RewardAnchor) go->transform().SetParent(view()->m_RewardAnchor.get(), false);
  if (block && title && block->m_Title) block->m_Title->SetText(UI::T::_(title));
  ShowPanel(handle, nullptr, true);
}

bool BattleResultPresenter::StoryRewardStep(SubState& step) {
  if (VANTOR_RESULT_STEP_ENTER(step)) {
    LoadPanel(m_Reward, kStoryReward);
  }
  // A room battle's reward gets the first-match title; story and puzzle pass no title, so the
  // panel keeps the text it came with.
  if (PanelLoaded(*m_Reward))
    ShowStoryReward(*m_Reward, model->m_BattleType == ResultType::Room ? "BattleResult_FirstMatchRewardTitle" : nullptr);
  return TakeStepNext(step, ResultStep::Buttons);
}

bool BattleResultPresenter::BattleRewardStep(SubState& step) {
  if (VANTOR_RESULT_STEP_ENTER(step)) {
    LoadPanel(m_Reward, kBattleReward);
  }
  if (PanelLoaded(*m_Reward)) {
    eng::SceneObject* go = m_Reward->instance();
    rewardViewModel = BuildRewardModel();
    if (auto* panel = go ? go->GetComponent<BattleRewardView>() : nullptr)
      panel->Setup(rewardViewModel, model->m_BattleCount, model->m_WinStreakCount, model->m_RewardColors,
                   model->canTodayRecieveNum);
    if (go && view() && view()->m_RewardAnchor) go->transform().SetParent(view()->m_RewardAnchor.get(), false);
    // This panel does without ShowPanel, because its clip has to be chosen by battle count and
    // given its colour and grades before it plays. Dressing and activating are therefore done
    // here.
    if (go) {
      DressPlainImagesOfNewPart(*go);
      go->SetActive(true);
    }
    // The battle's place in its set becomes an index from 0 to 2: counts 1, 2 and 3 give 0, 1 and
    // 2. A count of 0 is held at 0, and a count of 7 at 2.
    BattleRewardAnimation1* clip = go ? RewardClipFor(*go, std::clamp(model->m_BattleCount - 1, 0, 2)) : nullptr;
    if (clip) {
      // A reply without colours gives this battle the plain green stamp.
      const auto color = model->m_RewardColors && !model->m_RewardColors->empty()
                             ? model->m_RewardColors->back()
                             : BattleConstDefines::BattleRewardColor::Green;
      clip->Setup(color, model->m_PreRewardGrade, model->m_RewardGrade, model->HasReward());
      WatchNext(*clip);
    } else {
      // Without a matching clip nothing would ever signal, so the step moves on by itself.
      m_StepNext = true;
    }
  }
  return TakeStepNext(step, ResultStep::Buttons);
}

bool BattleResultPresenter::WeekEndRewardStep(SubState& step) {
  if (VANTOR_RESULT_STEP_ENTER(step)) {
    // Two panels can appear in this step. m_PanelShown follows the weekly one, so the reward panel
    // needs its own flag to be shown just once.
    m_RewardShown = false;
    LoadPanel(m_WeeklyReward, kWeeklyReward);
    if (model->m_RewardId != 0) LoadPanel(m_Reward, kStoryReward);
  }
  if (PanelLoaded(*m_WeeklyReward)) {
    eng::SceneObject* go = m_WeeklyReward->instance();
    std::vector<std::shared_ptr<MasterData::MWecReward>> rewards;
    // Collects the reward rows of this challenge, passing over null rows. Missing master data
    // leaves the list empty, and the panel is still set up.
    if (const auto master = MasterDataManager::MasterDataSet(); master && master->m_wec_reward_list)
      for (const auto& row : *master->m_wec_reward_list)
        if (row && row->m_wec_id == cache->mWecId) rewards.push_back(row);
    if (auto* block = go ? go->GetComponent<BattleWeekEndChallengeResultView>() : nullptr) block->Setup(*model, rewards);
    BattleResultView* v = view();
    ShowPanel(*m_WeeklyReward, v ? v->m_RankAnchor.get() : nullptr, true);
  }
  // The reward panel comes in when its own load finishes, independently of the weekly one. With a
  // reward id of 0 it was not requested; if its load fails, it is left out and this test keeps
  // being false.
  if (model->m_RewardId != 0 && m_Reward && !m_RewardShown && m_Reward->IsLoadingDone()) {
    m_RewardShown = true;
    ShowStoryReward(*m_Reward, "BattleResult_WinRewardTitle");
  }
  return TakeStepNext(step, ResultStep::Buttons);
}

#undef VANTOR_RESULT_STEP_ENTER

// The voice line is for a win and is skipped where Setup had no avatar to load it for. The state
// changes last, which ends the inner machine's turn.
void BattleResultPresenter::EnterButtons(SubState& state) {
  if (model->m_IsWin && m_AvatarVoice) ActorVoiceExtension::Play(*m_AvatarVoice, ActorVoiceType::Win);
  if (BattleResultView* v = view())
    for (const auto& anim : v->PrefabAnimation().anims)
      if (anim) anim->Play(true);
  GoResult(state, ResultState::WaitSelect);
}

// ---- the ways out

void BattleResultPresenter::StoreMatch(const BattleMatchCache& match) {
  // Stores a copy, so callers can fill a local match and let it go out of scope.
  if (VM* owner = vm(); owner && owner->cache) owner->cache->Set(CacheKey::BattleMatch, std::make_shared<BattleMatchCache>(match));
}

void BattleResultPresenter::ChangeTo(SequenceType type, ScreenEffectType effect, bool force) {
  if (VM* owner = vm(); owner && owner->sequence) owner->sequence->ChangeSequence(type, effect, force);
}

void BattleResultPresenter::OpenDeckList(SubState& state) {
  const auto player = PlayerDataManager::PlayerDataSet();
  auto* list = dynamic_cast<DeckListPresenter*>(
      UI::OpenStageChild(*this, UIType::Deck_List, [](UIPresenterBase& opener, const UIAnswerPtr& answer) {
        // The answer arrives later, through the opener passed in, so the callback works on that
        // presenter and reads its cache at that time. The cast relies on the opener being the
        // presenter that opened the list.
        auto& p = static_cast<BattleResultPresenter&>(opener);
        SubState* s = p.selectState();
        auto chosen = std::dynamic_pointer_cast<UIAnswer::SelectDeck>(answer);
        // Closing the list without a deck, or any answer of another kind, goes back to the
        // buttons.
        if (!chosen || !chosen->viewModel) {
          if (s) GoResult(*s, ResultState::WaitSelect);
          return;
        }
        const int64_t deckId = chosen->viewModel->deckId;
        // The choice is also written to the player data, where Setup reads it as the deck of a
        // free battle.
        if (const auto set = PlayerDataManager::PlayerDataSet()) set->sel_t_deck_id = deckId;
        BattleMatchCache match;
        match.battleType = p.cache->battleType;
        match.deckId = deckId;
        match.practiceId = p.cache->practiceId;
        match.mWecId = p.cache->mWecId;
        // The request has to be in the cache before the sequence changes, since the battle
        // sequence is told nothing but its type.
        p.StoreMatch(match);
        p.ChangeTo(SequenceType::BattleMatch, BattleConstDefines::ToChangeScreenEffectType(match.battleType), false);
        if (s) s->Term();
      }));
  // SelectDeck acts on entry alone, so without a list to answer it the state would wait forever;
  // it returns to the buttons instead.
  if (!list) return GoResult(state, ResultState::WaitSelect);
  std::vector<std::shared_ptr<PlayerData::TDeck>> decks = player ? player->GetDeckList() : decltype(decks){};
  list->Setup(BattleConstDefines::ToSelectPlace(cache->battleType), decks, PlayerDeckCardRows(), GetBannedCardIds());
}

void BattleResultPresenter::Retry(SubState& state) {
  // After a won puzzle the retry button means the next one, so no deck is looked up on this path.
  if (model->m_BattleType == ResultType::Puzzle && model->m_IsWin) return GoResult(state, ResultState::NextPuzzle);
  int64_t deckId = 0;
  // The deck is looked up again rather than taken from cache, as it may no longer exist. The other
  // ids are carried over, so the same practice, puzzle or challenge starts again.
  if (TryGetLatestUsedDeckId(cache.get(), deckId)) {
    BattleMatchCache match;
    match.battleType = cache->battleType;
    match.deckId = deckId;
    match.practiceId = cache->practiceId;
    match.puzzleId = cache->puzzleId;
    match.mWecId = cache->mWecId;
    StoreMatch(match);
    ChangeTo(SequenceType::BattleMatch, BattleConstDefines::ToChangeScreenEffectType(match.battleType), false);
    state.Term();
    return;
  }
  // With no usable deck the player gets a toast and stays on the result screen, free to pick
  // another way out.
  StartSubState(ToastData::Build(ToastType::CommonFailed, UI::T::_("BattleResult_DeckNotFound_Title"),
                                 UI::T::_("BattleResult_DeckNotFound"))
                    ->SubState(*this));
  GoResult(state, ResultState::WaitSelect);
}

void BattleResultPresenter::GoHome(SubState& state) {
  VM* owner = vm();
  const auto effectOf = [owner](SequenceType type) {
    return owner && owner->sequence ? owner->sequence->GetSequenceChangeScreenEffectType(type) : ScreenEffectType::None;
  };
  // Terminated once, ahead of the switch, as each branch below returns directly.
  state.Term();
  switch (model->m_BattleType) {
    // This is where a rematch continues: the result controller may have written the new room into
    // the lobby request already.
    case ResultType::Room: return ChangeTo(SequenceType::Lobby, effectOf(SequenceType::Lobby), true);
    case ResultType::Story:
    case ResultType::EventStory: return GoWorldMap();
    case ResultType::Puzzle: return ChangeTo(SequenceType::Puzzle, effectOf(SequenceType::Puzzle), false);
    case ResultType::WeekEndChallenge:
      return ChangeTo(SequenceType::WeekEndChallenge, effectOf(SequenceType::WeekEndChallenge), false);
    default: return ChangeTo(SequenceType::Home, effectOf(SequenceType::Home), false);
  }
}

void BattleResultPresenter::GoWorldMap() {
  VM* owner = vm();
  if (!owner || !owner->sequence) return;
  const auto story = owner->cache ? owner->cache->Get<StoryCache>(CacheKey::Story) : nullptr;
  // A story battle with no story request held cannot tell its place on the map, so it ends at
  // Home.
  if (!story) {
    ChangeTo(SequenceType::Home, owner->sequence->GetSequenceChangeScreenEffectType(SequenceType::Home), false);
    return;
  }
  auto world = std::make_shared<WorldCache>();
  world->worldId = story->worldId;
  world->areaId = story->areaId;
  world->stageIndex = story->stageIndex;
  world->areaIndex = story->areaIndex;
  world->stageId = story->stageId;
  // The position has to be cached before the change, so that the map can open at the stage just
  // played. owner->cache is known to exist here, because story came from it.
  owner->cache->Set(CacheKey::World, world);
  // An event id below 1 means the regular map: 0 leads to World, 12 to EventWorld.
  const SequenceType target = story->eventId < 1 ? SequenceType::World : SequenceType::EventWorld;
  ChangeTo(target, owner->sequence->GetSequenceChangeScreenEffectType(target), true);
}

void BattleResultPresenter::NextPuzzle(SubState& state) {
  VM* owner = vm();
  state.Term();
  // The next puzzle is simply the following id, so puzzle 14 leads to 15. If the master data has
  // no such id, the assertion is logged and the player goes Home.
  const int32_t next = cache->puzzleId + 1;
  const auto master = MasterDataManager::MasterDataSet();
  if (master && master->GetPuzzle(next)) {
    // Just the puzzle id and battle type are set; the other fields keep their defaults, unlike in
    // Retry, which carries the deck along.
    BattleMatchCache match;
    match.puzzleId = next;
    match.battleType = cache->battleType;
    StoreMatch(match);
    ChangeTo(SequenceType::BattleMatch, BattleConstDefines::ToChangeScreenEffectType(match.battleType), false);
    return;
  }
  Debug::LogAssertion("次のパズルが見つかりませんでした");
  ChangeTo(SequenceType::Home,
           owner && owner->sequence ? owner->sequence->GetSequenceChangeScreenEffectType(SequenceType::Home)
                                    : ScreenEffectType::None,
           false);
}

std::optional<std::vector<int32_t>> BattleResultPresenter::GetBannedCardIds() const {
  if (cache && cache->battleType == ResultType::WeekEndChallenge)
    if (const auto master = MasterDataManager::MasterDataSet()) return master->GetMWecBannedCardIds(cache->mWecId);
  // Outside the weekend challenge, or without master data, the result is an empty list that does
  // hold a value, not an empty optional.
  return std::vector<int32_t>{};
}

bool BattleResultPresenter::TryGetLatestUsedDeckId(const BattleMatchCache* match, int64_t& deckId) {
  // Reset first, so the early failures below leave 0 and not a stale id.
  deckId = 0;
  const auto player = PlayerDataManager::PlayerDataSet();
  if (!player || player->GetDeckList().empty()) return false;
  // A challenge insists on the deck it was played with and fails if that deck has left the list.
  // The other modes, and a null match, take the player's last used deck.
  if (match && match->battleType == ResultType::WeekEndChallenge) {
    for (const auto& deck : player->GetDeckList())
      if (deck && deck->id == match->deckId) {
        deckId = match->deckId;
        return true;
      }
    return false;
  }
  return player->TryGetLastUsedDeckId(deckId);
}

}  // namespace Vantor
