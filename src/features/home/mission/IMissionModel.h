#pragma once
// A mission row: the player's state of a mission from "mission/list" joined with the mission's master row.
// The three kinds differ only in their master table and time window.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/MissionListGet.h"
#include "core/sequence/SequenceType.h"
#include "data/master/MissionRecords.h"
#include "features/home/MissionType.h"
#include "features/home/mission/MissionRewardData.h"

namespace Vantor {

class IMissionModel {
 public:
  using MissionData = MissionListGet::MissionData;

  virtual ~IMissionModel() = default;

  virtual const std::shared_ptr<MissionData>& missionData() const = 0;
  virtual MissionType missionType() const = 0;
  virtual const std::shared_ptr<MissionRewardData>& rewardData() const = 0;
  // The master row's sequence_id; Home without a master row.
  virtual SequenceType sequence() const = 0;
  // The end of the mission's time window, 0 when it has none.
  virtual int64_t end_at_unix() const = 0;
  virtual std::string description() const = 0;
  virtual int32_t sort() const = 0;
  // The target.
  virtual int32_t num() const = 0;
};

using MissionModelPtr = std::shared_ptr<IMissionModel>;

// The common part over the kind's master row `M`: looked up once, logged with the kind's message when missing.
template <class M>
class MissionModelBase : public IMissionModel {
 public:
  const std::shared_ptr<MissionData>& missionData() const override { return m_MissionData; }
  const std::shared_ptr<MissionRewardData>& rewardData() const override { return m_RewardData; }
  SequenceType sequence() const override {
    return m_MData ? static_cast<SequenceType>(m_MData->sequence_id) : SequenceType::Home;
  }
  std::string description() const override { return m_MData ? m_MData->description.value_or("") : std::string(); }
  int32_t sort() const override { return m_MData ? m_MData->sort : 0; }
  int32_t num() const override { return m_MData ? m_MData->num : 0; }
  // The master row; null when the master data lacks it.
  const std::shared_ptr<M>& mData() const { return m_MData; }

 protected:
  MissionModelBase(std::shared_ptr<MissionData> missionData, std::shared_ptr<M> row, const char* missingMessage);

  std::shared_ptr<M> m_MData;
  std::shared_ptr<MissionData> m_MissionData;
  std::shared_ptr<MissionRewardData> m_RewardData;
};

// A daily mission (MDailyMission).
class MissionModelMission : public MissionModelBase<MasterData::MDailyMission> {
 public:
  explicit MissionModelMission(std::shared_ptr<MissionData> missionData);
  MissionType missionType() const override { return MissionType::MISSION; }
  int64_t end_at_unix() const override { return 0; }
};

// An achievement (MMission).
class MissionModelAchieve : public MissionModelBase<MasterData::MMission> {
 public:
  explicit MissionModelAchieve(std::shared_ptr<MissionData> missionData);
  MissionType missionType() const override { return MissionType::ACHIEVEMENT; }
  int64_t end_at_unix() const override { return 0; }
};

// An event mission (MEventMission), the one kind with a time window.
class MissionModelSpecial : public MissionModelBase<MasterData::MEventMission> {
 public:
  explicit MissionModelSpecial(std::shared_ptr<MissionData> missionData);
  MissionType missionType() const override { return MissionType::EVENT; }
  int64_t end_at_unix() const override { return m_MData ? m_MData->end_at_unix : 0; }
};

// The rows of one tab over a `mission/list` result, one new model per record in the server's order:
// ACHIEVEMENT from total_missions, EVENT from event_missions, MISSION from daily_missions. None for another
// type, a missing result or a missing list. Null records are skipped.
std::optional<std::vector<MissionModelPtr>> GetMissionModels(const MissionListGet::Result* result, MissionType type);

}  // namespace Vantor
