#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/master/RewardType.h"
#include "core/sequence/StageType.h"
#include "core/korvet/FieldTable.h"

// The story mode's fixed content: worlds, areas and stages, what opens a world, the battles of the battle
// stages with their rules and banned cards, the scene scripts and the look and sound of a battle. The keys are
// per record: "m" is bgm_asset_name in MWorld but m_world_id in MArea.
namespace MasterData {

// One row of m_world_list: a world of the story map; its id also keys the player's story progress row.
struct MWorld {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  std::optional<std::string> asset_name;
  std::optional<std::string> locked;
  std::optional<std::string> locked_en;
  std::optional<std::string> unlock;
  std::optional<std::string> unlock_en;
  std::optional<std::string> bgm_asset_name;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MWorld>(Field("i", &MWorld::id), Field("n", &MWorld::name), Field("ne", &MWorld::name_en),
                              Field("a", &MWorld::asset_name), Field("l", &MWorld::locked),
                              Field("le", &MWorld::locked_en), Field("u", &MWorld::unlock),
                              Field("ue", &MWorld::unlock_en), Field("m", &MWorld::bgm_asset_name));
  }
};

// One row of m_area_list: an area of a world; area_index counts from 1 within the world.
struct MArea {
  int32_t id = 0;
  int32_t m_world_id = 0;
  int32_t area_index = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  std::optional<std::string> description;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MArea>(Field("i", &MArea::id), Field("m", &MArea::m_world_id),
                             Field("a", &MArea::area_index), Field("n", &MArea::name),
                             Field("ne", &MArea::name_en), Field("d", &MArea::description));
  }
};

// One row of m_world_unlock_key_list: one condition for opening m_world_id. The area and stage keys are
// progress counts of the key world, not row ids; key_m_world_id 0 sets no condition.
struct MWorldUnlockKey {
  int32_t id = 0;
  int32_t m_world_id = 0;
  int32_t key_m_world_id = 0;
  int32_t key_m_area_id = 0;
  int32_t key_m_stage_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MWorldUnlockKey>(
        Field("i", &MWorldUnlockKey::id), Field("m", &MWorldUnlockKey::m_world_id),
        Field("w", &MWorldUnlockKey::key_m_world_id), Field("a", &MWorldUnlockKey::key_m_area_id),
        Field("s", &MWorldUnlockKey::key_m_stage_id));
  }
};

// One row of m_stage_list: a stage of an area; stage_index counts from 1 within the area, and stamina 0 makes
// the stage free.
struct MStage {
  int32_t id = 0;
  int32_t m_area_id = 0;
  int32_t stage_index = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  std::optional<std::string> description;
  std::optional<std::string> description_en;
  int32_t stage_type = 0;  // a StageType
  int32_t m_scenario_id = 0;
  int32_t reward_type = 0;  // a RewardType
  int32_t reward_id = 0;
  int32_t reward_num = 0;
  int32_t stamina = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MStage>(Field("i", &MStage::id), Field("m", &MStage::m_area_id),
                              Field("s", &MStage::stage_index), Field("n", &MStage::name),
                              Field("ne", &MStage::name_en), Field("d", &MStage::description),
                              Field("de", &MStage::description_en), Field("t", &MStage::stage_type),
                              Field("c", &MStage::m_scenario_id), Field("rt", &MStage::reward_type),
                              Field("ri", &MStage::reward_id), Field("rn", &MStage::reward_num),
                              Field("a", &MStage::stamina));
  }

  Vantor::UI::StageType GetStageType() const { return static_cast<Vantor::UI::StageType>(stage_type); }
  Vantor::RewardType GetRewardType() const { return static_cast<Vantor::RewardType>(reward_type); }
};

// One row of m_stage_navi_character_list: the navigator (an avatar number) and the opponent (an MCard id) of a
// stage.
struct MStageNaviCharacter {
  int32_t id = 0;
  int32_t m_stage_id = 0;
  int32_t player_id = 0;
  int32_t enemy_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MStageNaviCharacter>(
        Field("i", &MStageNaviCharacter::id), Field("s", &MStageNaviCharacter::m_stage_id),
        Field("p", &MStageNaviCharacter::player_id), Field("e", &MStageNaviCharacter::enemy_id));
  }
};

