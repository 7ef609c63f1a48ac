/*
 * Sorts raw server messages into event streams by their HandlerID. OnReceive is the entry: a
 * message without a body goes straight to onUntakenEvent, and Dispatch picks the stream for the
 * rest. Some kinds are decoded here and raised as records, while most messages of the running
 * battle go on raw through onBattleMessageEvent. What Dispatch refuses or fails on ends in
 * onUntakenEvent too.
 */
#include "battle/flow/BattleMessageEventHandler.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <span>
#include <string>

#include "battle/flow/BattleBodyReader.h"
#include "core/korvet/Debug.h"

namespace Vantor {

namespace {

// "Type: message", the error's full text.
std::string FullText(const std::exception& e) {
    int status = 0;
    // std::exception is polymorphic, so typeid gives the thrown class and not the base.
    const char* mangled = typeid(e).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangled buffer comes from malloc, hence free; a null pointer is fine here.
    std::free(demangled);
    return name + ": " + e.what();
}

// Needs a body to be present, which OnReceive has checked before it calls Dispatch.
template <class T>
T Decode(const ResponseMessage& message) {
    return BattleBodyReader::Deserialize<T>(std::span<const uint8_t>(*message.Body));
}

template <class T>
void DecodeAndRaise(const ResponseMessage& message, const BattleEvent<T>& event) {
    event.Raise(Decode<T>(message));
}

}  // namespace

void BattleMessageEventHandler::OnReceive(const ResponseMessage& message) {
    const size_t length = message.Body ? message.Body->size() : 0;
    Debug::Log("## MessageEvent ##");
    Debug::NsLogFormat("  HandlerID={0} Body.length={1}", message.HandlerID, static_cast<uint64_t>(length));
    // A missing body and an empty one are treated alike, so the code below can dereference Body.
    if (length == 0) {
        onUntakenEvent.Raise(message);
        return;
    }
    bool taken = false;
    // Subscribers run inside this try as well, so an exception from one of them is logged here and
    // leaves taken false, just as a decoding error does.
    try {
        taken = Dispatch(message);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("  Deserialize error:") + e.what() + " " + FullText(e));
    } catch (...) {
        Debug::LogError("  Deserialize error:unknown error unknown error");
    }
    if (!taken) onUntakenEvent.Raise(message);
}

void BattleMessageEventHandler::Filter(int32_t& mark, const BattleEvent<BattleMessageData>& event,
                                       const BattleMessageData& data) {
    // The mark starts at -1, which lets the first message through whatever its number. If that is
    // 5, a second 5 or a late 4 is dropped and 6 is delivered. A dropped message still counts as
    // taken, because Dispatch returns true after calling Filter.
    if (mark >= 0 && data.MessageSeq <= mark) return;
    // Moved before the raise, so the mark already holds if a handler causes another message to be
    // received or throws.
    mark = data.MessageSeq;
    event.Raise(data);
}

