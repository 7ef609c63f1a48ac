#pragma once
// What the skill windows share when they open a target choice and answer it: the rules of a skill's
// effects, the tiles its range covers, the unit skill request, and the send through the battle connection.

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleRequests.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/RequestMessage.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/TargetSelectInfo.h"
#include "core/app/VM.h"
#include "core/tree/IBehaviour.h"
#include "data/master/MCardSkill.h"
#include "data/master/MRange.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class BattleController;
class BattleEventSubscription;
class BattleMapManager;
class NUIBehaviour;
class RericTile;
class IFieldObject;
class NavigationTarget;
enum class NavigationTargetType : int32_t;

struct BattleSkillChoice {
  // The target rules of the skill's effects; none without a skill or master data.
  static std::vector<TargetSelectInfo> Rules(const MasterData::MCardSkill* skill);
  // The tiles the range covers around (x, y), mirrored for the opponent; none without a map or for a shape
  // the board does not know.
  static std::vector<eng::Ref<BattleTile>> RangeTiles(const BattleMapManager* map, int32_t x, int32_t y,
                                                      const MasterData::MRange& range, bool isOpponent);
  // The skill's range record when it names one that exists.
  static std::shared_ptr<MasterData::MRange> RangeOf(const MasterData::MCardSkill* skill);
  // A unit's active skill aimed at (x, y): the unit's uid, the skill, and the play record with the unit's
  // card uid.
  static ReceptionSkill CreateSkillRequest(const IFieldObject& invoker, int32_t skillId, int32_t x, int32_t y);

  // The tutorial's check of a tap or press; allowed when the battle has no navigation.
  static bool CanNavigation(const BattleController* controller, const NavigationTarget& source);
  // The member's name, as the refusal lines print it.
  static const char* TypeName(NavigationTargetType type);

  // Subscribes the owner (under "SelectTarget", "SelectTile" and "SelectRericTile", released with it) to
  // the field's picks: a target cursor's unit, a tile, a relic tile. Nothing without a hub.
  static void ListenToPicks(NUIBehaviour& owner, BattleEventSubscription* hub, std::function<void(IFieldObject*)> onTarget,
                            std::function<void(BattleTile*)> onTile, std::function<void(RericTile*)> onRericTile);
  // The same into the presenter's OnSelectTarget, OnSelectTile and OnSelectRericTile, while it lives.
  template <class P>
  static void ListenToPicks(P& presenter, BattleEventSubscription* hub) {
    NodeRef<P> self(&presenter);
    ListenToPicks(
        presenter, hub, [self](IFieldObject* target) { if (self) self->OnSelectTarget(target); },
        [self](BattleTile* tile) { if (self) self->OnSelectTile(tile); },
        [self](RericTile* tile) { if (self) self->OnSelectRericTile(tile); });
  }

  // Without the VM's battle connection the request is dropped.
  template <class T>
  static void Send(VM* vm, MessageHandlerID id, const T& body) {
    BattleMessageManager* connection = vm ? vm->battleMessageManager().get() : nullptr;
    if (connection) connection->Send(RequestMessage::Create(id), body);
  }
};

}  // namespace Vantor
