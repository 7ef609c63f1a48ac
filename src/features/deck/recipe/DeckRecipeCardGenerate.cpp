/*
 * Runs the crafting offer from the list of missing cards to the player's choice and the server
 * call. DeckGenerateSharedState opens the presenter, which builds the view model from the rows
 * once its view has loaded and closes with an answer when a button is pressed. ConfirmAction turns
 * that answer into sending the request or canceling, and the opener polls
 * TakeGenerateSharedOutcome to learn what to do next. The cells, the list and the layout builders
 * at the end supply what the view shows; their trigger names and references must match what the
 * cell and view code uses.
 */
#include "features/deck/recipe/DeckRecipeCardGenerate.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "core/app/ConstDefines.h"
#include "core/app/VM.h"
#include "data/master/ICard.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/TItem.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/deck/model/DeckCardViewModel.h"
#include "api/deck/DeckGenerateShared.h"
#include "ui/connection/ConnectionHookSteps.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"
#include "ui/widgets/TextColor.h"

namespace Vantor {

using GenerateAnswerType = UIAnswer::SystemDialog::AnswerType;

// ---- cells ----------------------------------------------------------------------------------------------------

void DeckRecipeCardListScrollViewItem::OnSetup(const DeckRecipeCardCell& cell) {
  // A null cell is bound as an empty entry, so it takes the normal path below and clears what the
  // item showed before.
  const DeckRecipeCardListScrollViewItemData empty;
  const DeckRecipeCardListScrollViewItemData& data = cell ? *cell : empty;
  const int32_t cardId = data.card ? data.card->GetId() : 0;
  const bool gray = data.isDispNotEnough();
  CardView* face = cardView();
  // Id 0 is tested by itself because it equals the initial shownCardId_; without that test an
  // empty cell would count as already drawn. A missing face also forces a full ShowCard, since
  // there is nothing to tint.
  if (cardId == 0 || cardId != shownCardId_ || !face) {
    shownCardId_ = cardId;
    CardViewModel model;
    model.card = data.card;
    model.num = data.num;
    model.size = ConstDefines::CardDisplayType::Type_04;
    model.ignoreCardBack = true;
    model.isGrayScale = gray;
    ShowCard(ConstDefines::CardDetailPlace::DECK_RECIPE, model, ConstDefines::DEFAULT_SLEEVE, false);
  } else {
    face->SetupGrayScale(gray);
  }
  if (eng::anim::Animator* animator = m_Animator.get()) {
    // Both triggers are cleared first, so one left from an earlier binding of this item cannot
    // compete with the one set now.
    animator->ResetTrigger(kNormalTrigger);
    animator->ResetTrigger(kSelectTrigger);
    animator->SetTrigger(data.isSelect ? kSelectTrigger : kNormalTrigger);
  }
  // The area follows the same flag as the grey face, so the missing count shows only under the
  // NotEnoughCard filter and with at least one copy missing.
  if (eng::SceneObject* area = m_NotEnoughArea.get()) area->SetActive(gray);
  if (eng::ui::Text* text = m_NotEnoughText.get()) text->SetText(UI::T::_("DeckRecipe_Detail_NotEnoughNum", {data.notEnoughNum}));
}

void DeckRecipeCardListScrollView::OnPressUIItem(ScrollItemBase<DeckRecipeCardCell>* item) {
  // Presses on empty cells are dropped here, so listeners of onPressCard can count on a card.
  if (!item || !item->data() || !item->data()->card) return;
  const DeckRecipeCardListScrollViewItemData& data = *item->data();
  CardDetailViewModel model =
      CardDetailViewModel::Build(data.card, data.num, ConstDefines::CardDisplayType::Type_03, data.isDispNotEnough());
  onPressCard.Invoke(model);
}

void OpenRecipeCardDetail(UIPresenterBase& opener, int back, const CardDetailViewModel& selected,
                          const std::vector<CardDetailViewModel>& models) {
  std::vector<CardDetailPresenter::ModelPtr> list;
  CardDetailPresenter::ModelPtr shown;
  for (const auto& entry : models) {
    list.push_back(std::make_shared<CardDetailViewModel>(entry));
    // The shown model has to be the list's own element, not a second copy of it. With two entries
    // of the same card id the first one wins.
    if (!shown && entry.cardId == selected.cardId) shown = list.back();
  }
  // The selected card is not among the models, so the list is dropped and the detail opens on this
  // card alone.
  if (!shown) {
    shown = std::make_shared<CardDetailViewModel>(selected);
    list.clear();
  }
  CardDetailPresenter::OpenFrom(opener, back, ConstDefines::CardDetailPlace::DECK_RECIPE, shown, std::move(list));
}

// ---- the offer ------------------------------------------------------------------------------------------------

std::shared_ptr<DeckRecipeCardGenerateViewModel> DeckRecipeCardGenerateViewModel::Build(const Rows& rows) {
  // The model starts with zero totals and is filled row by row; rows that are null or have no
  // copies add neither a cell nor any cost.
  auto model = std::make_shared<DeckRecipeCardGenerateViewModel>();
  const auto master = MasterDataManager::MasterDataSet();
  for (const auto& row : rows) {
    if (!row || row->num <= 0) continue;
    auto mcard = master ? master->GetCard(row->m_card_id) : nullptr;
    if (!mcard) continue;
    // Counts come from the server: summed in 64 bits.
    model->generateCost += static_cast<int64_t>(mcard->GetBuyPoint()) * row->num;
    auto cell = std::make_shared<DeckRecipeCardListScrollViewItemData>();
    cell->card = mcard;
    cell->num = row->num;
    model->cards.push_back(cell);
    // Such a card stays in the list and in the cost, but a single one is enough to make
    // IsEnableGenerateCards false for the whole offer. It is noted once per row, not once per
    // copy.
    if (!mcard->IsBuy()) model->notGenerateCards.push_back(mcard);
  }
  const auto set = PlayerDataManager::GetPlayerDataSet();
  // Missing player data or a missing dust item counts as 0 dust held.
  const auto dust = set ? set->GetItem(static_cast<int32_t>(ItemID::MATERIAL)) : nullptr;
  model->preAmount = dust ? dust->num : 0;
  // May go below zero on purpose. Three copies at 60 cost 180: with 500 dust this gives 320, with
  // 100 dust it gives -80, which disables the button and shows the warning colour.
  model->afterAmount = model->preAmount - model->generateCost;
  return model;
}

void DeckRecipeCardGenerateView::Setup(IBehaviour* parent, const DeckRecipeCardGenerateViewModel& model) {
  // Setup may run again on the same view; the flag keeps the list from getting a second listener,
  // which would report each press twice.
  if (!*listening_) {
    *listening_ = true;
    // The listener holds a reference that is checked on each call, so a press arriving after the
    // view is gone does nothing.
    eng::Ref<DeckRecipeCardGenerateView> self(this);
    if (DeckRecipeCardListScrollView* list = m_CardListScrollView.get())
      list->onPressCard.AddListener([self](CardDetailViewModel& card) {
        if (self) self->onPressCard.Invoke(card);
      });
  }
  if (DeckRecipeCardListScrollView* list = m_CardListScrollView.get()) list->Setup(parent ? parent : this, model.cards);
  if (eng::ui::Text* t = m_GenerateCost.get()) t->SetText(std::to_string(model.generateCost));
  if (eng::ui::Text* t = m_PreAmount.get()) t->SetText(std::to_string(model.preAmount));
  // Exactly 0 left is still affordable: only a negative amount gets the warning colour, in line
  // with the >= 0 test in IsEnableGenerateCards.
  if (eng::ui::Text* t = m_AfterAmount.get()) {
    t->SetText(std::to_string(model.afterAmount));
    t->SetColor(TextColor::Get(model.afterAmount < 0 ? TextColor::Type::Warning : TextColor::Type::Attention));
  }
  // Disabled when the dust is short or when any listed card cannot be crafted; the other two
  // buttons stay usable.
  if (eng::ui::Button* b = m_GenerateButton.get()) b->SetInteractable(model.IsEnableGenerateCards());
}

// Twelve cards give twelve lines and no dots, thirteen give the same twelve lines and then "...".
// A null or nameless card still takes up a line, an empty one.
std::string DeckRecipeCardGeneratePresenter::NotGenerateNames(const std::vector<std::shared_ptr<const ICard>>& cards) {
  std::string names;
  for (size_t i = 0; i < cards.size() && i < kNamedCardMax; ++i)
    names += (cards[i] ? cards[i]->GetName().value_or("") : std::string()) + "\n";
  if (cards.size() > kNamedCardMax) names += "...";
  return names;
}

void DeckRecipeCardGeneratePresenter::Setup(DeckRecipeCardGenerateViewModel::Rows _deckCards) {
  // The rows must be stored before the load starts, because OnLoaded builds the model from them.
  deckCards = std::move(_deckCards);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckRecipeCardGeneratePresenter::OnLoaded(DeckRecipeCardGenerateView& view) {
  // Until this point model is null and OnUpdateSelect returns at once, so no warning or detail can
  // open before the view is there.
  model = DeckRecipeCardGenerateViewModel::Build(deckCards);
  view.Setup(this, *model);
  // The listeners below check this reference before use, as the view's events could outlive the
  // presenter.
  NodeRef<DeckRecipeCardGeneratePresenter> self(this);
  view.onPressGenerate.AddListener([self] {
    if (self) self->Answer(static_cast<int32_t>(GenerateAnswerType::Select01));
  });
  view.onPressNotGenerate.AddListener([self] {
    if (self) self->Answer(static_cast<int32_t>(GenerateAnswerType::Select02));
  });
  view.onPressClose.AddListener([self] {
    if (self) self->Answer(static_cast<int32_t>(GenerateAnswerType::Cancel));
  });
  // A press only records the card and raises the flag; the detail is opened from OnUpdateSelect
  // once it is in State::Wait, so it does not open over the warning.
  view.onPressCard.AddListener([self](CardDetailViewModel& card) {
    if (!self) return;
    self->selectCard = card;
    self->flag.AddFlag(Flag::OnPressCard);
  });
}

// Closes the offer with the pressed button as its answer, which ConfirmAction receives through
// m_Offer.
void DeckRecipeCardGeneratePresenter::Answer(int32_t answerType) {
  auto answer = std::make_shared<UIAnswer::SystemDialog>();
  answer->answerType = static_cast<GenerateAnswerType>(answerType);
  Close(answer, false);
}

// Warning leads to Wait, and Wait and CardDetail then alternate. The offer itself ends through
// Answer, not through a state here.
void DeckRecipeCardGeneratePresenter::OnUpdateSelect(SubState& state) {
  if (!model) return;
  switch (static_cast<State>(state.GetState())) {
    case State::Warning: {
      if (state.IsOnEnter()) {
        // With nothing to warn about the state moves on at once; the return keeps the code below
        // from polling a dialog that was never opened.
        if (model->notGenerateCards.empty()) {
          state.SetState(static_cast<int>(State::Wait), true);
          return;
        }
        auto* dialog = dynamic_cast<SystemDialogPresenter*>(CreateScreen(vm(), UIType::SystemDialog));
        m_Child.Await(dialog);
        if (dialog)
          dialog->Setup(SystemDialogViewModel::Build(
              UI::T::_("DeckRecipe_Detail_NotGenerateCard_Title"),
              UI::T::_("DeckRecipe_Detail_NotGenerateCard", {NotGenerateNames(model->notGenerateCards)})));
      }
      // The warning offers no choice that matters here, so whatever answer comes back leads to
      // Wait.
      if (m_Child.Take()) state.SetState(static_cast<int>(State::Wait), true);
      break;
    }
    case State::Wait:
      if (flag.OneTimeFlag(Flag::OnPressCard)) state.SetState(static_cast<int>(State::CardDetail), true);
      break;
    case State::CardDetail:
      // The models are built and the detail opened on entry only; doing it on each update would
      // open it again and again.
      if (state.IsOnEnter() && selectCard) {
        std::vector<CardDetailViewModel> models;
        // Builds a detail for each offered card, not just the pressed one, in the pressed card's
        // display type and without grey, so the detail gets the whole offer as its list.
        for (const auto& cell : model->cards)
          models.push_back(CardDetailViewModel::Build(cell->card, cell->num, selectCard->cardDisplayType, false));
        // Wait is the state to come back to, where the next press can be taken.
        OpenRecipeCardDetail(*this, static_cast<int>(State::Wait), *selectCard, models);
      } else if (state.IsOnEnter()) {
        // Without a recorded card there is nothing to show, so the state goes straight back to
        // Wait.
        state.SetState(static_cast<int>(State::Wait), true);
      }
      break;
  }
}

// ---- the call -------------------------------------------------------------------------------------------------

DeckGenerateSharedState::DeckGenerateSharedState(IBehaviour* parent, std::string _deck_code,
                                                 DeckRecipeCardGenerateViewModel::Rows _missing_cards)
    : ConnectionStateBase(parent, std::make_shared<DeckGenerateShared>(), true),
      deck_code(std::move(_deck_code)),
      missing_cards(std::move(_missing_cards)) {}

// Only the deck code goes into the request. The missing cards and the price shown in the offer are
// not sent.
void DeckGenerateSharedState::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<DeckGenerateShared::RequestData>();
  request->deck_code = deck_code;
  record.Request = std::move(request);
  SetIgnoreError(record);
}

// Runs on each update of the confirm step: the first call opens the offer, later calls return
// Continue until it has been answered.
ConnectionStateBase::ConfirmResult DeckGenerateSharedState::ConfirmAction(SubState& child) {
  if (child.IsOnEnter()) {
    auto* offer = dynamic_cast<DeckRecipeCardGeneratePresenter*>(CreateScreen(vm(), UIType::Deck_RecipeCardGenerate));
    m_Offer.Await(offer);
    if (offer) offer->Setup(missing_cards);
  }
  const auto answer = m_Offer.Take();
  if (!answer) return ConfirmResult::Continue;
  // The answer may hold no object or one of another type; the cast then gives null, and the code
  // below treats it as a cancel without notGenerate.
  auto* dialog = dynamic_cast<const UIAnswer::SystemDialog*>(answer->get());
  // Select01 is the generate button, the one answer that lets the request go out.
  if (dialog && dialog->answerType == GenerateAnswerType::Select01) return ConfirmResult::Next;
  // An offer gone without one of its buttons counts as closed.
  notGenerate = dialog && dialog->answerType == GenerateAnswerType::Select02;
  return ConfirmResult::Cancel;
}

bool DeckGenerateSharedState::CompleteAction(SubState& child) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonSuccess, UI::T::_("DeckRecipe_GenerateCard_Title"),
                                    UI::T::_("DeckRecipe_GenerateCard_Success"));
}

