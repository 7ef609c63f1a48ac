#pragma once
// A card object of the battle screen (in a hand, or moved by the card actions): a behaviour-tree node under
// the card manager. It loads its view from the create request, keeps its card data, in its hand keeps its
// face on the slot the hand's fan gives it, and turns the player's drag of a hand card into a play. The
// same file holds the drop-area components of the battle screen.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "battle/flow/BattleRequests.h"
#include "battle/flow/HandCardData.h"
#include "battle/rules/BattleCardData.h"
#include "battle/rules/SkillTarget.h"
#include "battle/screen/BattleCardCreateRequest.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Event.h"
#include "platform/tween/Tween.h"

namespace kit::gesture {
class Gesture;
}

namespace Vantor {

class BattleCardActionManager;
class BattleCardFacade;
class BattleCardManager;
class IBattleGuide;
class BattleController;
class BattleDataManager;
class BattleEventSubscription;
class BattleFieldManager;
class BattleHandPresenter;
class BattleMapManager;
class BattleMessageManager;
class BattleStateController;
class BattleTile;
class BattleUIPresenter;
class IFieldObject;

struct BattleCardParam {
  std::shared_ptr<BattleCardData> card;
  bool isOpponent = false;
  int32_t sleeveId = 0;
};

class BattleCard : public NUIBehaviour {
 public:
  // RemoteByGame: moved by the game; RemoteByUser: dragged; InHand: in its hand slot (sub-state 0 moving
  // there, 1 resting); WaitConnection: play sent, waiting for the server.
  enum class State : int32_t { RemoteByGame = 0, RemoteByUser = 1, InHand = 2, OnAnchor = 3, WaitConnection = 4 };
  enum class Flag : uint32_t {
    None = 0,
    NotOperated = 1,
    Hide = 2,
    InsideSpellArea = 4,
    Keep = 8,
    InsideKeepArea = 16,
    InsideChangeArea = 32,
  };
  using BattleCardFlag = Korvet::MaskFlag<Flag>;
  // Use: a complete play, the request is ready; Cancel: nothing to play; SelectTarget: the play still needs
  // a target chosen on the board.
  enum class PlayResult : int32_t { Use = 0, Cancel = 1, SelectTarget = 2 };
  enum class CardGestureEventType : int32_t { OnTap = 0, OnTransformStart = 1, OnTransformed = 2, OnTransformComplete = 3 };
  using OnCardGestureEvent = eng::ui::Event<CardGestureEventType, kit::gesture::Gesture*>;
  // The face's scale while the finger is over a drop target.
  static constexpr float kTargetScale = 0.6f;

  // The manager is the parent when the card is made under one.
  BattleCard(IBehaviour* parent, eng::Transform* transform);
  ~BattleCard() override;

  // Keeps the request's card, side and sleeve and starts loading the card view asset.
  void Setup(const BattleCardCreateRequest& request);
  // The view is in, and this node's, the view's and (when there is one) the face's resources are loaded.
  bool IsSetupDone();

  const std::shared_ptr<BattleCardData>& GetBattleCardData() const { return param.card; }
  // The card's name; "UnknownCard" without card data or a master name.
  std::string GetName() const;
  // The card data's uid; 0 without card data.
  int32_t GetUID() const { return param.card ? param.card->uid() : 0; }
  int32_t GetId() const { return param.card ? param.card->GetId() : 0; }
  int32_t GetCost() const { return param.card ? param.card->GetCost() : 0; }
  CardType GetCardType() const { return param.card ? param.card->GetCardType() : CardType::UNKNOWN; }
  bool IsOpponent() const { return param.isOpponent; }

  // Remembers the hand and enters InHand, where the card moves to its slot.
  void OnHand(BattleHandPresenter* hand);
  // Resting in its hand slot.
  bool InHand();
  // Stops the hand tween, clears the face's marks and revealed mark and the drop state (tile and spell
  // area), enters the state.
  virtual void ChangeState(State state);
  // A refused or dropped play goes back into the hand.
  virtual void PlayCancel() { ChangeState(State::InHand); }
  // The card data takes the hand record and the face is redrawn.
  void UpdateHandCardData(const HandCardData& record);
  void UpdateBattleCardData(std::shared_ptr<BattleCardData> data) { param.card = std::move(data); }
  // Logs the change; a lower cost on a shown face plays the low-cost effect at its mana mark. The hand
  // record takes the cost and the face is redrawn.
  void UpdateHandCardCost(int32_t cost);
  // The face's collider; with active set, the mulligan's "Keep" and "Change" areas set and clear the card's
  // inside marks.
  void SetupCollision(bool active);
  // Redraws the face as a normal card or a hidden secret card; turned half a turn once drawn when isReverse.
  void SetupFront(CardViewModel viewModel, bool isReverse);
  void SetupSecret(CardViewModel viewModel, bool isReverse);

