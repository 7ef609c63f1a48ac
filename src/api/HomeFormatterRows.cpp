/*
 * Builds the table that ties the reply records of these calls to their msgpack formatters. Each
 * RecordRow names one record type, and each ArrayRow names the element type of a list found inside
 * a reply, such as the received login bonuses. The record headers are included because every row
 * needs the complete type and its Fields() table. The rows are grouped by screen, and the function
 * keeps no state of its own.
 */
#include "api/HomeFormatterRows.h"

#include "api/BattleInviteList.h"
#include "api/FriendAccept.h"
#include "api/FriendList.h"
#include "api/FriendReject.h"
#include "api/FriendRequest.h"
#include "api/FriendSearch.h"
#include "api/GiftCode.h"
#include "api/GiftDiscard.h"
#include "api/GiftHistoryGet.h"
#include "api/GiftListGet.h"
#include "api/GiftReceive.h"
#include "api/HomeGet.h"
#include "api/InfoRead.h"
#include "api/LoginBonus.h"
#include "api/MissionCheck.h"
#include "api/MissionListGet.h"
#include "api/MissionNewbieList.h"
#include "api/MissionReceive.h"
#include "api/MissionSkip.h"
#include "data/player/PlayerDataSet.h"

namespace Vantor::ConnectionDatas {

// Returns a fresh vector by value on each call, so a caller may move or extend it without
// affecting a later one. A nested record needs its own row beside the reply that holds it:
// LoginBonus takes six, for the response, the result, two element records and the two lists of
// them.
std::vector<FormatterRow> HomeFormatterRows() {
  using namespace MessagePack;
  // HomeGet, InfoRead and MissionCheck have a response row but no result row, since their replies
  // hold no separate result record. Gift list and gift history look alike but are distinct types
  // through their Owner argument, so both are listed.
  return {
      RecordRow<HomeGet::ResponseData>(),
      RecordRow<InfoRead::ResponseData>(),
      RecordRow<LoginBonus::ResponseData>(),
      RecordRow<LoginBonus::Result>(),
      RecordRow<LoginBonus::ReceivedLoginBonus>(),
      ArrayRow<std::shared_ptr<LoginBonus::ReceivedLoginBonus>>(),
      RecordRow<LoginBonus::UrgentInformation>(),
      ArrayRow<std::shared_ptr<LoginBonus::UrgentInformation>>(),
      RecordRow<MissionNewbieList::ResponseData>(),
      RecordRow<MissionNewbieList::Result>(),
      RecordRow<BattleInviteList>(),  // its nine-key form, which no path writes
      RecordRow<BattleInviteList::ResponseData>(),
      RecordRow<BattleInviteList::Result>(),
      RecordRow<BattleInviteList::RoomInvite>(),
      ArrayRow<std::shared_ptr<BattleInviteList::RoomInvite>>(),
      // Gifts; the TGift list is registered with the player records.
      RecordRow<GiftListGet::ResponseData>(),
      RecordRow<GiftListGet::Result>(),
      RecordRow<GiftHistoryGet::ResponseData>(),
      RecordRow<GiftHistoryGet::Result>(),
      RecordRow<GiftReceive::ResponseData>(),
      RecordRow<GiftReceive::Result>(),
      RecordRow<GiftDiscard::ResponseData>(),
      RecordRow<GiftDiscard::Result>(),
      RecordRow<GiftCode::ResponseData>(),
      RecordRow<GiftCode::Result>(),
      // Missions.
      RecordRow<MissionCheck::ResponseData>(),
      RecordRow<MissionListGet::ResponseData>(),
      RecordRow<MissionListGet::Result>(),
      RecordRow<MissionListGet::MissionData>(),
      ArrayRow<std::shared_ptr<MissionListGet::MissionData>>(),
      RecordRow<MissionReceive::ResponseData>(),
      RecordRow<MissionReceive::Result>(),
      RecordRow<MissionSkip::ResponseData>(),
      RecordRow<MissionSkip::Result>(),
      // Friends.
      RecordRow<FriendReject::ResponseData>(),
      RecordRow<FriendCancel::ResponseData>(),
      RecordRow<FriendRemove::ResponseData>(),
      RecordRow<FriendList::ResponseData>(),
      RecordRow<FriendList::Result>(),
      RecordRow<FriendList::Friend>(),
      ArrayRow<std::shared_ptr<FriendList::Friend>>(),
      RecordRow<FriendRequest::ResponseData>(),
      RecordRow<FriendRequest::Result>(),
      RecordRow<FriendRequest::Error>(),
      ArrayRow<std::shared_ptr<FriendRequest::Error>>(),
      RecordRow<FriendAccept::ResponseData>(),
      RecordRow<FriendAccept::Result>(),
      RecordRow<FriendAccept::Error>(),
      ArrayRow<std::shared_ptr<FriendAccept::Error>>(),
      RecordRow<FriendReject::RequestData>(),
      RecordRow<FriendSearch::ResponseData>(),
      RecordRow<FriendSearch::Result>(),
  };
}

}  // namespace Vantor::ConnectionDatas
