#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/master/RewardType.h"
#include "core/korvet/FieldTable.h"

// The weekend challenge (runs of battles under a rule, with banned cards and rewards by win count) and the
// first-match campaign of the room battle lobby. Times are 64-bit unix seconds on the server clock. The
// challenge is keyed "w" in MWecBannedCard but "m" in MWecReward.
namespace MasterData {

// One row of m_wec_list: a weekend challenge, playable while start_at <= now <= end_at and announced while
// show_start_at <= now <= show_end_at. Its rule is the MWecRule with the same id.
struct MWec {
  int32_t id = 0;
  std::optional<std::string> name;
  int32_t m_wec_rule_id = 0;
  int32_t battle_num = 0;
  int32_t consumption_id = 0;  // the MItem spent to restart a run
  int32_t consumption_num = 0;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int64_t show_start_at = 0;
  int64_t show_end_at = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MWec>(Field("i", &MWec::id), Field("n", &MWec::name), Field("r", &MWec::m_wec_rule_id),
                            Field("b", &MWec::battle_num), Field("ci", &MWec::consumption_id),
                            Field("cn", &MWec::consumption_num), Field("sa", &MWec::start_at),
                            Field("ea", &MWec::end_at), Field("ssa", &MWec::show_start_at),
                            Field("sea", &MWec::show_end_at));
  }
};

// One row of m_wec_reward_list: a reward earned by win_count wins in one run (0: for taking part).
struct MWecReward {
  int32_t id = 0;
  int32_t m_wec_id = 0;
  int32_t win_count = 0;
  int32_t m_reward_type = 0;  // a RewardType
  int32_t m_reward_id = 0;
  int32_t m_reward_num = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MWecReward>(Field("i", &MWecReward::id), Field("m", &MWecReward::m_wec_id),
                                  Field("w", &MWecReward::win_count), Field("rt", &MWecReward::m_reward_type),
                                  Field("ri", &MWecReward::m_reward_id), Field("rn", &MWecReward::m_reward_num));
  }

  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(m_reward_type); }
};

// One row of m_wec_rule_list: the rule text of the challenge whose id it shares.
struct MWecRule {
  int32_t id = 0;
  std::optional<std::string> description;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MWecRule>(Field("i", &MWecRule::id), Field("d", &MWecRule::description));
  }
};

// One row of m_wec_banned_card_list: an MCard banned in a challenge.
struct MWecBannedCard {
  int32_t id = 0;
  int32_t m_wec_id = 0;
  int32_t m_card_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MWecBannedCard>(Field("i", &MWecBannedCard::id), Field("w", &MWecBannedCard::m_wec_id),
                                      Field("c", &MWecBannedCard::m_card_id));
  }
};

// One row of m_first_match_campaign_list: a campaign, open while start_at < now < end_at (both ends excluded).
struct MFirstMatchCampaign {
  int32_t id = 0;
  std::optional<std::string> name;
  int64_t start_at = 0;
  int64_t end_at = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MFirstMatchCampaign>(Field("i", &MFirstMatchCampaign::id),
                                           Field("n", &MFirstMatchCampaign::name),
                                           Field("sa", &MFirstMatchCampaign::start_at),
                                           Field("ea", &MFirstMatchCampaign::end_at));
  }
};

// One row of m_first_match_campaign_reward_list: a reward earned at num first matches. The campaign id's name
// is spelled "fist", as the server spells it.
struct MFirstMatchCampaignReward {
  int32_t id = 0;
  int32_t m_fist_match_campaign_id = 0;
  int32_t num = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;
  int32_t m_message_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MFirstMatchCampaignReward>(
        Field("i", &MFirstMatchCampaignReward::id),
        Field("mfc", &MFirstMatchCampaignReward::m_fist_match_campaign_id),
        Field("n", &MFirstMatchCampaignReward::num), Field("rt", &MFirstMatchCampaignReward::reward_type),
        Field("ri", &MFirstMatchCampaignReward::reward_id), Field("rn", &MFirstMatchCampaignReward::reward_num),
        Field("m", &MFirstMatchCampaignReward::m_message_id));
  }

  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }
};

}  // namespace MasterData
