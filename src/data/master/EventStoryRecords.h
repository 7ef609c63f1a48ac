#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/master/RewardType.h"
#include "core/sequence/StageType.h"
#include "core/korvet/FieldTable.h"

// The event stories: the events themselves and the twins of the story tables. Each twin carries m_event_id
// second under "me", lacks the English texts of its story record and keys several fields differently, so a
// story key never fills an event field. The id fields name rows of the event tables, except the rule ids of
// MEventBattle (story rule rows) and the card ids (MCard rows).
namespace MasterData {

// One row of m_event_list: an event, current while show_start_at <= now <= show_end_at. Times are 64-bit.
struct MEvent {
  int32_t id = 0;
  std::optional<std::string> name;
  int32_t sort = 0;
  int32_t kind = 0;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int64_t show_start_at = 0;
  int64_t show_end_at = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MEvent>(Field("i", &MEvent::id), Field("n", &MEvent::name), Field("s", &MEvent::sort),
                              Field("t", &MEvent::kind), Field("sa", &MEvent::start_at),
                              Field("ea", &MEvent::end_at), Field("ssa", &MEvent::show_start_at),
                              Field("sea", &MEvent::show_end_at));
  }
};

// One row of m_event_world_list: a world of an event (twin of MWorld).
struct MEventWorld {
  int32_t id = 0;
  int32_t m_event_id = 0;
  std::optional<std::string> name;
  std::optional<std::string> asset_name;
  std::optional<std::string> locked;
  std::optional<std::string> unlock;
  std::optional<std::string> bgm_asset_name;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MEventWorld>(Field("i", &MEventWorld::id), Field("me", &MEventWorld::m_event_id),
                                   Field("n", &MEventWorld::name), Field("an", &MEventWorld::asset_name),
                                   Field("l", &MEventWorld::locked), Field("u", &MEventWorld::unlock),
                                   Field("ban", &MEventWorld::bgm_asset_name));
  }
};

// One row of m_event_area_list: an area of an event world (twin of MArea).
struct MEventArea {
  int32_t id = 0;
  int32_t m_event_id = 0;
  int32_t m_world_id = 0;  // an MEventWorld
  int32_t area_index = 0;
  std::optional<std::string> name;
  std::optional<std::string> description;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MEventArea>(Field("i", &MEventArea::id), Field("me", &MEventArea::m_event_id),
                                  Field("mw", &MEventArea::m_world_id), Field("ai", &MEventArea::area_index),
                                  Field("n", &MEventArea::name), Field("d", &MEventArea::description));
  }
};

// One row of m_event_stage_list: a stage of an event area (twin of MStage); m_scenario_id names an
// MEventScenario.
struct MEventStage {
  int32_t id = 0;
  int32_t m_event_id = 0;
  int32_t m_area_id = 0;  // an MEventArea
  int32_t stage_index = 0;
  std::optional<std::string> name;
  std::optional<std::string> description;
  int32_t stage_type = 0;  // a StageType
  int32_t m_scenario_id = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;
  int32_t stamina = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MEventStage>(Field("i", &MEventStage::id), Field("me", &MEventStage::m_event_id),
                                   Field("ma", &MEventStage::m_area_id), Field("si", &MEventStage::stage_index),
                                   Field("n", &MEventStage::name), Field("d", &MEventStage::description),
                                   Field("st", &MEventStage::stage_type), Field("ms", &MEventStage::m_scenario_id),
                                   Field("rt", &MEventStage::reward_type), Field("ri", &MEventStage::reward_id),
                                   Field("rn", &MEventStage::reward_num), Field("a", &MEventStage::stamina));
  }

  Vantor::UI::StageType GetStageType() const { return static_cast<Vantor::UI::StageType>(stage_type); }
  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }
};

// One row of m_event_stage_battle_list: the battle of an event battle stage (twin of MStageBattle). Its ids are
// an id space apart from the story's stage battles.
struct MEventBattle {
  int32_t id = 0;
  int32_t m_event_id = 0;
  int32_t m_stage_id = 0;  // an MEventStage
  int32_t m_victory_condition_id = 0;
  int32_t m_defeat_condition_id = 0;
  int32_t m_special_rule_id = 0;
  int32_t m_battle_resource_id = 0;
  bool hidden_hp = false;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MEventBattle>(
        Field("i", &MEventBattle::id), Field("me", &MEventBattle::m_event_id),
        Field("ms", &MEventBattle::m_stage_id), Field("mvc", &MEventBattle::m_victory_condition_id),
        Field("mdc", &MEventBattle::m_defeat_condition_id), Field("msr", &MEventBattle::m_special_rule_id),
        Field("mbr", &MEventBattle::m_battle_resource_id), Field("h", &MEventBattle::hidden_hp));
  }
};

