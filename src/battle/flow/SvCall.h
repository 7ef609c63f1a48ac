#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "battle/flow/BattleRecord.h"
#include "core/korvet/Format.h"

namespace Vantor {

// What the server asks the client to do; the values are the wire's.
enum class SvCallID : int32_t {
    Unknown = 0,
    BattleStart = 1,
    MulliganStart = 2,
    TurnStart = 3,
    Play = 4,
    Wait = 5,
    Response = 6,
    SkillSelectTarget = 7,
    CounterSelectTarget = 8,
    TurnEnd = 9,
    BattleEnd = 10,
    BattleForceEnd = 11,
    MulliganEnd = 12,
    SpecialSelect = 13,
    StageEvent = 14,
    ForceSelect = 15,
    Reconnection = 16,
    TimePause = 17,
    StageEventStart = 18,
    StageEventEnd = 19,
    SyncCountDown = 20,
    ViewUI = 901,
};
KORVET_ENUM_NAMES(SvCallID, {SvCallID::Unknown, "Unknown"}, {SvCallID::BattleStart, "BattleStart"},
                  {SvCallID::MulliganStart, "MulliganStart"}, {SvCallID::TurnStart, "TurnStart"},
                  {SvCallID::Play, "Play"}, {SvCallID::Wait, "Wait"}, {SvCallID::Response, "Response"},
                  {SvCallID::SkillSelectTarget, "SkillSelectTarget"},
                  {SvCallID::CounterSelectTarget, "CounterSelectTarget"}, {SvCallID::TurnEnd, "TurnEnd"},
                  {SvCallID::BattleEnd, "BattleEnd"}, {SvCallID::BattleForceEnd, "BattleForceEnd"},
                  {SvCallID::MulliganEnd, "MulliganEnd"}, {SvCallID::SpecialSelect, "SpecialSelect"},
                  {SvCallID::StageEvent, "StageEvent"}, {SvCallID::ForceSelect, "ForceSelect"},
                  {SvCallID::Reconnection, "Reconnection"}, {SvCallID::TimePause, "TimePause"},
                  {SvCallID::StageEventStart, "StageEventStart"}, {SvCallID::StageEventEnd, "StageEventEnd"},
                  {SvCallID::SyncCountDown, "SyncCountDown"}, {SvCallID::ViewUI, "ViewUI"})

// The server's call to the client's battle state machines.
struct SvCall {
    int32_t CallID = 0;  // a SvCallID value
    BattleLongArray Args;
    BattleStringArray EtcArgs;

    // Args is present and holds at least one value.
    bool ExistArgs() const;
    // EtcArgs is present and holds at least one string.
    bool ExistEtcArgs() const;

    // Checked positional reads: none when the position is missing (or, for a text, nil), so a call that
    // lacks an argument its kind needs can be dropped with a logged error instead of read past its end.
    std::optional<int64_t> Arg(size_t index) const;
    std::optional<std::string> EtcArg(size_t index) const;

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<SvCall>(Field("c", &SvCall::CallID), Field("a", &SvCall::Args),
                                  Field("e", &SvCall::EtcArgs));
    }
};

}  // namespace Vantor
