/*
 * Joins each mission record of the server's list with its master row and offers the pair as one
 * model. GetMissionModels picks the list for the asked type, ModelsOf builds a model per record,
 * and each model's constructor looks up the row by the record's id before the base builds the
 * reward. The lookup happens once, at construction, so the master data has to be loaded before the
 * models are made.
 */
#include "features/home/mission/IMissionModel.h"

#include <utility>

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace {

// Can be null, so the constructors below test it before a lookup; a null set and an unknown id
// both reach the base as a null row.
std::shared_ptr<MasterData::MasterDataSet> MissionMaster() { return MasterDataManager::MasterDataSet(); }

int32_t MissionIdOf(const std::shared_ptr<MissionListGet::MissionData>& data) { return data ? data->id : 0; }

template <class Model>
std::vector<MissionModelPtr> ModelsOf(const MissionListGet::MissionList& list) {
  // The list itself is dereferenced unchecked: callers must rule out a null one first.
  std::vector<MissionModelPtr> models;
  for (const auto& record : *list)
    if (record) models.push_back(std::make_shared<Model>(record));
  return models;
}

}  // namespace

// Without a row the reward object still exists, only with no reward built into it, so rewardData()
// does not return null.
template <class M>
MissionModelBase<M>::MissionModelBase(std::shared_ptr<MissionData> missionData, std::shared_ptr<M> row,
                                      const char* missingMessage)
    : m_MData(std::move(row)), m_MissionData(std::move(missionData)), m_RewardData(std::make_shared<MissionRewardData>()) {
  if (!m_MData) {
    Debug::LogError(Korvet::Format(missingMessage, MissionIdOf(m_MissionData)));
    return;
  }
  m_RewardData->reward1 =
      MissionRewardData::BuildReward(m_MData->reward1_type, m_MData->reward1_id, m_MData->reward1_num);
}

template class MissionModelBase<MasterData::MDailyMission>;
template class MissionModelBase<MasterData::MMission>;
template class MissionModelBase<MasterData::MEventMission>;

// missionData is passed on as a copy, not moved, because the neighbouring argument reads its id
// and the order of evaluation is not fixed.
MissionModelMission::MissionModelMission(std::shared_ptr<MissionData> missionData)
    : MissionModelBase(missionData, MissionMaster() ? MissionMaster()->GetDairyMission(MissionIdOf(missionData)) : nullptr,
                       "未找到每日任务数据:{0}") {}

MissionModelAchieve::MissionModelAchieve(std::shared_ptr<MissionData> missionData)
    : MissionModelBase(missionData, MissionMaster() ? MissionMaster()->GetMission(MissionIdOf(missionData)) : nullptr,
                       "未找到成就任务数据:{0}") {}

MissionModelSpecial::MissionModelSpecial(std::shared_ptr<MissionData> missionData)
    : MissionModelBase(missionData,
                       MissionMaster() ? MissionMaster()->GetEventMission(MissionIdOf(missionData)) : nullptr,
                       "特別ミッションデータが見つかりません:{0}") {}

std::optional<std::vector<MissionModelPtr>> GetMissionModels(const MissionListGet::Result* result, MissionType type) {
  if (!result) return std::nullopt;
  switch (type) {
    case MissionType::ACHIEVEMENT:
      if (!result->total_missions) return std::nullopt;
      return ModelsOf<MissionModelAchieve>(result->total_missions);
    case MissionType::EVENT:
      if (!result->event_missions) return std::nullopt;
      return ModelsOf<MissionModelSpecial>(result->event_missions);
    case MissionType::MISSION:
      if (!result->daily_missions) return std::nullopt;
      return ModelsOf<MissionModelMission>(result->daily_missions);
    default: return std::nullopt;
  }
}

}  // namespace Vantor
