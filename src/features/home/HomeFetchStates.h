#pragma once
// The server calls of the home sequence and the home screen, each a connection sub-state its owner polls
// and kills once it has read the outcome.

#include <cstdint>
#include <memory>
#include <string>

#include "api/HomeGet.h"
#include "api/InfoRead.h"
#include "api/LoginBonus.h"
#include "api/MissionNewbieList.h"
#include "api/shop/OneTimeShopNew.h"
#include "api/ReplyState.h"

namespace Vantor {

// The last login bonus reply's server time (cache entry under CacheKey::LoginBonus).
struct LoginBonusCache {
  int64_t checked_at_unix = 0;
};

// "player/login_bonus". Claims no error status: failures go to the current sequence's handlers, and the
// state then reports neither outcome.
class FetchLoginBonusData : public ReplyState<LoginBonus, ReplyPart::ResultIfAny> {
 public:
  explicit FetchLoginBonusData(IBehaviour* parent);
  void ModifyParameter(ConnectionBase& record) override;
  // An unreadable body is no bonus, not a failure.
  bool HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) override { return false; }

 protected:
  void OnArrived() override;
  void OnReply(ResponseStatus status) override;
};

// "one_time_shop/new"; a reply without a result gets an empty one. The record's own empty params are sent as
// they are.
class FetchShopOneTimeNewData : public ReplyState<OneTimeShopNew, ReplyPart::Whole> {
 public:
  explicit FetchShopOneTimeNewData(IBehaviour* parent);

 protected:
  void OnArrived() override;
  void OnReply(ResponseStatus status) override;
};

// The badge batch.
class FetchHomeData : public ReplyState<HomeGet, ReplyPart::Whole> {
 public:
  explicit FetchHomeData(IBehaviour* parent);

 protected:
  void OnReply(ResponseStatus status) override;
};

// "mission/newbie_list"; a reply without a result gets an empty one.
class FetchMissionNewBieData : public ReplyState<MissionNewbieList, ReplyPart::Whole> {
 public:
  explicit FetchMissionNewBieData(IBehaviour* parent);

 protected:
  void OnReply(ResponseStatus status) override;
};

// "info/read"; the caller polls IsSucceed / IsFailed.
class InformationReadState : public CallState<InfoRead> {
 public:
  explicit InformationReadState(IBehaviour* parent) : CallState(parent, {}, false, false) {}
};

}  // namespace Vantor
