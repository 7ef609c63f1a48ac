#pragma once

#include <cstdint>
#include <utility>

#include "battle/flow/PlayerBase.h"
#include "battle/flow/PlayerStatus.h"

namespace Vantor {

// One player's turn state and numbers together; a player tile keeps one to know who stands on it.
struct BattlePlayerData {
  PlayerBase m_PlayerBase;
  PlayerStatus m_PlayerStatus;

  BattlePlayerData() = default;
  BattlePlayerData(PlayerBase playerBase, PlayerStatus playerStatus)
      : m_PlayerBase(std::move(playerBase)), m_PlayerStatus(std::move(playerStatus)) {}

  int32_t GetId() const { return m_PlayerBase.Id; }
};

}  // namespace Vantor
