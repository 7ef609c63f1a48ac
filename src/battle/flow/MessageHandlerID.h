/*
 * Numbers the kinds of message that the battle client and server exchange and gives each number a
 * printable name. RequestMessage::Create casts one of these values into the HandlerID of the
 * client's envelope, and the server's envelope carries the same kind of number back. The values
 * are therefore part of the wire format, and renumbering one changes what is sent. From Matching
 * to SyncError they run from 0 to 30 without a gap.
 */
#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The type of a battle server message (an integer on the wire).
enum class MessageHandlerID : int32_t {
    // Lies outside the range from 0 up. An envelope whose HandlerID was never set holds 0 and so
    // reads as Matching, not as None.
    None = -1,
    Matching = 0,
    BattleStart = 1,
    Mulligan = 2,
    ActiveTurn = 3,
    TurnEnd = 4,
    MinionPlay = 5,
    Counter = 6,
    Special = 7,
    Result = 8,
    TurnStart = 9,
    MessageRelay = 10,
    CardSkill = 11,
    KickPlayer = 12,
    SetDeck = 13,
    SkillTarget = 14,
    ExitGame = 15,
    RoomMatch = 16,
    GameState = 17,
    Reconnect = 18,
    ReconMulligan = 19,
    CardFactory = 20,
    Ready = 21,
    Reserve1 = 22,
    RequestConnectBattleServer = 23,
    BattleRetire = 24,
    SpecialSelect = 25,
    Debug = 26,
    StorySkip = 27,
    StoryEvent = 28,
    HeartBeat = 29,
    SyncError = 30,
};
// The names are listed by hand, so a new enumerator needs its own pair here as well. Each text is
// the enumerator's own spelling.
KORVET_ENUM_NAMES(MessageHandlerID, {MessageHandlerID::None, "None"}, {MessageHandlerID::Matching, "Matching"},
                  {MessageHandlerID::BattleStart, "BattleStart"}, {MessageHandlerID::Mulligan, "Mulligan"},
                  {MessageHandlerID::ActiveTurn, "ActiveTurn"}, {MessageHandlerID::TurnEnd, "TurnEnd"},
                  {MessageHandlerID::MinionPlay, "MinionPlay"}, {MessageHandlerID::Counter, "Counter"},
                  {MessageHandlerID::Special, "Special"}, {MessageHandlerID::Result, "Result"},
                  {MessageHandlerID::TurnStart, "TurnStart"}, {MessageHandlerID::MessageRelay, "MessageRelay"},
                  {MessageHandlerID::CardSkill, "CardSkill"}, {MessageHandlerID::KickPlayer, "KickPlayer"},
                  {MessageHandlerID::SetDeck, "SetDeck"}, {MessageHandlerID::SkillTarget, "SkillTarget"},
                  {MessageHandlerID::ExitGame, "ExitGame"}, {MessageHandlerID::RoomMatch, "RoomMatch"},
                  {MessageHandlerID::GameState, "GameState"}, {MessageHandlerID::Reconnect, "Reconnect"},
                  {MessageHandlerID::ReconMulligan, "ReconMulligan"},
                  {MessageHandlerID::CardFactory, "CardFactory"}, {MessageHandlerID::Ready, "Ready"},
                  {MessageHandlerID::Reserve1, "Reserve1"},
                  {MessageHandlerID::RequestConnectBattleServer, "RequestConnectBattleServer"},
                  {MessageHandlerID::BattleRetire, "BattleRetire"},
                  {MessageHandlerID::SpecialSelect, "SpecialSelect"}, {MessageHandlerID::Debug, "Debug"},
                  {MessageHandlerID::StorySkip, "StorySkip"}, {MessageHandlerID::StoryEvent, "StoryEvent"},
                  {MessageHandlerID::HeartBeat, "HeartBeat"}, {MessageHandlerID::SyncError, "SyncError"})

}  // namespace Vantor
