// The battle API replies as their senders read them, through the shared reply check: the first byte names
// the method (start, room, invitation list, result, replay list, weekend challenge, first match, the plain
// envelope), the rest is the body.

#include <cstddef>
#include <cstdint>

#include "ReplyRoundTrip.h"
#include "api/BattleInviteList.h"
#include "api/battle/BattleResult.h"
#include "api/battle/BattleRoomRecords.h"
#include "api/battle/BattleStartRecords.h"
#include "battle/flow/ReplayListRecords.h"
#include "api/battle/WeekEndChallengeRecords.h"
#include "net/Serializer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantor::Serializer::RegistResolver();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Vantor::ConnectionDatas;
  if (size == 0) return 0;
  const char* name = "battle_api_reply";
  const uint8_t* body = data + 1;
  const size_t n = size - 1;
  switch (data[0] % 8) {
    case 0: fuzz::CheckReplyRoundTrip<BattleRankMatch::ResponseData>(name, body, n); break;
    case 1: fuzz::CheckReplyRoundTrip<BattleJoinInvitedRoom::ResponseData>(name, body, n); break;
    case 2: fuzz::CheckReplyRoundTrip<BattleInviteList::ResponseData>(name, body, n); break;
    case 3: fuzz::CheckReplyRoundTrip<BattleResult::ResponseData>(name, body, n); break;
    case 4: fuzz::CheckReplyRoundTrip<ReplayOtherList::ResponseData>(name, body, n); break;
    case 5: fuzz::CheckReplyRoundTrip<WecInit::ResponseData>(name, body, n); break;
    case 6: fuzz::CheckReplyRoundTrip<PlayerFirstMatchInfo::ResponseData>(name, body, n); break;
    default: fuzz::CheckReplyRoundTrip<BattleInviteFriend::ResponseData>(name, body, n); break;
  }
  return 0;
}
