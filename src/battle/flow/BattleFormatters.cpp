/*
 * Builds the table of battle types for the MessagePack registry, one row per type, with the kind
 * of row (array, list, enumeration or record) chosen by the template that makes it. The rows carry
 * only types; a record's field names and order come from its own Fields table, as in
 * AffectedSkill.
 */
#include "battle/flow/BattleFormatters.h"

#include <optional>

namespace Vantor {

// Makes a new vector on each call, so the caller owns the result and may change it freely.
std::vector<FormatterRow> BattleFormatterRows() {
    using namespace MessagePack;
    // Elements are wrapped in std::optional so that an empty slot in an array stays distinct from
    // a record full of defaults. Each record named in an array or list row also has a record row
    // of its own, so a new array of records takes two entries. SkillType needs an enumeration row
    // because AffectedSkill holds it as an enum, while BattleActionShareData keeps its type as a
    // plain int32_t and so BattleActionShareType has no row.
    return {
        // Arrays.
        ArrayRow<std::optional<AffectedSkill>>(),
        ArrayRow<std::optional<AffectedSkillEffect>>(),
        ArrayRow<std::optional<BattlePlayer>>(),
        ArrayRow<std::optional<CardTypeNum>>(),
        ArrayRow<std::optional<CemeteryCardData>>(),
        ArrayRow<std::optional<DeckCostData>>(),
        ArrayRow<std::optional<DeckCostSet>>(),
        ArrayRow<std::optional<DeletedValue>>(),
        ArrayRow<std::optional<FieldObject>>(),
        ArrayRow<std::optional<FieldObjectSkill>>(),
        ArrayRow<std::optional<HandCardData>>(),
        ArrayRow<std::optional<MinionAttackTarget>>(),
        ArrayRow<std::optional<Player>>(),
        ArrayRow<std::optional<PlayerBase>>(),
        ArrayRow<std::optional<PlayerStatus>>(),
        ArrayRow<std::optional<SelectableSingleTargetParam>>(),
        // The list of ReceptionCard (no array of it is registered), then int[][].
        ListRow<std::optional<ReceptionCard>>(),
        ArrayRow<std::optional<std::vector<int32_t>>>(),
        // Enumeration.
        EnumRow<SkillType>(),
        // Records.
        RecordRow<AffectedSkill>(),
        RecordRow<AffectedSkillEffect>(),
        RecordRow<BattleActionShareData>(),
        RecordRow<BattleMessageData>(),
        RecordRow<BattlePlayer>(),
        RecordRow<BattleServerEndpoint>(),
        RecordRow<CardTypeNum>(),
        RecordRow<CemeteryCardData>(),
        RecordRow<DeckCostData>(),
        RecordRow<DeckCostSet>(),
        RecordRow<DeletedValue>(),
        RecordRow<EventMessage>(),
        RecordRow<FieldObject>(),
        RecordRow<FieldObjectSkill>(),
        RecordRow<GameData>(),
        RecordRow<GameState>(),
        RecordRow<HandCardData>(),
        RecordRow<MapData>(),
        RecordRow<MariganCard>(),
        RecordRow<MinionAttackTarget>(),
        RecordRow<Player>(),
        RecordRow<PlayerBase>(),
        RecordRow<PlayerStatus>(),
        RecordRow<ReceptionCard>(),
        RecordRow<ReceptionSkill>(),
        RecordRow<ReconMulligan>(),
        RecordRow<RequesetCardPlay>(),
        RecordRow<RequestDebug>(),
        RecordRow<RequestMessage>(),
        RecordRow<RequestMinionAttack>(),
        RecordRow<RequestMulligan>(),
        RecordRow<RequestSpecialSelect>(),
        RecordRow<RequestSpecialUse>(),
        RecordRow<ResponseDeckId>(),
        RecordRow<ResponseMessage>(),
        RecordRow<Room>(),
        RecordRow<SelectableSingleTargetParam>(),
        RecordRow<SelectSummonObj>(),
        RecordRow<SkillTargetRequest>(),
        RecordRow<SvCall>(),
        RecordRow<SyncValues>(),
    };
}

}  // namespace Vantor
