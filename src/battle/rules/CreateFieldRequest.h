#pragma once
// The field manager's request for a summoned unit, filled field by field.

#include <cstdint>
#include <memory>

#include "battle/rules/ActionRecords.h"
#include "battle/rules/FieldObject.h"
#include "core/korvet/ActorAnimeType.h"
#include "data/master/MCard.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class BattleTile;

struct CreateFieldRequest {
  std::shared_ptr<MasterData::MCard> card;
  std::shared_ptr<const FieldObject> fieldObject;
  eng::Ref<BattleTile> battleTile;
  SummonFrom from = SummonFrom::Hand;
  // The animation the unit enters with.
  ActorAnimeType summonAnime = ActorAnimeType::Idling;
};

}  // namespace Vantor
