/*
 * Runs the deck code screen as a small state machine. Field, toggle and button events only store a
 * value or raise a flag on the presenter, and OnUpdateSelect acts on them. A decide press leads
 * from Wait to Connection, a successful fetch to MissingCard, and a complete or crafted card set
 * to GoDeckEdit, which closes the screen with the new deck. A failed or cancelled fetch returns to
 * Wait with the typed code and the toggle kept, so the player can try again. The builder at the
 * end supplies the view under the same path that Setup loads.
 */
#include "features/deck/decks/DeckCodePresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/kits/loc/LocalizedText.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor {

void DeckCodePresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

// Connects the view's events to the presenter. Each listener holds a NodeRef and tests it first,
// so an event raised after the presenter is gone does nothing.
void DeckCodePresenter::OnLoaded(DeckCodeView& view) {
  view.Setup();
  NodeRef<DeckCodePresenter> self(this);
  view.m_OnEndEditDeckCode.AddListener([self](std::string text) {
    if (self) self->deckCode = std::move(text);
  });
  view.m_OnChangedTogglePrioritizePremiumCardToggle.AddListener([self](bool on) {
    if (self) self->isPremium = on;
  });
  view.m_OnPressDecide.AddListener([self] {
    if (self) self->flag.AddFlag(Flag::OnPressDecide);
  });
  view.m_OnPressCancel.AddListener([self] {
    if (self) self->Close(nullptr, false);
  });
}

void DeckCodePresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      if (flag.OneTimeFlag(Flag::OnPressDecide)) To(state, State::Connection);
      break;
    case State::Connection: UpdateConnection(state); break;
    case State::MissingCard: UpdateMissingCard(state); break;
    case State::GoDeckEdit:
      if (state.IsOnEnter()) UpdateGoDeckEdit();
      break;
  }
}

// Creates the fetch on the state's first update and polls it on the later ones; while it has
// neither succeeded, failed nor been cancelled, the state stays. Both endings kill the node and
// reset the reference before moving on, so the next entry starts from a fresh request.
void DeckCodePresenter::UpdateConnection(SubState& state) {
  // A field never edited sends an empty code, which names no deck.
  if (state.IsOnEnter()) fetchDeckSharedDataByCode = MakeNode<FetchDeckSharedDataByCode>(*this, deckCode.value_or(""));
  FetchDeckSharedDataByCode* fetch = fetchDeckSharedDataByCode.get();
  // Without a fetch node there is nothing left to poll, so the screen goes back to Wait instead of
  // staying in Connection.
  if (!fetch) {
    To(state, State::Wait);
    return;
  }
  if (fetch->IsSucceed()) {
    // The reply is taken over before the node is killed, because MissingCard and GoDeckEdit read
    // it from the presenter.
    deckSharedData = fetch->data;
    fetch->Kill();
    fetchDeckSharedDataByCode.Reset();
    To(state, State::MissingCard);
  } else if (fetch->IsFailed() || fetch->IsCanceled()) {
    // deckSharedData keeps its former value here; that does no harm, as the states that read it
    // are entered only after a success has replaced it.
    fetch->Kill();
    fetchDeckSharedDataByCode.Reset();
    To(state, State::Wait);
  }
}

void DeckCodePresenter::UpdateMissingCard(SubState& state) {
  if (state.IsOnEnter()) {
    const auto missing = deckSharedData && deckSharedData->deck_cards
                             ? DeckDetailViewModel::GetNotEnoughCards(*deckSharedData->deck_cards)
                             : DeckDetailViewModel::Rows{};
    // With no card lacking, or no card rows in the reply, crafting is skipped. The return matters:
    // this entry has created no deckGenerateSharedState for the switch below to poll.
    if (missing.empty()) {
      To(state, State::GoDeckEdit);
      return;
    }
    deckGenerateSharedState = MakeNode<DeckGenerateSharedState>(*this, deckCode.value_or(""), missing);
  }
  switch (TakeGenerateSharedOutcome(deckGenerateSharedState)) {
    case GenerateSharedOutcome::Running: break;
    case GenerateSharedOutcome::Build: To(state, State::GoDeckEdit); break;
    case GenerateSharedOutcome::Wait: To(state, State::Wait); break;
    case GenerateSharedOutcome::Close: Close(nullptr, false); break;
  }
}

// Builds the answer from the shared deck and the player's cards, with isPremium as the toggle last
// reported it. This is the only path that closes with an answer; cancelling and the Close outcome
// pass nullptr.
void DeckCodePresenter::UpdateGoDeckEdit() {
  DeckDetailViewModel::Rows rows;
  if (deckSharedData && deckSharedData->deck_cards) rows = *deckSharedData->deck_cards;
  auto deck = DeckDetailViewModel::BuildHaveCards(deckSharedData ? deckSharedData->deck : nullptr, rows, isPremium);
  deck->SetupNewCreateDeckName();
  auto answer = std::make_shared<UIAnswer::DeckCode>();
  answer->viewModel = std::move(deck);
  Close(answer, false);
}

namespace {

void BuildDeckCode(eng::PrefabBuilder& b) {
  using namespace detail_layouts;
  eng::PrefabNode root = layouts::WindowRoot(b, DeckCodePresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckCodeView>();
  // What a deck code is, its field, the premium toggle with its label and the two buttons on one panel.
  eng::PrefabNode panel = layouts::TitledPanel(root, "DeckCode_Title", {660, 640});
  layouts::Explanation(panel, "Explanation", 110, 110, "DeckCode_Text");
  auto& input = TextInput(Area(panel, "DeckCodeInput", eng::Anchor::MiddleCenter, {0, 40}, {520, 64}));
  input.onEndEdit.AddPersistentListener(view, &DeckCodeView::OnEndEditDeckCode);
  if (input.placeholder)
    eng::PrefabNode(input.placeholder->sceneObject()).Add<kit::loc::LocalizedText>().SetPhraseName("DeckCode_Placeholder");
  eng::PrefabNode premium = Area(panel, "PrioritizePremiumCardToggle", eng::Anchor::MiddleCenter, {-230, -60}, {60, 60});
  premium.Add<eng::ui::Image>();
  auto& toggle = premium.Add<eng::ui::Toggle>();
  // Starts the toggle off, in line with the presenter's isPremium of false, so no event is needed
  // to bring the two together.
  toggle.SetIsOnWithoutNotify(false);
  toggle.onValueChanged.AddPersistentListener(view, &DeckCodeView::OnChangedTogglePrioritizePremiumCard);
  layouts::ReadableText(panel, "PrioritizePremiumCardLabel", eng::Anchor::MiddleCenter, {50, -60}, {460, 60}, 22,
                        eng::ui::TextAnchor::MiddleLeft, "DeckCode_PrioritizePremium");
  layouts::Captioned(Button(panel, "DecideButton", eng::Anchor::MiddleCenter, {150, -220}, {260, 84}, view,
                            &DeckCodeView::OnPressDecide),
                     "DeckCode_Decide");
  layouts::Captioned(Button(panel, "CancelButton", eng::Anchor::MiddleCenter, {-150, -220}, {260, 84}, view,
                            &DeckCodeView::OnPressCancel),
                     "Common_Cancel");
}

}  // namespace

void RegisterDeckCodeLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(DeckCodePresenter::kViewAsset);
  // A second registration is skipped, and the template already stored under the path stays.
  if (!registry.Contains(path)) registry.Add(path, BuildDeckCode);
}

}  // namespace Vantor
