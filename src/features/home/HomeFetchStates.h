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
#include "net/FetchDataState.h"

namespace Vantor {

// The last login bonus reply's server time (cache entry under CacheKey::LoginBonus).
struct LoginBonusCache {
  int64_t checked_at_unix = 0;
};

// "player/login_bonus". Claims no error status: failures go to the current sequence's handlers, and the
// state then reports neither outcome.
class FetchLoginBonusData : public FetchDataState {
 public:
  explicit FetchLoginBonusData(IBehaviour* parent);
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  std::string GetErrorText(ResponseStatus status) override;

  std::shared_ptr<LoginBonus::Result> data;  // null when the reply had none
};

// "one_time_shop/new"; a reply without a result gets an empty one.
class FetchShopOneTimeNewData : public FetchDataState {
 public:
  // The record's own empty params are sent as they are.
  explicit FetchShopOneTimeNewData(IBehaviour* parent);
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return !data; }
  std::string GetErrorText(ResponseStatus status) override;

  std::shared_ptr<OneTimeShopNew::ResponseData> data;
};

// The badge batch.
class FetchHomeData : public FetchDataState {
 public:
  explicit FetchHomeData(IBehaviour* parent);
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return !data; }
  std::string GetErrorText(ResponseStatus status) override;

  std::shared_ptr<HomeGet::ResponseData> data;
};

// "mission/newbie_list"; a reply without a result gets an empty one.
class FetchMissionNewBieData : public FetchDataState {
 public:
  explicit FetchMissionNewBieData(IBehaviour* parent);
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return !data; }
  std::string GetErrorText(ResponseStatus status) override;

  std::shared_ptr<MissionNewbieList::ResponseData> data;
};

// "info/read"; the caller polls IsSucceed / IsFailed.
class InformationReadState : public FetchDataState {
 public:
  explicit InformationReadState(IBehaviour* parent);
};

}  // namespace Vantor
