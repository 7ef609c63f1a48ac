/*
 * Runs the page of a battle stage, from showing the stage and its deck to starting the battle. The
 * press handlers check what the press needs and then only raise a flag; OnUpdateSelect takes the
 * flag up in the waiting state and moves to a state that opens a child screen or starts the
 * battle. When a child closes or can't be opened, the state returns to waiting. The id of the
 * chosen deck is kept in the player preferences, where the handlers and Create read it, and a
 * change of deck rebuilds the deck part of the view.
 */
#include "features/story/map/StageSelectPresenter.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceManager.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/PlayerPrefsController.h"
#include "features/deck/decks/BannedCardPresenter.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/story/map/StageScreenOpen.h"
#include "features/story/scene/StoryCache.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/WeakClose.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor::UI {

namespace {

using DeckCards = std::vector<std::shared_ptr<PlayerData::TDeckCard>>;

// Drops null rows, so callers can use each deck without a check. A missing player or list gives an
// empty result.
std::vector<std::shared_ptr<PlayerData::TDeck>> PlayerDecks(const PlayerData::PlayerDataSet* player) {
  std::vector<std::shared_ptr<PlayerData::TDeck>> out;
  if (player && player->t_deck_list)
    for (const auto& deck : *player->t_deck_list)
      if (deck) out.push_back(deck);
  return out;
}

DeckCards PlayerDeckCards(const PlayerData::PlayerDataSet* player) {
  DeckCards out;
  if (player && player->t_deck_card_list)
    for (const auto& row : *player->t_deck_card_list)
      if (row) out.push_back(row);
  return out;
}

}  // namespace

