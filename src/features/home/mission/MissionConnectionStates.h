#pragma once
// The server calls of the missions screen, each a connection sub-state its opener polls and kills: the
// new-mission check, receiving one reward or all of a tab's (with their confirmation and result screens) and
// changing a daily mission (with its confirmation).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "api/MissionCheck.h"
#include "api/MissionReceive.h"
#include "api/MissionSkip.h"
#include "features/home/MissionType.h"
#include "features/home/mission/IMissionModel.h"
#include "data/connection/ConnectionStateBase.h"

namespace Vantor {

using MissionRewardDataPtr = std::shared_ptr<MissionRewardData>;

// "mission/check": the shown new missions of one kind are reported seen. Silent either way.
class MissionCheckState : public ConnectionStateBase {
 public:
  MissionCheckState(IBehaviour* parent, int32_t mission_type, std::vector<int32_t> mission_ids);
  void ModifyParameter(ConnectionBase& record) override;

  int32_t mission_type = 0;
  std::vector<int32_t> mission_ids;
};

// "mission/receive" of one mission, then its success or failure toast.
class MissionReceiveState : public ConnectionStateBase {
 public:
  MissionReceiveState(IBehaviour* parent, MissionModelPtr mission);
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return !m_Read; }
  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  MissionModelPtr mission;
  // The missions whose reward went to the gift box; none when the reply has no list.
  std::optional<std::vector<int32_t>> unrecieved_ids;

 private:
  bool m_Read = false;
};

// "mission/receive" of every given mission after the confirmation of the summed rewards; the result screen
// lists them.
class MissionReceiveAllState : public ConnectionStateBase {
 public:
  MissionReceiveAllState(IBehaviour* parent, std::vector<MissionModelPtr> missions);
  ConfirmResult ConfirmAction(SubState& child) override;
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return !m_Read; }
  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  // The rewards as they will arrive: a card reward that would pass the possession limit shows instead as item
  // 3001 worth the card's sell_point for each copy over the limit, counting the copies of earlier rewards.
  static std::vector<MissionRewardDataPtr> ConvertReceiveAllData(const std::vector<MissionModelPtr>& missions);

  std::vector<MissionModelPtr> missions;
  std::vector<MissionRewardDataPtr> rewardDatas;
  std::optional<std::vector<int32_t>> unrecieved_ids;

 private:
  bool m_Read = false;
};

// "mission/skip" of a daily mission after its confirmation, then its toast.
class MissionChangeState : public ConnectionStateBase {
 public:
  MissionChangeState(IBehaviour* parent, MissionModelPtr mission);
  ConfirmResult ConfirmAction(SubState& child) override;
  void ModifyParameter(ConnectionBase& record) override;
  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  MissionModelPtr mission;
};

}  // namespace Vantor
