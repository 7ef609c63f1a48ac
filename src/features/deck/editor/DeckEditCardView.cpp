/*
 * Drives one card cell of the deck editor, from filling it with an item to animating it and
 * dragging its card. Setup stores the item and starts loading the face; the load's callback draws
 * the face and marks and may raise a request flag, which OnUpdateState later turns into a state
 * change and an animator trigger. Gesture callbacks go out through the cell's own touch events, so
 * the drag handlers run only once SetDragEvent has connected them. The handlers share the drag
 * copy and the InDeckArea flag: the start creates the copy, moves refresh the flag, and the end
 * reads it to decide whether the card changed sides.
 */
#include "features/deck/editor/DeckEditCardView.h"

#include <cmath>
#include <string>
#include <utility>

#include "assets/T.h"
#include "cards/CardViewModel.h"
#include "core/app/Core.h"
#include "core/app/SharedObject.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/TransformExtensions.h"
#include "core/korvet/ext/nsAnimatorExtensions.h"
#include "data/master/ServerConst.h"
#include "features/deck/editor/DeckEditView.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UICamera.h"
#include "ui/screens/UIController.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

using CellPlace = ConstDefines::CardDetailPlace;
using CellItemState = DeckEditCardViewItemData::State;

// Marks are optional, so an unset reference is skipped and callers need no checks of their own.
void ShowCellMark(const eng::Ref<eng::SceneObject>& mark, bool on) {
  if (mark) mark->SetActive(on);
}

}  // namespace

// ---- animator front and scroll ----------------------------------------------------------------------------------

const int32_t DeckCardAnimation::selectOnTrigger = eng::anim::Animator::StringToHash("SelectOn");
// These names must match the trigger parameters that DeckEditCell gives the cell's animator
// controller.
const int32_t DeckCardAnimation::selectOffTrigger = eng::anim::Animator::StringToHash("SelectOff");
const int32_t DeckCardAnimation::inTrigger = eng::anim::Animator::StringToHash("In");
const int32_t DeckCardAnimation::outTrigger = eng::anim::Animator::StringToHash("Out");

// Looks the animator up again on each call until one is found, so a front asked too early can
// still work later.
eng::anim::Animator* DeckEditAnimatorFront::animator() {
  if (!*m_Animator) *m_Animator = GetComponent<eng::anim::Animator>();
  return m_Animator->get();
}

void DeckEditAnimatorFront::PlayTrigger(int32_t trigger, bool clearFirst) {
  eng::anim::Animator* a = animator();
  if (!a) return;
  // Clearing comes before setting; the other way round would wipe the trigger that is being fired.
  if (clearFirst) Korvet::nsAnimatorExtensions::ClearTrigger(*a);
  a->SetTrigger(trigger);
}

// The four drag handlers read canScroll at each event, so a change in the middle of a drag takes
// effect from the next event on.
void DeckScrollRect::OnInitializePotentialDrag(eng::ui::PointerEventData& e) {
  if (canScroll) ScrollRect::OnInitializePotentialDrag(e);
}
void DeckScrollRect::OnBeginDrag(eng::ui::PointerEventData& e) {
  if (canScroll) ScrollRect::OnBeginDrag(e);
}
void DeckScrollRect::OnDrag(eng::ui::PointerEventData& e) {
  if (canScroll) ScrollRect::OnDrag(e);
}
void DeckScrollRect::OnEndDrag(eng::ui::PointerEventData& e) {
  if (canScroll) ScrollRect::OnEndDrag(e);
}

// ---- cell -------------------------------------------------------------------------------------------------------

DeckEditCardView::DeckEditCardView(const DeckEditCardView& other)
    : ComponentT(other),
      m_CardAnchor(other.m_CardAnchor),
      m_BannedTypeObject(other.m_BannedTypeObject),
      m_AddTypeObject(other.m_AddTypeObject),
      m_AddTypeText(other.m_AddTypeText),
      m_AddLimitTypeObject(other.m_AddLimitTypeObject),
      m_AddLimitTypeText(other.m_AddLimitTypeText),
      m_CardCover(other.m_CardCover),
      m_HaveObjects(other.m_HaveObjects),
      m_NotOrgObject(other.m_NotOrgObject),
      m_Animator(other.m_Animator),
      onPressCard(other.onPressCard),
      onDragStart(other.onDragStart),
      onDragEnd(other.onDragEnd),
      onTransformStart(other.onTransformStart),
      onTransform(other.onTransform),
      onTransformComplete(other.onTransformComplete) {}

