#pragma once
// The five ranking fetches: one connection state per kind, its error text, and the presenter's fetch step that
// runs one and turns its reply into the view model's rows.

#include <memory>
#include <optional>
#include <string>

#include "api/RankingCard.h"
#include "api/RankingOrg.h"
#include "api/RankingPlayerPoint.h"
#include "api/RankingRankPoint.h"
#include "api/RankingShared.h"
#include "assets/T.h"
#include "core/app/RankingTypes.h"
#include "net/ReadReply.h"
#include "data/connection/FetchDataState.h"
#include "api/ReplyState.h"

namespace Vantor {

// The reply's result is kept in `data` (null when the reply had none); a body that cannot be read fails.
template <class Record>
class FetchRankingState : public ReplyState<Record, ReplyPart::ResultIfAny> {
 public:
  // RankPoint's request has no fields.
  static constexpr bool kHasPeriod = requires(typename Record::RequestData r) { r.period_type; };

  FetchRankingState(IBehaviour* parent, RankingPeriodType period, bool dispLoading, const char* errorKey)
      : ReplyState<Record, ReplyPart::ResultIfAny>(parent, Record().Method(), {errorKey}, dispLoading),
        period(period) {}

  void ModifyParameter(ConnectionStateBase::ConnectionBase& record) override {
    auto request = std::make_shared<typename Record::RequestData>();
    if constexpr (kHasPeriod) request->period_type = static_cast<int32_t>(period);
    record.Request = request;
    FetchDataState::ModifyParameter(record);
  }

  RankingPeriodType period;
};

class FetchRankingRankPointData : public FetchRankingState<RankingRankPoint> {
 public:
  FetchRankingRankPointData(IBehaviour* parent, bool dispLoading)
      : FetchRankingState(parent, RankingPeriodType::Weekly, dispLoading, "Download_GetRankingRankPointDataFailed") {}
};
class FetchRankingPlayerPointData : public FetchRankingState<RankingPlayerPoint> {
 public:
  FetchRankingPlayerPointData(IBehaviour* parent, RankingPeriodType period, bool dispLoading)
      : FetchRankingState(parent, period, dispLoading, "Download_GetRankingPlayerPointDataFailed") {}
};
class FetchRankingCardData : public FetchRankingState<RankingCard> {
 public:
  FetchRankingCardData(IBehaviour* parent, RankingPeriodType period, bool dispLoading)
      : FetchRankingState(parent, period, dispLoading, "Download_GetRankingCardUseRateDataFailed") {}
};
class FetchRankingDeckShareData : public FetchRankingState<RankingShared> {
 public:
  FetchRankingDeckShareData(IBehaviour* parent, RankingPeriodType period, bool dispLoading)
      : FetchRankingState(parent, period, dispLoading, "Download_GetRankingDeckShareNumDataFailed") {}
};
class FetchRankingOrgData : public FetchRankingState<RankingOrg> {
 public:
  FetchRankingOrgData(IBehaviour* parent, RankingPeriodType period, bool dispLoading)
      : FetchRankingState(parent, period, dispLoading, "Download_GetRankingOrgWinRateDataFailed") {}
};

}  // namespace Vantor
