#pragma once
// The direction actions the record executor starts for card-side results (a draw, a bounce, a countered
// card, the deck-out screen...). One slot per action: a creator builds the action as a child node of the
// interpreter and hands it back; an empty slot starts nothing, so no run waits on it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "battle/direction/IDirectionAction.h"
#include "battle/rules/InterfaceRef.h"

namespace Vantor {

class Interpreter;
class ISkillEffectCommand;

class DirectionActionFactory {
 public:
  enum class Slot : int32_t {
    Bounce,
    Cantrip,
    CantripOpponent,
    Draw,
    DrawOpponent,
    DuplicateHand,
    HandDestroy,
    Invalidation,
    RevealHand,
    ReturnToDeck,
    NockBack,
    ExtraTurn,
    GameLoss,
    FixedDamage,
    DeckOut,
    Count,
  };

  // What the executor knows when it starts an action: the effect record (none for a deck-out) and, for a
  // deck-out, the side it names.
  struct Request {
    Interpreter& interpreter;
    const ISkillEffectCommand* effect = nullptr;
    int32_t playerId = 0;
    bool isOpponent = false;
  };

  using Creator = std::function<InterfaceRef<IDirectionAction>(const Request&)>;

  // The factory the battle's interpreters use, with every action this build has.
  static DirectionActionFactory& Default();

  void Set(Slot slot, Creator creator) { creators_[Index(slot)] = std::move(creator); }
  bool Has(Slot slot) const { return static_cast<bool>(creators_[Index(slot)]); }
  // Empty when the slot is empty (the caller logs that once per name).
  InterfaceRef<IDirectionAction> Create(Slot slot, const Request& request) const {
    const auto& creator = creators_[Index(slot)];
    return creator ? creator(request) : InterfaceRef<IDirectionAction>();
  }

  static std::string_view Name(Slot slot);

  // True the first time an empty slot is asked for, so that each missing action is logged once.
  bool FirstMiss(Slot slot) {
    if (missed_[Index(slot)]) return false;
    missed_[Index(slot)] = true;
    return true;
  }

 private:
  static std::size_t Index(Slot slot) { return static_cast<std::size_t>(slot); }

  std::array<Creator, static_cast<std::size_t>(Slot::Count)> creators_;
  std::array<bool, static_cast<std::size_t>(Slot::Count)> missed_{};
};

}  // namespace Vantor