// The drag copy hangs under the UI root and not under this cell, so a cell destroyed in mid-drag
// has to remove it itself.
DeckEditCardView::~DeckEditCardView() {
  if (eng::SceneObject* copy = m_DragObject.get()) eng::Destroy(*copy);
}

// Created on first use. The copy constructor leaves m_CardPrefab out, so a copied cell makes its
// own here instead of sharing the source's.
ManagedCard& DeckEditCardView::cardPrefab() {
  if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  return *m_CardPrefab;
}

// A cell without an item answers false, just as a deck cell does, so drag code that depends on the
// side checks data_ first or accepts that answer.
bool DeckEditCardView::IsListCell() const { return data_ && data_->place == CellPlace::DECK_EDIT_CARDLIST; }

void DeckEditCardView::Setup(IBehaviour* parent, std::shared_ptr<DeckEditCardViewItemData> data,
                             eng::Transform* contentsArea, UIPresenterBase* deckEditPresenter) {
  Attach(parent);
  parent_ = parent;
  deckEditPresenter_ = deckEditPresenter;
  bool play = false;
  // This must run before itemState_ is overwritten below. CardIn and CardOut play on every Setup,
  // but the select states play only on a change: a new cell starts as SelectOff, so a first
  // SelectOff item appears without animation while a first SelectOn item plays.
  if (data) {
    switch (data->state) {
      case CellItemState::CardIn:
      case CellItemState::CardOut: play = true; break;
      case CellItemState::SelectOn:
      case CellItemState::SelectOff: play = data->state != itemState_; break;
      case CellItemState::None: break;
    }
  }
  state().SetState(static_cast<int>(State::Wait));
  data_ = std::move(data);
  contentsArea_ = contentsArea;
  if (data_) itemState_ = data_->state;

  // Only the banned mark can be decided from the item at once. The other marks stay hidden until
  // the face has loaded and SetupCardNumArea sets them, so nothing from the previous item shows
  // meanwhile.
  ShowCellMark(m_BannedTypeObject, data_ && data_->isBanned);
  ShowCellMark(m_AddTypeObject, false);
  ShowCellMark(m_AddLimitTypeObject, false);
  ShowCellMark(m_CardCover, false);
  for (const auto& have : m_HaveObjects) ShowCellMark(have, false);
  ShowCellMark(m_NotOrgObject, false);

  sceneObject().SetActive(true);
  if (!data_ || !data_->card) return;
  // The cell may be gone when the load finishes, so the callback holds a Ref and asks it for the
  // cell instead of capturing this.
  eng::Ref<DeckEditCardView> self(this);
  cardPrefab().LoadAsync(*this, data_->card, [self, play] {
    if (DeckEditCardView* cell = self.get()) cell->OnCardLoaded(play);
  });
}

void DeckEditCardView::OnCardLoaded(bool play) {
  CardView* face = cardView();
  if (!face || !data_) return;
  CardViewModel model;
  model.card = data_->card;
  model.num = data_->num;
  model.size = data_->size;
  model.ignoreCardBack = false;
  model.sleeveId = data_->sleeveId;
  face->Setup(data_->place, model);
  // Taps are reported by the cell's own OnPressCard, so listeners on the face are dropped.
  face->onPressCard().RemoveAllListeners();
  // Must follow the face's Setup, which is given the full count, because for a list cell this
  // writes the remaining count over it.
  SetupCardNumArea(data_->place, data_->settingNum, data_->sameCardNum);
  if (!play) return;
  // Only raises a request; the animation starts when OnUpdateState finds the cell in Wait.
  switch (itemState_) {
    case CellItemState::SelectOn: flag_.AddFlag(Flag::OnSelectOn); break;
    case CellItemState::SelectOff: flag_.AddFlag(Flag::OnSelectOff); break;
    case CellItemState::CardIn: flag_.AddFlag(Flag::OnIn); break;
    case CellItemState::CardOut: flag_.AddFlag(Flag::OnOut); break;
    case CellItemState::None: break;
  }
}

// Runs the whole of Setup again, including the face load. Since itemState_ survives, a select
// state equal to the last one taken does not replay.
void DeckEditCardView::Reload(std::shared_ptr<DeckEditCardViewItemData> data) {
  Setup(parent_.get(), data ? std::move(data) : data_, contentsArea_.get(), deckEditPresenter_.get());
}