// Returning false hands the message back to OnReceive for onUntakenEvent. A new handler id needs a
// case here, or it falls to default and no typed stream carries it.
bool BattleMessageEventHandler::Dispatch(const ResponseMessage& message) {
    switch (static_cast<MessageHandlerID>(message.HandlerID)) {
        case MessageHandlerID::Matching:
            Debug::Log("  == BattleMessage Matching ==");
            DecodeAndRaise(message, onMatchingEvent);
            break;
        case MessageHandlerID::BattleStart: {
            Debug::Log("  == BattleMessage BattleStart ==");
            const auto data = Decode<BattleMessageData>(message);
            // One handler id carries two kinds of data, told apart by the call id, so the body has
            // to be decoded before the stream is known.
            if (data.IsSvCallID(SvCallID::BattleStart)) {
                Filter(m_LatestBattleStartEventSequenceId, onBattleStartEvent, data);
            } else if (data.IsSvCallID(SvCallID::Reconnection)) {
                // Uses a mark of its own: a reconnection state numbered 12 is delivered even if
                // the battle start already had 12.
                Filter(m_LatestReversionEventSequenceId, onReversionEvent, data);
            } else {
                onBattleMessageEvent.Raise(message);
            }
            break;
        }
        case MessageHandlerID::Mulligan:
            Debug::Log("  == BattleMessage Mulligan ==");
            // Kept raw: BattleMessageManager queues these and decodes them in Dequeue, where their
            // order is checked.
            onBattleMessageEvent.Raise(message);
            break;
        case MessageHandlerID::ActiveTurn:
            Debug::Log("  == BattleMessage ActiveTurn ==");
            onBattleMessageEvent.Raise(message);
            break;
        case MessageHandlerID::TurnEnd:
            Debug::Log("  == BattleMessage TurnEnd ==");
            onBattleMessageEvent.Raise(message);
            break;
        case MessageHandlerID::MinionPlay:
            Debug::Log("  == BattleMessage MinionPlay ==");
            onBattleMessageEvent.Raise(message);
            break;
        case MessageHandlerID::Counter:
            Debug::Log("  == BattleMessage Counter ==");
            onBattleMessageEvent.Raise(message);
            break;
        case MessageHandlerID::Special:
            Debug::Log("  == BattleMessage Special ==");
            return false;
        case MessageHandlerID::Result:
            Debug::Log("  == BattleMessage Result ==");
            onBattleMessageEvent.Raise(message);
            break;
        case MessageHandlerID::TurnStart:
            Debug::Log("  == BattleMessage TurnStart ==");
            onBattleMessageEvent.Raise(message);
            break;
        case MessageHandlerID::MessageRelay:
            Debug::Log("  == BattleMessage MessageRelay ==");
            DecodeAndRaise(message, onActionShareEvent);
            break;
        case MessageHandlerID::CardSkill:
            Debug::Log("  == BattleMessage CardSkill ==");
            onBattleMessageEvent.Raise(message);
            break;
        case MessageHandlerID::KickPlayer:
            Debug::Log("  == BattleMessage KickPlayer ==");
            DecodeAndRaise(message, onKickPlayerEvent);
            break;
        case MessageHandlerID::SetDeck:
            Debug::Log("  == BattleMessage SetDeck ==");
            DecodeAndRaise(message, onSetDeckEvent);
            break;
        case MessageHandlerID::SkillTarget:
            Debug::Log("  == BattleMessage SkillTarget ==");
            return false;
        case MessageHandlerID::ExitGame:
            Debug::Log("  == BattleMessage ExitGame ==");
            DecodeAndRaise(message, onExitGameEvent);
            break;
        case MessageHandlerID::RoomMatch:
            Debug::Log("  == BattleMessage RoomMatch ==");
            DecodeAndRaise(message, onRoomMatchEvent);
            break;
        case MessageHandlerID::Reconnect:
            Debug::Log("  == BattleMessage Reconnect ==");
            DecodeAndRaise(message, onReconnectEvent);
            break;
        case MessageHandlerID::ReconMulligan:
            Debug::Log("  == BattleMessage ReconMulligan ==");
            DecodeAndRaise(message, onReconMulliganEvent);
            break;
        case MessageHandlerID::CardFactory:
            Debug::Log("  == BattleMessage CardFactory ==");
            DecodeAndRaise(message, onCardFactoryEvent);
            break;
        case MessageHandlerID::Ready:
            Debug::Log("  == BattleMessage Ready ==");
            DecodeAndRaise(message, onReadyEvent);
            break;
        case MessageHandlerID::RequestConnectBattleServer:
            Debug::Log("  == BattleMessage ConnectBattleServer ==");
            DecodeAndRaise(message, onRequestConnectBattleServerEvent);
            break;
        case MessageHandlerID::StoryEvent:
            Debug::Log("  == BattleMessage StoryEvent ==");
            onBattleMessageEvent.Raise(message);
            break;
        case MessageHandlerID::HeartBeat:
            Debug::Log("  == BattleMessage HeartBeat ==");
            DecodeAndRaise(message, onHeartBeatEvent);
            break;
        default:
            Debug::Log("  BattleMessage HandlerID Non = " + std::to_string(message.HandlerID));
            return false;
    }
    return true;
}

// Streams handed out earlier have no handlers left, but the events can take new ones, for which
// the kept marks still apply.
void BattleMessageEventHandler::Dispose() {
    onMatchingEvent.Clear();
    onSetDeckEvent.Clear();
    onRoomMatchEvent.Clear();
    onKickPlayerEvent.Clear();
    onExitGameEvent.Clear();
    onReadyEvent.Clear();
    onReconnectEvent.Clear();
    onReconMulliganEvent.Clear();
    onCardFactoryEvent.Clear();
    onActionShareEvent.Clear();
    onBattleStartEvent.Clear();
    onReversionEvent.Clear();
    onRequestConnectBattleServerEvent.Clear();
    onBattleMessageEvent.Clear();
    onHeartBeatEvent.Clear();
    onUntakenEvent.Clear();
}

}  // namespace Vantor
