#pragma once
// What the multiplayer menu is to open with, handed over under CacheKey::SequenceChange: the room lobby
// leaves one with Room so that the menu comes back with its room sub-menu open.

#include "ui/events/UIEvent.h"

namespace Vantor {

using UIBattleType = UIEvent::UIBattleType;

struct MultiSequenceCache {
  UIBattleType battleType = UIBattleType::None;
};

}  // namespace Vantor
