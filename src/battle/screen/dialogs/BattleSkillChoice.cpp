/*
 * Gathers the steps that skill choices share: reading a skill's target rules and range from the
 * master data, turning a range into tiles, building a skill request, asking the tutorial guide and
 * passing field picks on to a dialog. The functions keep no state between calls. Missing master
 * data, skill, map or subscription hub gives an empty result or no action, so callers can pass on
 * null pointers.
 */
#include "battle/screen/dialogs/BattleSkillChoice.h"

#include "battle/flow/BattleController.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/IFieldObject.h"
#include "battle/tutorial/BattleGuide.h"
#include "battle/tutorial/NavigationTarget.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

// Goes from the skill to its effects and builds the rules from those; a skill whose effects cannot
// be found gives an empty list.
std::vector<TargetSelectInfo> BattleSkillChoice::Rules(const MasterData::MCardSkill* skill) {
  const auto master = MasterDataManager::MasterDataSet();
  if (!master || !skill) return {};
  const auto effects = master->GetEffects(*skill);
  return effects ? TargetSelectInfoUtility::Build(*effects, *master) : std::vector<TargetSelectInfo>{};
}

std::vector<eng::Ref<BattleTile>> BattleSkillChoice::RangeTiles(const BattleMapManager* map, int32_t x, int32_t y,
                                                                const MasterData::MRange& range, bool isOpponent) {
  std::vector<eng::Ref<BattleTile>> refs;
  if (!map) return refs;
  // Keeps the order the map returns and drops null entries, so callers need not test for missing
  // tiles.
  if (const auto tiles = map->GetRangeTargets(x, y, range, isOpponent))
    for (BattleTile* tile : *tiles)
      if (tile) refs.emplace_back(tile);
  return refs;
}

// An m_range of 0 means the skill has no range. Callers must test the result for null.
std::shared_ptr<MasterData::MRange> BattleSkillChoice::RangeOf(const MasterData::MCardSkill* skill) {
  const auto master = MasterDataManager::MasterDataSet();
  if (!master || !skill || skill->m_range == 0) return nullptr;
  return master->GetRange(skill->m_range);
}

// ObjUid names the object on the field, play.UID the card in its record: an object with uid 7
// whose record has CardUid 31 gives 7 and 31. Without a record play.UID is 0.
ReceptionSkill BattleSkillChoice::CreateSkillRequest(const IFieldObject& invoker, int32_t skillId, int32_t x, int32_t y) {
  ReceptionSkill request;
  request.ObjUid = invoker.GetUID();
  request.SkillId = skillId;
  RequesetCardPlay play;
  const std::shared_ptr<const FieldObject> record = invoker.GetFieldObject();
  play.UID = record ? record->CardUid : 0;
  play.XPos = x;
  play.YPos = y;
  request.RequesetCardPlay = play;
  return request;
}

// Without a controller or a guide every command is allowed; only a present guide can refuse one.
bool BattleSkillChoice::CanNavigation(const BattleController* controller, const NavigationTarget& source) {
  IBattleGuide* navigation = controller ? controller->commandViewManager : nullptr;
  return !navigation || navigation->CanNavigationCommand(source, nullptr);
}

const char* BattleSkillChoice::TypeName(NavigationTargetType type) {
  switch (type) {
    case NavigationTargetType::Card: return "Card";
    case NavigationTargetType::Permanent: return "Permanent";
    case NavigationTargetType::Avatar: return "Avatar";
    case NavigationTargetType::Tile: return "Tile";
    case NavigationTargetType::UI: return "UI";
  }
  // Reached only by a value outside the listed types; the log then shows an empty name.
  return "";
}

// The handlers are registered on the owner under three separate names. Tile picks arrive as
// references and are unwrapped to plain pointers, which may be null, so the handlers have to test
// them.
void BattleSkillChoice::ListenToPicks(NUIBehaviour& owner, BattleEventSubscription* hub,
                                      std::function<void(IFieldObject*)> onTarget, std::function<void(BattleTile*)> onTile,
                                      std::function<void(RericTile*)> onRericTile) {
  if (!hub) return;
  owner.Using("SelectTarget", hub->OnSelectSkillTargetAsObservable().Subscribe(std::move(onTarget)));
  owner.Using("SelectTile", hub->OnSelectTileAsObservable().Subscribe(
                                [onTile](const eng::Ref<BattleTile>& tile) { onTile(tile.get()); }));
  owner.Using("SelectRericTile", hub->OnSelectRericTileAsObservable().Subscribe(
                                     [onRericTile](const eng::Ref<RericTile>& tile) { onRericTile(tile.get()); }));
}

}  // namespace Vantor
