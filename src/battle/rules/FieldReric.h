#pragma once
// A relic on the field: a unit that stands in one of its side's relic slots.

#include "battle/rules/FieldPermanent.h"

namespace Vantor {

class FieldReric : public FieldPermanent {
 public:
  using FieldPermanent::FieldPermanent;

  // The unit's set-up; then the relic becomes its slot's unit.
  void Setup(const FieldPermanentCreateRequest& request, ActorVoiceType summonVoice) override;
  // Warps to the new side's first free slot; without one it keeps the new side and stands on no slot.
  void ChangeControll(int32_t previousId, int32_t newId) override;
  // Frees the slot it stands on now, then the unit's removal and the node's kill; nothing once removed.
  void KillInGame() override;
  // Gives back the slot the set-up took.
  void Discard() override;

  RericTile* placed() const { return m_Placed; }

 private:
  RericTile* m_Placed = nullptr;
};

}  // namespace Vantor
