#pragma once
// The records the map asset carries on its world, area and pin objects; the map controller matches them
// against the map model.

#include <cstdint>
#include <string>
#include <utility>

namespace Vantor::Story {

struct WorldData {
  int32_t m_WorldId = 0;
  std::string m_WorldName;

  int32_t worldId() const { return m_WorldId; }
  void SetWorldId(int32_t value) { m_WorldId = value; }
  const std::string& worldName() const { return m_WorldName; }
  void SetWorldName(std::string value) { m_WorldName = std::move(value); }
};

struct AreaData {
  int32_t m_AreaIndex = 0;

  int32_t areaIndex() const { return m_AreaIndex; }
  void SetAreaIndex(int32_t value) { m_AreaIndex = value; }
};

struct StageData {
  int32_t m_StageIndex = 0;

  int32_t stageIndex() const { return m_StageIndex; }
  void SetStageIndex(int32_t value) { m_StageIndex = value; }
};

}  // namespace Vantor::Story
