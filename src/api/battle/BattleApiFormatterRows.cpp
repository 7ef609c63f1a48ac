/*
 * Lists, as one vector, the formatter rows for battle replies and for records nested in them. Each
 * row is built from a type named at compile time, so the list is kept by hand and a record added
 * to one of the headers is not picked up by itself. An envelope and the result inside it are
 * different types and so have a row each.
 */
#include "api/battle/BattleApiFormatterRows.h"

#include "api/battle/BattleResult.h"
#include "api/battle/BattleRoomRecords.h"
#include "api/battle/BattleStartRecords.h"
#include "api/battle/ReplayListRecords.h"
#include "api/battle/WeekEndChallengeRecords.h"

namespace Vantor::ConnectionDatas {

// Builds a new vector on every call. The array row is needed beside the ReplayBattleData row
// because a list of records is a type of its own.
std::vector<FormatterRow> BattleApiFormatterRows() {
  using namespace MessagePack;
  // The practice, puzzle and tutorial replies are the free battle's, the weekend challenge battle's the
  // story battle's.
  return {
      RecordRow<BattleRankMatch::ResponseData>(),
      RecordRow<BattleRankMatch::Result>(),
      RecordRow<BattleStory::ResponseData>(),
      RecordRow<BattleStory::Result>(),
      RecordRow<BattleCreateRoom::ResponseData>(),
      RecordRow<BattleCreateRoom::Result>(),
      RecordRow<BattleJoinRoom::ResponseData>(),
      RecordRow<BattleJoinRoom::Result>(),
      RecordRow<BattleJoinInvitedRoom::ResponseData>(),
      RecordRow<BattleJoinInvitedRoom::Result>(),
      RecordRow<BattleResult::ResponseData>(),
      RecordRow<BattleResult::Result>(),
      RecordRow<BattleResult::RewardItem>(),
      RecordRow<BattleResult::NextBattleData>(),
      RecordRow<BattleResult::StoryBattleResult>(),
      RecordRow<BattleResult::WecResult>(),
      RecordRow<ReplayListResult>(),
      RecordRow<RPCResultResponse<ReplayListResult>>(),
      RecordRow<ReplayBattleData>(),
      RecordRow<ReplayPlayerData>(),
      ArrayRow<std::shared_ptr<ReplayBattleData>>(),
      RecordRow<BattleRecord::ResponseData>(),
      RecordRow<BattleRecord::Result>(),
      RecordRow<WecTermResult>(),
      RecordRow<RPCParameter::ModifiablePlayerResponseData<WecTermResult>>(),
      RecordRow<PlayerFirstMatchInfo::ResponseData>(),
      RecordRow<PlayerFirstMatchInfo::Result>(),
  };
}

}  // namespace Vantor::ConnectionDatas
