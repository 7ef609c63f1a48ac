#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/master/RewardType.h"
#include "core/korvet/FieldTable.h"

// The achievement, daily, special (event) and beginner missions. sequence_id is the SequenceType of the
// screen that a mission's button opens.
namespace MasterData {

// One row of m_mission_list: an achievement mission, also a rank mission of the season ranking.
struct MMission {
  int32_t id = 0;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t sort = 0;
  int32_t num = 0;  // count to reach; for a rank mission the id of the rank to reach
  int32_t reward1_type = 0;  // a RewardType
  int32_t reward1_id = 0;
  int32_t reward1_num = 0;
  int32_t sequence_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MMission>(Field("i", &MMission::id), Field("d", &MMission::description),
                                Field("de", &MMission::description_en), Field("s", &MMission::sort),
                                Field("n", &MMission::num), Field("r1t", &MMission::reward1_type),
                                Field("r1i", &MMission::reward1_id), Field("r1n", &MMission::reward1_num),
                                Field("se", &MMission::sequence_id));
  }

  Vantor::RewardType GetReward1Type() const { return static_cast<Vantor::RewardType>(reward1_type); }
};

// One row of m_daily_mission_list: a daily mission.
struct MDailyMission {
  int32_t id = 0;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t sort = 0;
  int32_t num = 0;
  bool is_newbie = false;
  int32_t reward1_type = 0;  // a RewardType
  int32_t reward1_id = 0;
  int32_t reward1_num = 0;
  int32_t sequence_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MDailyMission>(
        Field("i", &MDailyMission::id), Field("d", &MDailyMission::description),
        Field("de", &MDailyMission::description_en), Field("s", &MDailyMission::sort),
        Field("n", &MDailyMission::num), Field("is", &MDailyMission::is_newbie),
        Field("r1t", &MDailyMission::reward1_type), Field("r1i", &MDailyMission::reward1_id),
        Field("r1n", &MDailyMission::reward1_num), Field("se", &MDailyMission::sequence_id));
  }

  Vantor::RewardType GetReward1Type() const { return static_cast<Vantor::RewardType>(reward1_type); }
};

// One row of m_event_mission_list: a special mission with an end time.
struct MEventMission {
  int32_t id = 0;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t sort = 0;
  int32_t num = 0;
  int32_t reward1_type = 0;  // a RewardType
  int32_t reward1_id = 0;
  int32_t reward1_num = 0;
  int64_t start_at_unix = 0;
  int64_t end_at_unix = 0;
  int32_t sequence_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MEventMission>(
        Field("i", &MEventMission::id), Field("d", &MEventMission::description),
        Field("de", &MEventMission::description_en), Field("s", &MEventMission::sort),
        Field("n", &MEventMission::num), Field("r1t", &MEventMission::reward1_type),
        Field("r1i", &MEventMission::reward1_id), Field("r1n", &MEventMission::reward1_num),
        Field("stu", &MEventMission::start_at_unix), Field("eu", &MEventMission::end_at_unix),
        Field("se", &MEventMission::sequence_id));
  }

  Vantor::RewardType GetReward1Type() const { return static_cast<Vantor::RewardType>(reward1_type); }
};

// One row of m_newbie_mission_list: a beginner mission on a numbered sheet; position 0 is not shown.
struct MNewbieMission {
  int32_t id = 0;
  int32_t sheet_no = 0;
  int32_t position = 0;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t num = 0;
  int32_t reward1_type = 0;  // a RewardType
  int32_t reward1_id = 0;
  int32_t reward1_num = 0;
  int32_t sequence_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MNewbieMission>(
        Field("i", &MNewbieMission::id), Field("s", &MNewbieMission::sheet_no),
        Field("p", &MNewbieMission::position), Field("d", &MNewbieMission::description),
        Field("de", &MNewbieMission::description_en), Field("n", &MNewbieMission::num),
        Field("r1t", &MNewbieMission::reward1_type), Field("r1i", &MNewbieMission::reward1_id),
        Field("r1n", &MNewbieMission::reward1_num), Field("se", &MNewbieMission::sequence_id));
  }

  Vantor::RewardType GetReward1Type() const { return static_cast<Vantor::RewardType>(reward1_type); }
};

}  // namespace MasterData
