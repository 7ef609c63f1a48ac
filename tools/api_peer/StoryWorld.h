#pragma once
// One player's story progress as the game server keeps it, over the player data set in the player records' wire
// keys ("t_story_progress_list" rows: "i" id, "w" world, "a" areas cleared, "s" stages cleared in the next area;
// "t_item_list" rows: "m" item, "n" count) and the master stages and areas ("m_stage_list": "i", "m" area, "s"
// index, "rt"/"ri"/"rn" the reward; "m_area_list": "i", "m" world, "a" index).
//
// "story/start" {"stage_id", "m_event_id"} answers {"k": "", "out_of_term": false} for a stage it knows and
// changes nothing. "story/end" {"stage_id", ...} clears the stage: when it is the next stage of its world's
// progress the stage count rises (past the area's last stage the area count rises and the stage count is 0), and
// an item reward is added to the player's items; it answers the reward and the changed rows as "updated". A stage
// played again changes no progress and gives its reward again. Refused with -1: an unknown stage, or one not
// open yet (beyond the next stage).

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"

namespace api_peer {

class StoryWorld {
 public:
  static bool Handles(const std::string& method) { return method == "story/start" || method == "story/end"; }

  // `set` is changed in place; `master` is the demo's master data document.
  StoryWorld(nlohmann::json& set, const nlohmann::json& master) : set_(set), master_(master) {}

  std::optional<Resolved> Answer(const std::string& method, const std::string& params);

 private:
  nlohmann::json& set_;
  const nlohmann::json& master_;
};

}  // namespace api_peer
