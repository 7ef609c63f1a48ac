#pragma once

// The request records that the client sends as message bodies.

#include <cstdint>
#include <optional>

#include "battle/flow/BattleRecord.h"

namespace Vantor {

// Body of ActiveTurn (play a hand card) and the "r" member of ReceptionSkill.
struct RequesetCardPlay {
    int32_t UID = 0;
    int32_t TargetObjUID = 0;
    int32_t TargetPlayerID = 0;
    int32_t XPos = 0;
    int32_t YPos = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = RequesetCardPlay;
        return FieldTable<R>(Field("u", &R::UID), Field("o", &R::TargetObjUID), Field("p", &R::TargetPlayerID),
                             Field("x", &R::XPos), Field("y", &R::YPos));
    }
};

// Body of MinionPlay (a unit attacks or moves).
struct RequestMinionAttack {
    int32_t UID = 0;
    int32_t TargetObjUID = 0;
    int32_t TargetPlayerID = 0;
    int32_t XPos = 0;
    int32_t YPos = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = RequestMinionAttack;
        return FieldTable<R>(Field("u", &R::UID), Field("o", &R::TargetObjUID), Field("p", &R::TargetPlayerID),
                             Field("x", &R::XPos), Field("y", &R::YPos));
    }
};

// Body of Special.
struct RequestSpecialUse {
    int32_t TargetObjUID = 0;
    int32_t TargetPlayerID = 0;
    int32_t XPos = 0;
    int32_t YPos = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = RequestSpecialUse;
        return FieldTable<R>(Field("o", &R::TargetObjUID), Field("p", &R::TargetPlayerID), Field("x", &R::XPos),
                             Field("y", &R::YPos));
    }
};

// Body of SpecialSelect.
struct RequestSpecialSelect {
    int32_t Id = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<RequestSpecialSelect>(Field("i", &RequestSpecialSelect::Id));
    }
};

// Body of Mulligan: the uids of the hand cards to exchange.
struct RequestMulligan {
    BattleIntArray Uids;

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<RequestMulligan>(Field("i", &RequestMulligan::Uids));
    }
};

// Body of SkillTarget and Counter.
struct SkillTargetRequest {
    BattleIntArray Ids;
    BattleIntArray Uids;
    int32_t X = 0;
    int32_t Y = 0;
    bool Cancel = false;
    int32_t SkillId = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = SkillTargetRequest;
        return FieldTable<R>(Field("ids", &R::Ids), Field("uids", &R::Uids), Field("x", &R::X), Field("y", &R::Y),
                             Field("c", &R::Cancel), Field("s", &R::SkillId));
    }
};

// Body of CardSkill (a unit's active skill); RequesetCardPlay is absent for skills that need no choice.
struct ReceptionSkill {
    int32_t ObjUid = 0;
    int32_t Skill = 0;
    int32_t SkillId = 0;
    std::optional<Vantor::RequesetCardPlay> RequesetCardPlay;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = ReceptionSkill;
        return FieldTable<R>(Field("uid", &R::ObjUid), Field("sk", &R::Skill), Field("ski", &R::SkillId),
                             Field("r", &R::RequesetCardPlay));
    }
};

// Body of SetDeck.
struct ResponseDeckId {
    int64_t DeckId = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<ResponseDeckId>(Field("did", &ResponseDeckId::DeckId));
    }
};

// The record of Debug; encoded and decoded, never sent.
struct RequestDebug {
    int32_t Id = 0;
    BattleIntArray Args;
    int32_t Param = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = RequestDebug;
        return FieldTable<R>(Field("i", &R::Id), Field("a", &R::Args), Field("p", &R::Param));
    }
};

}  // namespace Vantor
