#pragma once

// The 92 tables of the master data set, in declaration and wire order: X(record, table).
#define MASTER_DATA_SET_TABLES(X)                                  \
  X(MCard, m_card_list)                                            \
  X(MItem, m_item_list)                                            \
  X(MOrg, m_org_list)                                              \
  X(MTribe, m_tribe_list)                                          \
  X(MSpecial, m_special_list)                                      \
  X(MMessage, m_message_list)                                      \
  X(MMission, m_mission_list)                                      \
  X(MEventMission, m_event_mission_list)                           \
  X(MDailyMission, m_daily_mission_list)                           \
  X(MGacha, m_gacha_list)                                          \
  X(MGachaPickup, m_gacha_pickup_list)                             \
  X(MGachaConsumption, m_gacha_consumption_list)                   \
  X(MLoginBonus, m_login_bonus_list)                               \
  X(MLoginBonusReward, m_login_bonus_reward_list)                  \
  X(MIcon, m_icon_list)                                            \
  X(MTitle, m_title_list)                                          \
  X(MRank, m_rank_list)                                            \
  X(MCardSkill, m_card_skill_list)                                 \
  X(MExpansion, m_expansion_list)                                  \
  X(MIllustrator, m_illustrator_list)                              \
  X(MVoiceActor, m_voice_actor_list)                               \
  X(MRange, m_range_list)                                          \
  X(MAvatar, m_avatar_list)                                        \
  X(MBannerItem, m_banner_item_list)                               \
  X(MWorld, m_world_list)                                          \
  X(MActionLimit, m_action_limit_list)                             \
  X(MArea, m_area_list)                                            \
  X(MWorldUnlockKey, m_world_unlock_key_list)                      \
  X(MStage, m_stage_list)                                          \
  X(MStageNaviCharacter, m_stage_navi_character_list)              \
  X(MStageBattle, m_stage_battle_list)                             \
  X(MStageBattleEvent, m_stage_battle_event_list)                  \
  X(MStageBannedCard, m_stage_banned_card_list)                    \
  X(MSpecialRule, m_special_rule_list)                             \
  X(MVictoryCondition, m_victory_condition_list)                   \
  X(MDefeatCondition, m_defeat_condition_list)                     \
  X(MScenario, m_scenario_list)                                    \
  X(MSleeve, m_sleeve_list)                                        \
  X(MStageBannedCardGroup, m_stage_banned_card_group_list)         \
  X(MStageBannedCardInGroup, m_stage_banned_card_in_group_list)    \
  X(MBattleResource, m_battle_resource_list)                       \
  X(MPractice, m_practice_list)                                    \
  X(MSupply, m_supply_list)                                        \
  X(MSupplyReward, m_supply_reward_list)                           \
  X(MSupplyExpansion, m_supply_expansion_list)                     \
  X(MSupplyConsumption, m_supply_consumption_list)                 \
  X(MSupplyGachaConsumption, m_supply_gacha_consumption_list)      \
  X(MSupplyGachaReward, m_supply_gacha_reward_list)                \
  X(MPurchase, m_purchase_list)                                    \
  X(MNotification, m_notification_list)                            \
  X(MDeckBuild, m_deck_build_list)                                 \
  X(MDeckBuildReward, m_deck_build_reward_list)                    \
  X(MDeckBuildExpansion, m_deck_build_expansion_list)              \
  X(MDeckBuildConsumption, m_deck_build_consumption_list)          \
  X(MEffect, m_effect_list)                                        \
  X(MCondition, m_condition_list)                                  \
  X(MTarget, m_target_list)                                        \
  X(MOneTimeShop, m_one_time_shop_list)                            \
  X(MOneTimeConsumption, m_one_time_consumption_list)              \
  X(MOneTimeReward, m_one_time_reward_list)                        \
  X(MPassportShop, m_passport_shop_list)                           \
  X(MPassportConsumption, m_passport_consumption_list)             \
  X(MPassportReward, m_passport_reward_list)                       \
  X(MSubTutorial, m_sub_tutorial_list)                             \
  X(MSpecialVoicePattern, m_special_voice_pattern_list)            \
  X(MNewbieMission, m_newbie_mission_list)                         \
  X(MPuzzle, m_puzzle_list)                                        \
  X(MPuzzleDifficultyLevel, m_puzzle_difficulty_level_list)        \
  X(MWec, m_wec_list)                                              \
  X(MWecReward, m_wec_reward_list)                                 \
  X(MWecRule, m_wec_rule_list)                                     \
  X(MWecBannedCard, m_wec_banned_card_list)                        \
  X(MFirstMatchCampaign, m_first_match_campaign_list)              \
  X(MFirstMatchCampaignReward, m_first_match_campaign_reward_list) \
  X(MGachaReward, m_gacha_reward_list)                             \
  X(MRoulette, m_roulette_list)                                    \
  X(MRouletteItem, m_roulette_item_list)                           \
  X(MItemSet, m_item_set_list)                                     \
  X(MFirstPurchase, m_first_purchase_list)                         \
  X(MPromoImage, m_promo_image_list)                               \
  X(MEvent, m_event_list)                                          \
  X(MEventArea, m_event_area_list)                                 \
  X(MEventScenario, m_event_scenario_list)                         \
  X(MEventStage, m_event_stage_list)                               \
  X(MEventBattle, m_event_stage_battle_list)                       \
  X(MEventStageBattleEvent, m_event_stage_battle_event_list)       \
  X(MEventStageNaviCharacter, m_event_stage_navi_character_list)   \
  X(MEventWorld, m_event_world_list)                               \
  X(MEventStageBannedCard, m_event_stage_banned_card_list)         \
  X(MEventStageBannedCardGroup, m_event_stage_banned_card_group_list) \
  X(MEventStageBannedCardInGroup, m_event_stage_banned_card_in_group_list) \
  X(MTutorialMessage, m_tutorial_message_list)