  // What releasing the card now would do; `request` is filled only for Use.
  PlayResult PlayCard(RequesetCardPlay& request);
  // The finger is over the spell area or a tile.
  bool HasTarget() const;
  // May the unit be the target of the card's skill; false without a target choice.
  bool CanTarget(const IFieldObject& unit) const;
  // The card's target choice, or none.
  std::shared_ptr<SkillTarget> CreateSkillTarget(const BattleCardData& card, bool isOpponent) const;
  // The face's four gesture handlers give way to one event that the caller (a choice dialog) listens to.
  std::shared_ptr<OnCardGestureEvent> OverwriteGestureEvent();
  // The card's own gesture handlers again (only with the face loaded).
  void ResetGestureEvent();
  // Puts the face under the gesture's finger, in the plane of its parent rectangle.
  void UpdateLocalPosition(kit::gesture::Gesture* gesture);

  // The face's gestures.
  void OnPressed(kit::gesture::Gesture* gesture);
  void OnTransformStart(kit::gesture::Gesture* gesture);
  void OnTransformed(kit::gesture::Gesture* gesture);
  void OnTransformCompleted(kit::gesture::Gesture* gesture);

  // Through the card manager's battle root; none without a manager.
  BattleController* battleController() const;
  BattleStateController* battleState() const;
  IBattleGuide* commandViewManager() const;
  BattleFieldManager* fieldManager() const;
  BattleMapManager* mapManager() const;
  BattleDataManager* dataManager() const;
  BattleUIPresenter* uiPresenter() const;
  BattleEventSubscription* subscription() const;
  BattleCardActionManager* cardActionManager() const;
  BattleMessageManager* messageManager() const;

  State cardState() const;
  BattleCardManager* manager() const { return m_Manager.get(); }
  BattleHandPresenter* hand() const;
  // The card's view, none until it has loaded.
  BattleCardFacade* view() const;
  // The loaded view joins the card's subtree, so its marks follow the card's frames.
  void SetView(BattleCardFacade& view);

  void OnUpdateState() override;
  // Leaves the manager and the hand, stops the tween, drops the references.
  void OnKill() override;

  BattleCardParam param;
  Korvet::MaskFlag<Flag> flags;
  // The slot and hand size the last hand tween aimed at.
  int32_t handIndex = -1;
  int32_t handNum = -1;
  // Unit direction of the card's place on the hand ellipse.
  eng::Vector2 cardAngle;
  tw::Sequence handSequence;
  // The last gesture of the running drag.
  eng::Ref<kit::gesture::Gesture> gesture;
  // The target choice the running drag opened.
  std::shared_ptr<SkillTarget> skillTarget;
  // The tile under the finger.
  eng::Ref<BattleTile> dropBattleTile;

 private:
  ManagedPrefab<BattleCardFacade>& viewHandle();
  void OnViewLoaded(const BattleCardCreateRequest& request);
  void UpdateInHand();
  void StartHandLayout(int32_t index, int32_t count);
  bool OwnSideActive() const;
  void BindGestureEvent(BattleCardFacade& facade);
  void ClearGestureEvent(BattleCardFacade& facade);
  void UpdateRemoteByUser();
  // Moves and tilts the face with the gesture.
  void FollowFinger(kit::gesture::Gesture* gesture);
  void SearchDropTarget(kit::gesture::Gesture* gesture);
  void UpdateCandidateTiles();
  // The state machine still lets the player act.
  bool IsPlayable() const;
  bool NavigationAllows(int32_t x, int32_t y) const;
  // Closes the drag's target choice on the field and forgets it.
  void EndSkillTarget();
  void Release();
  // The side opposite the invoker has a relic tile free.
  bool OppositeHasFreeRericTile(const SkillTarget& target) const;
  void SetupFace(CardViewModel viewModel, bool secret, bool isReverse);
  PlayResult DecidePlay(RequesetCardPlay& request, bool notify);
  template <class T>
  T* FromRoot(T* BattleController::*member) const;

  NodeRef<BattleCardManager> m_Manager;
  NodeRef<BattleHandPresenter> m_Hand;
  std::unique_ptr<ManagedPrefab<BattleCardFacade>> m_ViewHandle;
  eng::Ref<BattleCardFacade> m_View;
};

// A drop area of the battle screen: a trigger 2D collider with an identifier.
class BattleDropObject : public eng::ComponentT<BattleDropObject, eng::Behaviour> {
 public:
  // Makes the collider a trigger.
  virtual void Initialize();
  bool IsTag(std::string_view tag) const;
  // Switches the collider.
  void DropEnabled(bool enabled);
  eng::physics::Collider2D* collider2D() const { return m_Collider2D.get(); }

  eng::Ref<eng::physics::Collider2D> m_Collider2D;
  std::string Id;
};

// A drop area whose box collider covers its rectangle.
class BattleBoxDrop : public eng::ComponentT<BattleBoxDrop, BattleDropObject> {
 public:
  void Initialize() override;
  void SetColliderSize(float width, float height);
  void SetEnableCollider(bool enabled) { DropEnabled(enabled); }
};

}  // namespace Vantor
