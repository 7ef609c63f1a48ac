#pragma once
// The target choice of a released hand card whose play still needs one target: the card flies to the
// HUD's preview place, the field keeps its target marks up every frame, and a target chosen on the field
// sends the play; any other selection or interrupting screen sends the card back to its hand.

#include <cstdint>
#include <memory>

#include "battle/rules/SkillTarget.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class BattleCard;
class BattleEventSubscription;
class IFieldObject;

class BattleCardSelectTarget : public NUIBehaviour {
 public:
  // Move: the card flies to the preview place; Wait: waiting for a choice.
  enum class State : int32_t { Move = 0, Wait = 1 };
  static constexpr float kMoveDuration = 0.3f;

  // Attached under the card object (`parent`), with the card's reference transform.
  BattleCardSelectTarget(IBehaviour* parent, eng::Transform* transform);
  ~BattleCardSelectTarget() override;

  // Opens the choice on the field and listens to the hub.
  void Setup(BattleEventSubscription* subscription, std::shared_ptr<SkillTarget> target);
  // The card waits for the server's answer; the choice ends.
  void Use();
  // The card goes back to its hand slot; the choice ends.
  void Cancel();
  // The flight to the preview place: rotation reset, then move, scale 1.2 and two spins together.
  tw::Sequence DoMove(BattleCard& target);

  BattleCard* card() const { return m_Card.get(); }
  const std::shared_ptr<SkillTarget>& skillTarget() const { return m_SkillTarget; }
  const tw::Sequence& sequence() const { return m_Sequence; }

  void OnUpdateState() override;
  // Closes the choice on the field and stops the flight without its completion.
  void OnKill() override;

 private:
  void OnSelectTarget(IFieldObject* target);
  // Cancel() unless the choice has ended already.
  void CancelIfOpen();
  bool IsOpen() const;

  NodeRef<BattleCard> m_Card;
  std::shared_ptr<SkillTarget> m_SkillTarget;
  tw::Sequence m_Sequence;
};

}  // namespace Vantor
