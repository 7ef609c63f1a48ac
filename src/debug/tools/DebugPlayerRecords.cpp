/*
 * Builds the request of a debug stamina record from the given amount and the loaded player's id;
 * without a player record the id keeps its default.
 */
#include "debug/tools/DebugPlayerRecords.h"

#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"

namespace Vantor::ConnectionDatas {

DebugPlayerHealStamina::DebugPlayerHealStamina(int32_t stamina_point) {
  auto request = std::make_shared<RequestData>();
  const auto set = PlayerDataManager::GetPlayerDataSet();
  if (set && set->t_player) request->t_player_id = set->t_player->id;
  request->stamina_point = stamina_point;
  Request = request;
}

}  // namespace Vantor::ConnectionDatas