// The response status is not looked at, so each failure that gets here shows the same message.
bool DeckGenerateSharedState::ErrorAction(SubState& child, ResponseStatus) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonFailed, UI::T::_("DeckRecipe_GenerateCard_Title"),
                                    UI::T::_("DeckRecipe_GenerateCard_Failed"));
}

// Meant to be polled: it returns Running and leaves the state alone until the call has ended, then
// gives the final outcome once. A further call finds the reference empty and returns Wait.
GenerateSharedOutcome TakeGenerateSharedOutcome(NodeRef<DeckGenerateSharedState>& state) {
  DeckGenerateSharedState* generate = state.get();
  if (!generate) return GenerateSharedOutcome::Wait;
  GenerateSharedOutcome outcome = GenerateSharedOutcome::Running;
  // A cancel has two meanings, told apart by notGenerate: going on to build without crafting, or
  // going back to the player.
  if (generate->IsCanceled())
    outcome = generate->notGenerate ? GenerateSharedOutcome::Build : GenerateSharedOutcome::Wait;
  else if (generate->IsSucceed())
    outcome = GenerateSharedOutcome::Build;
  else if (generate->IsFailed())
    outcome = GenerateSharedOutcome::Close;
  if (outcome == GenerateSharedOutcome::Running) return outcome;
  // The outcome is worked out before this point because it reads the state's fields, which must
  // not be touched after Kill.
  generate->Kill();
  state.Reset();
  return outcome;
}

