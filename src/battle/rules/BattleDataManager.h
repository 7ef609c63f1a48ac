#pragma once
// The client's mirror of one battle: what the battle server last said of both players, the hand and
// cemetery records, the attack targets it allows, the deck statistics, the map and the battle resource, the
// winner and each side's skill uses. It decides nothing: the battle flow writes it, the field, the direction
// and the battle screen read it. A player id equal to tPlayerId is the own side, any other the opponent's.
// Shared by the battle connection, the battle controller and the result, so it outlives each of them.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleMessageData.h"
#include "battle/flow/BattleReversionData.h"
#include "battle/flow/CardTypeNum.h"
#include "battle/flow/HandCardData.h"
#include "battle/flow/MapData.h"
#include "battle/flow/MinionAttackTarget.h"
#include "battle/flow/Player.h"
#include "battle/flow/PlayerBase.h"
#include "battle/flow/PlayerStatus.h"
#include "battle/flow/Room.h"
#include "battle/rules/BattleCardData.h"
#include "battle/rules/BattleData.h"
#include "battle/rules/PlayerParam.h"
#include "cards/DeckCardTypeNumModel.h"
#include "cards/DeckCostData.h"
#include "cards/DeckDetailCostGaugeModel.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/IBehaviour.h"
#include "data/master/MCard.h"
#include "data/master/MCardSkill.h"
#include "data/master/StoryRecords.h"

namespace Vantor {

class BattleController;

class BattleDataManager {
 public:
  enum class Flag : uint32_t { None = 0, HasBattleEndMessage = 1 };
  using BattleDataManagerFlag = Korvet::MaskFlag<Flag>;

  // The background used when the battle resource names none that reads as a number.
  static constexpr int32_t kFallbackBackgroundId = 101;

  BattleDataManager() = default;

  // ---- set-up
  void SetTPlayerId(int32_t playerId, bool isReplayMode);
  // Files the room record on the side of its PlayerId.
  void SetRoomPlayer(const Player& player);
  // The room id, and each member through SetRoomPlayer.
  void UpdateRoom(const Room& room);
  void SetupMapData(const MapData& map) { mapData = map; }
  // Binds the controller and chooses both avatars.
  void InitializeBattleData(NodeRef<BattleController> battleController);
  void SetupBattleStart(const BattleMessageData& message);
  void SetDeckCost(const DeckCostData& data);
  void SetDeckMainOrgCost(const DeckCostData& data);
  void SetCardTypeNum(const CardTypeNum& data);
  void SetStageEventData(int32_t stageBattleEventId);
  void SetWinPlayer(int32_t playerID) { winnerPlayerID = playerID; }

  int32_t turnCount() const { return m_TurnCount; }
  void SetTurnCount(int32_t value) { m_TurnCount = value; }
  int32_t tPlayerId() const { return m_TPlayerId; }
  void SetTPlayerId(int32_t value) { m_TPlayerId = value; }
  bool isReplayMode() const { return m_IsReplayMode; }
  void SetIsReplayMode(bool value) { m_IsReplayMode = value; }
  int32_t roomId() const { return m_RoomId; }
  void SetRoomId(int32_t value) { m_RoomId = value; }
  const NodeRef<BattleController>& controller() const { return m_Controller; }

  // ---- updates from battle messages
  void UpdatePlayerBase(const PlayerBase& playerBase);
  void UpdatePlayerStatus(const PlayerStatus& playerStatus);
  // Exactly one side is active afterwards: the own side when the id is its own, else the opponent.
  void UpdatePlayerActive(int32_t activeID);
  // Each list update copies the array; an absent array changes nothing.
  void UpdateHandCardData(const BattleRecordArray<HandCardData>& cards);
  void AddHandCardData(const HandCardData& card) { handCardDataList.push_back(card); }
  void UpdateCemeteryCardData(const BattleRecordArray<CemeteryCardData>& cards);
  void AddCemeteryCardData(const CemeteryCardData& card) { cemeteryCardDataList.push_back(card); }
  void AddCemetery(const CemeteryCardData& card) { GetPlayerByID(card.PlayerId).AddCemetery(card); }
  void RemoveCemetery(const CemeteryCardData& card) { GetPlayerByID(card.PlayerId).RemoveCemetery(card); }
  void UpdateMinionAttackTarget(const BattleRecordArray<MinionAttackTarget>& targets);
  void IncSkillUseCount(int32_t skillId, bool isOpponent);

