#pragma once
// A recorded battle for replays: the envelopes the battle peer sent on the battle's connection become one
// record file (one MessagePack array of responses, as the battle server records a battle), and the battle's
// entry in the replay list names it.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/flow/RequestMessage.h"

namespace BattlePeer {

// The record file of the envelopes `sent`, in order; the heartbeat answers and the relayed pointer moves are left
// out (no battle state takes them), and the rooms carry no member's session id (a room that does not read is left
// out). `count` is set to the number of responses in the file.
std::string RecordFileOf(const std::vector<Vantor::ResponseMessage>& sent, size_t* count = nullptr);

// The battle's entry in "replay/my_list" under its wire keys: the battle id, the record's URL, the battle version,
// the date, and each side as the battle's room named it (player id, name, icon, title, rank) with what `fixture`
// adds for that player id (rating and deck summaries). `fixture`: {"viewer": id, "win": bool, "turn": n,
// "sides": {"<player id>": {"rating_point", "deck_cost_data", "deck_main_cost_data", "card_type_num", "orgs"}}}.
// std::runtime_error when the envelopes hold no room with the viewer and another player.
nlohmann::json ReplayEntryOf(const nlohmann::json& fixture, const std::vector<Vantor::ResponseMessage>& sent,
                             int64_t battleId, const std::string& url, int32_t version, int64_t date);

}  // namespace BattlePeer
