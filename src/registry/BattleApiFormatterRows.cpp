// The battle API's rows, defined here above the battle records the replay lists carry (the declaration is
// api's).

#include "api/battle/BattleApiFormatterRows.h"

#include <memory>

#include "api/battle/BattleResult.h"
#include "api/battle/BattleRoomRecords.h"
#include "api/battle/BattleStartRecords.h"
#include "api/battle/WeekEndChallengeRecords.h"
#include "battle/flow/ReplayListRecords.h"
#include "data/player/PlayerDataSet.h"

namespace Vantor::ConnectionDatas {

// Builds the list afresh on each call and returns it by value, so the caller owns its copy.
// GameFormatterRowLists takes this function's address, so it has to keep its empty parameter list
// and its return type. A record type nested in another needs a row of its own: the row for
// BattleResult does not stand in for BattleResult::RewardItem or BattleResult::WecResult, which
// are listed separately. When a record gains a new nested record type, its row belongs here too.
std::vector<FormatterRow> BattleApiFormatterRows() {
  using namespace MessagePack;
  // Not every call has the same set of rows. BattleRankMatch has three, for the request, its
  // ResponseData and its Result, while BattleInviteFriend and BattleCancelInvite have only
  // ResponseData, and the replay lists and PlayerFirstMatchInfo have no request row. An array of
  // shared pointers to ReplayBattleData is a different type from the record itself, hence the
  // ArrayRow beside the RecordRow.
  return {
      // The request records' own nine-key form, which no path writes: their requests travel as forms.
      RecordRow<BattleCreateRoom>(),
      RecordRow<BattleJoinInvitedRoom>(),
      RecordRow<BattleJoinRoom>(),
      RecordRow<BattlePractice>(),
      RecordRow<BattlePuzzle>(),
      RecordRow<BattleRankMatch>(),
      RecordRow<BattleRecord>(),
      RecordRow<BattleResult>(),
      RecordRow<BattleStory>(),
      RecordRow<BattleTutorial>(),
      RecordRow<BattleWec>(),
      RecordRow<WecInit>(),
      RecordRow<WecReset>(),
      // Battle starts.
      RecordRow<BattleRankMatch::ResponseData>(),
      RecordRow<BattleRankMatch::Result>(),
      RecordRow<BattlePractice::ResponseData>(),
      RecordRow<BattlePractice::Result>(),
      RecordRow<BattlePuzzle::ResponseData>(),
      RecordRow<BattlePuzzle::Result>(),
      RecordRow<BattleTutorial::ResponseData>(),
      RecordRow<BattleTutorial::Result>(),
      RecordRow<BattleStory::ResponseData>(),
      RecordRow<BattleStory::Result>(),
      RecordRow<BattleWec::ResponseData>(),
      RecordRow<BattleWec::Result>(),
      // Rooms and invitations.
      RecordRow<BattleCreateRoom::ResponseData>(),
      RecordRow<BattleCreateRoom::Result>(),
      RecordRow<BattleJoinRoom::ResponseData>(),
      RecordRow<BattleJoinRoom::Result>(),
      RecordRow<BattleJoinInvitedRoom::ResponseData>(),
      RecordRow<BattleJoinInvitedRoom::Result>(),
      RecordRow<BattleInviteFriend::ResponseData>(),
      RecordRow<BattleCancelInvite::ResponseData>(),
      // Results.
      RecordRow<BattleResult::ResponseData>(),
      RecordRow<BattleResult::Result>(),
      RecordRow<BattleResult::RewardItem>(),
      RecordRow<BattleResult::NextBattleData>(),
      RecordRow<BattleResult::StoryBattleResult>(),
      RecordRow<BattleResult::WecResult>(),
      // Replays.
      RecordRow<ReplayMyList::ResponseData>(),
      RecordRow<ReplayMyList::Result>(),
      RecordRow<ReplayOtherList::ResponseData>(),
      RecordRow<ReplayOtherList::Result>(),
      RecordRow<ReplaySearch::ResponseData>(),
      RecordRow<ReplaySearch::Result>(),
      RecordRow<ReplayBattleData>(),
      RecordRow<ReplayPlayerData>(),
      ArrayRow<std::shared_ptr<ReplayBattleData>>(),
      RecordRow<BattleRecord::ResponseData>(),
      RecordRow<BattleRecord::Result>(),
      // Weekend challenge and first match.
      RecordRow<WecInit::ResponseData>(),
      RecordRow<WecInit::Result>(),
      RecordRow<WecReset::ResponseData>(),
      RecordRow<WecReset::Result>(),
      RecordRow<PlayerFirstMatchInfo::ResponseData>(),
      RecordRow<PlayerFirstMatchInfo::Result>(),
  };
}

}  // namespace Vantor::ConnectionDatas
