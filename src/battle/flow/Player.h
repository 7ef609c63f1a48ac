#pragma once

#include <cstdint>
#include <string>

#include "battle/flow/BattleRecord.h"

namespace Vantor {

// A player as a room member; the client sends its own one back with only IsReady changed, so every member
// (the three it never reads included) must survive a round trip unchanged.
struct Player {
    int32_t PlayerId = 0;
    BattleString Name;
    bool IsHost = false;
    bool IsReady = false;
    bool IsSetDeck = false;
    BattleString SessionId;
    int32_t RoomId = 0;
    int32_t RatingPoint = 0;
    int32_t IconId = 0;
    int32_t AvatarId = 0;
    int32_t RankId = 0;
    int32_t TitleId = 0;
    BattleIntArray Orgs;
    BattleIntArray CostOrgs;
    BattleIntArray CostPenalties;
    BattleIntArray SpecialIDs;
    int32_t SleeveId = 0;
    int32_t RankMatchWinStreakCount = 0;

    // Three debug lines, each ending in a line feed.
    std::string ToString() const;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = Player;
        return FieldTable<R>(Field("player_id", &R::PlayerId), Field("name", &R::Name),
                             Field("is_host", &R::IsHost), Field("is_ready", &R::IsReady),
                             Field("set_deck", &R::IsSetDeck), Field("sid", &R::SessionId),
                             Field("rid", &R::RoomId), Field("rating_point", &R::RatingPoint),
                             Field("icon_id", &R::IconId), Field("avatar_id", &R::AvatarId),
                             Field("rank_id", &R::RankId), Field("title_id", &R::TitleId), Field("orgs", &R::Orgs),
                             Field("cost_o", &R::CostOrgs), Field("cost_p", &R::CostPenalties),
                             Field("special_ids", &R::SpecialIDs), Field("sleeve_id", &R::SleeveId),
                             Field("rank_match_win_streak_count", &R::RankMatchWinStreakCount));
    }
};

}  // namespace Vantor
