#pragma once
// A relic on the field: a unit that stands in one of its side's relic slots and marks the board tile it was
// played on.

#include <memory>

#include "assets/ManagedPrefab.h"
#include "battle/rules/FieldPermanent.h"

namespace Vantor {

class FieldReric : public FieldPermanent {
 public:
  using FieldPermanent::FieldPermanent;

  // The unit's set-up; then the marker at the board tile, and the relic becomes its slot's unit.
  void Setup(const FieldPermanentCreateRequest& request, ActorVoiceType summonVoice) override;
  // Warps to the new side's first free slot; without one it keeps the new side and stands on no slot.
  void ChangeControll(int32_t previousId, int32_t newId) override;
  // Frees the slot it stands on now and hides the marker, then the unit's removal and the node's kill;
  // nothing once removed.
  void KillInGame() override;
  // Gives back the slot the set-up took.
  void Discard() override;

  RericTile* placed() const { return m_Placed; }
  // The marker asset: created on first use.
  ManagedPrefab<>& rericTile();
  eng::SceneObject* marker() const { return m_RericTile ? m_RericTile->entity() : nullptr; }

 protected:
  bool IsLoadSettled() override;

 private:
  std::unique_ptr<ManagedPrefab<>> m_RericTile;
  RericTile* m_Placed = nullptr;
  bool m_MarkerSettled = false;
};

}  // namespace Vantor
