#pragma once
// One replay list entry as the server lists it: one record per battle and side, naming the record file.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/CardTypeNum.h"
#include "cards/DeckCostData.h"
#include "net/msgpack/Formatters.h"

namespace Vantor {

// One side of a replay entry.
struct ReplayPlayerData {
  std::optional<std::string> m_Name;
  int64_t m_PlayerId = 0;
  int32_t m_IconId = 0;
  int32_t m_RankId = 0;
  int32_t m_RatingPoint = 0;
  int32_t m_TitleId = 0;
  std::optional<DeckCostData> m_DeckCostData;
  std::optional<DeckCostData> m_DeckMainCostData;
  std::optional<CardTypeNum> m_CardTypeNum;
  std::optional<std::vector<int32_t>> m_Orgs;

  // The deck's factions; a side without them reads, and from then on holds, the three factions 1, 2, 3.
  const std::vector<int32_t>& orgs() {
    if (!m_Orgs) m_Orgs = std::vector<int32_t>{1, 2, 3};
    return *m_Orgs;
  }

  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = ReplayPlayerData;
    return FieldTable<R>(Field("name", &R::m_Name), Field("player_id", &R::m_PlayerId), Field("icon_id", &R::m_IconId),
                         Field("rank_id", &R::m_RankId), Field("rating_point", &R::m_RatingPoint),
                         Field("title_id", &R::m_TitleId), Field("deck_cost_data", &R::m_DeckCostData),
                         Field("deck_main_cost_data", &R::m_DeckMainCostData),
                         Field("card_type_num", &R::m_CardTypeNum), Field("orgs", &R::m_Orgs));
  }
};

struct ReplayBattleData {
  int64_t m_Id = 0;  // the battle id; names the record file
  bool m_Win = false;
  int32_t m_Turn = 0;
  int32_t m_MatchId = 0;  // shared by the two sides' entries of one match
  int64_t m_Date = 0;     // server time in seconds
  std::optional<std::string> m_Url;  // the record file's address: data only, never logged
  int32_t m_Version = 0;
  std::shared_ptr<ReplayPlayerData> m_PlayerData;
  std::shared_ptr<ReplayPlayerData> m_OpponentData;

  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = ReplayBattleData;
    return FieldTable<R>(Field("id", &R::m_Id), Field("win", &R::m_Win), Field("turn", &R::m_Turn),
                         Field("match_id", &R::m_MatchId), Field("date", &R::m_Date), Field("url", &R::m_Url),
                         Field("version", &R::m_Version), Field("player_battle_data", &R::m_PlayerData),
                         Field("opponent_battle_data", &R::m_OpponentData));
  }
};

using ReplayBattleDataFormatter = MessagePack::RecordFormatter<ReplayBattleData>;
using ReplayPlayerDataFormatter = MessagePack::RecordFormatter<ReplayPlayerData>;

}  // namespace Vantor
