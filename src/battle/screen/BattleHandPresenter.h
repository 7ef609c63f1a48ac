#pragma once
// One player's hand (Battle_Hand): the ordered card objects of that side that are in the hand, the parent
// of their views, and the fan whose slots the cards move to. The hand holds references only; the card
// manager owns the card objects.

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/flow/HandCardData.h"
#include "battle/rules/BattleCard.h"
#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
class Transform;
}  // namespace eng

namespace Vantor {

class BattleController;
class BattleFieldManager;

// The hand's fan: an ellipse around m_Offset with semi-axes m_A and m_B; m_DeltaDegs holds half the
// fan's spread in degrees by the number of cards, its last entry serving every larger hand.
class BattleHandView : public eng::ComponentT<BattleHandView, ViewBase> {
 public:
  struct Slot {
    // Local position in the hand view.
    eng::Vector3 position;
    // Rotation about z in degrees.
    float zRotation = 0.0f;
    // Unit direction of the place on the ellipse.
    eng::Vector2 cardAngle;
  };
  static constexpr float kSlotDuration = 0.23f;

  void Setup(BattleFieldManager* /*fieldManager*/) {}

  eng::Vector2 offset() const { return m_Offset; }
  float a() const { return m_A; }
  float b() const { return m_B; }
  const std::vector<float>& deltaDegs() const { return m_DeltaDegs; }

  // Slot `index` of a hand of `count`; index 0 is the leftmost in both hands. The own hand fans along the
  // top of the ellipse, the opponent's along the bottom.
  Slot GetSlot(int32_t index, int32_t count, bool isOpponent) const;
  // The move of a card's view to the slot: position (ease in-quad), z rotation and scale 1 (linear)
  // together in kSlotDuration; not yet playing.
  tw::Sequence DoHandSlot(eng::Ref<eng::Transform> card, const Slot& slot) const;

  eng::Vector2 m_Offset;
  float m_A = 0.0f;
  float m_B = 0.0f;
  std::vector<float> m_DeltaDegs;
};

class BattleHandPresenter : public UIPresenter<BattleHandView> {
 public:
  static constexpr const char* kPlayerViewAsset = "battle_uihandplayerarea";
  static constexpr const char* kOpponentViewAsset = "battle_uihandopponentarea";

  using UIPresenter::UIPresenter;
  // The node's own Add and Remove take managed resources.
  using NodeResources::Add;
  using NodeResources::Remove;

  // Loads the side's hand view and opens without auto-run.
  void Setup(BattleController* battleController, bool isPlayer);

  // A card object the hand holds already is logged and left alone; otherwise it is appended, its view
  // moved under the hand view (keeping its world position), the views re-stacked in hand order, and the
  // card told it is in this hand.
  virtual void Add(BattleCard& card);
  void Add(const std::vector<BattleCard*>& cards);
  // The first hand card with that uid leaves the list; its view stays where it is.
  virtual void Remove(int32_t uid);
  // That card object leaves the list, whatever other card shares its uid.
  void Remove(const BattleCard& card);

  // The position of the first hand card with the card's uid, or -1.
  int32_t GetIndex(const BattleCard& card) const;
  int32_t GetNum() const;
  std::vector<BattleCard*> GetCards() const;
  // The first hand card with that uid, or none.
  virtual BattleCard* Find(int32_t uid) const;
  bool Contains(int32_t uid) const { return Find(uid) != nullptr; }
  // Some hand card is marked usable by the server.
  bool HasUsableCard() const;
  // A uniformly chosen hand card; none for an empty hand.
  BattleCard* FindRandom() const;
  // Each record's hand card takes it; records without one are skipped.
  virtual void UpdateHandCard(const std::vector<HandCardData>& records);
  // Every hand card's animator restarts its state.
  virtual void Refresh();
  // Every hand card drops the play it is in and goes back to its slot.
  virtual void CardPlayCancel();

  BattleController* controller = nullptr;
  bool isOpponent = false;

 private:
  void RemoveWhere(int32_t uid, const std::function<bool(const BattleCard&)>& match);
  // The live hand cards in order (a destroyed card object drops out).
  std::vector<BattleCard*> Live() const;

  std::vector<NodeRef<BattleCard>> m_HandCards;
};

// The two hand views under the UI asset path, with their fans.
void RegisterBattleHandLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