  // ---- queries
  bool IsPlayer(int32_t id) const { return id == m_TPlayerId; }
  BattleData& GetPlayerByID(int32_t id) { return IsPlayer(id) ? playerBattleData : opponentBattleData; }
  const BattleData& GetPlayerByID(int32_t id) const { return IsPlayer(id) ? playerBattleData : opponentBattleData; }
  int32_t GetPlayerID(bool isOpponent) const { return Side(isOpponent).GetPlayerID(); }
  const PlayerBase& GetPlayerBase(bool isOpponent) const { return Side(isOpponent).PlayerBase(); }
  // None until that side's room record has arrived.
  std::optional<Player> GetRoomPlayer() const;
  std::optional<Player> GetRoomOpponentPlayer() const;
  bool IsPlayerActive() const { return playerBattleData.IsActive(); }
  bool IsPlayerActive(int32_t playerId) const { return GetPlayerByID(playerId).IsActive(); }
  BattleData& GetActivePlayer() { return playerBattleData.IsActive() ? playerBattleData : opponentBattleData; }
  bool IsPlayerWin() const { return m_TPlayerId == winnerPlayerID; }
  std::optional<HandCardData> FindHandCardDataByUID(int32_t uid) const;
  bool HasUsableCard(int32_t playerId) const;
  std::optional<CemeteryCardData> FindCemeteryCardData(int32_t playerId, int32_t uid) const;
  // The own side's cemetery first, then the opponent's.
  std::optional<CemeteryCardData> FindCemeteryCardDataByUID(int32_t uid) const;
  std::optional<MinionAttackTarget> GetMinionAttackTarget(int32_t uid) const;
  int32_t GetSkillUseCount(int32_t skillId, bool isOpponent) const;
  PlayerParam CreatePlayerParam(bool isPlayer) const;
  DeckDetailCostGaugeModel CreateDeckDetailCostGaugeModel(bool isOpponent) const;
  // Zeros until both sides' counts have arrived.
  DeckCardTypeNumModel GetCardTypeNumModel(int32_t playerId) const;
  // The battle resource's resource_id read as a decimal number, truncated; anything else warns and gives
  // kFallbackBackgroundId.
  int32_t GetBackgroundId() const;
  std::optional<std::string> GetBgm() const;
  bool IsMatchingCompleted() const { return playerBattleData.hasRoomPlayer() && opponentBattleData.hasRoomPlayer(); }
  // The card's skills in slot order; a skill id missing from master data (the lookup logs it) is left out.
  BattleCardData::MasterSkills FindAllSkill(const MasterData::MCard& card) const;

  // ---- card data
  std::shared_ptr<BattleCardData> CreateBattleCardData(const std::shared_ptr<MasterData::MCard>& card,
                                                       int32_t cardUID) const;
  std::shared_ptr<BattleCardData> CreateBattleCardData(const std::shared_ptr<MasterData::MCard>& card,
                                                       int32_t cardUID, int32_t cost) const;
  // None, after a log line, when the mirror holds no hand record of that uid.
  std::shared_ptr<BattleCardData> CreateBattleCardDataByHandCardUID(int32_t cardUID) const;
  // The full card for an own or opened record, else the hidden card.
  std::shared_ptr<BattleCardData> CreateBattleCardDataByHandCard(const HandCardData& card) const;
  std::shared_ptr<BattleCardData> CreateTempBattleCardData(int32_t cardId) const;

  int32_t winnerPlayerID = 0;
  std::shared_ptr<MasterData::MBattleResource> battleResource;
  BattleData playerBattleData;
  BattleData opponentBattleData;
  std::vector<HandCardData> handCardDataList;
  std::vector<CemeteryCardData> cemeteryCardDataList;
  std::optional<DeckCostData> playerDeckCostData;
  std::optional<DeckCostData> playerDeckMainOrgCostData;
  std::optional<CardTypeNum> playerCardTypeNum;
  std::optional<DeckCostData> opponentDeckCostData;
  std::optional<DeckCostData> opponentDeckMainOrgCostData;
  std::optional<CardTypeNum> opponentCardTypeNum;
  // None until the first list arrives.
  std::optional<std::vector<MinionAttackTarget>> minionAttackTargetList;
  std::shared_ptr<MasterData::MStageBattleEvent> stageBattleEvent;
  std::optional<MapData> mapData;
  // The latest state to restore; none outside a resumed or restored battle.
  std::optional<BattleReversionData> reversionData;
  std::map<int32_t, int32_t> playerSkillUseCount;
  std::map<int32_t, int32_t> opponentSkillUseCount;
  BattleDataManagerFlag flag;

 private:
  const BattleData& Side(bool isOpponent) const { return isOpponent ? opponentBattleData : playerBattleData; }

  int32_t m_TurnCount = 0;
  int32_t m_TPlayerId = 0;
  bool m_IsReplayMode = false;
  int32_t m_RoomId = 0;
  NodeRef<BattleController> m_Controller;
};

}  // namespace Vantor