bool DeckEditCardView::IsSameCard(const DeckEditCardViewItemData* data) const {
  return DeckEditCardViewItemData::IsSameCard(data_.get(), data);
}

// Sets the marks by side. For a list cell with num 3, settingNum 1, sameCardNum 2 and a limit of
// 3, the face reads 2, the add mark shows 2 in its phrase, and the cover stays off because 1 is
// not 3. Places other than the list and the deck leave the marks as they were.
void DeckEditCardView::SetupCardNumArea(ConstDefines::CardDetailPlace place, int32_t settingNum, int32_t sameCardNum) {
  if (!data_) return;
  const bool banned = data_->isBanned;
  if (place == CellPlace::DECK_EDIT_CARDLIST) {
    CardView* face = cardView();
    if (face && face->m_cardNumText) face->m_cardNumText->SetText(std::to_string(data_->num - settingNum));
    if (sameCardNum < ServerConst::MAX_SAME_CARD()) {
      ShowCellMark(m_AddTypeObject, !banned && settingNum > 0);
      if (m_AddTypeText) m_AddTypeText->SetText(UI::T::_("Card_SetInDeckNum", {sameCardNum}));
      ShowCellMark(m_AddLimitTypeObject, false);
      // Below the limit the cover means that no copy is left to add, so it also shows when both
      // counts are 0.
      ShowCellMark(m_CardCover, settingNum == data_->num);
      ShowCellMark(m_NotOrgObject, !banned && data_->isNotOrg);
    } else {
      ShowCellMark(m_AddTypeObject, false);
      ShowCellMark(m_AddLimitTypeObject, !banned);
      if (m_AddLimitTypeText) m_AddLimitTypeText->SetText(UI::T::_("Card_SetInDeckNumLimit", {sameCardNum}));
      // At the limit the card is covered even if copies remain, since no more may go in. A banned
      // card gets neither cover nor limit mark here and relies on its banned mark.
      ShowCellMark(m_CardCover, !banned);
      ShowCellMark(m_NotOrgObject, false);
    }
    for (const auto& have : m_HaveObjects) ShowCellMark(have, false);
  } else if (place == CellPlace::DECK_EDIT_INDECK) {
    // Deck cells carry no count marks; the banned mark set by Setup is left alone.
    ShowCellMark(m_AddTypeObject, false);
    ShowCellMark(m_AddLimitTypeObject, false);
    ShowCellMark(m_CardCover, false);
    ShowCellMark(m_NotOrgObject, false);
  }
}

void DeckEditCardView::OnUpdateState() {
  SubState& s = state();
  // Wait serves at most one request per update, testing select on, select off, in and out in that
  // order. The other states pass on in the same update, as the animator plays the clip without the
  // cell waiting for it.
  switch (static_cast<State>(s.GetState())) {
    case State::Wait:
      if (flag_.OneTimeFlag(Flag::OnSelectOn))
        s.SetState(static_cast<int>(State::SelectOn));
      else if (flag_.OneTimeFlag(Flag::OnSelectOff))
        s.SetState(static_cast<int>(State::SelectOff));
      else if (flag_.OneTimeFlag(Flag::OnIn))
        s.SetState(static_cast<int>(State::In));
      else if (flag_.OneTimeFlag(Flag::OnOut))
        s.SetState(static_cast<int>(State::Out));
      break;
    case State::SelectOn:
      if (s.IsOnEnter() && m_Animator) m_Animator->SelectOn();
      s.SetState(static_cast<int>(State::Wait));
      break;
    case State::SelectOff:
      if (s.IsOnEnter() && m_Animator) m_Animator->SelectOff();
      s.SetState(static_cast<int>(State::Wait));
      break;
    case State::In:
    case State::Out: {
      // In and Out send off a flying copy and then chain into a select state on the cell itself:
      // In leads to SelectOff, Out to SelectOn.
      const bool in = s.IsState(static_cast<int>(State::In));
      if (s.IsOnEnter()) FlyCopy(in, contentsArea_.get());
      // The item is moved on from CardIn or CardOut because Setup plays those every time;
      // otherwise a Reload of the same item would launch another copy.
      if (data_) data_->state = in ? CellItemState::SelectOff : CellItemState::SelectOn;
      s.SetState(static_cast<int>(in ? State::SelectOff : State::SelectOn));
      break;
    }
  }
}

