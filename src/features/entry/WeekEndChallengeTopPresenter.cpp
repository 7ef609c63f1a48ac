/*
 * Turns presses on the weekend challenge top screen into states of a small select machine. View
 * events raise bits in flag; while the state is WaitTap, OnUpdateSelect turns them into one next
 * state, and EnterState runs that state's action once. Most actions open a child screen, whose
 * close callback has to bring the machine back to WaitTap, or no further press is handled. The
 * view model is shared with the child screens, and is rebuilt after a restart and given a new deck
 * after a deck change.
 */
#include "features/entry/WeekEndChallengeTopPresenter.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleRequests.h"
#include "battle/flow/RequestMessage.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/decks/BannedCardPresenter.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/entry/HeldDeckUpdates.h"
#include "features/entry/WeekEndChallengeRestartPresenter.h"
#include "features/entry/WeekEndChallengeRewardPresenter.h"
#include "features/entry/WeekEndChallengeViewModel.h"
#include "features/home/HomeBannerCache.h"
#include "features/home/MissionType.h"
#include "features/home/mission/MissionPresenter.h"
#include "features/story/map/StageScreenOpen.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "core/app/SubTutorialType.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/UIContext.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

using TopState = WeekEndChallengeTopPresenter::State;
using TopFlag = WeekEndChallengeTopPresenter::Flag;

// The order in which one frame's presses are taken; the last one taken wins.
constexpr std::pair<TopFlag, TopState> kTopPressOrder[] = {
    {TopFlag::Ready, TopState::Ready},           {TopFlag::Restart, TopState::Restart},
    {TopFlag::Reward, TopState::Reward},         {TopFlag::BannedCard, TopState::BannedCard},
    {TopFlag::CheckDeck, TopState::CheckDeck},   {TopFlag::EditDeck, TopState::EditDeck},
    {TopFlag::Mission, TopState::Mission},       {TopFlag::SubTuto, TopState::SubTuto},
};

}  // namespace

