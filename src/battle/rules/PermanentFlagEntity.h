#pragma once
// The flag word of a unit's presentation state.

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"
#include "core/korvet/MaskFlag.h"

namespace Vantor {

enum class PermanentFlag : uint32_t {
  None = 0,
  SetupDone = 1,           // appeared; state changes allowed
  InAction = 2,            // a direction plays it; it may not be dragged
  Dead = 4,
  SearchAttackTarget = 8,  // an attack drag is open
  Kill = 16,               // removed from the game
  Exposure = 32,           // an ambush unit summoned onto a free tile, to be revealed
  StatusHidden = 64,       // an ambush unit whose status panel stays hidden
};
KORVET_ENUM_NAMES(PermanentFlag, {PermanentFlag::None, "None"}, {PermanentFlag::SetupDone, "SetupDone"},
                  {PermanentFlag::InAction, "InAction"}, {PermanentFlag::Dead, "Dead"},
                  {PermanentFlag::SearchAttackTarget, "SearchAttackTarget"}, {PermanentFlag::Kill, "Kill"},
                  {PermanentFlag::Exposure, "Exposure"}, {PermanentFlag::StatusHidden, "StatusHidden"})

class PermanentFlagEntity : public Korvet::MaskFlag<PermanentFlag> {
 public:
  PermanentFlagEntity() = default;
  explicit PermanentFlagEntity(PermanentFlag initial) { flag = static_cast<Word>(initial); }

  // The word becomes exactly `value`.
  void Toggle(PermanentFlag value) { ToggleFlag(value); }
  // "Value:" and the names of the set bits ("SetupDone, Dead"), "None" for an empty word; a word with a bit
  // outside the enumeration shows as its number.
  std::string ToString() const;
};

}  // namespace Vantor
