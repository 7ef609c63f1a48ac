/*
 * Applies each battle operation to maps and status records held in memory, then builds the action
 * message from the values that result. Hand cards and units are stored under uids drawn from
 * running counters, and later calls find them again by uid. An id other than the player's own
 * selects the opponent's side, so both player records need their ids before anything is looked up
 * by player.
 */
#include "features/tutorial/TutorialBattleManager.h"

#include <vector>

namespace Vantor {

void TutorialBattleManager::SetupTurnStart() {
  ++m_TotalTurn;
  // The turn is credited to the side active at this moment, so a change of sides has to come first
  // if the new side is to get it.
  const int32_t active = m_PlayerBase.Active ? m_PlayerBase.Id : m_OpponentPlayerBase.Id;
  ++turns[active];
}

// The opponent gets the player's old flag, whatever its own was, so exactly one side is active
// afterwards. m_ActivePlayerId is not touched.
void TutorialBattleManager::ChangeActivePlayer() {
  const bool playerActive = m_PlayerBase.Active;
  m_PlayerBase.Active = !playerActive;
  m_OpponentPlayerBase.Active = playerActive;
}

int32_t TutorialBattleManager::GetPlayerTurn(int32_t playerId) const {
  auto it = turns.find(playerId);
  return it == turns.end() ? 0 : it->second;
}

PlayerStatus& TutorialBattleManager::GetPlayerStatus(int32_t playerId) {
  return playerId == GetPlayerId() ? m_PlayerStatus : m_OpponentPlayerStatus;
}

void TutorialBattleManager::GetActivePlayerDecreaseMana(int32_t cost) {
  PlayerStatus& status = m_PlayerBase.Active ? m_PlayerStatus : m_OpponentPlayerStatus;
  status.Mana -= cost;
}

void TutorialBattleManager::TunStartAddMana(int32_t playerId, int32_t addValue) {
  PlayerStatus& status = GetPlayerStatus(playerId);
  status.MaxMana += addValue;
  status.Mana = status.MaxMana;
}

HandCardData& TutorialBattleManager::CreateHandCardData(int32_t playerId, const MasterData::MCard& card) {
  HandCardData data;
  data.UID = GetCardUID();
  data.CanUse = static_cast<int32_t>(CardCanUse::Use);
  data.CardId = card.id;
  data.Cost = card.cost;
  // The reference points into the map and stays valid until that card is erased, even when other
  // cards are added.
  return HandOf(playerId)[data.UID] = data;
}

HandCardData* TutorialBattleManager::FindHandCard(int32_t playerId, int32_t uid) {
  auto& hand = HandOf(playerId);
  auto it = hand.find(uid);
  return it == hand.end() ? nullptr : &it->second;
}

FieldObject* TutorialBattleManager::FindFieldObj(int32_t uid) {
  auto it = fieldObjects.find(uid);
  return it == fieldObjects.end() ? nullptr : &it->second;
}

FieldObject& TutorialBattleManager::CreateFieldObject(int32_t playerId, int32_t cardUid, const MasterData::MCard& card,
                                                      int32_t x, int32_t y) {
  FieldObject unit;
  unit.UID = GetFieldUID();
  unit.CardUid = cardUid;
  unit.CardId = card.id;
  unit.Power = card.power;
  unit.Life = card.toughness;
  unit.XPos = x;
  unit.YPos = y;
  unit.PlayerID = playerId;
  unit.CanAttack = 2;
  return fieldObjects[unit.UID] = unit;
}

MsgAction TutorialBattleManager::CreateAddMana(int32_t playerId, int32_t addMana) {
  // Mana is raised before the message is built, so the message carries the new totals: Mana 1 of 3
  // with addMana 1 is sent as 4 and 4.
  TunStartAddMana(playerId, addMana);
  const PlayerStatus& status = GetPlayerStatus(playerId);
  return message.CreateAddMana(playerId, addMana, status.Mana, status.MaxMana);
}

MsgAction TutorialBattleManager::CreateCardDraw(const HandCardData& handCard, int32_t playerId) const {
  return message.CreateCardDraw(playerId, handCard.UID, DrawState::ToHand);
}

MsgAction TutorialBattleManager::CreateSummon(const FieldObject& field, int32_t summonType) const {
  return message.CreateSummon(field, summonType);
}

bool TutorialBattleManager::TakeDamage(FieldObject& unit, int32_t damage) {
  if (unit.Life - damage < 1) {
    unit.Life = 0;
    return true;
  }
  unit.Life -= damage;
  return false;
}

MsgAction TutorialBattleManager::CreateAttackMinion(FieldObject attacker, FieldObject target,
                                                    BattleDataContext& context) {
  const int32_t fromDamage = attacker.Power;
  const int32_t toDamage = target.Power;
  std::vector<int32_t> destroyed;
  // With an attacker of power 3 and life 2 against a target of power 2 and life 3, both reach 0
  // and both uids are listed.
  for (auto [unit, damage] : {std::pair<FieldObject*, int32_t>{&target, fromDamage}, {&attacker, toDamage}}) {
    if (TakeDamage(*unit, damage)) {
      destroyed.push_back(unit->UID);
      context.AddDeleteFieldObject(*unit);
    } else {
      context.AddFieldObject(*unit);
    }
    // The parameters are copies, so the new life is written back to the model's unit, if it has
    // one.
    if (FieldObject* kept = FindFieldObj(unit->UID)) kept->Life = unit->Life;
  }
  for (int32_t uid : destroyed) {
    if (m_BattleField) m_BattleField->RemoveFieldObject(uid);
    fieldObjects.erase(uid);
  }
  return message.CreateAttackMinion(attacker.UID, target.UID, fromDamage, toDamage, destroyed);
}

MsgAction TutorialBattleManager::CreateAttackPlayer(const FieldObject& attacker, int32_t targetPlayerId) {
  // Hp has no lower limit here, and the attacker takes no damage in return.
  GetPlayerStatus(targetPlayerId).Hp -= attacker.Power;
  return message.CreateAttackPlayer(attacker, targetPlayerId, attacker.Power);
}

}  // namespace Vantor