// The model is stored before loading starts because OnLoaded fills the view from it.
void WeekEndChallengeTopPresenter::Setup(std::shared_ptr<WeekEndChallengeViewModel> _viewModel) {
  viewModel = std::move(_viewModel);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void WeekEndChallengeTopPresenter::OnLoaded(WeekEndChallengeTopView& view) {
  if (viewModel) view.Setup(*viewModel);
  NodeRef<WeekEndChallengeTopPresenter> self(this);
  // Each relay only sets a bit, so a press made while a child screen is open waits in flag until
  // WaitTap reads it.
  const auto raise = [self](TopFlag f) { return eng::WeakRelay(self, &WeekEndChallengeTopPresenter::flag, f); };
  // Closing does not go through flag, so it works in whatever state the machine is.
  view.m_OnPressClose.AddListener(eng::WeakListener(self, &WeekEndChallengeTopPresenter::CloseToHome));
  view.m_OnPressWecReady.AddListener(raise(TopFlag::Ready));
  view.m_OnPressCheckReward.AddListener(raise(TopFlag::Reward));
  view.m_OnPressReset.AddListener(raise(TopFlag::Restart));
  view.m_OnPressBannedCards.AddListener(eng::WeakListener(self, &WeekEndChallengeTopPresenter::OnPressBannedCards));
  view.m_OnPressMission.AddListener(raise(TopFlag::Mission));
  view.m_OnPressDeckCheck.AddListener(raise(TopFlag::CheckDeck));
  view.m_OnPressDeckSelect.AddListener(raise(TopFlag::EditDeck));
  view.m_OnPressSubTutorial.AddListener(raise(TopFlag::SubTuto));
  const auto player = PlayerDataManager::PlayerDataSet();
  const bool read = player && player->IsReadSubTutorial(static_cast<int32_t>(SubTutorialType::WeekEndChallenge));
  // An unread help page is raised like a press of its button, so it opens by the normal path at
  // the first WaitTap step. It is not raised when the event is not open.
  if (viewModel && viewModel->IsOpen() && !read) flag.AddFlag(TopFlag::SubTuto);
}

// Only a list with entries leads to the BannedCard state. With a missing or empty list a toast is
// started and the select state stays as it is, so there is nothing to return from.
void WeekEndChallengeTopPresenter::OnPressBannedCards() {
  if (viewModel && viewModel->bannedCardIds && !viewModel->bannedCardIds->empty()) {
    flag.AddFlag(TopFlag::BannedCard);
    return;
  }
  StartSubState(ToastData::Build(ToastType::StoryNoBanCard, UI::T::_("WorldStage_BannedCardNothingTitle"),
                                 UI::T::_("WorldStage_BannedCardNothingDescription"))
                    ->SubState(*this));
}

void WeekEndChallengeTopPresenter::CloseToHome() {
  Close(nullptr, false);
  if (VM* owner = vm(); owner && owner->sequence)
    owner->sequence->ChangeSequence(SequenceType::Home, ScreenEffectType::None, false);
}

// Each path that ends an action without leaving the screen must come through here, since
// OnUpdateSelect reads presses in WaitTap only.
void WeekEndChallengeTopPresenter::BackToWaitTap() {
  if (SubState* s = selectState()) s->SetState(static_cast<int>(State::WaitTap));
}

void WeekEndChallengeTopPresenter::OnUpdateSelect(SubState& state) {
  const auto current = static_cast<State>(state.GetState());
  if (current == State::WaitTap) {
    std::optional<State> next;
    // The loop does not stop at the first hit, so every flag is asked and a later row replaces an
    // earlier one. With Ready and Mission raised together, next is first Ready, then Mission, and
    // the mission screen opens. SubTuto is the last row and so beats all others.
    for (const auto& [f, s] : kTopPressOrder)
      if (flag.OneTimeFlag(f)) next = s;
    if (next) state.SetState(static_cast<int>(*next), true);
    return;
  }
  // An action runs on the first step of its state only. Mission is the one state that also needs
  // work on later steps, because its screen must finish loading first.
  if (state.IsOnEnter()) {
    EnterState(current);
  } else if (current == State::Mission) {
    UpdateMission();
  }
}

void WeekEndChallengeTopPresenter::EnterState(State state) {
  // The cases below use viewModel unchecked and rely on this line.
  if (!viewModel) return BackToWaitTap();
  switch (state) {
    case State::WaitTap: return;
    case State::Ready:
      // An unfinished set starts a battle if the deck passes CanReady; a refusal has already shown
      // its toast, so only the return to WaitTap is left. A finished set goes to Restart instead.
      // After Ready() the state is not changed back, so further presses are not read while the
      // sequence changes.
      if (!viewModel->IsSetComplete()) {
        if (CanReady()) {
          Ready();
        } else {
          BackToWaitTap();
        }
      } else if (SubState* s = selectState()) {
        s->SetState(static_cast<int>(State::Restart), true);
      }
      return;
    case State::Reward:
      return OpenChild(UIType::WeekEndChallenge_Reward, [this](IUIPresenter& screen) {
        if (auto* reward = dynamic_cast<WeekEndChallengeRewardPresenter*>(&screen)) reward->Setup(viewModel);
      });
    case State::Restart:
      return OpenChild(
          UIType::WeekEndChallenge_Restart,
          [this](IUIPresenter& screen) {
            if (auto* restart = dynamic_cast<WeekEndChallengeRestartPresenter*>(&screen)) restart->Setup(viewModel);
          },
          [](WeekEndChallengeTopPresenter& p, const UIAnswerPtr&) { p.AfterRestart(); });
    // The whole view model is handed over here, while CheckDeck passes only the deck part.
    case State::BannedCard:
      return OpenChild(UIType::Banned_Cards, [this](IUIPresenter& screen) {
        if (auto* banned = dynamic_cast<BannedCardPresenter*>(&screen)) banned->Setup(*viewModel);
      });
    case State::CheckDeck:
      return OpenChild(UIType::Deck_Contents, [this](IUIPresenter& screen) {
        if (auto* contents = dynamic_cast<DeckContentsPresenter*>(&screen))
          contents->Setup(viewModel->deckDetailViewModel);
      });
    case State::EditDeck: return OpenDeckList();
    case State::Mission: return OpenMission();
    case State::SubTuto:
      return OpenChild(UIType::SubTutorial, [](IUIPresenter& screen) {
        if (auto* help = dynamic_cast<SubTutorialPresenter*>(&screen)) help->Setup(SubTutorialType::WeekEndChallenge);
      });
  }
}

// Opens a child screen and defines how the machine resumes. Without an onClose the close callback
// returns to WaitTap; a given onClose replaces that and must do it itself, as AfterRestart and the
// deck list's handler do. setup is called before this method returns, so it may capture the
// caller's locals by reference, whereas onClose is kept until the child closes and gets the
// presenter as an argument.
void WeekEndChallengeTopPresenter::OpenChild(
    UIType type, const std::function<void(IUIPresenter&)>& setup,
    std::function<void(WeekEndChallengeTopPresenter&, const UIAnswerPtr&)> onClose) {
  IUIPresenter* screen =
      UI::OpenStageChild(*this, type, [onClose = std::move(onClose)](UIPresenterBase& opener, const UIAnswerPtr& answer) {
        auto& p = static_cast<WeekEndChallengeTopPresenter&>(opener);
        if (onClose) {
          onClose(p, answer);
        } else {
          p.BackToWaitTap();
        }
      });
  // If the screen cannot be opened no close callback will come, so the machine is released here.
  if (!screen) return BackToWaitTap();
  setup(*screen);
}

bool WeekEndChallengeTopPresenter::CanReady() {
  const DeckDetailViewModel* deck = viewModel ? viewModel->deckDetailViewModel.get() : nullptr;
  // Deck id 0 counts as no deck, the same as a missing deck model.
  if (!deck || deck->deckId == 0) {
    FailedToast("WeekEndChallenge_NothingDeckToastTitle", "WeekEndChallenge_NothingDeckToastMessage");
    return false;
  }
  if (viewModel->DeckHasBannedCard()) {
    FailedToast("WeekEndChallenge_HasBannedCardToastTitle", "WeekEndChallenge_HasBannedCardToastMessage");
    return false;
  }
  return true;
}

void WeekEndChallengeTopPresenter::FailedToast(const char* title, const char* message) {
  StartSubState(ToastData::Build(ToastType::CommonFailed, UI::T::_(title), UI::T::_(message))->SubState(*this));
}

void WeekEndChallengeTopPresenter::Ready() {
  VM* owner = vm();
  if (!owner || !viewModel || !viewModel->mWec) return;
  auto match = std::make_shared<BattleMatchCache>();
  match->battleType = BattleConstDefines::BattleType::WeekEndChallenge;
  match->deckId = viewModel->deckDetailViewModel ? viewModel->deckDetailViewModel->deckId : 0;
  match->mWecId = viewModel->mWec->id;
  // The match data goes into the cache before the sequence change, so that it is in place when the
  // match sequence starts.
  if (owner->cache) owner->cache->Set(CacheKey::BattleMatch, match);
  if (owner->sequence)
    owner->sequence->ChangeSequence(
        SequenceType::BattleMatch,
        BattleConstDefines::ToChangeScreenEffectType(BattleConstDefines::BattleType::WeekEndChallenge), false);
}

// Runs whenever the restart screen closes, whatever its answer. The model is built anew rather
// than patched, so that the record, the reward and the deck come from the current player data.
void WeekEndChallengeTopPresenter::AfterRestart() {
  viewModel = WeekEndChallengeViewModel::Create();
  // The master data changed under the screen and no event is left to show.
  if (!viewModel->mWec) return CloseToHome();
  if (WeekEndChallengeTopView* v = view()) v->Setup(*viewModel);
  BackToWaitTap();
}

void WeekEndChallengeTopPresenter::OpenDeckList() {
  const auto player = PlayerDataManager::PlayerDataSet();
  m_EditDeckId = player ? player->sel_t_deck_id : 0;
  // Cleared before following starts, so that a change from an earlier visit does not count for
  // this one.
  m_DeckUpdated = false;
  NodeRef<WeekEndChallengeTopPresenter> self(this);
  // Both callbacks of FollowHeldDeck set the same mark, as it matters only that the deck changed,
  // not how.
  const auto mark = [self] {
    if (WeekEndChallengeTopPresenter* p = self.get()) p->m_DeckUpdated = true;
  };
  FollowHeldDeck(*this, m_EditDeckId, mark, mark);
  OpenChild(
      UIType::Deck_List,
      [&](IUIPresenter& screen) {
        auto* list = dynamic_cast<DeckListPresenter*>(&screen);
        if (!list) return;
        std::vector<std::shared_ptr<PlayerData::TDeck>> decks = player ? player->GetDeckList() : decltype(decks){};
        list->Setup(ConstDefines::DeckSelectPlace::WEEKEND_CHALLENGE, decks, PlayerDeckCardRows(),
                    viewModel->bannedCardIds);
      },
      [](WeekEndChallengeTopPresenter& p, const UIAnswerPtr& answer) {
        auto chosen = std::dynamic_pointer_cast<UIAnswer::SelectDeck>(answer);
        // A chosen deck is adopted. If the list closes without a choice but the followed deck was
        // changed meanwhile, the current deck is adopted again, which refreshes the view and swaps
        // it for the empty deck if the player no longer holds it. With neither, the deck stays
        // untouched.
        if (chosen && chosen->viewModel) {
          p.OnSelectDeck(chosen->viewModel->deck);
        } else if (p.m_DeckUpdated && p.viewModel && p.viewModel->deckDetailViewModel) {
          p.OnSelectDeck(p.viewModel->deckDetailViewModel->deck);
        }
        if (const auto& context = p.uiContext()) context->OnCreatePresenter(p);
        p.BackToWaitTap();
      });
}

void WeekEndChallengeTopPresenter::OnSelectDeck(std::shared_ptr<PlayerData::TDeck> deck) {
  const auto player = PlayerDataManager::PlayerDataSet();
  // The deck is matched by id against the player's list, skipping null entries. A null deck or
  // missing player data counts as not held.
  const bool held = deck && player && player->t_deck_list &&
                    std::any_of(player->t_deck_list->begin(), player->t_deck_list->end(),
                                [&](const auto& d) { return d && d->id == deck->id; });
  // From here on deck is not null, so its id can be read without a check.
  if (!held) deck = std::make_shared<PlayerData::TDeck>();
  if (player) player->sel_t_deck_id = deck->id;
  VM* owner = vm();
  BattleMessageManager* battle = owner ? owner->battleMessageManager().get() : nullptr;
  // The server is told only when a battle connection exists; otherwise the choice is kept in the
  // player data and the view model alone.
  if (battle && battle->battleServer()) {
    ResponseDeckId body;
    body.DeckId = deck->id;
    battle->Send(RequestMessage::Create(MessageHandlerID::SetDeck), body);
  }
  if (!viewModel) return;
  viewModel->deckDetailViewModel = DeckDetailViewModel::Build(deck);
  // The detail model is built from the deck alone, so the event's banned list has to be attached
  // again after each change, before the view is set up.
  if (viewModel->deckDetailViewModel) viewModel->deckDetailViewModel->bannedCardIds = viewModel->bannedCardIds;
  if (WeekEndChallengeTopView* v = view()) v->Setup(*viewModel);
  // This is only an early notice: the deck stays selected, and CanReady refuses it when a battle
  // is started.
  if (viewModel->DeckHasBannedCard())
    FailedToast("WeekEndChallenge_HasBannedCardToastTitle", "WeekEndChallenge_HasBannedCardToastMessage");
}

void WeekEndChallengeTopPresenter::OpenMission() {
  missionOnLoaded = false;
  VM* owner = vm();
  if (owner && owner->cache) {
    auto hint = std::make_shared<HomeBannerCache>();
    hint->subParam = "1";
    // The hint is stored before the mission screen opens, so that it is already there when the
    // screen is created.
    owner->cache->Set(CacheKey::HomeBanner, hint);
  }
  auto* mission = dynamic_cast<MissionPresenter*>(UI::OpenStageChild(
      *this, UIType::Home_Mission, [](UIPresenterBase& opener, const UIAnswerPtr&) {
        auto& p = static_cast<WeekEndChallengeTopPresenter&>(opener);
        if (VM* v = p.vm(); v && v->subscription) v->subscription->NotifyUpdateNewbieMission();
        p.m_MissionPresenter.Reset();
        // Set on close as well, so that UpdateMission does nothing more even if the screen closed
        // before it had loaded.
        p.missionOnLoaded = true;
        p.BackToWaitTap();
      }));
  if (!mission) return BackToWaitTap();
  m_MissionPresenter = mission;
  mission->Setup();
}

// Called on each later step of the Mission state. It waits until the screen has loaded, switches
// it to the achievement tab once, and then missionOnLoaded blocks repeats, so a tab the player
// picks afterwards is not overridden.
void WeekEndChallengeTopPresenter::UpdateMission() {
  MissionPresenter* mission = m_MissionPresenter.get();
  if (!mission || missionOnLoaded || !mission->IsLoadingDoneAll()) return;
  mission->OnChangedMissionType(MissionType::ACHIEVEMENT);
  missionOnLoaded = true;
}

}  // namespace Vantor
