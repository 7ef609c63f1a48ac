/*
 * Asks for a battle's outcome by room id and describes the reply as nested records. GetData
 * decodes the envelope around Result and returns it as a ReplyObject; Result holds the common
 * figures itself and points to the parts that depend on the kind of battle. Each record lists its
 * members in Fields(), the table its RecordFormatter works from, so a new member also needs a row
 * there. Because IsPlayerDataModifie answers true and Result's table ends with that of
 * ModifiablePlayerResult, the same reply also carries the player-data changes.
 */
#pragma once
// "battle/result": the outcome of a finished battle (points, rating, rank, rewards, the weekend
// challenge's progress and, for a room battle, where the rematch is played). The reply also changes the
// player data, applied after the sender's action.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class BattleResult : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t room_id = 0;  // the battle mirror's room id, widened
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("room_id", &RequestData::room_id));
    }
  };

  // One reward as type, id and amount; used both for the battle's own reward and for the weekend
  // challenge's.
  struct RewardItem {
    int32_t reward_type = 0;  // a RewardType value
    int32_t reward_id = 0;
    int32_t reward_num = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RewardItem>(Field("reward_type", &RewardItem::reward_type),
                                    Field("reward_id", &RewardItem::reward_id),
                                    Field("reward_num", &RewardItem::reward_num));
    }
  };

  // Where a room battle's rematch is played. The server writes the token first.
  struct NextBattleData {
    std::optional<std::string> token;
    std::optional<std::string> endpoint;
    int64_t deck_id = 0;
    // Held in 32 bits, while RequestData::room_id has 64; passing it on widens it without loss.
    int32_t next_room_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<NextBattleData>(Field("token", &NextBattleData::token),
                                        Field("endpoint", &NextBattleData::endpoint),
                                        Field("deck_id", &NextBattleData::deck_id),
                                        Field("next_room_id", &NextBattleData::next_room_id));
    }
  };

  // Both ids are 32 bits, as are stage_battle_id and m_event_id in the request that starts a story
  // battle.
  struct StoryBattleResult {
    int32_t m_stage_battle_id = 0;
    bool is_first_cleared = false;
    int32_t m_event_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<StoryBattleResult>(Field("m_stage_battle_id", &StoryBattleResult::m_stage_battle_id),
                                           Field("is_first_cleared", &StoryBattleResult::is_first_cleared),
                                           Field("m_event_id", &StoryBattleResult::m_event_id));
    }
  };

  struct WecResult {
    int32_t battle_count = 0;
    int32_t win_count = 0;
    int32_t max_win_count = 0;
    bool is_new_record = false;
    std::shared_ptr<RewardItem> reward_item;
    // For example, 1, 1, 2 reads as two wins followed by a loss. Nil and an empty list are
    // distinct values here.
    std::optional<std::vector<int32_t>> match_results;  // per match of the run: 1 won, 2 lost
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<WecResult>(Field("battle_count", &WecResult::battle_count),
                                   Field("win_count", &WecResult::win_count),
                                   Field("max_win_count", &WecResult::max_win_count),
                                   Field("is_new_record", &WecResult::is_new_record),
                                   Field("reward_item", &WecResult::reward_item),
                                   Field("match_results", &WecResult::match_results));
    }
  };

  // The player-data members come in through ModifiablePlayerResult; only the battle's own are
  // declared here.
  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    int32_t battle_mode = 0;  // the finished battle's BattleType: 2 room form, 8 weekend challenge form
    int32_t result = 0;       // 1 won, anything else lost
    // The points before the battle and the change are kept apart: 1200 before and a change of 30
    // give 1230 after. Without the earlier value the new total can't be worked out from this
    // reply, and an empty optional shows that where a plain 0 would look like a real score.
    std::optional<int32_t> before_player_point;  // none when the reply leaves it out
    int32_t player_point = 0;                    // the change by this battle
    // Works as the player points do, and a negative change lowers the rating: 1500 before and a
    // change of -12 give 1488.
    std::optional<int32_t> before_rating_point;  // none when the reply leaves it out
    int32_t rating_point = 0;                    // the change by this battle
    int32_t battle_count = 0;
    int32_t win_streak_count = 0;
    // Equal ids before and after mean the rank did not change.
    int32_t before_m_rank_id = 0;
    int32_t after_m_rank_id = 0;
    std::optional<std::vector<int32_t>> reward_colors;  // BattleRewardColor values
    int32_t reward_grade = 0;                           // BattleRewardGrade
    int32_t before_reward_grade = 0;
    int32_t total_reward_num_today = 0;
    // The four pointers start null, so test each one before use; next_battle, for instance,
    // concerns room battles alone.
    std::shared_ptr<RewardItem> reward_item;
    std::shared_ptr<NextBattleData> next_battle;
    std::shared_ptr<StoryBattleResult> story_battle_result;
    std::shared_ptr<WecResult> wec_result;
    static constexpr auto Fields() {
      using namespace MessagePack;
      using R = Result;
      // The battle's own rows come first and the base table is passed last, which adds its rows to
      // this one. Leaving it out would drop the player-data changes from the decoded Result.
      return FieldTable<R>(Field("battle_mode", &R::battle_mode), Field("result", &R::result),
                           Field("before_player_point", &R::before_player_point),
                           Field("player_point", &R::player_point),
                           Field("before_rating_point", &R::before_rating_point),
                           Field("rating_point", &R::rating_point), Field("battle_count", &R::battle_count),
                           Field("win_streak_count", &R::win_streak_count),
                           Field("before_m_rank_id", &R::before_m_rank_id),
                           Field("after_m_rank_id", &R::after_m_rank_id), Field("reward_colors", &R::reward_colors),
                           Field("reward_grade", &R::reward_grade),
                           Field("before_reward_grade", &R::before_reward_grade),
                           Field("total_reward_num_today", &R::total_reward_num_today),
                           Field("reward_item", &R::reward_item), Field("next_battle", &R::next_battle),
                           Field("story_battle_result", &R::story_battle_result),
                           Field("wec_result", &R::wec_result), ModifiablePlayerResult::Fields());
    }
  };

  using ResponseData = ModifiablePlayerResponseData<Result>;

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<BattleResult>(Parameter::Fields()); }

  std::string Method() const override { return "battle/result"; }
  // Goes with ResponseData being the modifiable kind: this reply has player-data changes to apply.
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using BattleResult_ResponseDataFormatter = MessagePack::RecordFormatter<BattleResult::ResponseData>;
using BattleResult_ResultFormatter = MessagePack::RecordFormatter<BattleResult::Result>;
using BattleResult_RewardItemFormatter = MessagePack::RecordFormatter<BattleResult::RewardItem>;
using BattleResult_NextBattleDataFormatter = MessagePack::RecordFormatter<BattleResult::NextBattleData>;
using BattleResult_StoryBattleResultFormatter = MessagePack::RecordFormatter<BattleResult::StoryBattleResult>;
using BattleResult_WecResultFormatter = MessagePack::RecordFormatter<BattleResult::WecResult>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::BattleResult;
}
