#pragma once
// A small model of one locally run battle (players, mana, hands, units, turns and the id counters) whose
// operations update it and return the matching action results. The board, the room and the four player
// records are set by whoever plays from the model before the operations that read them.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "battle/flow/HandCardData.h"
#include "battle/flow/PlayerBase.h"
#include "battle/flow/PlayerStatus.h"
#include "battle/flow/Room.h"
#include "battle/rules/BattleField.h"
#include "battle/rules/FieldObject.h"
#include "data/master/MCard.h"
#include "features/tutorial/BattleDataContext.h"
#include "features/tutorial/BattleServerMessage.h"

namespace Vantor {

class ITutorialBattleScenario;

class TutorialBattleManager {
 public:
  void Setup(std::shared_ptr<ITutorialBattleScenario> value) { scenario = std::move(value); }

  int32_t GetPlayerId() const { return m_PlayerBase.Id; }
  int32_t GetOpponentId() const { return m_OpponentPlayerBase.Id; }
  // Each returns its counter, then raises it by 1.
  int32_t GetCardUID() { return cardUid++; }
  int32_t GetFieldUID() { return fieldUid++; }
  int32_t GetMessageSeq() { return messageSeq++; }

  // One more turn in all and for the active side.
  void SetupTurnStart();
  void ChangeActivePlayer();
  int32_t GetPlayerTurn(int32_t playerId) const;
  // The player's status for the player's id, the opponent's for any other.
  PlayerStatus& GetPlayerStatus(int32_t playerId);
  void GetActivePlayerDecreaseMana(int32_t cost);
  // MaxMana rises by addValue and Mana is refilled to it.
  void TunStartAddMana(int32_t playerId, int32_t addValue);

  HandCardData& CreateHandCardData(int32_t playerId, const MasterData::MCard& card);
  HandCardData* FindHandCard(int32_t playerId, int32_t uid);
  FieldObject* FindFieldObj(int32_t uid);
  FieldObject& CreateFieldObject(int32_t playerId, int32_t cardUid, const MasterData::MCard& card, int32_t x, int32_t y);

  MsgAction CreateAddMana(int32_t playerId, int32_t addMana);
  MsgAction CreateCardDraw(const HandCardData& handCard, int32_t playerId) const;
  MsgAction CreateSummon(const FieldObject& field, int32_t summonType) const;
  // Both units take the other's power; one left below 1 life is destroyed (Life 0, listed, deleted in the
  // context and removed from the board and the model), a survivor is listed as modified. The target's uid
  // comes first among the destroyed. The two may be units of the model or copies of them.
  MsgAction CreateAttackMinion(FieldObject attacker, FieldObject target, BattleDataContext& context);
  MsgAction CreateAttackPlayer(const FieldObject& attacker, int32_t targetPlayerId);

  int32_t activePlayerId() const { return m_ActivePlayerId; }
  void SetActivePlayerId(int32_t value) { m_ActivePlayerId = value; }
  int32_t totalTurn() const { return m_TotalTurn; }
  std::optional<BattleField>& battleField() { return m_BattleField; }
  Room& room() { return m_Room; }
  PlayerBase& playerBase() { return m_PlayerBase; }
  PlayerStatus& playerStatus() { return m_PlayerStatus; }
  PlayerBase& opponentPlayerBase() { return m_OpponentPlayerBase; }
  PlayerStatus& opponentPlayerStatus() { return m_OpponentPlayerStatus; }

  int32_t scenarioIndex = 0;
  int32_t messageSeq = 0;
  int32_t cardUid = 0;
  int32_t fieldUid = 0;
  int32_t m_ActivePlayerId = 0;
  int32_t m_TotalTurn = 0;
  std::map<int32_t, int32_t> turns;
  std::shared_ptr<ITutorialBattleScenario> scenario;
  BattleServerMessage message;
  std::optional<BattleField> m_BattleField;
  Room m_Room;
  PlayerBase m_PlayerBase;
  PlayerStatus m_PlayerStatus;
  PlayerBase m_OpponentPlayerBase;
  PlayerStatus m_OpponentPlayerStatus;
  std::map<int32_t, HandCardData> yourHandCards;
  std::map<int32_t, HandCardData> opponentHandCards;
  std::map<int32_t, FieldObject> fieldObjects;

 private:
  std::map<int32_t, HandCardData>& HandOf(int32_t playerId) {
    return playerId == GetPlayerId() ? yourHandCards : opponentHandCards;
  }
  // Takes the damage; true when it destroys the unit.
  static bool TakeDamage(FieldObject& unit, int32_t damage);
};

}  // namespace Vantor
