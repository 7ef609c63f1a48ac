/*
 * Shows the player's deck in the battle lobby and lets them select, change or check it. Button
 * presses travel from the view's event into flags, which OnUpdateSelect takes in its Wait state to
 * open the deck list or the deck contents. When the opened screen closes, its callback reports any
 * new choice through onSelectDeck and returns the state to Wait. The presenter holds the deck and
 * its cards, and ShowDeck rebuilds the view model from them each time.
 */
#include "features/entry/BattleLobbyDeckPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/ext/nsAnimatorExtensions.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/entry/HeldDeckUpdates.h"
#include "features/story/map/StageScreenOpen.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

const char* LobbyDeckActionName(UIEvent::BattleLobbyDeckAction action) {
  switch (action) {
    case UIEvent::BattleLobbyDeckAction::Select: return "Select";
    case UIEvent::BattleLobbyDeckAction::Change: return "Change";
    case UIEvent::BattleLobbyDeckAction::Check: return "Check";
  }
  return "Unknown";
}

// Either item may be unset in the view, in which case there is nothing to switch.
void ShowLobbyDeckItem(const eng::Ref<BattleLobbyDeckViewItem>& item, bool on) {
  if (item) item->sceneObject().SetActive(on);
}

}  // namespace

// ---- view

void BattleLobbyDeckView::Setup(std::shared_ptr<BattleLobbyDeckViewModel> _model) {
  // A null model is stored but leaves the items and animator as they were.
  model = std::move(_model);
  if (!model) return;
  const bool selected = model->state == BattleLobbyDeckViewModel::State::Selected;
  ShowLobbyDeckItem(m_NotSelectDeckViewItem, !selected);
  ShowLobbyDeckItem(m_SelectedDeckViewItem, selected);
  const eng::Ref<BattleLobbyDeckViewItem>& shown = selected ? m_SelectedDeckViewItem : m_NotSelectDeckViewItem;
  if (shown) shown->Setup(this, model->deckDetailViewModel);
  const char* trigger = selected ? kReadyTrigger : kWaitTrigger;
  // One string serves as both trigger and state name here, whereas Lock passes the two separately.
  if (m_Animator) Korvet::nsAnimatorExtensions::SetTriggerIfNotState(*m_Animator, trigger, trigger);
}

void BattleLobbyDeckView::Lock(bool _locked) {
  // The flag is stored before the animator check, so `locked` is right even for a view without an
  // animator.
  locked = _locked;
  if (!m_Animator) return;
  if (locked) {
    Korvet::nsAnimatorExtensions::SetTriggerIfNotState(*m_Animator, kLockTrigger, "Lock");
  } else {
    Korvet::nsAnimatorExtensions::SetTriggerIfNotState(*m_Animator, kUnlockTrigger, "Ready");
  }
}

void BattleLobbyDeckView::OnPressDeckSelect() {
  Debug::Log("OnPressDeckSelect");
  m_OnPressBattleLobbyDeck.Invoke(UIEvent::BattleLobbyDeckAction::Select);
}

void BattleLobbyDeckView::OnPressDeckChange() {
  Debug::Log("OnPressDeckChange");
  m_OnPressBattleLobbyDeck.Invoke(UIEvent::BattleLobbyDeckAction::Change);
}

void BattleLobbyDeckView::OnPressDeckCheck() {
  Debug::Log("OnPressDeckCheck");
  m_OnPressBattleLobbyDeck.Invoke(UIEvent::BattleLobbyDeckAction::Check);
}

// ---- presenter