void StageSelectPresenter::Setup(std::shared_ptr<AreaViewModel> area, std::shared_ptr<StageViewModel> stage) {
  // Both are stored before the load begins, because OnLoaded builds the view's model from them.
  selectArea = std::move(area);
  selectStage = std::move(stage);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

// Picks the deck to show and may save that pick. A saved id whose deck still exists is kept, even
// if the deck isn't full. Otherwise the first deck with exactly the full number of cards is taken.
// With a full size of 40, a saved deck that is gone, deck 3 with 38 cards and deck 5 with 40, the
// result is 5; with no full deck, 0 is saved.
std::shared_ptr<DeckDetailViewModel> StageSelectPresenter::Create() {
  const std::shared_ptr<PlayerData::PlayerDataSet> player = PlayerDataManager::PlayerDataSet();
  std::map<int64_t, std::shared_ptr<PlayerData::TDeck>> decks;
  for (const auto& deck : PlayerDecks(player.get())) decks.emplace(deck->id, deck);
  // Keeps the decks in the order their card rows appear. The maps sort by id, so walking them
  // would favour the lowest id instead.
  std::vector<int64_t> order;
  std::map<int64_t, DeckCards> rows;
  std::map<int64_t, int32_t> totals;
  for (const auto& row : PlayerDeckCards(player.get())) {
    if (!rows.count(row->t_deck_id)) order.push_back(row->t_deck_id);
    rows[row->t_deck_id].push_back(row);
    totals[row->t_deck_id] += row->num;
  }
  int64_t deckId = PlayerPrefsController::GetStoryUseDeckId();
  if (!decks.count(deckId)) {
    const int32_t full = ServerConst::MAX_DECK_CARD();
    auto first = std::find_if(order.begin(), order.end(), [&](int64_t id) { return totals[id] == full; });
    deckId = first == order.end() ? 0 : *first;
    PlayerPrefsController::SaveStoryUseDeckId(deckId);
  }
  if (deckId < 1) return DeckDetailViewModel::Empty();
  // A pick made from the card rows may have no deck row, in which case Build gets null along with
  // the cards.
  auto deck = decks.find(deckId);
  return DeckDetailViewModel::Build(deck == decks.end() ? nullptr : deck->second, rows[deckId]);
}

void StageSelectPresenter::OnLoaded(StageSelectView& view) {
  if (selectArea && selectStage) view.Setup(StageSelectViewModel::Build(*selectArea, *selectStage, Create()));
  NodeRef<StageSelectPresenter> self(this);
  view.m_OnPressBannedCards.AddListener(eng::WeakListener(self, &StageSelectPresenter::OnPressBannedCards));
  // Choosing a deck has no condition, so this press raises its flag directly, while the presses
  // above and below go through a method that checks first.
  view.m_OnPressDeckSelect.AddListener(eng::WeakRelay(self, &StageSelectPresenter::flag, Flag::OnPressEditDeck));
  view.m_OnPressDeckCheck.AddListener(eng::WeakListener(self, &StageSelectPresenter::OnPressDeckCheck));
  view.m_OnPressDecide.AddListener(eng::WeakListener(self, &StageSelectPresenter::OnPressDecide));
  view.m_OnPressCancel.AddListener(WeakClose(self));
}

// The title is a text key and is translated here, but the text has to arrive translated, since
// some callers fill in numbers.
void StageSelectPresenter::Toast(ToastType type, const char* title, const std::string& text) {
  StartSubState(ToastData::Build(type, T::_(title), text)->SubState(*this));
}

void StageSelectPresenter::OnPressBannedCards() {
  if (!selectStage || !selectStage->bannedCardIds || selectStage->bannedCardIds->empty()) {
    Toast(ToastType::StoryNoBanCard, "WorldStage_BannedCardNothingTitle", T::_("WorldStage_BannedCardNothingDescription"));
    return;
  }
  flag.AddFlag(Flag::OnPressBannedCardList);
}

void StageSelectPresenter::OnPressDeckCheck() {
  // An id below 1 means that no deck is chosen; Create saves 0 when it finds no full one.
  if (PlayerPrefsController::GetStoryUseDeckId() < 1) {
    Toast(ToastType::CommonImpossible, "WorldStage_DeckNotSelectTitle", T::_("WorldStage_DeckNotSelectDescription"));
    return;
  }
  flag.AddFlag(Flag::OnPressCheckDeck);
}

void StageSelectPresenter::OnPressDecide() {
  if (!selectStage) return;
  // Having exactly the cost is enough: with a cost of 10, 10 points pass and 9 don't. The checks
  // end at the first failure, so the player sees one toast per press.
  if (StoryStaminaPoint() < selectStage->stamina) {
    Toast(ToastType::CommonImpossible, "WorldStage_StaminaNotEnoughTitle", T::_("WorldStage_StaminaNotEnoughDescription"));
    return;
  }
  const int64_t deckId = PlayerPrefsController::GetStoryUseDeckId();
  if (deckId < 1) {
    Toast(ToastType::CommonImpossible, "WorldStage_DeckNotSelectTitle", T::_("WorldStage_DeckNotSelectDescription"));
    return;
  }
  // The cards are read afresh from the player data, not from the view's model, so the check covers
  // the deck as it stands now.
  const std::shared_ptr<PlayerData::PlayerDataSet> player = PlayerDataManager::PlayerDataSet();
  const DeckCards rows = player ? player->GetDeckCardList(deckId) : DeckCards{};
  int32_t total = 0;
  for (const auto& row : rows)
    if (row) total += row->num;
  const int32_t full = ServerConst::MAX_DECK_CARD();
  // The count must match exactly: with a full size of 40, both 39 and 41 are refused.
  if (total != full) {
    Toast(ToastType::CommonImpossible, "WorldStage_DeckNotSelectTitle", T::_("DeckSelect_BattleCardNum_Error", {full}));
    return;
  }
  const auto& banned = selectStage->bannedCardIds;
  // A row with no copies left doesn't count, so a banned card that was taken out of the deck can't
  // block the battle.
  const bool hasBanned = banned && std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
    return row && row->num > 0 && std::find(banned->begin(), banned->end(), row->m_card_id) != banned->end();
  });
  if (hasBanned) {
    Toast(ToastType::CommonImpossible, "WorldStage_DeckContainsBannedCardTitle",
          T::_("WorldStage_DeckContainsBannedCardDescription"));
    return;
  }
  flag.AddFlag(Flag::OnPressBattle);
}

void StageSelectPresenter::OnUpdateSelect(SubState& state) {
  // Child screens are opened only on the update that enters their state. Without this test, each
  // further update would open another.
  const bool entered = state.IsOnEnter();
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      // At most one flag is taken per update, with the battle first. A lower one stays raised
      // until the page waits again.
      if (flag.OneTimeFlag(Flag::OnPressBattle)) {
        state.SetState(static_cast<int>(State::Battle), true);
      } else if (flag.OneTimeFlag(Flag::OnPressEditDeck)) {
        state.SetState(static_cast<int>(State::EditDeck), true);
      } else if (flag.OneTimeFlag(Flag::OnPressCheckDeck)) {
        state.SetState(static_cast<int>(State::CheckDeck), true);
      } else if (flag.OneTimeFlag(Flag::OnPressBannedCardList)) {
        state.SetState(static_cast<int>(State::CheckBannedCards), true);
      }
      break;
    case State::CheckBannedCards:
      if (entered) OpenBannedCards();
      break;
    case State::EditDeck:
      if (entered) OpenDeckList();
      break;
    case State::CheckDeck:
      if (entered) OpenDeckContents();
      break;
    case State::Battle:
      // Needs no test for entering, because StartBattle ends the state itself.
      StartBattle(state);
      break;
  }
}

void StageSelectPresenter::BackToWaitSelect() {
  if (SubState* s = selectState()) s->SetState(static_cast<int>(State::WaitSelect));
}

