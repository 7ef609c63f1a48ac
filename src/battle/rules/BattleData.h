#pragma once
// One side of the battle mirror: the side's avatar, room record, turn state, numbers and cemetery.
// Every record is there from the start (empty) and is replaced whole by the updates.

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "battle/flow/HandCardData.h"
#include "battle/flow/Player.h"
#include "battle/flow/PlayerBase.h"
#include "battle/flow/PlayerStatus.h"
#include "core/korvet/JsonMapper.h"
#include "data/master/ProfileRecords.h"

namespace Vantor {

class BattleData {
 public:
  void Initialize(std::shared_ptr<MasterData::MAvatar> avatar) { m_Avatar = std::move(avatar); }
  void UpdateRoomPlayer(Player player) {
    m_RoomPlayer = std::move(player);
    m_HasRoomPlayer = true;
  }
  void UpdatePlayerBase(Vantor::PlayerBase value) { m_PlayerBase = std::move(value); }
  void UpdatePlayerStatus(Vantor::PlayerStatus value) { m_PlayerStatus = std::move(value); }

  const Vantor::PlayerBase& PlayerBase() const { return m_PlayerBase; }
  const Vantor::PlayerStatus& PlayerStatus() const { return m_PlayerStatus; }
  bool IsActive() const { return m_PlayerBase.Active; }
  void UpdatePlayerActive(bool active) { m_PlayerBase.Active = active; }
  std::optional<std::string> GetPlayerName() const { return m_RoomPlayer.Name; }
  int32_t GetPlayerID() const { return m_PlayerBase.Id; }
  bool IsPlayerID(int32_t id) const { return m_PlayerBase.Id == id; }
  int32_t GetHP() const { return m_PlayerStatus.Hp; }

  int32_t GetMana() const { return m_PlayerStatus.Mana; }
  void UpdateMana(int32_t value) { m_PlayerStatus.Mana = value; }
  void AddMana(int32_t value) { m_PlayerStatus.Mana += value; }
  void SubMana(int32_t value) { m_PlayerStatus.Mana -= value; }
  int32_t MaxMana() const { return m_PlayerStatus.MaxMana; }
  void UpdateMaxMana(int32_t value) { m_PlayerStatus.MaxMana = value; }
  void AddMaxMana(int32_t value) { m_PlayerStatus.MaxMana += value; }
  void SubMaxMana(int32_t value) { m_PlayerStatus.MaxMana -= value; }

  void AddCemetery(const CemeteryCardData& card) { m_CemeteryList.push_back(card); }
  // Removes the first entry equal in player, uid and card id.
  void RemoveCemetery(const CemeteryCardData& card);
  std::optional<CemeteryCardData> FindCemetery(int32_t uid) const;

  bool CanSpecialUse() const { return m_PlayerBase.CanUseSpecial; }

  // The header line and the side as JSON, without the room record's name.
  void Log() const;
  std::string ToJson() const;

  const std::shared_ptr<MasterData::MAvatar>& avatar() const { return m_Avatar; }
  const Player& roomPlayer() const { return m_RoomPlayer; }
  // Whether this side's room record has arrived; before that the record is an empty one.
  bool hasRoomPlayer() const { return m_HasRoomPlayer; }
  const std::vector<CemeteryCardData>& cemeteryList() const { return m_CemeteryList; }
  int32_t HandNum() const { return m_PlayerStatus.HandCardNum; }
  int32_t DeckNum() const { return m_PlayerStatus.DeckNum; }
  int32_t CemeteryNum() const { return static_cast<int32_t>(m_CemeteryList.size()); }
  int32_t SecretNum() const { return m_PlayerStatus.ExistAmbush ? 1 : 0; }

  static auto JsonFields() {
    return std::tuple(Korvet::JsonField("avatar", &BattleData::m_Avatar),
                      Korvet::JsonField("m_RoomPlayer", &BattleData::m_RoomPlayer),
                      Korvet::JsonField("playerBase", &BattleData::m_PlayerBase),
                      Korvet::JsonField("playerStatus", &BattleData::m_PlayerStatus),
                      Korvet::JsonField("m_CemeteryList", &BattleData::m_CemeteryList));
  }
  // Runs on the copy that is written: no personal data leaves in a log.
  void OnBeforeSerialize() { m_RoomPlayer.Name.reset(); }

 private:
  std::shared_ptr<MasterData::MAvatar> m_Avatar;
  Player m_RoomPlayer;
  Vantor::PlayerBase m_PlayerBase;
  Vantor::PlayerStatus m_PlayerStatus;
  std::vector<CemeteryCardData> m_CemeteryList;
  bool m_HasRoomPlayer = false;
};

}  // namespace Vantor
