#pragma once
// The registry of the battle's card objects, by card uid. Every card object is a child node of the
// manager, so the manager's death takes them all.

#include <cstdint>
#include <map>

#include "battle/screen/BattleCardCreateRequest.h"
#include "core/tree/NUIBehaviour.h"

namespace eng {
class Transform;
}

namespace Vantor {

class BattleCard;
class BattleController;

class BattleCardManager : public NUIBehaviour {
 public:
  using NUIBehaviour::NUIBehaviour;
  // The node's own Remove takes managed resources.
  using NodeResources::Remove;

  virtual void Setup(BattleController* battleController) { controller = battleController; }
  // A new card object whose view loads under `parent`; registered at once (callers poll IsSetupDone). A uid
  // already registered is logged and taken over by the new object; the earlier one stays alive.
  virtual BattleCard* Create(const BattleCardCreateRequest& request, eng::Transform* parent);
  // The card object registered under that uid, or none.
  virtual BattleCard* FindCard(int32_t uid) const;
  // Unregisters the card's uid only while the card itself is the one registered there.
  void Remove(const BattleCard& card);

  const std::map<int32_t, NodeRef<BattleCard>>& cards() const { return m_Cards; }

  BattleController* controller = nullptr;

 private:
  std::map<int32_t, NodeRef<BattleCard>> m_Cards;
};

}  // namespace Vantor
