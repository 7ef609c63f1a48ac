/*
 * Runs the mission calls as connection states: each builds its request from the missions it was
 * given, and all but the check end in a toast or result screen of their own. Receiving all and
 * changing a mission ask for confirmation first. The receive states decode the reply in OnSuccess
 * and keep the outcome in m_Read, from which HasErrorOnSuccess turns an unreadable reply into a
 * failure, so OnSuccess has to run before that question is asked.
 */
#include "features/home/mission/MissionConnectionStates.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MCard.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "net/ReadReply.h"
#include "features/home/mission/MissionDialogs.h"
#include "ui/connection/ConnectionHookSteps.h"

namespace Vantor {

namespace {

// Serves display only: the requests carry mission ids, so this id is not sent to the server.
constexpr int32_t kConvertedItemId = 3001;

// The failures of a mission call end in the call's own error step (its toast), not in the global handling.
void ClaimMissionErrors(ConnectionStateBase& state, ConnectionStateBase::ConnectionBase& record) {
  state.SetErrorAction(record, ResponseStatus::ERROR_UNHANDLE);
  state.SetErrorAction(record, ResponseStatus::ERROR_TIMEOUT);
}

// Fits any request type that has mission_type and ids; the check and receive calls share it.
template <class Request>
std::shared_ptr<Request> MissionIdsOf(int32_t type, std::vector<int32_t> ids) {
  auto request = std::make_shared<Request>();
  request->mission_type = type;
  request->ids = std::move(ids);
  return request;
}

// A null mission or record gives 0 instead of being left out, so a list of ids keeps one entry per
// mission.
int32_t MissionIdOfModel(const MissionModelPtr& mission) {
  return mission && mission->missionData() ? mission->missionData()->id : 0;
}

// Reads the receive reply: true when it decoded; the unreceived ids kept and logged when it has them.
bool ReadMissionReceive(WWWKit::HKWWW& reply, std::optional<std::vector<int32_t>>& unrecieved_ids) {
  Debug::Log("ミッション報酬獲得");
  const auto response = ReadReply<MissionReceive::ResponseData>(reply, "mission/receive");
  if (!response) return false;
  // A decoded reply without the list still counts as read; the optional then stays empty and the
  // completion steps treat it like an empty list.
  if (response->result && response->result->unrecieved_ids) {
    unrecieved_ids = response->result->unrecieved_ids;
    Debug::Log(Korvet::Format("非獲得報酬数:{0}", static_cast<int64_t>(unrecieved_ids->size())));
  }
  return true;
}

// Adapts a setup for one presenter type to the general screen callback. A screen of another type
// is passed over silently, and since the presenters load and open themselves in Setup, the UIType
// opened and P have to match.
template <class P>
ConnectionHookSteps::Setup SetupAs(std::function<void(P&)> setup) {
  return [setup = std::move(setup)](IUIPresenter& screen) {
    if (auto* typed = dynamic_cast<P*>(&screen)) setup(*typed);
  };
}

}  // namespace

// ---- check

MissionCheckState::MissionCheckState(IBehaviour* parent, int32_t _mission_type, std::vector<int32_t> _mission_ids)
    : ConnectionStateBase(parent, std::make_shared<MissionCheck>(), true),
      mission_type(_mission_type),
      mission_ids(std::move(_mission_ids)) {}

// The ids are copied, so the state keeps its list and a repeated call builds the same request.
void MissionCheckState::ModifyParameter(ConnectionBase& record) {
  record.Request = MissionIdsOf<MissionCheck::RequestData>(mission_type, mission_ids);
  ClaimMissionErrors(*this, record);
}

// ---- receive one

MissionReceiveState::MissionReceiveState(IBehaviour* parent, MissionModelPtr _mission)
    : ConnectionStateBase(parent, std::make_shared<MissionReceive>(), true), mission(std::move(_mission)) {}

// The braces make a list of one element: mission id 42 is sent as [42]. Without a mission both the
// type and the id are 0.
void MissionReceiveState::ModifyParameter(ConnectionBase& record) {
  const int32_t type = mission ? static_cast<int32_t>(mission->missionType()) : 0;
  record.Request = MissionIdsOf<MissionReceive::RequestData>(type, {MissionIdOfModel(mission)});
  ClaimMissionErrors(*this, record);
}

void MissionReceiveState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  m_Read = ReadMissionReceive(reply, unrecieved_ids);
}

bool MissionReceiveState::CompleteAction(SubState& child) {
  // Only one id was sent, so any entry in the list is taken to mean this mission's reward, without
  // comparing ids.
  const bool toGiftBox = unrecieved_ids && !unrecieved_ids->empty();
  const std::string body = mission && mission->rewardData() ? mission->rewardData()->GetItemName() : std::string();
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonSuccess,
                                    UI::T::_(toGiftBox ? "Mission_ReceiveCompleteGift" : "Mission_ReceiveComplete"), body);
}

// The status is ignored: a timeout, an unhandled error and an unreadable reply all show the same
// toast.
bool MissionReceiveState::ErrorAction(SubState& child, ResponseStatus) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonFailed, UI::T::_("Mission_Receive"),
                                    UI::T::_("Common_Failed"));
}

// ---- receive all

MissionReceiveAllState::MissionReceiveAllState(IBehaviour* parent, std::vector<MissionModelPtr> _missions)
    : ConnectionStateBase(parent, std::make_shared<MissionReceive>(), true),
      missions(std::move(_missions)),
      rewardDatas(ConvertReceiveAllData(missions)) {}