void DeckEditCardView::FlyCopy(bool in, eng::Transform* area) {
  eng::SceneObject& copy = eng::Instantiate(sceneObject(), &transform(), false);
  // Centring has to happen while the copy is still this cell's child; after the move the centre
  // would be that of the area.
  if (eng::RectTransform* rect = copy.rectTransform())
    Korvet::RectTransformExtensions::SetAnchor(*rect, Korvet::AnchorPresets::MiddleCenter, 0, 0);
  if (area) copy.transform().SetParent(area, true);
  if (auto* cell = copy.GetComponent<DeckEditCardView>()) {
    // The copy is only for show, so it must not catch the touches meant for the cells beneath it.
    cell->IgnoreRaycast();
    cell->HideNum();
    if (DeckCardAnimation* front = cell->m_Animator.get()) in ? front->CardIn() : front->CardOut();
  }
  eng::Destroy(copy, kFlyCopySeconds);
}

void DeckEditCardView::SetDragEvent(DeckEditView* editView) {
  editView_ = editView;
  eng::Ref<DeckEditCardView> self(this);
  // Clearing first lets SetDragEvent be called repeatedly; otherwise a second call would run the
  // drag handlers twice per event.
  onTransformStart.RemoveAllListeners();
  onTransform.RemoveAllListeners();
  onTransformComplete.RemoveAllListeners();
  onTransformStart.AddListener(eng::WeakForward(self, &DeckEditCardView::TransformStart));
  onTransform.AddListener(eng::WeakForward(self, &DeckEditCardView::Transformed));
  onTransformComplete.AddListener(eng::WeakForward(self, &DeckEditCardView::TransformCompleted));
}

void DeckEditCardView::OnTransformStart(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs&) {
  onTransformStart.Invoke(gesture);
}
void DeckEditCardView::OnTransform(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs&) {
  onTransform.Invoke(gesture);
}
void DeckEditCardView::OnTransformComplete(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs&) {
  onTransformComplete.Invoke(gesture);
}

// The id falls back to 0 when there is no item or card, so the drag end can still build a model.
CardDetailViewModel DeckEditCardView::DetailModel() const {
  return CardDetailViewModel::Build(data_ && data_->card ? data_->card->GetId() : 0,
                                    ConstDefines::CardDisplayType::Type_03, false);
}

void DeckEditCardView::OnPressCard() {
  if (!data_ || !data_->card) return;
  CardDetailViewModel model = DetailModel();
  onPressCard.Invoke(model);
}

// Does nothing for a cell without an editor view, so dragging a list cell leaves the deck scroll
// as it is.
void DeckEditCardView::SetScrollRect(bool canScroll) {
  if (DeckEditView* view = editView_.get())
    if (DeckScrollRect* scroll = view->m_DeckScrollRect.get()) scroll->canScroll = canScroll;
}

void DeckEditCardView::IgnoreRaycast() {
  // Reuses the group the cell layout already adds, and adds one only where it is absent.
  eng::ui::CanvasGroup* group = GetComponent<eng::ui::CanvasGroup>();
  if (!group) group = &sceneObject().AddComponent<eng::ui::CanvasGroup>();
  group->interactable = false;
  group->blocksRaycasts = false;
}

void DeckEditCardView::HideNum() {
  ShowCellMark(m_BannedTypeObject, false);
  ShowCellMark(m_AddTypeObject, false);
  ShowCellMark(m_AddLimitTypeObject, false);
  ShowCellMark(m_CardCover, false);
  ShowCellMark(m_NotOrgObject, false);
}

