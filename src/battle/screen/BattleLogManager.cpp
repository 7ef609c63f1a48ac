/*
 * Turns battle events into log entries and publishes them in batches. The Add methods build an
 * entry from master records, battle data or a field object and queue it in m_LogList in call
 * order. ExecuteLog hands the queue to the listeners and then appends it to m_ExecuteLogList, so
 * an entry moves from pending to published once. Entries are shared as pointers to const, so both
 * lists and the listeners can refer to the same object.
 */
#include "battle/screen/BattleLogManager.h"

#include <string>
#include <utility>

#include "battle/flow/BattleController.h"
#include "battle/rules/BattleData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/IFieldObject.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/ICard.h"
#include "data/master/MCard.h"
#include "data/master/MCardSkill.h"
#include "data/master/MSpecial.h"

namespace Vantor {

namespace {

// A missing name becomes an empty text rather than being left out, so the values after it in
// MessageList keep their positions.
std::string BattleLogName(const std::optional<std::string>& name) { return name.value_or(""); }

// On a missing record it warns and returns false, and the caller then writes no entry.
bool BattleLogHasRecord(const void* record, BattleLogType type) {
  if (record) return true;
  Debug::LogWarning(Korvet::Format("BattleLog: no master record for {0}", type));
  return false;
}

}  // namespace

void BattleLogManager::AddBattleLog(IBattleLogPtr log) {
  if (log) m_LogList.push_back(std::move(log));
}

void BattleLogManager::AddBattleLogTurnStart(int32_t turn) {
  const BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
  // Without battle data the turn header is still written, marked as not the player's turn and with
  // both hit points 0.
  if (!data) {
    AddBattleLog(std::make_shared<const BattleLogTurnPlayer>(false, turn, 0, 0));
    return;
  }
  AddBattleLog(std::make_shared<const BattleLogTurnPlayer>(data->IsPlayerActive(), turn, data->playerBattleData.GetHP(),
                                                           data->opponentBattleData.GetHP()));
}

void BattleLogManager::AddSummon(int32_t playerID, const std::shared_ptr<MasterData::MCard>& card) {
  if (!BattleLogHasRecord(card.get(), BattleLogType::Main_Summon)) return;
  BattleLog log(BattleLogType::Main_Summon, playerID, card->id, 0);
  log.MessageList = {BattleLogName(card->name)};
  AddBattleLog(std::move(log));
}

void BattleLogManager::AddSummonSercret(int32_t playerID) {
  // With card and special id both 0 and no message, IsPlayer() holds and the entry does not tell
  // which card was summoned.
  AddBattleLog(BattleLog(BattleLogType::Main_SummonSecret, playerID, 0, 0));
}

void BattleLogManager::AddSpellInvoke(int32_t playerID, const std::shared_ptr<MasterData::MCard>& card) {
  if (!BattleLogHasRecord(card.get(), BattleLogType::Main_UseSpell)) return;
  BattleLog log(BattleLogType::Main_UseSpell, playerID, card->id, 0);
  log.MessageList = {BattleLogName(card->name)};
  AddBattleLog(std::move(log));
}

void BattleLogManager::AddSkillInvoke(int32_t playerID, const std::shared_ptr<MasterData::MCard>& card,
                                      const std::shared_ptr<MasterData::MCardSkill>& skill) {
  // Both records are required; the check stops at the first one missing, so at most one warning is
  // logged.
  if (!BattleLogHasRecord(card.get(), BattleLogType::Main_UseSkill) || !BattleLogHasRecord(skill.get(), BattleLogType::Main_UseSkill))
    return;
  BattleLog log(BattleLogType::Main_UseSkill, playerID, card->id, 0);
  log.MessageList = {BattleLogName(card->name), BattleLogName(skill->name)};
  AddBattleLog(std::move(log));
}

void BattleLogManager::AddSpecialInvoke(const BattleData& data, const std::shared_ptr<MasterData::MSpecial>& special) {
  if (!BattleLogHasRecord(special.get(), BattleLogType::Main_UseSpecial)) return;
  // Card id 0 with the special's id set makes IsSpecial() true and IsCard() false.
  BattleLog log(BattleLogType::Main_UseSpecial, data.GetPlayerID(), 0, special->id);
  log.MessageList = {BattleLogName(data.GetPlayerName()), BattleLogName(special->name)};
  AddBattleLog(std::move(log));
}

// Name and ids come from the field object itself, so no master record is checked.
void BattleLogManager::AddUnitLog(BattleLogType type, const IFieldObject& from) {
  BattleLog log(type, from.GetPlayerID(), from.GetCardID(), 0);
  log.MessageList = {from.GetName()};
  AddBattleLog(std::move(log));
}

void BattleLogManager::AddNormalAttack(const IFieldObject& from) { AddUnitLog(BattleLogType::Main_NormalAttack, from); }

void BattleLogManager::AddHandOver(int32_t playerID, const ICard* card) {
  if (!BattleLogHasRecord(card, BattleLogType::Main_HandOver)) return;
  BattleLog log(BattleLogType::Main_HandOver, playerID, card->GetId(), 0);
  log.MessageList = {BattleLogName(card->GetName())};
  AddBattleLog(std::move(log));
}

void BattleLogManager::AddSummonFailure(const IFieldObject& from) { AddUnitLog(BattleLogType::Sub_MoveFailure, from); }

void BattleLogManager::AddMoveFailure(const IFieldObject& from) { AddUnitLog(BattleLogType::Sub_MoveFailure, from); }

void BattleLogManager::ExecuteLog() {
  if (m_LogList.empty()) return;
  // Listeners may write new entries; those wait for the next publication.
  std::vector<IBattleLogPtr> logs;
  // Swapping empties the queue before listeners run: with A and B pending and a listener adding C,
  // this call publishes A and B, and C stays in m_LogList.
  logs.swap(m_LogList);
  m_OnExecuteLogEvent.Invoke(logs);
  // Appended after the event, so during the call listeners find only earlier batches in
  // m_ExecuteLogList.
  m_ExecuteLogList.insert(m_ExecuteLogList.end(), logs.begin(), logs.end());
}

}  // namespace Vantor
