/*
 * Runs one page of the card list, from loading its view and making a child cell per item to
 * sliding in, serving requests and closing. Public calls such as Next and ToDeck only raise flags;
 * OnUpdateSelect serves them one at a time from its Main state, so a request made during an
 * animation waits. Cells and the model's items are matched by index, and cell events are turned
 * into item events through that index. Each cell also holds its own item, so a data change has to
 * reach both the model and the cell.
 */
#include "features/deck/editor/DeckEditCardListPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/screen/UIType.h"
#include "features/deck/card/CardCellTurn.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/screens/UIController.h"

namespace Vantor {

// ---- one cell ---------------------------------------------------------------------------------------------------

void DeckEditCardPresenter::Setup(UIPresenterBase* deckEditPresenter, DeckEditItem data, eng::Transform* contentsArea) {
  // The fields are set before the load starts, because OnLoaded draws the view from them.
  deckEditPresenter_ = deckEditPresenter;
  data_ = std::move(data);
  contentsArea_ = contentsArea;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckEditCardPresenter::OnLoaded(DeckEditCardView& view) {
  view.Setup(this, data_, contentsArea_.get(), deckEditPresenter_.get());
  NodeRef<DeckEditCardPresenter> self(this);
  view.onPressCard.AddListener(eng::WeakRelay(self, &DeckEditCardPresenter::onPressCard));
  view.onDragStart.AddListener(eng::WeakRelay(self, &DeckEditCardPresenter::onDragStart));
  view.onDragEnd.AddListener(eng::WeakRelay(self, &DeckEditCardPresenter::onDragEnd));
  view.SetDragEvent(nullptr);
}

bool DeckEditCardPresenter::IsSameCard(const DeckEditCardViewItemData* other) const {
  return DeckEditCardViewItemData::IsSameCard(data_.get(), other);
}

void DeckEditCardPresenter::Reload(DeckEditItem data) {
  // If the view is not loaded yet, only the item is stored and OnLoaded draws it later.
  if (data) data_ = std::move(data);
  if (DeckEditCardView* v = view()) v->Setup(this, data_, contentsArea_.get(), deckEditPresenter_.get());
}

bool DeckEditCardPresenter::IsCellLoaded() {
  DeckEditCardView* v = view();
  return v && IsLoadingDoneAll() && v->IsLoadingDoneAll();
}

// ---- animator front ---------------------------------------------------------------------------------------------

const int32_t DeckEditCardListAnimation::leftInTrigger = eng::anim::Animator::StringToHash("LeftIn");
const int32_t DeckEditCardListAnimation::rightInTrigger = eng::anim::Animator::StringToHash("RightIn");
const int32_t DeckEditCardListAnimation::loadCompleteTrigger = eng::anim::Animator::StringToHash("LoadComplete");
const int32_t DeckEditCardListAnimation::prevTrigger = eng::anim::Animator::StringToHash("Prev");
const int32_t DeckEditCardListAnimation::nextTrigger = eng::anim::Animator::StringToHash("Next");


bool DeckEditCardListAnimation::IsClosed() {
  eng::anim::Animator* a = animator();
  return a && a->GetCurrentStateInfo(0).IsName("Close");
}

bool DeckEditCardListAnimation::IsPlayedThrough() {
  eng::anim::Animator* a = animator();
  // A missing controller also counts as finished, so the page is not held by a clip that cannot
  // run. The value 1.0 is one full pass: at 0.5 the clip is half way and the answer is false.
  return !a || !a->hasController() || a->GetCurrentStateInfo(0).normalizedTime >= 1.0f;
}

// ---- page view --------------------------------------------------------------------------------------------------

DeckEditCardListView::DeckEditCardListView(const DeckEditCardListView&) = default;

ManagedPrefab<>& DeckEditCardListView::sleevePrefab(size_t index) {
  // Slots are made on demand: asking for index 3 first makes four slots and fills only the last.
  // An index beyond the anchors gets a prefab without a parent.
  if (sleeves_.size() <= index) sleeves_.resize(index + 1);
  if (!sleeves_[index])
    sleeves_[index] = std::make_unique<ManagedPrefab<>>(
        this, false, index < m_cardSleeveAnchors.size() ? m_cardSleeveAnchors[index].get() : nullptr);
  return *sleeves_[index];
}

void DeckEditCardListView::Setup(const DeckEditCardListViewModel& model) {
  for (size_t i = 0; i < model.cardViewItemData.size() && i < m_cardSleeveAnchors.size(); ++i) {
    const auto& item = model.cardViewItemData[i];
    // A missing item also gets sleeve 1.
    LoadSleeveBack(sleevePrefab(i), *this, item && item->sleeveId != 0 ? item->sleeveId : 1);
  }
  if (ScrollViewNoItem* none = m_NoItem.get()) none->SetActive(model.cardViewItemData.empty());
}

// ---- page -------------------------------------------------------------------------------------------------------

void DeckEditCardListPresenter::Setup(UIPresenterBase* deckEditPresenter,
                                      std::shared_ptr<DeckEditCardListViewModel> model) {
  deckEditPresenter_ = deckEditPresenter;
  // A null model becomes an empty one, so later code can use model_ without a check and the page
  // shows its no-items panel.
  model_ = model ? std::move(model) : std::make_shared<DeckEditCardListViewModel>();
  LoadViewAsync(PathUtility::GetUIPrefabPartsPath(kViewAsset));
  Open(false);
}

DeckEditItem DeckEditCardListPresenter::ItemAt(size_t index) const {
  return model_ && index < model_->cardViewItemData.size() ? model_->cardViewItemData[index] : nullptr;
}

void DeckEditCardListPresenter::OnLoaded(DeckEditCardListView& view) {
  view.Setup(*model_);
  cells_.clear();
  // With five items and eight anchors, cells go to anchors 0 to 4 and anchors 5 to 7 are hidden.
  // Anchors past displayItemMax are not touched.
  for (size_t i = 0; i < view.m_cardAnchors.size() && i < static_cast<size_t>(displayItemMax); ++i) {
    eng::Transform* anchor = view.m_cardAnchors[i].get();
    if (i < model_->cardViewItemData.size())
      CreateDeckEditCard(i, anchor);
    else if (anchor)
      anchor->sceneObject().SetActive(false);
  }
  // The slide starts from the Main state on a later update, not here.
  flag.AddFlag(Flag::SlideIn);
}

void DeckEditCardListPresenter::CreateDeckEditCard(size_t index, eng::Transform* anchor) {
  // The page's own VM is preferred and the global one is the fallback. Without a controller, or if
  // the child is of another type, no cell is added.
  VM* owner = vm() ? vm() : Core::vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  auto* cell = controller ? dynamic_cast<DeckEditCardPresenter*>(controller->CreateChild(static_cast<IUIPresenter&>(*this), UIType::Deck_Edit_Card, anchor))
                          : nullptr;
  if (!cell) return;
  cell->Setup(deckEditPresenter_.get(), ItemAt(index), nullptr);
  cells_.emplace_back(cell);
  NodeRef<DeckEditCardListPresenter> self(this);
  // The listeners keep the index, not the item, and look the item up when the event fires. After
  // the page's data is exchanged, a press therefore reports the new item; the cell's own event
  // argument is ignored.
  cell->onPressCard.AddListener([self, index](CardDetailViewModel&) {
    if (DeckEditCardListPresenter* p = self.get()) p->onPressDeckItemEvent.Invoke(p->ItemAt(index));
  });
  cell->onDragStart.AddListener([self, index](CardDetailViewModel&) {
    if (DeckEditCardListPresenter* p = self.get()) p->onDragDeckItemEvent.Invoke(p->ItemAt(index));
  });
  cell->onDragEnd.AddListener([self, index](CardDetailViewModel&) {
    if (DeckEditCardListPresenter* p = self.get()) p->onDropDeckItemEvent.Invoke(p->ItemAt(index));
  });
}

// Also brings back anchors that OnLoaded hid, once a larger item list has given them cells.
void DeckEditCardListPresenter::ShowAnchors() {
  DeckEditCardListView* v = view();
  if (!v) return;
  for (size_t i = 0; i < v->m_cardAnchors.size(); ++i)
    if (eng::Transform* anchor = v->m_cardAnchors[i].get()) anchor->sceneObject().SetActive(i < cells_.size());
}

void DeckEditCardListPresenter::ToDeck(DeckEditItem data) {
  // Only one request is held: a second call before the first is served replaces its item.
  toDeckData_ = std::move(data);
  flag.AddFlag(Flag::ToDeck);
}

bool DeckEditCardListPresenter::IsWait() const {
  if (uiState() != UIPresenterState::SELECT) return true;
  SubState* s = selectState();
  return s && !s->IsState(static_cast<int>(State::Main));
}

void DeckEditCardListPresenter::OnChangeCardViewAll(const DeckEditItems& items) {
  // The model must change first, since CreateDeckEditCard reads its item from there. Going from
  // eight cells to five items kills the last three and redraws five; going from three to five
  // redraws three and makes cells at anchors 3 and 4.
  model_->cardViewItemData = items;
  // Dropping dead references first is what allows the plain cells_[i]-> below.
  std::erase_if(cells_, [](const NodeRef<DeckEditCardPresenter>& cell) { return !cell; });
  while (cells_.size() > items.size()) {
    if (DeckEditCardPresenter* last = cells_.back().get()) last->Kill();
    cells_.pop_back();
  }
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i]->Reload(items[i]);
  if (DeckEditCardListView* v = view())
    for (size_t i = cells_.size(); i < items.size() && i < v->m_cardAnchors.size(); ++i)
      CreateDeckEditCard(i, v->m_cardAnchors[i].get());
  ShowAnchors();
  flag.AddFlag(Flag::SlideIn);
}

void DeckEditCardListPresenter::OnChangeCardViewAll(const DeckEditItem& replaceData) {
  for (const auto& ref : cells_) {
    DeckEditCardPresenter* cell = ref.get();
    if (!cell) continue;
    if (cell->IsSameCard(replaceData.get())) {
      // The model is updated along with the cell, because events take their item from the model
      // while the cell draws its own. Cells with other cards are just redrawn with what they hold.
      ReplaceData(replaceData);
      cell->Reload(replaceData);
    } else {
      cell->Reload();
    }
  }
}

void DeckEditCardListPresenter::ReplaceData(const DeckEditItem& replaceData) {
  if (!replaceData || !replaceData->card) return;
  // Matching is by card id, and every matching entry ends up sharing the same item object.
  for (auto& item : model_->cardViewItemData)
    if (item && item->card && item->card->GetId() == replaceData->card->GetId()) item = replaceData;
}

void DeckEditCardListPresenter::OnChangeCardViewSelectOff() {
  for (const auto& ref : cells_) {
    DeckEditCardPresenter* cell = ref.get();
    if (!cell) continue;
    // The state is written to the view's item before the redraw that shows it. A cell whose view
    // has not loaded yet keeps its state.
    if (DeckEditCardView* v = cell->view(); v && v->data()) v->data()->state = DeckEditCardViewItemData::State::SelectOff;
    cell->Reload();
  }
}

// Dead cells are skipped and a page without cells counts as loaded, so neither can hold up the
// slide-in.
bool DeckEditCardListPresenter::CellsLoaded() {
  for (const auto& ref : cells_)
    if (DeckEditCardPresenter* cell = ref.get(); cell && !cell->IsCellLoaded()) return false;
  return true;
}

void DeckEditCardListPresenter::PlayToDeck() {
  for (const auto& ref : cells_) {
    DeckEditCardPresenter* cell = ref.get();
    // Only the first cell showing the card plays the flight; with no match nothing happens.
    if (!cell || !cell->IsSameCard(toDeckData_.get())) continue;
    cell->Reload(toDeckData_);
    if (DeckEditCardView* v = cell->view()) v->FlyCopy(false, nullptr);
    return;
  }
}

void DeckEditCardListPresenter::OnUpdateSelect(SubState& state) {
  DeckEditCardListView* v = view();
  DeckEditCardListAnimation* anim = v ? v->m_Animator.get() : nullptr;
  switch (static_cast<State>(state.GetState())) {
    case State::Main:
      // The order is the priority, and at most one request is served per update. If SlideIn and
      // ToDeck are both raised, the slide runs first and the flight follows when the page is back
      // in Main.
      if (flag.OneTimeFlag(Flag::SlideIn))
        state.SetState(static_cast<int>(State::SlideIn));
      else if (flag.OneTimeFlag(Flag::Open))
        state.SetState(static_cast<int>(State::Open));
      else if (flag.OneTimeFlag(Flag::Prev))
        state.SetState(static_cast<int>(State::Prev));
      else if (flag.OneTimeFlag(Flag::Next))
        state.SetState(static_cast<int>(State::Next));
      else if (flag.OneTimeFlag(Flag::ToDeck))
        state.SetState(static_cast<int>(State::ToDeck));
      break;
    case State::SlideIn:
      if (state.IsOnEnter()) {
        // The editor is inactive from here until the Open state ends. Any new way out of these two
        // states must switch it on again.
        if (UIPresenterBase* editor = deckEditPresenter_.get()) editor->SetActive(false);
        if (anim && !model_->cardViewItemData.empty()) {
          if (model_->inAnimationType == DeckEditCardListViewModel::InAnimationType::RightIn)
            anim->RightIn();
          else
            anim->LeftIn();
        }
        // The trigger is taken at the animator's next step: judge the clip from the next frame on.
        break;
      }
      // Both the slide clip and all cells must be done; whichever is slower decides when the page
      // opens.
      if ((anim && !anim->IsPlayedThrough()) || !CellsLoaded()) break;
      if (anim) anim->LoadComplete();
      state.SetState(static_cast<int>(State::Open));
      break;
    case State::Open:
      // LoadComplete was triggered just before this state. On the entry frame the animator may
      // still report the finished slide clip, which would end the state too early.
      if (state.IsOnEnter()) break;
      if (anim && !anim->IsPlayedThrough()) break;
      if (UIPresenterBase* editor = deckEditPresenter_.get()) editor->SetActive(true);
      state.SetState(static_cast<int>(State::Main));
      break;
    case State::Prev:
    case State::Next:
      // The trigger is sent once, on entry; the following updates only wait for the animator.
      if (state.IsOnEnter() && anim) {
        if (state.IsState(static_cast<int>(State::Prev)))
          anim->Prev();
        else
          anim->Next();
      }
      // This asks for the state's name, not for played time, so no entry frame has to be skipped.
      // Without an animator the page closes at once.
      if (!anim || anim->IsClosed()) {
        state.SetState(static_cast<int>(State::Main));
        Close(nullptr, false);
      }
      break;
    case State::ToDeck:
      // A request for a card no cell shows must not hold the page: the editor ignores page requests meanwhile.
      PlayToDeck();
      state.SetState(static_cast<int>(State::Main));
      break;
  }
}

}  // namespace Vantor
