/*
 * Provides two nodes for trying out battle features. The first builds a tile choice in its
 * constructor, announces its start, repeats it on each state update and announces its end when
 * killed. The second parses a JSON text and separately builds a fixed pair of sample commands; the
 * two steps do not depend on each other.
 */
#include "debug/tools/TestBattleNodes.h"

#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/FieldTileGrid.h"
#include "battle/rules/TargetSelectInfo.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/Random.h"

namespace Vantor {

TestBattleWarpSkill::TestBattleWarpSkill(IBehaviour* parent, BattleFieldManager* field, ISkillInvoker* invoker)
    : NUIBehaviour(parent, parent ? parent->refTransform() : nullptr) {
  skillTarget.invoker = invoker;
  if (FieldTileGrid* grid = field ? field->GetTileGrid() : nullptr)
    for (const eng::Ref<BattleTile>& tile : grid->tiles())
      if (eng::Random::Range(0, 100) > 50) skillTarget.tiles.push_back(tile);
  skillTarget.infos.push_back(TargetSelectInfoUtility::BuildTile());
  skillTarget.selectType = MasterData::SkillSelectType::Area;
  skillTarget.isDisplayCursor = true;
  // The event system is handed the address of a member, so the target is filled completely first
  // and this node has to outlive the choice.
  FieldEventSystem::SendBeginSkillTarget(&skillTarget);
}

void TestBattleWarpSkill::OnUpdateState() { FieldEventSystem::SendSkillTarget(&skillTarget); }

void TestBattleWarpSkill::OnKill() {
  // The end is announced before the base class shuts the node down, while skillTarget is still
  // intact.
  FieldEventSystem::SendEndSkillTarget(&skillTarget);
  NUIBehaviour::OnKill();
}

void TestBattleStatePlay::Setup(FieldObjectManager* fieldManager, const std::string& json) {
  manager = fieldManager;
  // The last argument turns exceptions off, so bad text comes back as a discarded value that is
  // tested below.
  parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded()) {
    Debug::LogError("TestBattleStatePlay: the text is not JSON");
    parsed = nullptr;
  }
}

void TestBattleStatePlay::BuildSamples(int32_t ambushDamage) {
  summonCommand = std::make_shared<SummonActionCommand_>();
  summonCommand->i = player;
  summonCommand->r = std::make_shared<SummonCommand_>();
  summonCommand->r->p = player;
  summonCommand->r->c = card;
  summonCommand->r->o = std::make_shared<FieldObject_>();
  summonCommand->r->o->r = card;
  summonCommand->r->o->p = player;
  summonCommand->r->o->x = 2;
  summonCommand->r->o->y = 2;
  summonCommand->r->o->l = 10;
  auto ambush = std::make_shared<AmbushActionCommand_>();
  ambush->i = opponent;
  ambush->r = std::make_shared<AmbushCommand_>();
  auto damage = std::make_shared<DamageResult_>();
  // Copied from the object built above, so the summon record has to exist before the ambush
  // record.
  damage->t = summonCommand->r->o->u;
  damage->d = ambushDamage;
  ambush->r->r = std::vector<std::shared_ptr<DamageResult_>>{damage};
  // Clearing first keeps the queue at two records, summon then ambush, however often the samples
  // are built.
  commands.clear();
  // The queue shares this record with the summonCommand member, so a change through either is seen
  // by both.
  commands.push_back(summonCommand);
  commands.push_back(ambush);
}

std::string TestBattleStatePlay::GetAmbushCommandTest() {
  BuildSamples(3);
  return "";
}

std::string TestBattleStatePlay::GetAmbushCommandTest2() {
  // Differs from the first sample only in the damage, 10 instead of 3.
  BuildSamples(10);
  return "";
}

}  // namespace Vantor
