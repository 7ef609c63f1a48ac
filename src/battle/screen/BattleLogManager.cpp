#include "battle/screen/BattleLogManager.h"

#include "battle/flow/BattleController.h"
#include "battle/rules/BattleData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/IFieldObject.h"
#include "data/master/MCard.h"
#include "data/master/MCardSkill.h"
#include "data/master/MSpecial.h"

namespace Vantor {

namespace {

std::string LogEntryId(const std::shared_ptr<MasterData::MCard>& card) { return card ? std::to_string(card->id) : "-"; }

}  // namespace

void BattleLogManager::AddBattleLogTurnStart() {
  const BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
  pending.push_back("TurnStart:" + std::to_string(data ? data->turnCount() : 0) + ":" +
                    (data && data->IsPlayerActive() ? "own" : "opponent"));
}

void BattleLogManager::AddSummon(int32_t playerId, const std::shared_ptr<MasterData::MCard>& card) {
  pending.push_back("Summon:" + std::to_string(playerId) + ":" + LogEntryId(card));
}

void BattleLogManager::AddSummonSercret(int32_t playerId) { pending.push_back("SummonSecret:" + std::to_string(playerId)); }

void BattleLogManager::AddSpellInvoke(int32_t playerId, const std::shared_ptr<MasterData::MCard>& card) {
  pending.push_back("SpellInvoke:" + std::to_string(playerId) + ":" + LogEntryId(card));
}

void BattleLogManager::AddSkillInvoke(int32_t playerId, const std::shared_ptr<MasterData::MCard>& card,
                                      const std::shared_ptr<MasterData::MCardSkill>& skill) {
  pending.push_back("SkillInvoke:" + std::to_string(playerId) + ":" + LogEntryId(card) + ":" +
                    (skill ? std::to_string(skill->id) : "-"));
}

void BattleLogManager::AddSpecialInvoke(const BattleData& side, const std::shared_ptr<MasterData::MSpecial>& special) {
  pending.push_back("SpecialInvoke:" + std::to_string(side.GetPlayerID()) + ":" +
                    (special ? std::to_string(special->id) : "-"));
}

void BattleLogManager::AddNormalAttack(const IFieldObject& unit) {
  pending.push_back("NormalAttack:" + std::to_string(unit.GetUID()));
}

void BattleLogManager::AddHandOver(int32_t playerId, const std::shared_ptr<MasterData::MCard>& card) {
  pending.push_back("HandOver:" + std::to_string(playerId) + ":" + LogEntryId(card));
}

void BattleLogManager::AddSummonFailure(const IFieldObject& unit) {
  pending.push_back("SummonFailure:" + std::to_string(unit.GetUID()));
}

void BattleLogManager::ExecuteLog() {
  published.insert(published.end(), pending.begin(), pending.end());
  pending.clear();
}

}  // namespace Vantor
