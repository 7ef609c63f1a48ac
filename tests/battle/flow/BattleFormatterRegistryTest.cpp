// The registry answers every battle type of the registered-types table, and nothing beside it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "BattleRowCheck.h"
#include "core/app/SkillType.h"

namespace Vantor::Tests {
namespace {

template <class T>
bool Registered() {
    // The lookup goes by the exact C++ type and gives null for a type that has no formatter, so
    // asking is harmless for the absent ones as well.
    return GeneratedResolver::Instance().GetFormatter<T>() != nullptr;
}

template <class R>
bool ArrayRegistered() {
    // Array elements are optional because an entry may be nil. The array is a type of its own with
    // its own registration: having a formatter for R says nothing about arrays of R, which is why
    // both forms are checked.
    return Registered<std::vector<std::optional<R>>>();
}

TEST(BattleFormatterRegistry, EveryBattleRowOfTheTable) {
    // Arrays of Vantor records, the list of ReceptionCard, int[][] and the enumeration.
    EXPECT_TRUE(ArrayRegistered<AffectedSkill>());
    EXPECT_TRUE(ArrayRegistered<AffectedSkillEffect>());
    EXPECT_TRUE(ArrayRegistered<BattlePlayer>());
    EXPECT_TRUE(ArrayRegistered<CardTypeNum>());
    EXPECT_TRUE(ArrayRegistered<CemeteryCardData>());
    EXPECT_TRUE(ArrayRegistered<DeckCostData>());
    EXPECT_TRUE(ArrayRegistered<DeckCostSet>());
    EXPECT_TRUE(ArrayRegistered<DeletedValue>());
    EXPECT_TRUE(ArrayRegistered<FieldObject>());
    EXPECT_TRUE(ArrayRegistered<FieldObjectSkill>());
    EXPECT_TRUE(ArrayRegistered<HandCardData>());
    EXPECT_TRUE(ArrayRegistered<MinionAttackTarget>());
    EXPECT_TRUE(ArrayRegistered<Player>());
    EXPECT_TRUE(ArrayRegistered<PlayerBase>());
    EXPECT_TRUE(ArrayRegistered<PlayerStatus>());
    EXPECT_TRUE(ArrayRegistered<SelectableSingleTargetParam>());
    EXPECT_TRUE(ArrayRegistered<ReceptionCard>());
    // The nested form is optional only at the outer level: a whole inner array may be nil, but its
    // integers may not.
    EXPECT_TRUE(Registered<std::vector<std::optional<std::vector<int32_t>>>>());
    // The one enumeration with a formatter of its own; the test below shows two others that have
    // none.
    EXPECT_TRUE(Registered<SkillType>());

    // Records.
    EXPECT_TRUE(Registered<AffectedSkill>());
    // Many of these records were already checked as arrays above. They are asked for again because
    // a record can also travel singly, for example as the body of a message, and that needs the
    // plain formatter.
    EXPECT_TRUE(Registered<AffectedSkillEffect>());
    EXPECT_TRUE(Registered<BattleActionShareData>());
    EXPECT_TRUE(Registered<BattleMessageData>());
    EXPECT_TRUE(Registered<BattlePlayer>());
    EXPECT_TRUE(Registered<BattleServerEndpoint>());
    EXPECT_TRUE(Registered<CardTypeNum>());
    EXPECT_TRUE(Registered<CemeteryCardData>());
    EXPECT_TRUE(Registered<DeckCostData>());
    EXPECT_TRUE(Registered<DeckCostSet>());
    EXPECT_TRUE(Registered<DeletedValue>());
    EXPECT_TRUE(Registered<EventMessage>());
    EXPECT_TRUE(Registered<FieldObject>());
    EXPECT_TRUE(Registered<FieldObjectSkill>());
    EXPECT_TRUE(Registered<GameData>());
    EXPECT_TRUE(Registered<GameState>());
    EXPECT_TRUE(Registered<HandCardData>());
    EXPECT_TRUE(Registered<MapData>());
    EXPECT_TRUE(Registered<MariganCard>());
    EXPECT_TRUE(Registered<MinionAttackTarget>());
    EXPECT_TRUE(Registered<Player>());
    EXPECT_TRUE(Registered<PlayerBase>());
    EXPECT_TRUE(Registered<PlayerStatus>());
    EXPECT_TRUE(Registered<ReceptionCard>());
    EXPECT_TRUE(Registered<ReceptionSkill>());
    EXPECT_TRUE(Registered<ReconMulligan>());
    EXPECT_TRUE(Registered<RequesetCardPlay>());
    EXPECT_TRUE(Registered<RequestDebug>());
    // The envelopes are registered just like the records they carry, since they are serialized by
    // the same route in the outer pass.
    EXPECT_TRUE(Registered<RequestMessage>());
    EXPECT_TRUE(Registered<RequestMinionAttack>());
    EXPECT_TRUE(Registered<RequestMulligan>());
    EXPECT_TRUE(Registered<RequestSpecialSelect>());
    EXPECT_TRUE(Registered<RequestSpecialUse>());
    EXPECT_TRUE(Registered<ResponseDeckId>());
    EXPECT_TRUE(Registered<ResponseMessage>());
    EXPECT_TRUE(Registered<Room>());
    EXPECT_TRUE(Registered<SelectableSingleTargetParam>());
    EXPECT_TRUE(Registered<SelectSummonObj>());
    EXPECT_TRUE(Registered<SkillTargetRequest>());
    EXPECT_TRUE(Registered<SvCall>());
    EXPECT_TRUE(Registered<SyncValues>());
}

TEST(BattleFormatterRegistry, NothingBesideTheTable) {
    // The table has no arrays of these, and the other enumerations travel as plain integers.
    EXPECT_FALSE(ArrayRegistered<SelectSummonObj>());
    // This record has a formatter by itself, as checked above, so a null here concerns the array
    // form alone.
    EXPECT_FALSE(ArrayRegistered<SvCall>());
    EXPECT_FALSE(ArrayRegistered<RequestMessage>());
    EXPECT_FALSE(Registered<SvCallID>());
    // Fits the envelopes, whose HandlerID is a plain integer that callers cast to the enumeration.
    EXPECT_FALSE(Registered<MessageHandlerID>());
    // FieldObject arrays are registered with optional elements. Holding the elements by shared
    // pointer makes a different type, and the lookup does not fall back to the similar one.
    EXPECT_FALSE(Registered<std::vector<std::shared_ptr<FieldObject>>>());
    // The master records' skill type is another enumeration than the battle's.
    EXPECT_NE(typeid(SkillType), typeid(MasterData::SkillType));
}

}  // namespace
}  // namespace Vantor::Tests
