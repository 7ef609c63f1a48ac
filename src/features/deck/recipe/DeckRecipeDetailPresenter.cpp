/*
 * Runs the full-screen detail of one shared deck: it builds the card cells, draws them, and
 * carries out the presses for copying, deleting, liking, marking and inspecting. The view passes
 * presses on as events, and the presenter turns those that need further steps into flags. The Wait
 * state reads the flags and moves to a state for each action, which works over several updates and
 * then returns to Wait or closes the screen. The content record is shared with the caller, while
 * the detail model around it is rebuilt when the deck editor returns without a finished deck. The
 * end of the code builds and registers the layout that the presenter loads.
 */
#include "features/deck/recipe/DeckRecipeDetailPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "data/master/ICard.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/editor/DeckEditPresenter.h"
#include "features/deck/model/DeckCardViewModel.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/deck/recipe/DeckRecipeConfirms.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"
#include "platform/services/device/Device.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/widgets/PoolScrollContent.h"

namespace Vantor {

namespace {

void ShowDetailPart(const eng::Ref<eng::SceneObject>& part, bool on) {
  if (eng::SceneObject* o = part.get()) o->SetActive(on);
}

// The new filter is written into the cell objects already handed to the list, so a redraw of the
// pooled content is enough and the list need not be set up again.
void RedrawRecipeCards(const eng::Ref<DeckRecipeCardListScrollView>& list) {
  if (DeckRecipeCardListScrollView* l = list.get())
    if (PoolScrollContent* content = l->scrollContent()) content->OnChangedAll();
}

}  // namespace

// ---- model ----------------------------------------------------------------------------------------------------

std::shared_ptr<DeckRecipeDetailViewModel> DeckRecipeDetailViewModel::Build(DeckRecipeModelPtr contentModel,
                                                                            DeckRecipeCardFilterType filterType) {
  auto model = std::make_shared<DeckRecipeDetailViewModel>();
  model->contentModel = std::move(contentModel);
  model->filterType = filterType;
  // Without a record the model has no cells and no lacking cards, and the view draws its defaults.
  if (!model->contentModel) return model;
  const DeckRecipeContentViewItemModel& record = *model->contentModel;
  // Worked out from the deck's rows once per build; a later change in the owned cards shows only
  // after a new Build.
  model->notEnoughCards = DeckDetailViewModel::GetNotEnoughCards(record.deckCards);
  for (const auto& row : record.deckCards) {
    // Empty rows get no cell, so the cells can be fewer than the record's rows.
    if (!row || row->num <= 0) continue;
    auto cell = std::make_shared<DeckRecipeCardListScrollViewItemData>();
    cell->card = DeckCardViewModel::Build(row->m_card_id, record.deckOrgData, false);
    cell->num = row->num;
    cell->filterType = filterType;
    // Looks up how many copies of this card are lacking. For a row of 3 copies with 1 lacking, the
    // cell has num 3 and notEnoughNum 1; a card with no match keeps the field's default.
    for (const auto& lack : model->notEnoughCards)
      if (lack && lack->m_card_id == row->m_card_id) {
        cell->notEnoughNum = lack->num;
        break;
      }
    model->cards.push_back(std::move(cell));
  }
  return model;
}

// Sums price times lacking copies: 2 lacking at 200 and 1 at 50 give 450. Cards the master data
// lacks add nothing, and without master data the cost is 0. The product is widened to 64 bits
// before the multiplication so that large counts do not overflow.
int64_t DeckRecipeDetailViewModel::GenerateCost() const {
  const auto master = MasterDataManager::MasterDataSet();
  int64_t cost = 0;
  for (const auto& row : notEnoughCards)
    if (auto card = row && master ? master->GetCard(row->m_card_id) : nullptr)
      cost += static_cast<int64_t>(card->GetBuyPoint()) * row->num;
  return cost;
}

// ---- view -----------------------------------------------------------------------------------------------------

DeckRecipeDetailView::DeckRecipeDetailView(const DeckRecipeDetailView&) = default;

void DeckRecipeDetailView::Listen() {
  // Setup runs again after the deck editor, and a second round of AddListener would pass each
  // press on twice.
  if (*listening_) return;
  *listening_ = true;
  // The listeners hold a reference that they test before use, so a press arriving after the view
  // is gone does nothing.
  eng::Ref<DeckRecipeDetailView> self(this);
  if (DeckRecipeContentViewItem* item = m_Item.get()) {
    item->onPressLike.AddListener([self](const DeckRecipeModelPtr& m) {
      if (self) self->m_OnPressLike.Invoke(m);
    });
    item->onPressFavorite.AddListener([self](const DeckRecipeModelPtr& m) {
      if (self) self->m_OnPressFavorite.Invoke(m);
    });
    item->onPressCard.AddListener([self](const DeckRecipeModelPtr& m, CardDetailViewModel& card) {
      if (self) self->m_OnPressKeyCard.Invoke(m, card);
    });
  }
  if (DeckRecipeCardListScrollView* list = m_CardListScrollView.get())
    list->onPressCard.AddListener([self](CardDetailViewModel& card) {
      if (self) self->m_OnPressCard.Invoke(card);
    });
}

// A toggle's position in the list is compared with the filter's numeric value, so the toggles have
// to be added in the order of the enum. They are set without notifying, because a notification
// would come back as another filter change.
void DeckRecipeDetailView::SetToggles(DeckRecipeCardFilterType filterType) {
  for (size_t i = 0; i < m_FilterToggles.size(); ++i)
    if (CommonToggleViewItem* toggle = m_FilterToggles[i].get())
      toggle->SetIsOnWithoutNotify(static_cast<int32_t>(i) == static_cast<int32_t>(filterType));
}

// Draws the whole screen from the model, both on load and after the deck editor. A change of
// filter, like or favourite goes through the narrower methods below instead.
void DeckRecipeDetailView::Setup(const DeckRecipeDetailViewModel& model) {
  Listen();
  if (DeckRecipeCardListScrollView* list = m_CardListScrollView.get()) list->Setup(this, model.cards);
  // Stands in when the model has no record: the code text is empty, the count is 0, and the
  // buttons for someone else's deck are shown.
  const DeckRecipeContentViewItemModel empty;
  const DeckRecipeContentViewItemModel& record = model.contentModel ? *model.contentModel : empty;
  if (eng::ui::Text* t = m_DeckId.get()) t->SetText(record.deckCode);
  // An own deck can be deleted; another player's can be copied, and its owner searched for. The
  // delete and create areas lie on the same spot of the layout, so exactly one of them may be
  // active.
  ShowDetailPart(m_DeleteObject, record.isMine);
  ShowDetailPart(m_CreateObject, !record.isMine);
  ShowDetailPart(m_SearchObject, !record.isMine);
  if (eng::ui::Text* t = m_DeckRecipeNum.get())
    t->SetText(UI::T::_("DeckRecipe_Detail_DeckRecipeNum", {record.deckRecipeNum}));
  SetToggles(model.filterType);
  if (eng::ui::Text* t = m_GenerateCardsCost.get()) t->SetText(std::to_string(model.GenerateCost()));
  ShowDetailPart(m_NotEnoughCardArea, model.filterType == DeckRecipeCardFilterType::NotEnoughCard);
  if (DeckRecipeContentViewItem* item = m_Item.get(); item && model.contentModel) item->Setup(this, model.contentModel);
}

// The cells' filterType must already hold the new value when this is called, since the redraw
// takes it from there. OnChangeFilter keeps that order.
void DeckRecipeDetailView::ChangeFilter(DeckRecipeCardFilterType filterType) {
  RedrawRecipeCards(m_CardListScrollView);
  SetToggles(filterType);
  ShowDetailPart(m_NotEnoughCardArea, filterType == DeckRecipeCardFilterType::NotEnoughCard);
}

void DeckRecipeDetailView::SetLike(const DeckRecipeContentViewItemModel& record) {
  if (DeckRecipeContentViewItem* item = m_Item.get()) item->SetLike(record);
}

void DeckRecipeDetailView::SetFavorite(const DeckRecipeContentViewItemModel& record, bool anim) {
  if (DeckRecipeContentViewItem* item = m_Item.get()) item->SetFavorite(record, anim);
}

// ---- presenter ------------------------------------------------------------------------------------------------

void DeckRecipeDetailPresenter::Setup(DeckRecipeModelPtr _model) {
  // Stored before the load starts, because OnLoaded builds the detail model from it.
  contentModel = std::move(_model);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckRecipeDetailPresenter::OnLoaded(DeckRecipeDetailView& view) {
  // The screen opens on the DeckCheck filter, which matches the layout, where the area with the
  // crafting cost starts hidden.
  model = DeckRecipeDetailViewModel::Build(contentModel, DeckRecipeCardFilterType::DeckCheck);
  view.Setup(*model);
  Subscribe(view);
}

// Presses that need a state of their own just raise a flag, which UpdateWait picks up, so they
// cannot interrupt an action that is still running. Copying the code, changing the filter and
// closing act at once, whatever the current state.
void DeckRecipeDetailPresenter::Subscribe(DeckRecipeDetailView& view) {
  NodeRef<DeckRecipeDetailPresenter> self(this);
  const auto raise = [self](Flag f) {
    return [self, f] {
      if (self) self->flag.AddFlag(f);
    };
  };
  view.m_OnPressDeckCreate.AddListener(raise(Flag::OnPressDeckCreate));
  view.m_OnPressDeckDelete.AddListener(raise(Flag::OnPressDeckDelete));
  view.m_OnPressSearchUser.AddListener(raise(Flag::OnPressSearchUser));
  view.m_OnPressLike.AddListener([self](const DeckRecipeModelPtr&) {
    if (self) self->flag.AddFlag(Flag::OnPressLike);
  });
  view.m_OnPressFavorite.AddListener([self](const DeckRecipeModelPtr&) {
    if (self) self->flag.AddFlag(Flag::OnPressFavorite);
  });
  view.m_OnPressCopyDeckId.AddListener([self] {
    if (self) self->OnPressCopyDeckId();
  });
  view.m_OnChangeFilter.AddListener([self](DeckRecipeCardFilterType type) {
    if (self) self->OnChangeFilter(type);
  });
  view.m_OnPressClose.AddListener([self] {
    if (self) self->Close(nullptr, false);
  });
  view.m_OnPressCard.AddListener([self](CardDetailViewModel& card) {
    DeckRecipeDetailPresenter* p = self.get();
    if (!p || !p->model) return;
    p->selectCard = card;
    // Deck cards and key cards share this list, so it is cleared first, or cards from an earlier
    // press would stay in it.
    p->cards.clear();
    // All cells of the deck go along with the pressed card, built in the same display type as that
    // card. They are made at the time of the press, so the lacking marks follow the filter then in
    // use.
    for (const auto& cell : p->model->cards)
      p->cards.push_back(CardDetailViewModel::Build(cell->card, cell->num, card.cardDisplayType, cell->isDispNotEnough()));
    p->flag.AddFlag(Flag::OnPressCard);
  });
  view.m_OnPressKeyCard.AddListener([self](const DeckRecipeModelPtr&, CardDetailViewModel& card) {
    DeckRecipeDetailPresenter* p = self.get();
    if (!p || !p->contentModel) return;
    p->selectCard = card;
    p->cards.clear();
    // The record holds just ids for key cards, so each goes in with a count of 1 and without a
    // lacking mark.
    for (int32_t id : p->contentModel->keyCardIdList)
      p->cards.push_back(CardDetailViewModel::Build(DeckCardViewModel::Build(id, p->contentModel->deckOrgData, false), 1,
                                                    card.cardDisplayType, false));
    p->flag.AddFlag(Flag::OnPressCard);
  });
}

void DeckRecipeDetailPresenter::OnChangeFilter(DeckRecipeCardFilterType type) {
  // Choosing the current filter again changes nothing, so the redraw is spared.
  if (!model || type == model->filterType) return;
  model->filterType = type;
  // The cells are updated before the view is told, because its redraw reads the filter from them.
  for (const auto& cell : model->cards) cell->filterType = type;
  if (DeckRecipeDetailView* v = view()) v->ChangeFilter(type);
}

void DeckRecipeDetailPresenter::OnPressCopyDeckId() {
  // Without a record the clipboard is given an empty text, and the toast still appears.
  plat::device::Clipboard::SetText(contentModel ? contentModel->deckCode : std::string());
  StartSubState(ToastData::Build(ToastType::CommonSuccess, "", UI::T::_("Common_Copyed"))->SubState(*this));
}

// Closes with an answer that asks the caller to update. A searchUserId of 0 means there is no
// player to search for; the SearchUser state passes the deck owner's id instead.
void DeckRecipeDetailPresenter::CloseWithUpdate(int64_t searchUserId) {
  auto answer = std::make_shared<UIAnswer::DeckRecipeDetail>();
  answer->isUpdate = true;
  answer->searchUserId = searchUserId;
  Close(answer, false);
}

void DeckRecipeDetailPresenter::OnUpdateSelect(SubState& state) {
  // No state runs until the view has loaded and OnLoaded has built the model. The handlers below
  // rely on this test and use both pointers without checking them again.
  if (!model || !contentModel) return;
  switch (static_cast<State>(state.GetState())) {
    case State::Wait: UpdateWait(state); break;
    case State::DeckCreateConfirm: UpdateDeckCreateConfirm(state); break;
    case State::MissingCard: UpdateMissingCard(state); break;
    case State::DeckEdit: UpdateDeckEdit(state); break;
    case State::DeckDelete: UpdateDeckDelete(state); break;
    case State::SearchUser:
      // Closes on the first update of the state only, so later updates do not send a second
      // answer.
      if (state.IsOnEnter()) CloseWithUpdate(contentModel->playerId);
      break;
    case State::Like: UpdateExchange(state, deckLikeStateBase, DeckRecipeExchange::Kind::Like); break;
    case State::Favorite: UpdateExchange(state, deckFavoriteStateBase, DeckRecipeExchange::Kind::Favorite); break;
    case State::CardDetail:
      if (!state.IsOnEnter()) break;
      // With no card selected there is nothing to open, so the state goes straight back to Wait
      // instead of staying here with no way out.
      if (selectCard)
        OpenRecipeCardDetail(*this, static_cast<int>(State::Wait), *selectCard, cards);
      else
        To(state, State::Wait);
      break;
  }
}

// Takes at most one press per update, and the order of the table decides between several. If a
// like and a card press are both raised, the like goes first and the card flag is left unread for
// a later pass through Wait.
void DeckRecipeDetailPresenter::UpdateWait(SubState& state) {
  static constexpr std::pair<Flag, State> kOrder[] = {
      {Flag::OnPressDeckCreate, State::DeckCreateConfirm}, {Flag::OnPressDeckDelete, State::DeckDelete},
      {Flag::OnPressSearchUser, State::SearchUser},        {Flag::OnPressLike, State::Like},
      {Flag::OnPressFavorite, State::Favorite},            {Flag::OnPressCard, State::CardDetail},
  };
  for (const auto& [raised, next] : kOrder)
    if (flag.OneTimeFlag(raised)) {
      To(state, next);
      // Returning here keeps a second flag from replacing the state just chosen.
      return;
    }
}

// Opens the copy confirmation on entry and then waits for its answer. Select01 leads to the check
// for missing cards; any other answer, including one that is not a system dialog, returns to Wait.
void DeckRecipeDetailPresenter::UpdateDeckCreateConfirm(SubState& state) {
  if (state.IsOnEnter()) {
    auto* confirm = dynamic_cast<DeckRecipeCopyConfirmPresenter*>(CreateScreen(vm(), UIType::Deck_RecipeCopyConfirm));
    m_Child.Await(confirm);
    if (confirm) confirm->Setup(contentModel);
  }
  const auto answer = m_Child.Take();
  // Runs on each update until the child screen has answered.
  if (!answer) return;
  auto dialog = std::dynamic_pointer_cast<UIAnswer::SystemDialog>(*answer);
  To(state, dialog && dialog->answerType == UIAnswer::SystemDialog::AnswerType::Select01 ? State::MissingCard : State::Wait);
}

void DeckRecipeDetailPresenter::UpdateMissingCard(SubState& state) {
  if (state.IsOnEnter()) {
    // With nothing lacking the editor opens directly. The return is needed because no generate
    // state has been made for the code below to poll.
    if (model->notEnoughCards.empty()) {
      To(state, State::DeckEdit);
      return;
    }
    deckGenerateSharedState = MakeNode<DeckGenerateSharedState>(*this, contentModel->deckCode, model->notEnoughCards);
  }
  // Polled on each update. Build goes on to the editor, Wait returns to the detail, and Close
  // leaves the screen without an answer, so the caller is not asked to update.
  switch (TakeGenerateSharedOutcome(deckGenerateSharedState)) {
    case GenerateSharedOutcome::Running: break;
    case GenerateSharedOutcome::Build: To(state, State::DeckEdit); break;
    case GenerateSharedOutcome::Wait: To(state, State::Wait); break;
    case GenerateSharedOutcome::Close: Close(nullptr, false); break;
  }
}

// Opens the deck editor on a deck built from the record's rows, with a new name set up before the
// editor receives it. The shared record's own name is not what the new deck starts from.
void DeckRecipeDetailPresenter::UpdateDeckEdit(SubState& state) {
  if (state.IsOnEnter()) {
    auto deck = DeckDetailViewModel::BuildHaveCards(contentModel->deck, contentModel->deckCards, false);
    deck->SetupNewCreateDeckName();
    auto* editor = dynamic_cast<DeckEditPresenter*>(CreateScreen(vm(), UIType::Deck_Edit));
    m_Child.Await(editor);
    if (editor) editor->Setup(ConstDefines::DeckEditMode::RECIPE_CREATE, deck);
  }
  const auto answer = m_Child.Take();
  if (!answer) return;
  auto dialog = std::dynamic_pointer_cast<UIAnswer::SystemDialog>(*answer);
  // Select01 means the editor finished its work, so the detail closes and asks the caller to
  // update.
  if (dialog && dialog->answerType == UIAnswer::SystemDialog::AnswerType::Select01) {
    CloseWithUpdate(0);
    return;
  }
  // Crafting may have changed the owned copies.
  model = DeckRecipeDetailViewModel::Build(contentModel, model->filterType);
  // The filter chosen before the editor was opened is carried into the new model, so the toggles
  // and the cost area come back as they were.
  if (DeckRecipeDetailView* v = view()) v->Setup(*model);
  To(state, State::Wait);
}

// Starts the unshare request on entry and polls it on later updates. Success closes with an
// update, failure closes without one, and a cancel keeps the detail open.
void DeckRecipeDetailPresenter::UpdateDeckDelete(SubState& state) {
  if (state.IsOnEnter()) connectionStateBase = MakeNode<DeckUnshareState>(*this, contentModel, contentModel->tdeckId);
  ConnectionStateBase* unshare = connectionStateBase.get();
  // Without a request there would be no outcome to wait for, so the state returns to Wait.
  if (!unshare) {
    To(state, State::Wait);
    return;
  }
  // All three outcomes are read before Kill and Reset, because the request must not be asked once
  // it has been released.
  const bool succeeded = unshare->IsSucceed();
  const bool failed = unshare->IsFailed();
  const bool canceled = unshare->IsCanceled();
  if (!succeeded && !failed && !canceled) return;
  unshare->Kill();
  connectionStateBase.Reset();
  if (succeeded)
    CloseWithUpdate(0);
  else if (failed)
    Close(nullptr, false);
  else
    To(state, State::Wait);
}

// Serves both the like and the favourite state; each passes its own exchange object, so the two
// requests do not share progress.
void DeckRecipeDetailPresenter::UpdateExchange(SubState& state, DeckRecipeExchange& exchange,
                                               DeckRecipeExchange::Kind kind) {
  if (state.IsOnEnter()) {
    NodeRef<DeckRecipeDetailPresenter> self(this);
    exchange.Start(*this, kind, contentModel, [self, kind](const DeckRecipeContentViewItemModel& m) {
      // The view is looked up when the callback runs, not when the exchange starts, since the
      // presenter or its view may be gone by then. Just the changed button is redrawn, not the
      // card list.
      DeckRecipeDetailView* v = self ? self->view() : nullptr;
      if (!v) return;
      if (kind == DeckRecipeExchange::Kind::Like)
        v->SetLike(m);
      else
        v->SetFavorite(m, true);
    });
  }
  // The state stays until the exchange reports that it is done, so presses made meanwhile wait as
  // flags.
  if (exchange.Update()) To(state, State::Wait);
}

// ---- template -------------------------------------------------------------------------------------------------

namespace {

using namespace detail_layouts;

// The two filter toggles differ only in name, position and the view method that hears their
// changes.
CommonToggleViewItem& RecipeFilterToggle(eng::PrefabNode parent, std::string name, eng::Vector2 position,
                                         DeckRecipeDetailView& view, void (DeckRecipeDetailView::*changed)(bool)) {
  auto& item = CheckToggleItem(Area(parent, std::move(name), eng::Anchor::TopLeft, position, {200, 60}));
  item.Toggle()->onValueChanged.AddPersistentListener(view, changed);
  return item;
}

// Builds the template and stores its parts in the view's fields, from which Setup and the other
// view methods reach them. The view is added before the buttons because each button is bound to
// one of its methods.
void BuildRecipeDetail(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, DeckRecipeDetailPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckRecipeDetailView>();
  // A full screen of its own: the screen below does not show through.
  layouts::Ground(root, "Back", layouts::kWindowColor, true);
  // The browser's cell, laid out 1000 wide, within the canvas.
  eng::PrefabNode item = Area(root, "Item", eng::Anchor::TopCenter, {0, -140}, {1000, 240});
  // At this scale the 1000 by 240 cell is drawn 700 by 168.
  item.LocalScale({0.7f, 0.7f, 1});
  // Three slots, the same number as KeyCardMax in the record.
  view.m_Item = &layouts::BuildDeckRecipeContent(item, 3);
  view.m_CardListScrollView =
      &layouts::BuildDeckRecipeCardList(Area(root, "CardListScrollView", eng::Anchor::StretchAll, {0, -120}, {-40, -480}));
  view.m_DeckId = &Label(root, "DeckId", eng::Anchor::TopLeft, {170, -300}, {280, 40});
  layouts::Captioned(Button(root, "CopyDeckIdButton", eng::Anchor::TopLeft, {380, -300}, {120, 50}, view,
                            &DeckRecipeDetailView::OnPressCopyDeckId),
                     "Common_Copy");
  view.m_DeckRecipeNum = &Label(root, "DeckRecipeNum", eng::Anchor::TopRight, {-140, -300}, {240, 40});
  eng::PrefabNode filters = Area(root, "FilterToggles", eng::Anchor::TopLeft, {360, -375}, {600, 60});
  auto& group = filters.Add<eng::ui::ToggleGroup>();
  // DeckCheck is added first and NotEnoughCard second. SetToggles and the captions below both go
  // by this position, so the order must not change on its own.
  view.m_FilterToggles.emplace_back(
      &RecipeFilterToggle(filters, "DeckCheckToggle", {120, 0}, view, &DeckRecipeDetailView::OnValueChangeDeckCheck));
  view.m_FilterToggles.emplace_back(&RecipeFilterToggle(filters, "NotEnoughCardToggle", {340, 0}, view,
                                                        &DeckRecipeDetailView::OnValueChangeNotEnoughCard));
  // One group for both, so that choosing one filter turns the other off.
  for (auto& toggle : view.m_FilterToggles) toggle->Toggle()->SetGroup(&group);
  // Captioned, the one chosen lit in a lighter blue under its caption.
  const char* captions[] = {"DeckRecipe_Detail_DeckCheckToggle", "DeckRecipe_Detail_NotEnoughCardToggle"};
  // The captions are indexed by toggle position without a bounds check, so another toggle needs
  // another caption in the same place.
  for (size_t i = 0; i < view.m_FilterToggles.size(); ++i) {
    CommonToggleViewItem& toggle = *view.m_FilterToggles[i];
    if (eng::SceneObject* lit = toggle.ActiveObject())
      if (auto* mark = lit->GetComponent<eng::ui::Image>()) mark->SetColor(eng::Color(0.36f, 0.56f, 0.9f, 1));
    layouts::CaptionOn(eng::PrefabNode(toggle.sceneObject()), captions[i]);
  }
  eng::PrefabNode notEnough = Area(root, "NotEnoughCardArea", eng::Anchor::BottomLeft, {260, 180}, {400, 50});
  // Hidden at first; Setup and ChangeFilter show it while the NotEnoughCard filter is chosen.
  notEnough.Active(false);
  view.m_GenerateCardsCost = &Label(notEnough, "GenerateCardsCost", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_NotEnoughCardArea = &notEnough.object();
  eng::PrefabNode create = Area(root, "CreateObject", eng::Anchor::BottomRight, {-160, 60}, {240, 80});
  layouts::Captioned(Button(create, "DeckCreateButton", eng::Anchor::StretchAll, {0, 0}, {0, 0}, view,
                            &DeckRecipeDetailView::OnPressDeckCreate),
                     "DeckRecipe_DeckCreateButton");
  view.m_CreateObject = &create.object();
  eng::PrefabNode search = Area(root, "SearchObject", eng::Anchor::BottomRight, {-420, 60}, {240, 80});
  layouts::Captioned(Button(search, "SearchUserButton", eng::Anchor::StretchAll, {0, 0}, {0, 0}, view,
                            &DeckRecipeDetailView::OnPressSearchUser),
                     "DeckRecipe_SearchUserButton");
  view.m_SearchObject = &search.object();
  // Has the position and size of CreateObject, since a deck is either the viewing player's own or
  // not and only one of the two is shown.
  eng::PrefabNode del = Area(root, "DeleteObject", eng::Anchor::BottomRight, {-160, 60}, {240, 80});
  layouts::Captioned(Button(del, "DeckDeleteButton", eng::Anchor::StretchAll, {0, 0}, {0, 0}, view,
                            &DeckRecipeDetailView::OnPressDeckDelete),
                     "DeckRecipe_DeckDeleteButton");
  view.m_DeleteObject = &del.object();
  layouts::Captioned(
      Button(root, "CloseButton", eng::Anchor::BottomLeft, {160, 60}, {240, 80}, view, &DeckRecipeDetailView::OnPressClose),
      "Common_Close");
}

}  // namespace

// The path is built the same way as in the presenter's Setup, which is how the load finds this
// layout. A path already registered is left alone, so calling this twice adds nothing.
void RegisterDeckRecipeDetailLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(DeckRecipeDetailPresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildRecipeDetail);
}

}  // namespace Vantor
