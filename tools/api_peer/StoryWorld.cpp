/*
 * Decides whether a player may play a story stage and, unless the request is only a start, records
 * the clear and pays the stage's reward. Answer follows the master rows from stage to area to
 * world, then compares the stage with the player's one progress row for that world. The refusals
 * all come before progress or items are changed, and the rows that did change go back under
 * "updated".
 */
#include "StoryWorld.h"

#include <cstdint>

namespace api_peer {

namespace {

constexpr int64_t kStoryItemReward = 1;

int64_t StoryInt(const nlohmann::json& row, const char* key) {
  return row.is_object() && row.contains(key) && row[key].is_number_integer() ? row[key].get<int64_t>() : 0;
}

const nlohmann::json* StoryRowById(const nlohmann::json& doc, const char* table, int64_t id) {
  if (!doc.is_object() || !doc.contains(table) || !doc[table].is_array()) return nullptr;
  for (const nlohmann::json& row : doc[table])
    if (StoryInt(row, "i") == id) return &row;
  return nullptr;
}

// The highest stage index of an area.
int64_t StoryLastStageOf(const nlohmann::json& master, int64_t areaId) {
  // Takes the highest index instead of counting rows, so gaps and row order do not matter; an area
  // without stages gives 0.
  int64_t last = 0;
  if (master.is_object() && master.contains("m_stage_list") && master["m_stage_list"].is_array())
    for (const nlohmann::json& row : master["m_stage_list"])
      if (StoryInt(row, "m") == areaId && StoryInt(row, "s") > last) last = StoryInt(row, "s");
  return last;
}

}  // namespace

std::optional<Resolved> StoryWorld::Answer(const std::string& method, const std::string& params) {
  if (!Handles(method)) return std::nullopt;
  const Resolved refused = Resolved::Status("-1");
  const auto parsed = nlohmann::json::parse(params, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("stage_id") || !parsed["stage_id"].is_number_integer()) return refused;
  const nlohmann::json* stage = StoryRowById(master_, "m_stage_list", parsed["stage_id"].get<int64_t>());
  const nlohmann::json* area = stage ? StoryRowById(master_, "m_area_list", StoryInt(*stage, "m")) : nullptr;
  if (!stage || !area) return refused;
  const int64_t worldId = StoryInt(*area, "m");
  const int64_t areaIndex = StoryInt(*area, "a");
  const int64_t stageIndex = StoryInt(*stage, "s");

  nlohmann::json& progressList = set_["t_story_progress_list"];
  if (!progressList.is_array()) progressList = nlohmann::json::array();
  nlohmann::json* progress = nullptr;
  int64_t nextRowId = 1;
  for (nlohmann::json& row : progressList) {
    if (StoryInt(row, "w") == worldId) progress = &row;
    if (StoryInt(row, "i") >= nextRowId) nextRowId = StoryInt(row, "i") + 1;
  }
  // Without a row both counts are 0, which opens just the first stage of the first area.
  const int64_t areasCleared = progress ? StoryInt(*progress, "a") : 0;
  const int64_t stagesCleared = progress ? StoryInt(*progress, "s") : 0;
  // Open: an area already cleared, or the next area up to its next stage.
  const bool isNext = areaIndex == areasCleared + 1 && stageIndex == stagesCleared + 1;
  // With a = 2 and s = 3, areas 1 and 2 are open in full and area 3 up to stage 4; only area 3
  // stage 4 is `isNext`.
  const bool open = areaIndex <= areasCleared || (areaIndex == areasCleared + 1 && stageIndex <= stagesCleared + 1);
  if (!open) return refused;
  if (method == "story/start") return Resolved(nlohmann::json{{"k", ""}, {"out_of_term", false}});

  nlohmann::json updated = nlohmann::json::object();
  // Replaying a cleared stage skips this block and leaves progress alone, but the reward below is
  // still paid.
  if (isNext) {
    if (!progress) {
      progressList.push_back({{"i", nextRowId}, {"w", worldId}, {"a", 0}, {"s", 0}});
      progress = &progressList.back();
    }
    // "s" counts stages within the area after "a", so finishing an area's last stage raises "a"
    // and sets "s" back to 0.
    if (stageIndex >= StoryLastStageOf(master_, StoryInt(*area, "i"))) {
      (*progress)["a"] = areaIndex;
      (*progress)["s"] = 0;
    } else {
      (*progress)["s"] = stageIndex;
    }
    updated["t_story_progress_list"] = nlohmann::json::array({*progress});
  }
  const int64_t rewardType = StoryInt(*stage, "rt"), rewardId = StoryInt(*stage, "ri"), rewardNum = StoryInt(*stage, "rn");
  // Other reward types are named in the reply but add nothing to the player's data.
  if (rewardType == kStoryItemReward && rewardId > 0 && rewardNum > 0) {
    nlohmann::json& items = set_["t_item_list"];
    if (!items.is_array()) items = nlohmann::json::array();
    nlohmann::json* item = nullptr;
    for (nlohmann::json& row : items)
      if (StoryInt(row, "m") == rewardId) item = &row;
    if (!item) {
      items.push_back({{"m", rewardId}, {"n", 0}});
      item = &items.back();
    }
    (*item)["n"] = StoryInt(*item, "n") + rewardNum;
    updated["t_item_list"] = nlohmann::json::array({*item});
  }
  return Resolved(nlohmann::json{{"reward_type", rewardType},
                                 {"reward_id", rewardId},
                                 {"reward_num", rewardNum},
                                 {"updated", updated},
                                 {"deleted", nullptr},
                                 {"updated_missions", nlohmann::json::array()}});
}

}  // namespace api_peer