void BattleLobbyDeckPresenter::Setup(std::shared_ptr<PlayerData::TDeck> _deck, Cards _deckCards) {
  // Deck and cards are stored before the load starts, because OnLoaded draws from them.
  deck = std::move(_deck);
  deckCards = std::move(_deckCards);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

// Can be called before the view has loaded: ShowDeck then does nothing, and OnLoaded later shows
// the newest deck.
void BattleLobbyDeckPresenter::Update(std::shared_ptr<PlayerData::TDeck> _deck, Cards _deckCards) {
  deck = std::move(_deck);
  deckCards = std::move(_deckCards);
  ShowDeck();
}

void BattleLobbyDeckPresenter::ShowDeck() {
  BattleLobbyDeckView* v = view();
  if (!v) return;
  auto model = std::make_shared<BattleLobbyDeckViewModel>();
  // A null deck means none is selected, and the view gets the empty detail model instead of a null
  // one.
  model->state = deck ? BattleLobbyDeckViewModel::State::Selected : BattleLobbyDeckViewModel::State::NotSelect;
  model->deckDetailViewModel = deck ? DeckDetailViewModel::Build(deck, deckCards) : DeckDetailViewModel::Empty();
  v->Setup(std::move(model));
}

void BattleLobbyDeckPresenter::OnLoaded(BattleLobbyDeckView& view) {
  ShowDeck();
  // The listener holds a node reference and looks the presenter up on each press, so a press after
  // the presenter is gone is ignored.
  NodeRef<BattleLobbyDeckPresenter> self(this);
  view.m_OnPressBattleLobbyDeck.AddListener([self](UIEvent::BattleLobbyDeckAction action) {
    BattleLobbyDeckPresenter* p = self.get();
    if (!p) return;
    Debug::Log(Korvet::Format("Action:{0}", LobbyDeckActionName(action)));
    // A press only raises a flag. The screen is opened from OnUpdateSelect, so a press cannot open
    // a second one while the state is away from Wait.
    switch (action) {
      case UIEvent::BattleLobbyDeckAction::Select: p->flags.AddFlag(Flag::OnPressDeckSelect); break;
      case UIEvent::BattleLobbyDeckAction::Change: p->flags.AddFlag(Flag::OnPressDeckChange); break;
      case UIEvent::BattleLobbyDeckAction::Check: p->flags.AddFlag(Flag::OnPressDeckCheck); break;
    }
  });
}

void BattleLobbyDeckPresenter::BackToWait() {
  if (SubState* s = selectState()) s->SetState(static_cast<int>(State::Wait));
}

void BattleLobbyDeckPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      // One flag is acted on per pass, in the order select, change, check. If select and check are
      // both raised, the deck list opens first and the check flag waits for the next Wait pass.
      if (flags.OneTimeFlag(Flag::OnPressDeckSelect)) {
        state.SetState(static_cast<int>(State::DeckSelect), true);
      } else if (flags.OneTimeFlag(Flag::OnPressDeckChange)) {
        state.SetState(static_cast<int>(State::DeckChange), true);
      } else if (flags.OneTimeFlag(Flag::OnPressDeckCheck)) {
        state.SetState(static_cast<int>(State::DeckCheck), true);
      }
      break;
    case State::DeckSelect:
    case State::DeckChange:
      // Select and change open the same list, and just on the enter pass, so later passes do not
      // open it again.
      if (state.IsOnEnter()) OpenDeckList();
      break;
    case State::DeckCheck:
      if (state.IsOnEnter()) OpenDeckContents();
      break;
  }
}

void BattleLobbyDeckPresenter::OpenDeckList() {
  // Both marks belong to one opening of the list; left over from the last one, they would report a
  // change that did not happen this time.
  m_HeldDeleted = false;
  m_HeldUpdated = false;
  NodeRef<BattleLobbyDeckPresenter> self(this);
  // While the list is open the held deck itself may be edited or deleted. These callbacks note
  // that for the close handler, with id 0 standing for no held deck.
  FollowHeldDeck(
      *this, deck ? deck->id : 0,
      [self] {
        if (BattleLobbyDeckPresenter* p = self.get()) p->m_HeldDeleted = true;
      },
      [self] {
        if (BattleLobbyDeckPresenter* p = self.get()) p->m_HeldUpdated = true;
      });
  auto* list = dynamic_cast<DeckListPresenter*>(
      UI::OpenStageChild(*this, UIType::Deck_List, [](UIPresenterBase& opener, const UIAnswerPtr& answer) {
        auto& p = static_cast<BattleLobbyDeckPresenter&>(opener);
        auto chosen = std::dynamic_pointer_cast<UIAnswer::SelectDeck>(answer);
        // A chosen deck wins over both marks, and deletion wins over an update. If the held deck
        // was updated and then deleted and nothing was chosen, listeners get null. With no choice
        // and no mark, nothing is sent and the current deck stands.
        if (chosen && chosen->viewModel) {
          p.onSelectDeck.Invoke(chosen->viewModel->deck);
        } else if (p.m_HeldDeleted) {
          p.onSelectDeck.Invoke(nullptr);
        } else if (p.m_HeldUpdated) {
          p.onSelectDeck.Invoke(p.deck);
        }
        // Every way of closing the list comes through here; without it the state would stay in
        // DeckSelect or DeckChange and button presses would go unhandled.
        p.BackToWait();
      }));
  // If the screen did not open, or is of another type, no list is set up, so the state goes back
  // to Wait at once.
  if (!list) return BackToWait();
  const auto player = PlayerDataManager::PlayerDataSet();
  // Without player data the list opens with an empty set of decks.
  list->Setup(ConstDefines::DeckSelectPlace::ROOM, player ? player->GetDeckList() : decltype(player->GetDeckList()){},
              PlayerDeckCardRows(), std::nullopt);
}

void BattleLobbyDeckPresenter::OpenDeckContents() {
  // The check button can be pressed before any deck is held: say so rather than show an empty deck.
  if (!deck) {
    StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_("BattleRoom_DeckNotSelectTitle"),
                                   UI::T::_("BattleRoom_DeckNotSelectDescription"))
                      ->SubState(*this));
    return BackToWait();
  }
  // Checking a deck changes nothing here, so the answer is ignored and closing just returns to
  // Wait.
  auto* contents = dynamic_cast<DeckContentsPresenter*>(UI::OpenStageChild(
      *this, UIType::Deck_Contents,
      [](UIPresenterBase& opener, const UIAnswerPtr&) { static_cast<BattleLobbyDeckPresenter&>(opener).BackToWait(); }));
  if (!contents) return BackToWait();
  contents->Setup(DeckDetailViewModel::Build(deck, deckCards));
}

}  // namespace Vantor
