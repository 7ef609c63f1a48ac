#pragma once

#include <cstdint>

#include "battle/flow/BattleRecord.h"
#include "battle/flow/CardTypeNum.h"
#include "battle/flow/HandCardData.h"
#include "battle/flow/MinionAttackTarget.h"
#include "battle/flow/PlayerBase.h"
#include "battle/flow/PlayerStatus.h"
#include "battle/flow/SelectableSingleTargetParam.h"
#include "battle/rules/FieldObject.h"
#include "cards/DeckCostData.h"

namespace Vantor {

// The changed battle state of one message; an absent list means nothing of that kind, a TurnCount of 0
// no change.
struct SyncValues {
    BattleRecordArray<PlayerBase> Players;
    BattleRecordArray<PlayerStatus> PlayerStatues;
    BattleRecordArray<FieldObject> FieldObjects;
    BattleRecordArray<HandCardData> HandCards;
    BattleRecordArray<SelectableSingleTargetParam> SingleTargetParams;
    BattleRecordArray<CemeteryCardData> CemeteryCards;
    BattleRecordArray<DeckCostData> DeckCostDataList;
    BattleRecordArray<DeckCostData> DeckMainOrgCostDataList;
    BattleRecordArray<MinionAttackTarget> MinionAttackTargetList;
    int32_t TurnCount = 0;
    BattleRecordArray<CardTypeNum> CardTypeNums;

    // The key table, and so the write order, puts MinionAttackTargetList last, unlike the declaration.
    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = SyncValues;
        return FieldTable<R>(Field("p", &R::Players), Field("t", &R::PlayerStatues), Field("f", &R::FieldObjects),
                             Field("h", &R::HandCards), Field("s", &R::SingleTargetParams),
                             Field("c", &R::CemeteryCards), Field("e", &R::DeckCostDataList),
                             Field("mc", &R::DeckMainOrgCostDataList), Field("n", &R::TurnCount),
                             Field("a", &R::CardTypeNums), Field("m", &R::MinionAttackTargetList));
    }
};

}  // namespace Vantor
