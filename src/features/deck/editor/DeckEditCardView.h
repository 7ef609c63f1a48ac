#pragma once
// The card cell that the deck editor's two sides share: the card face with its count marks, the selection and
// the in/out animation, and the drag of a card between the deck area and the card list. The cell only
// reports what the player did; the editor decides.

#include <cstdint>
#include <memory>

#include "assets/ManagedCard.h"
#include "cards/CardDetailViewModel.h"
#include "cards/CardView.h"
#include "core/korvet/MaskFlag.h"
#include "features/deck/model/DeckEditCardViewItemData.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "ui/events/UIEvent.h"
#include "ui/view/ViewBase.h"

namespace eng::anim {
class Animator;
}

namespace Vantor {

class DeckEditView;
class UIPresenterBase;

// What the editor's cells ask of the editor presenter.
class IDeckEditPresenter {
 public:
  virtual ~IDeckEditPresenter() = default;
  // Whether one more copy of the card may go into the deck now (a refusal is logged, not shown).
  virtual bool CanAddDeckCard(int32_t cardId) = 0;
};

// The editor's animator fronts: the animator beside the front, found on first use, its triggers set by hash.
class DeckEditAnimatorFront : public eng::Behaviour {
 public:
  eng::anim::Animator* animator();

 protected:
  DeckEditAnimatorFront() = default;
  DeckEditAnimatorFront(const DeckEditAnimatorFront&) = default;
  // With `clearFirst` every pending trigger is reset before this one is set.
  void PlayTrigger(int32_t trigger, bool clearFirst);

 private:
  eng::Transient<eng::Ref<eng::anim::Animator>> m_Animator;
};

// The cell's animator front: "SelectOn", "In" and "Out" clear every pending trigger first; "SelectOff"
// leaves them.
class DeckCardAnimation : public eng::ComponentT<DeckCardAnimation, DeckEditAnimatorFront> {
 public:
  static const int32_t selectOnTrigger;
  static const int32_t selectOffTrigger;
  static const int32_t inTrigger;
  static const int32_t outTrigger;

  DeckCardAnimation() = default;
  DeckCardAnimation(const DeckCardAnimation&) = default;

  void SelectOn() { PlayTrigger(selectOnTrigger, true); }
  void SelectOff() { PlayTrigger(selectOffTrigger, false); }
  void CardIn() { PlayTrigger(inTrigger, true); }
  void CardOut() { PlayTrigger(outTrigger, true); }
};

// The deck area's scroll: drags pass only while canScroll is set (a dragged deck card holds it still).
class DeckScrollRect : public eng::ComponentT<DeckScrollRect, eng::ui::ScrollRect> {
 public:
  void OnInitializePotentialDrag(eng::ui::PointerEventData& e) override;
  void OnBeginDrag(eng::ui::PointerEventData& e) override;
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnEndDrag(eng::ui::PointerEventData& e) override;

  bool canScroll = true;
};

class DeckEditCardView : public eng::ComponentT<DeckEditCardView, ViewBase> {
 public:
  enum class State : int32_t { Wait = 0, SelectOn = 1, SelectOff = 2, In = 3, Out = 4 };
  enum class Flag : uint32_t { None = 0, OnSelectOn = 1, OnSelectOff = 2, OnIn = 4, OnOut = 8, InDeckArea = 16 };
  using DeckEditCardViewFlag = Korvet::MaskFlag<Flag>;
  using TouchEvent = eng::ui::Event<kit::gesture::Gesture&>;

  // The copies that fly in and out live this long.
  static constexpr float kFlyCopySeconds = 0.4f;
  static constexpr const char* kDeckAreaTag = "DeckEdit/DeckCardListArea";
  static constexpr const char* kDeckAreaLayer = "UI";

  DeckEditCardView() = default;
  DeckEditCardView(const DeckEditCardView& other);
  ~DeckEditCardView() override;

  void Setup(IBehaviour* parent, std::shared_ptr<DeckEditCardViewItemData> data, eng::Transform* contentsArea,
             UIPresenterBase* deckEditPresenter);
  // Setup again with the same parent, area and presenter; the current item when none is given.
  void Reload(std::shared_ptr<DeckEditCardViewItemData> data = nullptr);
  bool IsSameCard(const DeckEditCardViewItemData* data) const;
  // Deck cells pass the editor view, list cells none; the three touch events go to the drag handlers.
  void SetDragEvent(DeckEditView* editView);
  void OnPressCard();
  void SetScrollRect(bool canScroll);
  void IgnoreRaycast();
  void HideNum();
  void SetupCardNumArea(ConstDefines::CardDetailPlace place, int32_t settingNum, int32_t sameCardNum);
  // A copy of the cell, centred on it, then moved under `area` when given, without marks or input, that
  // plays "In" or "Out" and is gone after kFlyCopySeconds.
  void FlyCopy(bool in, eng::Transform* area);

  // Bound to the cell's drag gesture; they only re-raise it.
  void OnTransformStart(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs&);
  void OnTransform(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs&);
  void OnTransformComplete(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs&);
  // The drag itself.
  void TransformStart(kit::gesture::Gesture& gesture);
  void Transformed(kit::gesture::Gesture& gesture);
  void TransformCompleted(kit::gesture::Gesture& gesture);

  void OnUpdateState() override;

  const std::shared_ptr<DeckEditCardViewItemData>& data() const { return data_; }
  DeckEditCardViewItemData::State itemState() const { return itemState_; }
  State cellState() const { return static_cast<State>(const_cast<DeckEditCardView*>(this)->state().GetState()); }
  CardView* cardView() const { return m_CardPrefab ? m_CardPrefab->entity() : nullptr; }
  ManagedCard& cardPrefab();
  eng::SceneObject* dragObject() const { return m_DragObject.get(); }
  DeckEditCardViewFlag& flag() { return flag_; }

  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<eng::SceneObject> m_BannedTypeObject;
  eng::Ref<eng::SceneObject> m_AddTypeObject;
  eng::Ref<eng::ui::Text> m_AddTypeText;
  eng::Ref<eng::SceneObject> m_AddLimitTypeObject;
  eng::Ref<eng::ui::Text> m_AddLimitTypeText;
  eng::Ref<eng::SceneObject> m_CardCover;
  std::vector<eng::Ref<eng::SceneObject>> m_HaveObjects;
  eng::Ref<eng::SceneObject> m_NotOrgObject;
  eng::Ref<DeckCardAnimation> m_Animator;

  UIEvent::OnPressCard onPressCard;
  UIEvent::OnPressCard onDragStart;
  UIEvent::OnPressCard onDragEnd;
  TouchEvent onTransformStart;
  TouchEvent onTransform;
  TouchEvent onTransformComplete;

 private:
  void OnCardLoaded(bool play);
  CardDetailViewModel DetailModel() const;
  bool IsListCell() const;

  std::shared_ptr<DeckEditCardViewItemData> data_;
  DeckEditCardViewItemData::State itemState_ = DeckEditCardViewItemData::State::SelectOff;
  NodeRef<IBehaviour> parent_;
  eng::Ref<eng::Transform> contentsArea_;
  NodeRef<UIPresenterBase> deckEditPresenter_;
  eng::Ref<DeckEditView> editView_;
  eng::Ref<kit::gesture::Gesture> gesture_;
  eng::Ref<eng::SceneObject> m_DragObject;
  std::unique_ptr<ManagedCard> m_CardPrefab;
  DeckEditCardViewFlag flag_;
};

}  // namespace Vantor