// The 71 tables with a by-id index, named like the table with _dict for _list: X(record, table, index).
#define MASTER_DATA_SET_ID_INDEXES(X)                                                   \
  X(MCard, m_card_list, m_card_dict)                                                    \
  X(MItem, m_item_list, m_item_dict)                                                    \
  X(MOrg, m_org_list, m_org_dict)                                                       \
  X(MTribe, m_tribe_list, m_tribe_dict)                                                 \
  X(MSpecial, m_special_list, m_special_dict)                                           \
  X(MMessage, m_message_list, m_message_dict)                                           \
  X(MMission, m_mission_list, m_mission_dict)                                           \
  X(MEventMission, m_event_mission_list, m_event_mission_dict)                          \
  X(MDailyMission, m_daily_mission_list, m_daily_mission_dict)                          \
  X(MGacha, m_gacha_list, m_gacha_dict)                                                 \
  X(MGachaPickup, m_gacha_pickup_list, m_gacha_pickup_dict)                             \
  X(MGachaConsumption, m_gacha_consumption_list, m_gacha_consumption_dict)              \
  X(MLoginBonus, m_login_bonus_list, m_login_bonus_dict)                                \
  X(MLoginBonusReward, m_login_bonus_reward_list, m_login_bonus_reward_dict)            \
  X(MIcon, m_icon_list, m_icon_dict)                                                    \
  X(MTitle, m_title_list, m_title_dict)                                                 \
  X(MRank, m_rank_list, m_rank_dict)                                                    \
  X(MCardSkill, m_card_skill_list, m_card_skill_dict)                                   \
  X(MExpansion, m_expansion_list, m_expansion_dict)                                     \
  X(MIllustrator, m_illustrator_list, m_illustrator_dict)                               \
  X(MVoiceActor, m_voice_actor_list, m_voice_actor_dict)                                \
  X(MRange, m_range_list, m_range_dict)                                                 \
  X(MAvatar, m_avatar_list, m_avatar_dict)                                              \
  X(MBannerItem, m_banner_item_list, m_banner_item_dict)                                \
  X(MWorld, m_world_list, m_world_dict)                                                 \
  X(MActionLimit, m_action_limit_list, m_action_limit_dict)                             \
  X(MArea, m_area_list, m_area_dict)                                                    \
  X(MWorldUnlockKey, m_world_unlock_key_list, m_world_unlock_key_dict)                  \
  X(MStage, m_stage_list, m_stage_dict)                                                 \
  X(MStageNaviCharacter, m_stage_navi_character_list, m_stage_navi_character_dict)      \
  X(MStageBattle, m_stage_battle_list, m_stage_battle_dict)                             \
  X(MStageBattleEvent, m_stage_battle_event_list, m_stage_battle_event_dict)            \
  X(MStageBannedCard, m_stage_banned_card_list, m_stage_banned_card_dict)               \
  X(MSpecialRule, m_special_rule_list, m_special_rule_dict)                             \
  X(MVictoryCondition, m_victory_condition_list, m_victory_condition_dict)              \
  X(MDefeatCondition, m_defeat_condition_list, m_defeat_condition_dict)                 \
  X(MScenario, m_scenario_list, m_scenario_dict)                                        \
  X(MSleeve, m_sleeve_list, m_sleeve_dict)                                              \
  X(MBattleResource, m_battle_resource_list, m_battle_resource_dict)                    \
  X(MPractice, m_practice_list, m_practice_dict)                                        \
  X(MSupply, m_supply_list, m_supply_dict)                                              \
  X(MSupplyReward, m_supply_reward_list, m_supply_reward_dict)                          \
  X(MSupplyExpansion, m_supply_expansion_list, m_supply_expansion_dict)                 \
  X(MSupplyConsumption, m_supply_consumption_list, m_supply_consumption_dict)           \
  X(MPurchase, m_purchase_list, m_purchase_dict)                                        \
  X(MNotification, m_notification_list, m_notification_dict)                            \
  X(MDeckBuild, m_deck_build_list, m_deck_build_dict)                                   \
  X(MDeckBuildReward, m_deck_build_reward_list, m_deck_build_reward_dict)               \
  X(MDeckBuildExpansion, m_deck_build_expansion_list, m_deck_build_expansion_dict)      \
  X(MDeckBuildConsumption, m_deck_build_consumption_list, m_deck_build_consumption_dict) \
  X(MEffect, m_effect_list, m_effect_dict)                                              \
  X(MCondition, m_condition_list, m_condition_dict)                                     \
  X(MTarget, m_target_list, m_target_dict)                                              \
  X(MOneTimeShop, m_one_time_shop_list, m_one_time_shop_dict)                           \
  X(MOneTimeConsumption, m_one_time_consumption_list, m_one_time_consumption_dict)      \
  X(MOneTimeReward, m_one_time_reward_list, m_one_time_reward_dict)                     \
  X(MPassportShop, m_passport_shop_list, m_passport_shop_dict)                          \
  X(MPassportConsumption, m_passport_consumption_list, m_passport_consumption_dict)     \
  X(MPassportReward, m_passport_reward_list, m_passport_reward_dict)                    \
  X(MSubTutorial, m_sub_tutorial_list, m_sub_tutorial_dict)                             \
  X(MSpecialVoicePattern, m_special_voice_pattern_list, m_special_voice_pattern_dict)   \
  X(MPuzzle, m_puzzle_list, m_puzzle_dict)                                              \
  X(MFirstPurchase, m_first_purchase_list, m_first_purchase_dict)                       \
  X(MEvent, m_event_list, m_event_dict)                                                 \
  X(MEventArea, m_event_area_list, m_event_area_dict)                                   \
  X(MEventScenario, m_event_scenario_list, m_event_scenario_dict)                       \
  X(MEventStage, m_event_stage_list, m_event_stage_dict)                                \
  X(MEventBattle, m_event_stage_battle_list, m_event_stage_battle_dict)                 \
  X(MEventStageBattleEvent, m_event_stage_battle_event_list, m_event_stage_battle_event_dict) \
  X(MEventStageNaviCharacter, m_event_stage_navi_character_list, m_event_stage_navi_character_dict) \
  X(MEventWorld, m_event_world_list, m_event_world_dict)
