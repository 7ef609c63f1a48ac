/*
 * Defines what the home server calls do with their replies: they log a summary, fill in a missing
 * result object and, for the login bonus, note the time of the check. The connection itself is run
 * by the ReplyState base, which is given the endpoint name and error texts in the constructors and
 * calls back through the overridden hooks. The owner then reads the reply from the data member.
 */
#include "features/home/HomeFetchStates.h"

#include <exception>
#include <string>

#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "data/player/PlayerDataSet.h"
#include "net/ReadReply.h"

namespace Vantor {

namespace {

// An absent list counts as empty, so callers need no check of their own.
template <class T>
size_t CountOf(const std::optional<std::vector<T>>& list) {
  return list ? list->size() : 0;
}

// Turns {3, 5, 8} into "3,5,8"; an absent or empty list gives an empty string.
std::string Join(const std::optional<std::vector<int32_t>>& ids) {
  std::string out;
  if (!ids) return out;
  for (size_t i = 0; i < ids->size(); ++i) {
    if (i) out += ",";
    out += std::to_string((*ids)[i]);
  }
  return out;
}

// Shared by the badge batch and the beginner missions, which therefore report failures with the
// same two texts, the second being for a timeout.
constexpr ReplyErrorText kHomeDataError{"Download_GetHomeDataFailed", "Download_GetHomeDataFailedTimeout"};

}  // namespace

// ---- login bonus

FetchLoginBonusData::FetchLoginBonusData(IBehaviour* parent)
    : ReplyState(parent, "player/login_bonus", {"Download_GetLoginBonusFailed"}) {}

void FetchLoginBonusData::ModifyParameter(ConnectionBase& record) {
  // Only the empty request: no status is claimed here.
  record.Request = std::make_shared<LoginBonus::RequestData>();
}

void FetchLoginBonusData::OnArrived() {
  Debug::Log("ログインボーナス取得");
  if (VM* owner = vm(); owner && owner->cache) {
    auto cache = owner->cache->Get<LoginBonusCache>(CacheKey::LoginBonus);
    // An entry already in the cache is reused and only its time is moved on; a new one is made the
    // first time.
    if (!cache) cache = std::make_shared<LoginBonusCache>();
    cache->checked_at_unix = TimeData::NowTimestamp();
    owner->cache->Set(CacheKey::LoginBonus, cache);
  }
}

void FetchLoginBonusData::OnReply(ResponseStatus) {
  // Having no data is a normal outcome here and means no bonus, so it is logged and not treated as
  // an error.
  if (!data) {
    Debug::Log("ログインボーナスはありません");
    return;
  }
  Debug::Log(Korvet::Format("ログインボーナス数:{0}, 緊急お知らせ:{1}", static_cast<int64_t>(CountOf(data->received_bonus_list)),
                            static_cast<int64_t>(CountOf(data->urgent_information_list))));
}

// ---- one-time shop news

FetchShopOneTimeNewData::FetchShopOneTimeNewData(IBehaviour* parent)
    : ReplyState(parent, "one_time_shop/new", {"Download_GetOneTimeNewFailed"}) {}

void FetchShopOneTimeNewData::OnArrived() { Debug::Log("ワンタイムショップ取得"); }

void FetchShopOneTimeNewData::OnReply(ResponseStatus) {
  // Must come before the count, which reads through data->result. It also spares the owner a
  // separate case for a reply without a result.
  if (data && !data->result) data->result = std::make_shared<OneTimeShopNew::Result>();
  const size_t opened = data ? CountOf(data->result->new_m_one_time_shop_ids) : 0;
  if (opened == 0)
    Debug::Log("ワンタイムショップは出現していません");
  else
    Debug::Log(Korvet::Format("出現ワンタイムショップ数:{0}", static_cast<int64_t>(opened)));
}

// ---- badge batch

FetchHomeData::FetchHomeData(IBehaviour* parent) : ReplyState(parent, "home batch", kHomeDataError) {}

void FetchHomeData::OnReply(ResponseStatus) {
  if (!data) return;
  Debug::Log(Korvet::Format("お知らせ:{0} ギフト:{1} フレンド:{2} ミッション:{3}", data->info_new, data->gift_new,
                            data->friend_new, data->mission_new));
}

// ---- beginner missions

FetchMissionNewBieData::FetchMissionNewBieData(IBehaviour* parent)
    : ReplyState(parent, "mission/newbie_list", kHomeDataError) {}

void FetchMissionNewBieData::OnReply(ResponseStatus) {
  if (!data) return;
  // Filled in before the reference below is taken; the empty result then logs as empty lists.
  if (!data->result) data->result = std::make_shared<MissionNewbieList::Result>();
  const auto& r = *data->result;
  Debug::Log(Korvet::Format("初心者ミッション: 今回達成ミッションID:{0} 達成済みミッションID:{1} 今回コンプシートNo:{2} コンプ済シートNo:{3}",
                            Join(r.recieved_ids), Join(r.cleared_ids), r.completed_sheet_no,
                            Join(r.complete_sheet_no_list)));
}

}  // namespace Vantor