// ---- templates ------------------------------------------------------------------------------------------------

namespace layouts {

// Builds one template cell for the list and fills in the references that OnSetup uses. A reference
// left out here would make OnSetup skip that part of the cell without a message.
DeckRecipeCardListScrollView& BuildDeckRecipeCardList(eng::PrefabNode node) {
  using namespace detail_layouts;
  layouts::ScrollListOptions options;
  // 24 cells in six columns come to four full rows. Six cells of 100 with five gaps of 8 take 640,
  // which fits the 680-wide list; a wider cell or margin has to be checked against that.
  options.dispNum = 24;
  options.column = 6;
  // Six faces (display type 04, 205 x 287) to a row of the 680-wide list, scaled to 100 x 140.
  options.itemSize = {100, 140};
  options.margin = {8, 8};
  auto made = layouts::ScrollListWithItem<DeckRecipeCardListScrollView, DeckRecipeCardListScrollViewItem>(node, options);
  node.Get<eng::ui::Image>().SetColor(kRowColor);
  using Base = ScrollItemBase<DeckRecipeCardCell>;
  // Registered through Base because OnPressItem belongs to ScrollItemBase.
  made.parts.itemTemplate.Add<eng::ui::Button>().onClick.AddPersistentListener<Base>(made.item, &Base::OnPressItem);
  made.item.m_SleeveAnchor = &Area(made.parts.itemTemplate, "SleeveAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  eng::PrefabNode face = Area(made.parts.itemTemplate, "CardAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  // The same factor on both axes keeps the proportions: 287 * 100 / 205 is 140, the item height
  // above. A change of item size needs a change here too.
  face.LocalScale({100.0f / 205.0f, 100.0f / 205.0f, 1});
  made.item.m_CardAnchor = &face.transform();
  auto& animator = made.parts.itemTemplate.Add<eng::anim::Animator>();
  // "Normal" and "Select" must stay equal to kNormalTrigger and kSelectTrigger, which OnSetup sets
  // by name.
  animator.SetController(TriggerStatesAnimator("DeckRecipeCardCell", "", {{"Normal", 0.1f, 1.0f, 1.0f}, {"Select", 0.1f, 1.0f, 1.0f}},
                                               "Idle"));
  made.item.m_Animator = &animator;
  eng::PrefabNode notEnough = Area(made.parts.itemTemplate, "NotEnoughArea", eng::Anchor::BottomCenter, {0, 16}, {100, 28});
  notEnough.Add<eng::ui::Image>();
  // Hidden from the start; OnSetup switches it on for cells with copies missing.
  notEnough.Active(false);
  made.item.m_NotEnoughArea = &notEnough.object();
  made.item.m_NotEnoughText = &Label(notEnough, "Text", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  return made.list;
}

}  // namespace layouts

namespace {

// Builds the whole window: title and explanation at the top, the card list in the middle, the
// three amounts and then the buttons at the bottom. It also fills the view's references, which
// Setup reads.
void BuildRecipeCardGenerate(eng::PrefabBuilder& b) {
  using namespace detail_layouts;
  eng::PrefabNode root = layouts::WindowRoot(b, DeckRecipeCardGeneratePresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckRecipeCardGenerateView>();
  layouts::Ground(root, "Ground", layouts::kWindowColor, true);
  layouts::ReadableText(root, "Title", eng::Anchor::TopCenter, {0, -60}, {660, 50}, 30,
                        eng::ui::TextAnchor::MiddleCenter, "DeckRecipe_CardGenerate_Title");
  layouts::ReadableText(root, "Explanation", eng::Anchor::TopCenter, {0, -110}, {660, 40}, 22,
                        eng::ui::TextAnchor::MiddleCenter, "DeckRecipe_CardGenerate_Explanation");
  // Stretched over the window but 40 narrower and 480 shorter, which leaves room for the texts
  // above and for the amounts and buttons below.
  view.m_CardListScrollView = &layouts::BuildDeckRecipeCardList(
      Area(root, "CardListScrollView", eng::Anchor::StretchAll, {0, -20}, {-40, -480}));
  // The cost, the dust held and the dust after crafting, each under its heading.
  struct Heading {
    const char* name;
    const char* phrase;
    // Shared with the amount label under the heading: 130, 360 and 590 appear again below, so a
    // column moves only when both are changed. Steps of 230 with widths of 220 leave a gap of 10.
    float x;
  };
  for (const Heading& h : {Heading{"CostHeading", "DeckRecipe_CardGenerate_Cost", 130},
                           Heading{"PreAmountHeading", "DeckRecipe_CardGenerate_Before", 360},
                           Heading{"AfterAmountHeading", "DeckRecipe_CardGenerate_After", 590}})
    layouts::ReadableText(root, h.name, eng::Anchor::BottomLeft, {h.x, 250}, {220, 36}, 22,
                          eng::ui::TextAnchor::MiddleCenter, h.phrase);
  view.m_GenerateCost = &Label(root, "GenerateCost", eng::Anchor::BottomLeft, {130, 210}, {220, 40});
  view.m_PreAmount = &Label(root, "PreAmount", eng::Anchor::BottomLeft, {360, 210}, {220, 40});
  view.m_AfterAmount = &Label(root, "AfterAmount", eng::Anchor::BottomLeft, {590, 210}, {220, 40});
  // These references were filled just above, so they are used without a null check.
  for (eng::ui::Text* amount : {view.m_GenerateCost.get(), view.m_PreAmount.get(), view.m_AfterAmount.get()}) {
    amount->SetFontSize(26);
    amount->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  }
  // The only button whose reference is kept, since Setup switches it on and off according to the
  // model.
  view.m_GenerateButton = layouts::Captioned(Button(root, "GenerateButton", eng::Anchor::BottomRight, {-130, 80},
                                                    {220, 80}, view, &DeckRecipeCardGenerateView::OnPressGenerate),
                                             "DeckRecipe_CardGenerate_Generate")
                              .m_Button;
  layouts::Captioned(Button(root, "NotGenerateButton", eng::Anchor::BottomCenter, {0, 80}, {220, 80}, view,
                            &DeckRecipeCardGenerateView::OnPressNotGenerate),
                     "DeckRecipe_CardGenerate_NotGenerate");
  layouts::Captioned(Button(root, "CloseButton", eng::Anchor::BottomLeft, {130, 80}, {220, 80}, view,
                            &DeckRecipeCardGenerateView::OnPressClose),
                     "Common_Close");
}

}  // namespace

// The path is built from the same asset name that the presenter's Setup loads. The Contains test
// lets this be called more than once without adding the layout twice.
void RegisterDeckRecipeCardGenerateLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(DeckRecipeCardGeneratePresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildRecipeCardGenerate);
}

}  // namespace Vantor
