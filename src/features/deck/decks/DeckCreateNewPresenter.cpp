/*
 * Turns a press in the new-deck menu into a single answer for the screen's opener. OnMenu only
 * raises a flag; OnUpdateSelect takes it while the machine is in Select and moves to the state
 * that does the work. The copy and code states open a child screen through m_Child, poll it on
 * later updates, and fall back to Select when it brings no deck. Decks leave through Answer, which
 * closes the screen. The copy confirmation further down runs no states and relays its decide press
 * to its opener. The builders at the end are registered under the same paths that the two Setup
 * methods load.
 */
#include "features/deck/decks/DeckCreateNewPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "core/app/ActionLimitType.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/decks/DeckCodePresenter.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/CreateScreen.h"
#include "ui/widgets/ActionLimitGate.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// ---- menu ---------------------------------------------------------------------------------------------------

void DeckCreateNewPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckCreateNewPresenter::OnLoaded(DeckCreateNewlView& v) {
  v.Setup();
  // The listeners keep a NodeRef instead of a bare this, so a press that arrives once the
  // presenter is gone finds null and does nothing.
  NodeRef<DeckCreateNewPresenter> self(this);
  v.m_OnPressClose.AddListener([self] {
    // A null answer tells the opener that no deck was started; the IsClosing test keeps a second
    // press from closing twice.
    if (DeckCreateNewPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
  v.m_OnPressDeckCreateNewMenu.AddListener(eng::WeakForward(self, &DeckCreateNewPresenter::OnMenu));
}

// Runs inside the button's event, so it records the choice and leaves screen creation and state
// changes to OnUpdateSelect.
void DeckCreateNewPresenter::OnMenu(DeckCreateNewlView::DeckCreateNewMenuEvent e) {
  using E = DeckCreateNewlView::DeckCreateNewMenuEvent;
  switch (e) {
    case E::Create: flag.AddFlag(Flag::OnPressCreateNew); break;
    case E::AutoCreate: flag.AddFlag(Flag::OnPressAutoGenerate); break;
    case E::Copy: flag.AddFlag(Flag::OnPressCopyDeck); break;
    // The recipe and code entries are gated by the same limit type, DECK_RECIPE, with a phrase of
    // their own. When the gate returns true no flag is raised, so the menu simply stays in Select.
    case E::CreateFromRecipe:
      if (!ActionLimitGate::ToastIfLimited(*this, ActionLimitType::DECK_RECIPE, "ActionLimit_DeckRecipeCreate"))
        flag.AddFlag(Flag::OnPressFromRecipeGenerate);
      break;
    case E::UseCode:
      if (!ActionLimitGate::ToastIfLimited(*this, ActionLimitType::DECK_RECIPE, "ActionLimit_DeckRecipeCode"))
        flag.AddFlag(Flag::OnPressUseCode);
      break;
  }
}

void DeckCreateNewPresenter::Answer(Mode mode, std::shared_ptr<DeckDetailViewModel> model) {
  // The first answer stands: a call made while the screen is already closing is dropped.
  if (IsClosing()) return;
  auto answer = std::make_shared<UIAnswer::EditDeck>();
  answer->editMode = mode;
  answer->viewModel = std::move(model);
  Close(answer, false);
}

// The model has its name before it is handed over and nothing else is filled in here. For CREATE
// and AUTO_CREATE alike the opener gets such a model and can tell them apart only by editMode.
void DeckCreateNewPresenter::AnswerNewDeck(Mode mode) {
  auto model = std::make_shared<DeckDetailViewModel>();
  model->SetupNewCreateDeckName();
  Answer(mode, std::move(model));
}

void DeckCreateNewPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Select:
      // One flag is taken per update, in the order of this chain. With copy and code both raised
      // (8 + 16 = 24), copy goes first and 16 stays set, so the code screen follows if the deck
      // list is left without a pick.
      if (flag.OneTimeFlag(Flag::OnPressCreateNew)) {
        state.SetState(static_cast<int>(State::CreateNew), true);
      } else if (flag.OneTimeFlag(Flag::OnPressAutoGenerate)) {
        state.SetState(static_cast<int>(State::AutoGenerate), true);
      } else if (flag.OneTimeFlag(Flag::OnPressFromRecipeGenerate)) {
        // The recipe browser is a sequence of its own, so this branch passes no EditDeck answer
        // and ends the sub state.
        if (VM* owner = vm(); owner && owner->sequence) {
          SequenceManager& manager = *owner->sequence;
          manager.ChangeSequence(SequenceType::DeckRecipe, manager.GetSequenceChangeScreenEffectType(SequenceType::DeckRecipe),
                                 false);
        }
        state.Term();
      } else if (flag.OneTimeFlag(Flag::OnPressCopyDeck)) {
        state.SetState(static_cast<int>(State::CopyDeck), true);
      } else if (flag.OneTimeFlag(Flag::OnPressUseCode)) {
        state.SetState(static_cast<int>(State::UseCode), true);
      }
      break;
    case State::CreateNew:
      // IsOnEnter limits the work to the first update in the state; without it each further update
      // would build another model.
      if (state.IsOnEnter()) AnswerNewDeck(Mode::CREATE);
      break;
    case State::AutoGenerate:
      if (state.IsOnEnter()) AnswerNewDeck(Mode::AUTO_CREATE);
      break;
    case State::CopyDeck: UpdateCopyDeck(state); break;
    case State::UseCode: UpdateUseCode(state); break;
    case State::FromRecipeGenerate:
    case State::Close: break;
  }
}

void DeckCreateNewPresenter::UpdateCopyDeck(SubState& state) {
  if (state.IsOnEnter()) {
    auto* list = dynamic_cast<DeckListPresenter*>(CreateScreen(vm(), UIType::Deck_List));
    // The wait is registered before the list is set up, so an answer cannot come ahead of it.
    m_Child.Await(list);
    if (list) {
      // Without player data the list still opens, with empty decks and cards.
      const auto player = PlayerDataManager::GetPlayerDataSet();
      list->Setup(ConstDefines::DeckSelectPlace::DECK_COPY, player ? player->GetDeckList() : DeckListPresenter::Decks{},
                  player && player->t_deck_card_list ? *player->t_deck_card_list : DeckListPresenter::Cards{}, std::nullopt);
    }
  }
  const auto answer = m_Child.Take();
  // Two kinds of nothing are told apart here. An empty optional means the list has not answered
  // yet, so the state goes on polling; an optional holding a null or different answer means it
  // closed without a pick, and the cast below yields null.
  if (!answer) return;
  auto copy = std::dynamic_pointer_cast<UIAnswer::EditDeck>(*answer);
  if (!copy || !copy->viewModel) {
    state.SetState(static_cast<int>(State::Select), true);
    return;
  }
  // The copy takes a new name before it reaches the editor, so that it does not carry the name of
  // the deck it came from.
  copy->viewModel->SetupNewCreateDeckName();
  Answer(Mode::COPY_TO_CREATE, copy->viewModel);
}

// Follows the same open, poll and fall back steps as UpdateCopyDeck.
void DeckCreateNewPresenter::UpdateUseCode(SubState& state) {
  if (state.IsOnEnter()) {
    auto* code = dynamic_cast<DeckCodePresenter*>(CreateScreen(vm(), UIType::Deck_Code));
    m_Child.Await(code);
    if (code) code->Setup();
  }
  const auto answer = m_Child.Take();
  if (!answer) return;
  auto code = std::dynamic_pointer_cast<UIAnswer::DeckCode>(*answer);
  if (!code || !code->viewModel) {
    state.SetState(static_cast<int>(State::Select), true);
    return;
  }
  // The model goes on as the code screen delivered it; unlike a copy, it is not renamed here.
  Answer(Mode::RECIPE_CREATE, code->viewModel);
}

// ---- copy confirmation --------------------------------------------------------------------------------------

void DeckCopyView::Setup(const DeckItemViewModelPtr& model) {
  if (CommonScreenModalViewItem* modal = m_commonScreenModalViewItem.get()) {
    CommonScreenModalViewModel texts;
    texts.titleText = UI::T::_("Deck_Copy");
    // The model, its deck and the deck's name may each be missing; the main text is then empty.
    texts.mainText = model && model->deck ? model->deck->name.value_or("") : "";
    texts.subText = UI::T::_("Deck_CopyConfirm");
    texts.decideButtonText = UI::T::_("Deck_CopyToDeckEdit");
    texts.cancelButtonText = UI::T::_("Common_Cancel");
    modal->Setup(this, texts);
  }
  if (DeckItemView* tile = m_DeckItemView.get()) tile->Setup(model);
}

void DeckCopyPresenter::Setup(DeckItemViewModelPtr _model) {
  // Stored before the load starts, because OnLoaded fills the view from it.
  model = std::move(_model);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckCopyPresenter::OnLoaded(DeckCopyView& v) {
  v.Setup(model);
  NodeRef<DeckCopyPresenter> self(this);
  // Relays the view's event into the presenter's own, so an opener can subscribe through
  // onPressDecide before the view has loaded.
  v.m_OnPressDecide.AddListener(eng::WeakRelay(self, &DeckCopyPresenter::m_OnPressDecide));
  v.m_OnPressCancel.AddListener([self] {
    if (DeckCopyPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

// ---- templates ----------------------------------------------------------------------------------------------

namespace {

void BuildDeckCreateNew(eng::PrefabBuilder& b) {
  using namespace detail_layouts;
  using V = DeckCreateNewlView;
  eng::PrefabNode root = layouts::WindowRoot(b, DeckCreateNewPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<V>();
  // Over the dimmed deck list: a dark panel with its title, one labelled button per way to start a deck.
  layouts::Ground(root, "Dim", layouts::kDimColor, true);
  eng::PrefabNode panel = Area(root, "Panel", eng::Anchor::BottomCenter, {0, 320}, {680, 640});
  panel.Add<eng::ui::Image>().SetColor(layouts::kWindowColor);
  layouts::ReadableText(panel, "Title", eng::Anchor::TopCenter, {0, -45}, {600, 48}, 28, eng::ui::TextAnchor::MiddleCenter,
                      "DeckSelect_New_Title");
  // Pairs each button with the view method it presses, so one loop can build them all; a new entry
  // needs a row here and a method on the view.
  struct Row {
    const char* name;
    void (V::*press)();
    const char* phrase;
  };
  const Row rows[] = {
      {"CreateNormal", &V::OnPressDeckCreateNew_Normal, "DeckSelect_New_Normal"},
      {"CreateAuto", &V::OnPressDeckCreateNew_Auto, "DeckSelect_New_Auto"},
      {"CreateRecipe", &V::OnPressDeckCreateNew_Recipe, "DeckSelect_New_Recipe"},
      {"Copy", &V::OnPressDeckCopy, "DeckSelect_New_Copy"},
      {"UseCode", &V::OnPressDeckUseCode, "DeckSelect_New_Code"},
  };
  float y = -120;
  for (const Row& row : rows) {
    layouts::StyleLabelledButton(Button(panel, row.name, eng::Anchor::TopCenter, {0, y}, {560, 80}, view, row.press),
                                 row.phrase);
    // Buttons 80 high at a step of 92 leave gaps of 12. The five rows sit at -120, -212, -304,
    // -396 and -488; a sixth at -580 would run into the close button, whose position is 590 below
    // the top of the 640 high panel.
    y -= 92;
  }
  layouts::StyleLabelledButton(
      Button(panel, "CloseButton", eng::Anchor::BottomCenter, {0, 50}, {240, 72}, view, &V::OnPressClose), "Common_Close");
}

void BuildDeckCopy(eng::PrefabBuilder& b) {
  using namespace detail_layouts;
  eng::PrefabNode root = layouts::WindowRoot(b, DeckCopyPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckCopyView>();
  // A dark panel over the dimmed screen below, so that its texts read whatever lies under it.
  layouts::Ground(root, "Dim", layouts::kDimColor, true);
  eng::PrefabNode panel = Area(root, "ScreenModal", eng::Anchor::MiddleCenter, {0, 0}, {600, 720});
  panel.Add<eng::ui::Image>().SetColor(layouts::kWindowColor);
  auto& modal = panel.Add<CommonScreenModalViewItem>();
  // Returns a pointer because the modal's fields are references to be bound, not texts to be
  // copied.
  const auto text = [&panel](const char* name, eng::Anchor anchor, eng::Vector2 at, eng::Vector2 size, int font) {
    return &layouts::ReadableText(panel, name, anchor, at, size, font, eng::ui::TextAnchor::MiddleCenter);
  };
  modal.m_titleText = text("TitleText", eng::Anchor::TopCenter, {0, -40}, {560, 44}, 32);
  modal.m_mainText = text("MainText", eng::Anchor::TopCenter, {0, -100}, {560, 40}, 26);
  modal.m_subText = text("SubText", eng::Anchor::BottomCenter, {0, 170}, {560, 32}, 22);
  modal.m_warningText = &Label(panel, "WarningText", eng::Anchor::BottomCenter, {0, 130}, {560, 32});
  // Both buttons press methods of DeckCopyView, while the modal item only holds them to set their
  // labels.
  modal.m_cancelButton = &layouts::StyleLabelledButton(
      Button(panel, "CancelButton", eng::Anchor::BottomLeft, {160, 60}, {240, 80}, view, &DeckCopyView::OnPressCancel));
  modal.m_decideButton = &layouts::StyleLabelledButton(
      Button(panel, "DecideButton", eng::Anchor::BottomRight, {-160, 60}, {240, 80}, view, &DeckCopyView::OnPressDecide));
  view.m_commonScreenModalViewItem = &modal;
  eng::PrefabNode tile = Area(panel, "DeckItemView", eng::Anchor::MiddleCenter, {0, 40}, {200, 280});
  view.m_DeckItemView = &layouts::BuildDeckItemView(tile);
}

}  // namespace

void RegisterDeckCreateNewLayouts(eng::PrefabRegistry& registry) {
  const std::pair<const char*, void (*)(eng::PrefabBuilder&)> templates[] = {
      {DeckCreateNewPresenter::kViewAsset, BuildDeckCreateNew}, {DeckCopyPresenter::kViewAsset, BuildDeckCopy}};
  for (const auto& [name, build] : templates) {
    const std::string path = PathUtility::GetUIPrefabPath(name);
    // A path that is already registered keeps its builder, so calling this twice is harmless.
    if (!registry.Contains(path)) registry.Add(path, build);
  }
}

}  // namespace Vantor