// One row of m_stage_battle_list: the battle of a battle stage. hidden_hp is a MessagePack boolean.
struct MStageBattle {
  int32_t id = 0;
  int32_t m_stage_id = 0;
  int32_t m_victory_condition_id = 0;
  int32_t m_defeat_condition_id = 0;
  int32_t m_special_rule_id = 0;
  int32_t m_battle_resource_id = 0;  // the battle server names the resource in use
  bool hidden_hp = false;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MStageBattle>(
        Field("i", &MStageBattle::id), Field("s", &MStageBattle::m_stage_id),
        Field("v", &MStageBattle::m_victory_condition_id), Field("d", &MStageBattle::m_defeat_condition_id),
        Field("r", &MStageBattle::m_special_rule_id), Field("b", &MStageBattle::m_battle_resource_id),
        Field("h", &MStageBattle::hidden_hp));
  }
};

// One row of m_stage_battle_event_list: a mission of a stage battle, played as the MScenario m_scenario_id
// when the battle server names it.
struct MStageBattleEvent {
  int32_t id = 0;
  int32_t m_stage_battle_id = 0;
  int32_t m_scenario_id = 0;
  std::optional<std::string> description;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MStageBattleEvent>(
        Field("i", &MStageBattleEvent::id), Field("s", &MStageBattleEvent::m_stage_battle_id),
        Field("m", &MStageBattleEvent::m_scenario_id), Field("d", &MStageBattleEvent::description));
  }
};

// One row of m_stage_banned_card_list: an MCard banned in a stage battle.
struct MStageBannedCard {
  int32_t id = 0;
  int32_t m_stage_battle_id = 0;
  int32_t m_card_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MStageBannedCard>(Field("i", &MStageBannedCard::id),
                                        Field("s", &MStageBannedCard::m_stage_battle_id),
                                        Field("c", &MStageBannedCard::m_card_id));
  }
};

// One row of m_stage_banned_card_group_list: a named group of banned cards of a stage battle.
struct MStageBannedCardGroup {
  int32_t id = 0;
  int32_t m_stage_battle_id = 0;
  std::optional<std::string> text;
  std::optional<std::string> text_en;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MStageBannedCardGroup>(
        Field("i", &MStageBannedCardGroup::id), Field("s", &MStageBannedCardGroup::m_stage_battle_id),
        Field("t", &MStageBannedCardGroup::text), Field("te", &MStageBannedCardGroup::text_en));
  }
};

// One row of m_stage_banned_card_in_group_list: a member card of a banned-card group.
struct MStageBannedCardInGroup {
  int32_t id = 0;
  int32_t group_id = 0;
  int32_t m_card_id = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MStageBannedCardInGroup>(Field("i", &MStageBannedCardInGroup::id),
                                               Field("g", &MStageBannedCardInGroup::group_id),
                                               Field("c", &MStageBannedCardInGroup::m_card_id));
  }
};

// One row of m_special_rule_list: the special-rule text of a story or event stage battle.
struct MSpecialRule {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MSpecialRule>(Field("i", &MSpecialRule::id), Field("n", &MSpecialRule::name),
                                    Field("ne", &MSpecialRule::name_en));
  }
};

// One row of m_victory_condition_list: a victory-condition text (stage battles and puzzles).
struct MVictoryCondition {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MVictoryCondition>(Field("i", &MVictoryCondition::id), Field("n", &MVictoryCondition::name),
                                         Field("ne", &MVictoryCondition::name_en));
  }
};

// One row of m_defeat_condition_list: a defeat-condition text.
struct MDefeatCondition {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MDefeatCondition>(Field("i", &MDefeatCondition::id), Field("n", &MDefeatCondition::name),
                                        Field("ne", &MDefeatCondition::name_en));
  }
};

// One row of m_scenario_list: a scene script. asset_path comes as the server sends it; the asset layer resolves
// it only inside its root, and scripts load only from verified bundles.
struct MScenario {
  int32_t id = 0;
  std::optional<std::string> title;
  std::optional<std::string> title_en;
  std::optional<std::string> asset_path;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MScenario>(Field("i", &MScenario::id), Field("t", &MScenario::title),
                                 Field("te", &MScenario::title_en), Field("a", &MScenario::asset_path));
  }
};

// One row of m_battle_resource_list: the background and music of a battle. resource_id is a string holding a
// decimal number, and is_random_stage an integer on the wire, not a boolean.
struct MBattleResource {
  int32_t id = 0;
  std::optional<std::string> title;
  std::optional<std::string> resource_id;
  std::optional<std::string> bgm;
  int32_t is_random_stage = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MBattleResource>(Field("i", &MBattleResource::id), Field("t", &MBattleResource::title),
                                       Field("r", &MBattleResource::resource_id), Field("b", &MBattleResource::bgm),
                                       Field("ir", &MBattleResource::is_random_stage));
  }
};

}  // namespace MasterData