namespace {

// Shared close handler for screens whose answer doesn't matter. It reaches the state through the
// opener it is given, so it captures nothing.
void StageSelectBack(UIPresenterBase& opener, const UIAnswerPtr&) {
  if (SubState* s = opener.selectState()) s->SetState(static_cast<int>(StageSelectPresenter::State::WaitSelect));
}

}  // namespace

void StageSelectPresenter::OpenBannedCards() {
  // The cast gives null both when no screen was made and when it is of another type. Going back to
  // waiting is needed then, as this state opens its screen only on entering and would otherwise
  // stay stuck.
  auto* screen = dynamic_cast<BannedCardPresenter*>(OpenStageChild(*this, UIType::Banned_Cards, StageSelectBack));
  if (!screen || !selectStage) {
    BackToWaitSelect();
    return;
  }
  screen->Setup(*selectStage);
}

void StageSelectPresenter::OpenDeckContents() {
  const StageSelectView* v = view();
  // Takes the deck already on the page, so the contents match what the player sees. Without one,
  // no screen is opened at all.
  std::shared_ptr<DeckDetailViewModel> deck = v && v->viewModel ? v->viewModel->deckDetailViewModel : nullptr;
  auto* screen = deck ? dynamic_cast<DeckContentsPresenter*>(OpenStageChild(*this, UIType::Deck_Contents, StageSelectBack))
                      : nullptr;
  if (!screen) {
    BackToWaitSelect();
    return;
  }
  screen->Setup(std::move(deck));
}

void StageSelectPresenter::RefreshDeck() {
  // Create chooses again, so if the saved deck was deleted, this moves on to another full deck and
  // saves it.
  if (StageSelectView* v = view()) v->UpdateDeck(Create());
}

void StageSelectPresenter::OpenDeckList() {
  // Notes the deck in use and clears the mark before subscribing, so only updates made while the
  // list is open count as a change.
  editDeckId = PlayerPrefsController::GetStoryUseDeckId();
  deckChanged = false;
  NodeRef<StageSelectPresenter> self(this);
  VM* owner = vm();
  if (owner && owner->subscription) {
    Using("DecksUpdate", owner->subscription->OnUpdateDecksAsObservable().Subscribe(
                             [self](const SubscriptionManager::Decks& decks) {
                               StageSelectPresenter* p = self.get();
                               if (!p || p->editDeckId < 1) return;
                               // A list without the deck in use means it is gone and counts as a
                               // change. Edits inside the deck are caught by the second
                               // subscription.
                               const bool kept = std::any_of(decks.begin(), decks.end(), [p](const auto& d) {
                                 return d && d->deck && d->deck->id == p->editDeckId;
                               });
                               if (!kept) p->deckChanged = true;
                             }));
    Using("DeckUpdate", owner->subscription->OnUpdateDeckAsObservable().Subscribe(
                            [self](const SubscriptionManager::Deck& deck) {
                              StageSelectPresenter* p = self.get();
                              if (p && deck && deck->deck && deck->deck->id == p->editDeckId) p->deckChanged = true;
                            }));
  }
  auto* screen = dynamic_cast<DeckListPresenter*>(
      OpenStageChild(*this, UIType::Deck_List, [](UIPresenterBase& opener, const UIAnswerPtr& answer) {
        // The opener is the presenter passed to OpenStageChild here, so its type is known and a
        // static cast is enough.
        auto& p = static_cast<StageSelectPresenter&>(opener);
        auto chosen = std::dynamic_pointer_cast<UIAnswer::SelectDeck>(answer);
        if (chosen && chosen->viewModel && chosen->viewModel->deck) {
          // The whole id: a narrowed one would lose a large id and pick another deck next time.
          PlayerPrefsController::SaveStoryUseDeckId(chosen->viewModel->deck->id);
          p.RefreshDeck();
        } else if (p.deckChanged) {
          // Closed without a choice: the page is rebuilt only if the deck in use was edited or
          // removed meanwhile.
          p.RefreshDeck();
        }
        p.BackToWaitSelect();
      }));
  if (!screen) {
    BackToWaitSelect();
    return;
  }
  const std::shared_ptr<PlayerData::PlayerDataSet> player = PlayerDataManager::PlayerDataSet();
  screen->Setup(ConstDefines::DeckSelectPlace::STORY, PlayerDecks(player.get()), PlayerDeckCards(player.get()),
                selectStage ? selectStage->bannedCardIds : std::nullopt);
}

void StageSelectPresenter::StartBattle(SubState& state) {
  if (selectArea && selectStage) StartStoryStage(*this, StoryCache::BuildBattle(*selectArea, *selectStage));
  // Runs even when the area or stage is missing, so the battle state doesn't repeat on the next
  // update.
  state.Term();
}

}  // namespace Vantor::UI