// Gives exactly one reward per mission, in the same order. The constructor calls this on the
// member missions, which must stay declared before rewardDatas because members are initialised in
// declaration order.
std::vector<MissionRewardDataPtr> MissionReceiveAllState::ConvertReceiveAllData(
    const std::vector<MissionModelPtr>& missions) {
  std::vector<MissionRewardDataPtr> out;
  const auto player = PlayerDataManager::PlayerDataSet();
  const int64_t limit = ServerConst::MAX_CARD_POSSESSED();
  // Copies of each card held after the rewards handled so far. The first reward of a card starts
  // from the player's count, later ones from this map.
  std::map<int32_t, int64_t> counted;
  for (const MissionModelPtr& mission : missions) {
    MissionRewardDataPtr reward = mission ? mission->rewardData() : nullptr;
    // The conditional makes its own shared pointer, kept alive by the reference, so model stays
    // valid when reward is replaced below.
    const auto& model = reward ? reward->reward1 : nullptr;
    if (model && model->rewardType == RewardType::CARD) {
      const int32_t cardId = model->rewardId;
      const auto seen = counted.find(cardId);
      const int64_t before = seen != counted.end() ? seen->second : (player ? player->HasCardNum(cardId) : 0);
      const int64_t count = model->num + before;
      // With a limit of 10, 9 copies owned, a sell_point of 50 and two rewards of 2 copies each,
      // the first reaches 11 and becomes an item amount of 50; the second starts from 10, reaches
      // 12 and becomes 100. The whole entry is replaced, not split. Exactly reaching the limit
      // keeps the card.
      if (count > limit) {
        const int64_t sell = model->rewardCard ? model->rewardCard->sell_point : 0;
        // Computed in 64 bits and clamped, because the reward takes an int. A card without a
        // master row sells for 0.
        const int64_t amount = std::clamp<int64_t>(sell * (count - limit), std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max());
        reward = std::make_shared<MissionRewardData>(MissionRewardData::BuildReward(
            static_cast<int>(RewardType::ITEM), kConvertedItemId, static_cast<int>(amount)));
      }
      // Capped so that a surplus already converted is not charged again: left at 11 in the example
      // above, the second reward would count 3 copies over instead of 2.
      counted[cardId] = std::min(count, limit);
    }
    // An empty reward stands in for a missing one, so the screens get no null entries and
    // positions still match the missions.
    out.push_back(reward ? reward : std::make_shared<MissionRewardData>());
  }
  return out;
}

// The callback holds its own copy of the list and so does not depend on this state when the screen
// is set up.
ConnectionStateBase::ConfirmResult MissionReceiveAllState::ConfirmAction(SubState& child) {
  auto rewards = rewardDatas;
  return ConnectionHookSteps::Confirm(*this, child, UIType::Mission_ReceiveAllConfirm,
                                      SetupAs<MissionReceiveAllConfirmScreenModalPresenter>(
                                          [rewards](MissionReceiveAllConfirmScreenModalPresenter& p) { p.Setup(rewards); }));
}

void MissionReceiveAllState::ModifyParameter(ConnectionBase& record) {
  std::vector<int32_t> ids;
  for (const MissionModelPtr& mission : missions) ids.push_back(MissionIdOfModel(mission));
  // One type is sent for the whole list, taken from the first mission, so all missions must be of
  // one kind. An empty list sends type 0 and no ids.
  const int32_t type = !missions.empty() && missions.front() ? static_cast<int32_t>(missions.front()->missionType()) : 0;
  record.Request = MissionIdsOf<MissionReceive::RequestData>(type, std::move(ids));
  ClaimMissionErrors(*this, record);
}

void MissionReceiveAllState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  m_Read = ReadMissionReceive(reply, unrecieved_ids);
}

bool MissionReceiveAllState::CompleteAction(SubState& child) {
  auto rewards = rewardDatas;
  // A reply without a list becomes an empty vector here, so the screen need not tell the two
  // apart.
  auto ids = unrecieved_ids.value_or(std::vector<int32_t>());
  return ConnectionHookSteps::Screen(*this, child, UIType::Mission_ReceiveAllCompletion,
                                     SetupAs<MissionReceiveAllCompletionFullScreenPresenter>(
                                         [rewards, ids](MissionReceiveAllCompletionFullScreenPresenter& p) {
                                           p.Setup(rewards, ids);
                                         }));
}

bool MissionReceiveAllState::ErrorAction(SubState& child, ResponseStatus) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonFailed, UI::T::_("Mission_ReceiveAll"),
                                    UI::T::_("Common_Failed"));
}

// ---- change

MissionChangeState::MissionChangeState(IBehaviour* parent, MissionModelPtr _mission)
    : ConnectionStateBase(parent, std::make_shared<MissionSkip>(), true), mission(std::move(_mission)) {}

ConnectionStateBase::ConfirmResult MissionChangeState::ConfirmAction(SubState& child) {
  auto shown = mission;
  return ConnectionHookSteps::Confirm(*this, child, UIType::Mission_ChangeConfirm,
                                      SetupAs<MissionChangeConfirmScreenModalPresenter>(
                                          [shown](MissionChangeConfirmScreenModalPresenter& p) { p.Setup(shown); }));
}

// The skip request names the mission by id alone, with no type. This state does not override
// OnSuccess, so nothing of the reply is kept for the completion toast.
void MissionChangeState::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<MissionSkip::RequestData>();
  request->id = MissionIdOfModel(mission);
  record.Request = std::move(request);
  ClaimMissionErrors(*this, record);
}

bool MissionChangeState::CompleteAction(SubState& child) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonSuccess, UI::T::_("Mission_Change"),
                                    UI::T::_("Mission_ChangeComplete"));
}

bool MissionChangeState::ErrorAction(SubState& child, ResponseStatus) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonFailed, UI::T::_("Mission_Change"),
                                    UI::T::_("Common_Failed"));
}

}  // namespace Vantor
