#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "api/ConfirmSMSVerification.h"
#include "api/gacha/GachaSpin.h"
#include "api/PlayerGetAssociation.h"
#include "api/PlayerGetByTargetUid.h"
#include "api/PlayerGetByUID.h"
#include "api/PlayerNotifyActionAuth.h"
#include "api/PlayerNotifyActionNoAuth.h"
#include "api/PlayerRegenerateTakeover.h"
#include "api/PlayerReview.h"
#include "api/PlayerSendTakeOverInfo.h"
#include "api/PlayerTutorial.h"
#include "api/PlayerTutorialGacha.h"
#include "api/PlayerTutorialUpdateName.h"
#include "api/PlayerTutorialUpdateStep.h"
#include "api/PlayerUpdateDeviceId.h"
#include "api/PlayerUpdateIcon.h"
#include "api/PlayerUpdateName.h"
#include "api/PlayerUpdateTitle.h"
#include "api/PlayerUpdateToken.h"
#include "api/RankingCard.h"
#include "api/RankingOrg.h"
#include "api/RankingPlayerPoint.h"
#include "api/RankingRankPoint.h"
#include "api/RankingShared.h"
#include "api/RuziRegistry.h"
#include "api/SDKInvite.h"
#include "api/SendSMSVerification.h"
#include "api/StoryEnd.h"
#include "api/StoryStart.h"
#include "api/SubTutorialRead.h"
#include "api/SwitchAccount.h"
#include "data/player/PlayerDataSet.h"
#include "net/msgpack/GeneratedResolver.h"

namespace Vantor::ConnectionDatas {

namespace account_rows {

// The reply and result rows of one record.
template <class Record>
inline void AddAccountReply(std::vector<FormatterRow>& rows) {
  rows.push_back(MessagePack::RecordRow<typename Record::ResponseData>());
  rows.push_back(MessagePack::RecordRow<typename Record::Result>());
}

// An entry record and the array of it.
template <class Entry>
inline void AddAccountEntry(std::vector<FormatterRow>& rows) {
  rows.push_back(MessagePack::RecordRow<Entry>());
  rows.push_back(MessagePack::ArrayRow<std::shared_ptr<Entry>>());
}

}  // namespace account_rows

// The registry rows of the profile, take-over, tutorial, account, story and ranking replies, and of the
// story records' own form. Here rather than in a source of its own, which would shift the library's batches.
inline std::vector<FormatterRow> AccountFormatterRows() {
  using namespace account_rows;
  using namespace MessagePack;
  std::vector<FormatterRow> rows;
  // Profile, device and the action notices.
  rows.push_back(RecordRow<PlayerReview::ResponseData>());
  rows.push_back(RecordRow<PlayerNotifyActionAuth::ResponseData>());
  rows.push_back(RecordRow<PlayerNotifyActionNoAuth::ResponseData>());
  AddAccountReply<PlayerUpdateIcon>(rows);
  AddAccountReply<PlayerUpdateTitle>(rows);
  AddAccountReply<PlayerUpdateName>(rows);
  AddAccountReply<PlayerUpdateToken>(rows);
  AddAccountReply<PlayerUpdateDeviceId>(rows);
  // Take-over and lookups.
  AddAccountReply<PlayerRegenerateTakeover>(rows);
  AddAccountReply<PlayerSendTakeOverInfo>(rows);
  AddAccountReply<PlayerGetAssociation>(rows);
  AddAccountReply<PlayerGetByUID>(rows);
  const std::vector<FormatterRow> lookup = PlayerGetByTargetUidFormatterRows();
  rows.insert(rows.end(), lookup.begin(), lookup.end());
  // Tutorial progress and the tutorial pack draw.
  AddAccountReply<PlayerTutorialUpdateStep>(rows);
  AddAccountReply<PlayerTutorialUpdateName>(rows);
  AddAccountReply<PlayerTutorialGacha>(rows);
  AddAccountReply<PlayerTutorial>(rows);
  AddAccountEntry<GachaSpin::GachaSpinResult>(rows);
  rows.push_back(ArrayRow<std::optional<std::vector<std::shared_ptr<GachaSpin::GachaSpinResult>>>>());
  // SMS verification, account switch and registry.
  AddAccountReply<SendSMSVerification>(rows);
  AddAccountReply<ConfirmSMSVerification>(rows);
  AddAccountReply<SwitchAccount>(rows);
  AddAccountReply<RuziRegistry>(rows);
  AddAccountReply<SDKInvite>(rows);
  // Story and help pages.
  rows.push_back(RecordRow<StoryStart>());
  rows.push_back(RecordRow<StoryEnd>());
  AddAccountReply<StoryStart>(rows);
  AddAccountReply<StoryEnd>(rows);
  AddAccountReply<SubTutorialRead>(rows);
  // Rankings.
  AddAccountReply<RankingRankPoint>(rows);
  AddAccountEntry<RankingRankPoint::RankPointRank>(rows);
  AddAccountReply<RankingPlayerPoint>(rows);
  AddAccountEntry<RankingPlayerPoint::PlayerPointRank>(rows);
  AddAccountReply<RankingCard>(rows);
  AddAccountEntry<RankingCard::UsedCardRank>(rows);
  AddAccountReply<RankingShared>(rows);
  AddAccountEntry<RankingShared::UsedDeckShareRank>(rows);
  AddAccountReply<RankingOrg>(rows);
  AddAccountEntry<RankingOrg::OrgWinRank>(rows);
  return rows;
}

}  // namespace Vantor::ConnectionDatas