// One row of m_event_stage_battle_event_list: a mission of an event stage battle (twin of MStageBattleEvent).
struct MEventStageBattleEvent {
  int32_t id = 0;
  int32_t m_event_id = 0;
  int32_t m_stage_battle_id = 0;  // an MEventBattle
  int32_t m_scenario_id = 0;
  std::optional<std::string> description;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MEventStageBattleEvent>(
        Field("i", &MEventStageBattleEvent::id), Field("me", &MEventStageBattleEvent::m_event_id),
        Field("msb", &MEventStageBattleEvent::m_stage_battle_id),
        Field("ms", &MEventStageBattleEvent::m_scenario_id), Field("d", &MEventStageBattleEvent::description));
  }
};

// One row of m_event_stage_navi_character_list: the characters shown with an event stage.
struct MEventStageNaviCharacter {
  int32_t id = 0;
  int32_t m_event_id = 0;
  int32_t m_stage_id = 0;  // an MEventStage
  int32_t player_id = 0;
  int32_t enemy_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MEventStageNaviCharacter>(
        Field("i", &MEventStageNaviCharacter::id), Field("me", &MEventStageNaviCharacter::m_event_id),
        Field("ms", &MEventStageNaviCharacter::m_stage_id), Field("p", &MEventStageNaviCharacter::player_id),
        Field("e", &MEventStageNaviCharacter::enemy_id));
  }
};

// One row of m_event_scenario_list: a scene script of an event. asset_path comes as the server sends it; the
// asset layer resolves it only inside its root, and scripts load only from verified bundles.
struct MEventScenario {
  int32_t id = 0;
  int32_t m_event_id = 0;
  std::optional<std::string> title;
  std::optional<std::string> asset_path;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MEventScenario>(Field("i", &MEventScenario::id), Field("me", &MEventScenario::m_event_id),
                                      Field("t", &MEventScenario::title), Field("a", &MEventScenario::asset_path));
  }
};

// One row of m_event_stage_banned_card_list: an MCard banned in an event stage battle.
struct MEventStageBannedCard {
  int32_t id = 0;
  int32_t m_event_id = 0;
  int32_t m_stage_battle_id = 0;  // an MEventBattle
  int32_t m_card_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MEventStageBannedCard>(
        Field("i", &MEventStageBannedCard::id), Field("me", &MEventStageBannedCard::m_event_id),
        Field("msb", &MEventStageBannedCard::m_stage_battle_id), Field("mc", &MEventStageBannedCard::m_card_id));
  }
};

// One row of m_event_stage_banned_card_group_list: a named group of banned cards of an event stage battle.
struct MEventStageBannedCardGroup {
  int32_t id = 0;
  int32_t m_event_id = 0;
  int32_t m_stage_battle_id = 0;  // an MEventBattle
  std::optional<std::string> text;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MEventStageBannedCardGroup>(
        Field("i", &MEventStageBannedCardGroup::id), Field("me", &MEventStageBannedCardGroup::m_event_id),
        Field("msb", &MEventStageBannedCardGroup::m_stage_battle_id), Field("t", &MEventStageBannedCardGroup::text));
  }
};

// One row of m_event_stage_banned_card_in_group_list: a member card of an event banned-card group.
struct MEventStageBannedCardInGroup {
  int32_t id = 0;
  int32_t m_event_id = 0;
  int32_t group_id = 0;  // an MEventStageBannedCardGroup
  int32_t m_card_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MEventStageBannedCardInGroup>(
        Field("i", &MEventStageBannedCardInGroup::id), Field("me", &MEventStageBannedCardInGroup::m_event_id),
        Field("g", &MEventStageBannedCardInGroup::group_id), Field("mc", &MEventStageBannedCardInGroup::m_card_id));
  }
};

}  // namespace MasterData
