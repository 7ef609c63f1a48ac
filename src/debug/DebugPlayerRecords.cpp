/*
 * Fills in the stamina request from the loaded player data and lists the formatter rows of the
 * debug records.
 */
#include "debug/DebugPlayerRecords.h"

#include "debug/DebugMasterDataSetDownloader.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"

namespace Vantor::ConnectionDatas {

DebugPlayerHealStamina::DebugPlayerHealStamina(int32_t stamina_point) {
  auto request = std::make_shared<RequestData>();
  const auto set = PlayerDataManager::GetPlayerDataSet();
  // Both the set and its player may be missing; the id then keeps its default of 0.
  if (set && set->t_player) request->t_player_id = set->t_player->id;
  request->stamina_point = stamina_point;
  Request = request;
}

// Each of the three records needs three rows: the record itself, its reply and its result. A new
// debug record must add all three here.
std::vector<FormatterRow> DebugFormatterRows() {
  using namespace MessagePack;
  return {RecordRow<DebugMasterDataSetDownloader>(),
          RecordRow<DebugPlayerHealStamina>(),
          RecordRow<DebugPlayerTutorialReset>(),
          RecordRow<DebugMasterDataSetDownloader::ResponseData>(), RecordRow<DebugMasterDataSetDownloader::Result>(),
          RecordRow<DebugPlayerHealStamina::ResponseData>(),       RecordRow<DebugPlayerHealStamina::Result>(),
          RecordRow<DebugPlayerTutorialReset::ResponseData>(),     RecordRow<DebugPlayerTutorialReset::Result>()};
}

}  // namespace Vantor::ConnectionDatas
