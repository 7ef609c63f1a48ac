#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "battle/flow/AffectedSkill.h"
#include "battle/flow/BattleRecord.h"
#include "battle/flow/FieldObjectSkill.h"
#include "core/korvet/Format.h"

namespace Vantor {

// A unit's action state this turn, held in its record's CanAttack.
enum class FieldObjAction : int32_t { IsSummon = 0, IsActionEnd = 1, CanAttack = 2 };
KORVET_ENUM_NAMES(FieldObjAction, {FieldObjAction::IsSummon, "IsSummon"}, {FieldObjAction::IsActionEnd, "IsActionEnd"},
                  {FieldObjAction::CanAttack, "CanAttack"})

// A unit state listed in its record's ObjStates.
enum class FieldObjState : int32_t { Hidden = 1, Ambush = 2, Taunt = 3 };
KORVET_ENUM_NAMES(FieldObjState, {FieldObjState::Hidden, "Hidden"}, {FieldObjState::Ambush, "Ambush"},
                  {FieldObjState::Taunt, "Taunt"})

// One object on the battle field as the battle server sends it.
struct FieldObject {
    FieldObject() = default;
    // From a unit object of an action result: the twelve numbers and "n" are required; "s" and "k" are
    // read when they are arrays; the other lists come only with the MessagePack record and stay none.
    explicit FieldObject(const nlohmann::json& json);

    bool IsPlayerID(int32_t playerID) const { return PlayerID == playerID; }
    // The player's unit that may still act this turn.
    bool CanPlay(int32_t playerID) const { return IsPlayerID(playerID) && IsAttack(FieldObjAction::CanAttack); }
    bool IsAttack(FieldObjAction action) const { return CanAttack == static_cast<int32_t>(action); }
    // False without a state list.
    bool IsState(FieldObjState state) const;
    // "== FieldObject ==" and, on the next line after four spaces, the record as JSON.
    std::string ToString() const;
    void Log() const;

    int32_t UID = 0;
    int32_t CardUid = 0;
    int32_t CardId = 0;
    int32_t Power = 0;
    int32_t NormalAttackRange = 0;
    int32_t Life = 0;
    int32_t MaxLife = 0;
    int32_t Cost = 0;
    int32_t XPos = 0;
    int32_t YPos = 0;
    int32_t PlayerID = 0;
    int32_t CanAttack = 0;
    bool CanUseSkill = false;
    BattleIntArray ObjStates;
    BattleIntArray Sids;
    BattleIntArray Eids;
    BattleRecordArray<FieldObjectSkill> Skills;
    BattleIntArray AppendedSkillIds;
    BattleRecordArray<AffectedSkill> AffectedSkills;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using F = FieldObject;
        return FieldTable<F>(Field("u", &F::UID), Field("c", &F::CardUid), Field("r", &F::CardId),
                             Field("o", &F::Power), Field("v", &F::NormalAttackRange), Field("l", &F::Life),
                             Field("m", &F::MaxLife), Field("t", &F::Cost), Field("x", &F::XPos),
                             Field("y", &F::YPos), Field("p", &F::PlayerID), Field("a", &F::CanAttack),
                             Field("n", &F::CanUseSkill), Field("s", &F::ObjStates), Field("i", &F::Sids),
                             Field("e", &F::Eids), Field("k", &F::Skills), Field("as", &F::AppendedSkillIds),
                             Field("f", &F::AffectedSkills));
    }
};

}  // namespace Vantor
