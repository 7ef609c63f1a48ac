#pragma once
// The card view asset's root component of a battle card object: the face (a pooled card face, or the
// deck-out or secret face asset) or the sleeve, the playable and selectable marks, the touch events, the
// drag tilt and the drop-area events. A mark is a one-frame request: the card object sets it each frame and
// the late pass hands it to the animator and clears it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/ManagedCard.h"
#include "assets/ManagedPrefab.h"
#include "cards/CardViewModel.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Event.h"
#include "ui/widgets/CommonCardSizeDataAsset.h"

namespace kit::gesture {
class Gesture;
}

namespace Vantor {

class CardView;

enum class DragAndDropState : int32_t { Enter = 0, Exit = 1 };

// A place of a screen where a card may be dropped, named by its identifier ("Keep", "Change").
class BattleCardDropArea : public eng::ComponentT<BattleCardDropArea, eng::Component> {
 public:
  const std::string& identifier() const { return m_Identifier; }
  std::string m_Identifier;
};

class BattleCardFacade : public eng::ComponentT<BattleCardFacade, UIBaseBehaviour>,
                         public eng::physics::TriggerHandler2D {
 public:
  // OnSelectable: releasing the dragged card now would use it; OnPlayable: the card may be played now;
  // HasFront: a face has been loaded.
  enum class Flag : uint32_t { None = 0, OnSelectable = 1, OnPlayable = 2, HasFront = 4 };
  using BattleCardFacadeFlag = Korvet::MaskFlag<Flag>;
  // Carries the gesture.
  using TouchEvent = eng::ui::Event<kit::gesture::Gesture*>;
  using OnDropEvent = eng::ui::Event<std::string, DragAndDropState>;
  using Callback = std::function<void()>;

  static constexpr const char* deckOutCardPath = "battle/ui/card/prefabs/char_card_deckout";
  static constexpr const char* secretCardPath = "battle/ui/card/prefabs/char_card_secret";
  static int32_t playableAnimeHash();
  static int32_t selectableAnimeHash();

  BattleCardFacade();
  // The asset's parts and wiring; no face, sleeve, model or marks.
  BattleCardFacade(const BattleCardFacade& other);
  ~BattleCardFacade() override;

  // The collider and the rigid body's simulation together.
  void SetActiveCollider(bool active);
  // The card's own face from the card pool. Nothing once a face is shown.
  void SetupFront(CardViewModel viewModel, Callback onLoad);
  void SetupDeckOut(CardViewModel viewModel, Callback onLoad) { Setup(std::move(viewModel), deckOutCardPath, std::move(onLoad)); }
  void SetupSecret(CardViewModel viewModel, Callback onLoad) { Setup(std::move(viewModel), secretCardPath, std::move(onLoad)); }
  // A special face asset. Nothing once a face is shown.
  void Setup(CardViewModel viewModel, const std::string& cardPath, Callback onLoad);
  // The card back of the sleeve (sleeve 1 when the master has none of that id).
  void SetupSleeve(int32_t sleeveId);
  // Redraws the face from `model` in the battle place, when there are both.
  void UpdateView();
  // Restarts the animator's current state on layer 0 from its beginning.
  void ResetAnimator();
  // The root size of the entry of `model.size`.
  eng::Vector2 GetCurrentCardSize() const;
  // The root size of a display type in the size table; zero when the table has no such entry.
  eng::Vector2 RootSize(ConstDefines::CardDisplayType type) const;
  void SetManaText(int32_t mana);

  void OnPress(kit::gesture::Gesture* gesture) { m_OnPressed.Invoke(gesture); }
  void OnTransformStart(kit::gesture::Gesture* gesture) { m_OnTransformStart.Invoke(gesture); }
  void OnTransform(kit::gesture::Gesture* gesture) { m_OnTransform.Invoke(gesture); }
  void OnTransformComplete(kit::gesture::Gesture* gesture) { m_OnTransformComplete.Invoke(gesture); }
  // Tilts the card toward the gesture's last screen move.
  void UpdateDragRotation(kit::gesture::Gesture* gesture);
  // The same over a screen move: yaw and pitch of 40 degrees by the move's signs, reached in part each frame.
  void UpdateDragRotation(eng::Vector2 screenDelta);
  void OnAnimationFunction(const std::string& /*text*/) {}

  // Placement operations nothing in the battle screen calls.
  void SetStartTransform(eng::Transform* parentAnchor, eng::Vector3 startPosition, bool borderActive);
  void SetupHand(eng::Transform* parentAnchor, bool borderActive);
  void ChangeSizeHand();
  void ChangeSizeField();
  void UpdatePosition(eng::Vector3 position);
  void UpdateDragRotation();

  TouchEvent& onPressed() { return m_OnPressed; }
  TouchEvent& onTransformStart() { return m_OnTransformStart; }
  TouchEvent& onTransform() { return m_OnTransform; }
  TouchEvent& onTransformComplete() { return m_OnTransformComplete; }
  OnDropEvent& onDropEvent() { return m_OnDropEvent; }

  eng::ui::CanvasGroup* canvasGroup() const { return m_CanvasGroup.get(); }
  eng::ui::CanvasGroup* frontCanvasGroup() const { return m_FrontCanvasGroup.get(); }
  eng::ui::CanvasGroup* backCanvasGroup() const { return m_BackCanvasGroup.get(); }
  eng::physics::Rigidbody2D* rigidBody() const { return m_RigidBody.get(); }
  eng::physics::BoxCollider2D* collider() const { return m_Collider.get(); }
  eng::anim::Animator* animator() const { return m_Animator.get(); }
  eng::RectTransform* luminousRectTransform() const { return m_LuminousRectTransform.get(); }
  // The asset's size table, or the VM's when the asset names none.
  const eng::Settings<CommonCardSizeDataAsset>* commonCardSizeDataAsset() const;
  eng::Transform* frontAnchor() const { return m_FrontAnchor.get(); }
  eng::Transform* backAnchor() const { return m_BackAnchor.get(); }
  eng::Transform* trueSiteAnchor() const { return m_TrueSiteAnchor.get(); }
  // Made on first use with the facade as owner, under the front, front and back anchor.
  ManagedCard& card();
  ManagedPrefab<CardView>& specialCard();
  ManagedPrefab<>& sleeve();
  CardView* cardView() const;
  void SetCardView(CardView* view);

  void OnPost() override;
  void OnTriggerEnter2D(eng::physics::Collider2D& other) override;
  void OnTriggerExit2D(eng::physics::Collider2D& other) override;

  eng::Ref<eng::ui::CanvasGroup> m_CanvasGroup;
  eng::Ref<eng::ui::CanvasGroup> m_FrontCanvasGroup;
  eng::Ref<eng::ui::CanvasGroup> m_BackCanvasGroup;
  eng::Ref<eng::physics::Rigidbody2D> m_RigidBody;
  eng::Ref<eng::physics::BoxCollider2D> m_Collider;
  eng::Ref<eng::anim::Animator> m_Animator;
  eng::Ref<eng::RectTransform> m_LuminousRectTransform;
  std::shared_ptr<eng::Settings<CommonCardSizeDataAsset>> m_commonCardSizeDataAsset;
  eng::Ref<eng::Transform> m_FrontAnchor;
  eng::Ref<eng::Transform> m_BackAnchor;
  eng::Ref<eng::Transform> m_TrueSiteAnchor;
  TouchEvent m_OnPressed;
  TouchEvent m_OnTransformStart;
  TouchEvent m_OnTransform;
  TouchEvent m_OnTransformComplete;
  OnDropEvent m_OnDropEvent;

  CardViewModel model;
  eng::Vector3 defaultPosition;
  float handInAngle = 0.0f;
  BattleCardFacadeFlag flags;

 protected:
  void OnWake() override;

 private:
  // The face that finished loading: the pooled one, or the special one.
  void OnFaceLoaded(CardView* face, const Callback& onLoad);
  void SizeGlow(eng::Vector2 size);
  eng::Transform* FaceTransform() const;

  std::unique_ptr<ManagedCard> m_Card;
  std::unique_ptr<ManagedPrefab<CardView>> m_SpecialCard;
  std::unique_ptr<ManagedPrefab<>> m_Sleeve;
  eng::Ref<CardView> m_CardView;
};

}  // namespace Vantor

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// The card view asset "battle_card" and the deck-out and secret face assets.
void RegisterBattleCardLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