// Each early return leaves without creating a copy, and Transformed and TransformCompleted do
// nothing without one, so refusing the start refuses the whole drag.
void DeckEditCardView::TransformStart(kit::gesture::Gesture& gesture) {
  Debug::Log("DeckEditCardPresenter ドラッグ開始");
  if (!data_ || !data_->card) return;
  if (IsListCell()) {
    // Without an editor to ask, nothing may be added.
    auto* editor = dynamic_cast<IDeckEditPresenter*>(deckEditPresenter_.get());
    if (!editor || !editor->CanAddDeckCard(data_->card->GetId())) return;
  }
  const eng::Vector2 now = gesture.screenPosition();
  const eng::Vector2 before = gesture.previousScreenPosition();
  eng::Vector2 step{std::fabs(now.x - before.x), std::fabs(now.y - before.y)};
  const float length = std::sqrt(step.x * step.x + step.y * step.y);
  // The zero check avoids a division by zero. A move of (6, 8) has length 10 and becomes (0.6,
  // 0.8), so the drag goes on; (8, 6) is left to the scroll. Equal parts, including no movement,
  // also go on.
  if (length > 0) step = {step.x / length, step.y / length};
  // A mostly sideways start belongs to the deck scroll and the page flick.
  if (step.x > step.y) return;
  gesture_ = &gesture;
  // The copy goes under the UI root, outside the deck viewport's mask, so it stays visible when it
  // leaves the deck area.
  if (!m_DragObject) {
    VM* owner = vm() ? vm() : Core::vm();
    UIController* controller = owner ? owner->uiController.get() : nullptr;
    eng::Transform* root = controller ? controller->uiTransform() : nullptr;
    m_DragObject = &eng::Instantiate(sceneObject(), root, false);
  }
  // A deck cell starts inside the area, so letting go before any move event does not count as
  // taking the card out.
  if (!IsListCell()) flag_.AddFlag(Flag::InDeckArea);
  CardDetailViewModel model = DetailModel();
  onDragStart.Invoke(model);
  // Holds the deck scroll still during the drag; TransformCompleted releases it.
  SetScrollRect(false);
  PlayBasicSE(PlayBasicSEType::CzuzAdainGrab);
}

void DeckEditCardView::Transformed(kit::gesture::Gesture& gesture) {
  eng::SceneObject* copy = m_DragObject.get();
  if (!copy) return;
  gesture_ = &gesture;
  const eng::Vector2 screen = gesture.screenPosition();
  UICamera* uiCamera = SharedObject::uiCamera.get();
  eng::Camera* camera = uiCamera ? uiCamera->camera() : nullptr;
  // The screen point is converted into the space of the copy's parent because it is then written
  // as a local position.
  eng::RectTransform* root = copy->transform().parent() ? copy->transform().parent()->sceneObject().rectTransform() : nullptr;
  eng::Vector2 local;
  if (root && eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*root, screen, camera, local))
    copy->transform().SetLocalPosition({local.x, local.y, 0});
  // Recomputed on each move: the flag returns only if the ray below hits the deck area, so without
  // a camera the card counts as outside.
  flag_.DelFlag(Flag::InDeckArea);
  if (!camera) return;
  const eng::Ray ray = camera->ScreenPointToRay(eng::Vector3(screen));
  // All hits are examined because another collider on the same layer may lie in front; the tag
  // picks out the deck area.
  for (const auto& hit : eng::physics::RaycastAll(ray, eng::Mathf::Infinity,
                                                  eng::physics::LayerMask::GetMask({kDeckAreaLayer})))
    if (hit.collider && hit.collider->CompareTag(kDeckAreaTag)) {
      flag_.AddFlag(Flag::InDeckArea);
      break;
    }
}

void DeckEditCardView::TransformCompleted(kit::gesture::Gesture& gesture) {
  eng::SceneObject* copy = m_DragObject.get();
  if (!copy) return;
  gesture_ = &gesture;
  // List cells know the editor view through the editor presenter.
  DeckEditView* view = editView_.get();
  if (!view)
    if (UIPresenterBase* editor = deckEditPresenter_.get()) view = dynamic_cast<DeckEditView*>(editor->viewBase());
  // Keeps the movement of this drag from also being taken as a page flick.
  if (view) view->CancelFlick();
  SetScrollRect(true);
  // Shrunk to nothing so the copy cannot be seen even if its removal takes effect later.
  copy->transform().SetLocalScale({0, 0, 0});
  eng::Destroy(*copy);
  // TransformStart creates a copy only while this is empty, so the next drag depends on the reset.
  m_DragObject = nullptr;
  // Only a change of side is reported: a list card dropped inside the deck area or a deck card
  // dropped outside it. In the other two cases the drag ends without onDragEnd.
  const bool inDeck = flag_.HasFlag(Flag::InDeckArea);
  CardDetailViewModel model = DetailModel();
  if (inDeck && IsListCell()) {
    onDragEnd.Invoke(model);
    Debug::Log("Deck In");
  } else if (!inDeck && !IsListCell()) {
    onDragEnd.Invoke(model);
    Debug::Log("Deck Out");
  }
}

}  // namespace Vantor
