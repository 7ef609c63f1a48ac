#pragma once
// The sequence of type Home: five fetches one after the other (login bonus, one-time shop news, the badge
// batch, room invitations, beginner missions when the master data has them), then the home screen. A
// failed data fetch goes back to Title; a failed invitation fetch only clears the invitations.

#include <cstdint>
#include <memory>

#include "sequence/SequenceBase.h"
#include "features/entry/RoomFetchStates.h"
#include "features/home/HomeFetchStates.h"

namespace Vantor {

class LoginBonusState;

class HomeSequence : public SequenceBase {
 public:
  enum class State : int32_t {
    FetchLoginBonusData = 0,
    FetchShopOneTimeNewData = 1,
    FetchHomeData = 2,
    CheckInvite = 3,
    FetchMissionNewBieData = 4,
    LoginBonus = 5,
    Home = 6,
  };

  HomeSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  NodeRef<FetchHomeData> fetchHomeData;
  std::shared_ptr<HomeGet::ResponseData> homeData;
  NodeRef<FetchLoginBonusData> fetchLoginBonusData;
  std::shared_ptr<ConnectionDatas::LoginBonus::Result> loginBonusData;
  NodeRef<LoginBonusState> loginBonusState;  // never used here: the home screen runs the login bonus
  NodeRef<FetchShopOneTimeNewData> fetchShopOneTimeNewData;
  std::shared_ptr<OneTimeShopNew::ResponseData> oneTimeShopNewResponseData;
  NodeRef<FetchMissionNewBieData> fetchMissionNewBieData;
  std::shared_ptr<MissionNewbieList::ResponseData> missionNewbieData;
  NodeRef<FetchInviteData> fetchInviteData;

 private:
  // Back to Title, not forced; the fetch is killed and the machine ends.
  template <class F>
  void FailToTitle(NodeRef<F>& fetch, SubState& state);
  void SetSequenceChangeBlocked(bool blocked);
  void OpenHome();
};

}  // namespace Vantor
