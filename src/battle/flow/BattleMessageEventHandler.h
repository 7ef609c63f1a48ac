#pragma once
// The battle connection's listener: one typed event per kind of server message. Runs on the main thread
// only (the connection's per-frame update), so the events need no locking.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/flow/BattleActionShareData.h"
#include "battle/flow/BattleMessageData.h"
#include "battle/flow/BattleServerEndpoint.h"
#include "battle/flow/GameData.h"
#include "battle/flow/IBattleMessageListener.h"
#include "battle/flow/MariganCard.h"
#include "battle/flow/ReconMulligan.h"
#include "battle/flow/RequestMessage.h"
#include "battle/flow/Room.h"
#include "platform/rx/FromEvent.h"

namespace Vantor {

// An ordered list of handlers. A raise walks the list as it was when the raise began, so handlers added
// or removed by a handler count from the next raise. A handler's exception reaches the raiser.
template <class T>
class BattleEvent {
public:
    using Handler = std::function<void(const T&)>;
    using Token = uint64_t;

    BattleEvent() : m_State(std::make_shared<State>()) {}
    BattleEvent(const BattleEvent&) = delete;
    BattleEvent& operator=(const BattleEvent&) = delete;

    Token Add(Handler handler) { return Add(*m_State, std::move(handler)); }
    void Remove(Token token) { Remove(*m_State, token); }
    void Raise(const T& value) const {
        const std::shared_ptr<const List> list = m_State->list;
        for (const Entry& e : *list) e.handler(value);
    }
    void Clear() { m_State->list = std::make_shared<const List>(); }
    int count() const { return static_cast<int>(m_State->list->size()); }

    // Each subscription adds its own handler; disposing it removes exactly that one. Silent once the event
    // is gone.
    rx::Observable<T> AsObservable() const {
        std::weak_ptr<State> weak = m_State;
        return rx::FromEvent<T>(
            [weak](Handler handler) -> Token {
                if (auto s = weak.lock()) return Add(*s, std::move(handler));
                return 0;
            },
            [weak](Token token) {
                if (auto s = weak.lock()) Remove(*s, token);
            });
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    using List = std::vector<Entry>;
    struct State {
        std::shared_ptr<const List> list = std::make_shared<const List>();
        Token next = 1;
    };

    static Token Add(State& s, Handler handler) {
        if (!handler) return 0;
        const Token token = s.next++;
        auto out = std::make_shared<List>(*s.list);
        out->push_back(Entry{token, std::move(handler)});
        s.list = std::move(out);
        return token;
    }
    static void Remove(State& s, Token token) {
        auto out = std::make_shared<List>();
        for (const Entry& e : *s.list)
            if (e.token != token) out->push_back(e);
        s.list = std::move(out);
    }

    std::shared_ptr<State> m_State;
};

class BattleMessageEventHandler : public IBattleMessageListener {
public:
    BattleMessageEventHandler() = default;
    BattleMessageEventHandler(const BattleMessageEventHandler&) = delete;
    BattleMessageEventHandler& operator=(const BattleMessageEventHandler&) = delete;

    void OnReceive(const ResponseMessage& message) override;
    // Removes every handler of every event; the sequence marks stay.
    void Dispose();

    rx::Observable<Room> OnMatchingAsObservable() const { return onMatchingEvent.AsObservable(); }
    rx::Observable<Room> OnSetDeckAsObservable() const { return onSetDeckEvent.AsObservable(); }
    rx::Observable<Room> OnRoomMatchAsObservable() const { return onRoomMatchEvent.AsObservable(); }
    rx::Observable<Room> OnKickPlayerAsObservable() const { return onKickPlayerEvent.AsObservable(); }
    rx::Observable<Room> OnExitGameAsObservable() const { return onExitGameEvent.AsObservable(); }
    rx::Observable<Room> OnReadyAsObservable() const { return onReadyEvent.AsObservable(); }
    rx::Observable<GameData> OnReconnectAsObservable() const { return onReconnectEvent.AsObservable(); }
    rx::Observable<ReconMulligan> OnReconMulliganAsObservable() const { return onReconMulliganEvent.AsObservable(); }
    rx::Observable<ReceptionCard> OnCardFactoryAsObservable() const { return onCardFactoryEvent.AsObservable(); }
    rx::Observable<BattleMessageData> OnBattleStartAsObservable() const { return onBattleStartEvent.AsObservable(); }
    rx::Observable<BattleMessageData> OnReversionAsObservable() const { return onReversionEvent.AsObservable(); }
    rx::Observable<BattleServerEndpoint> OnRequestConnectBattleServerAsObservable() const {
        return onRequestConnectBattleServerEvent.AsObservable();
    }
    rx::Observable<BattleActionShareData> OnActionShareAsObservable() const { return onActionShareEvent.AsObservable(); }
    rx::Observable<ResponseMessage> OnBattleMessageAsObservable() const { return onBattleMessageEvent.AsObservable(); }
    rx::Observable<BattleMessageData> OnHeartBeatAsObservable() const { return onHeartBeatEvent.AsObservable(); }
    // A message that reaches no stream: no body, a handler id read nowhere, or a body that does not decode.
    rx::Observable<ResponseMessage> OnUntakenAsObservable() const { return onUntakenEvent.AsObservable(); }

    int32_t latestBattleStartEventSequenceId() const { return m_LatestBattleStartEventSequenceId; }
    int32_t latestReversionEventSequenceId() const { return m_LatestReversionEventSequenceId; }

    BattleEvent<Room> onMatchingEvent;
    BattleEvent<Room> onSetDeckEvent;
    BattleEvent<Room> onRoomMatchEvent;
    BattleEvent<Room> onKickPlayerEvent;
    BattleEvent<Room> onExitGameEvent;
    BattleEvent<Room> onReadyEvent;
    BattleEvent<GameData> onReconnectEvent;
    BattleEvent<ReconMulligan> onReconMulliganEvent;
    BattleEvent<ReceptionCard> onCardFactoryEvent;
    BattleEvent<BattleActionShareData> onActionShareEvent;
    BattleEvent<ResponseMessage> onUntakenEvent;
    BattleEvent<BattleMessageData> onBattleStartEvent;
    BattleEvent<BattleMessageData> onReversionEvent;
    BattleEvent<BattleServerEndpoint> onRequestConnectBattleServerEvent;
    BattleEvent<ResponseMessage> onBattleMessageEvent;
    BattleEvent<BattleMessageData> onHeartBeatEvent;

private:
    // False when the message is read by no stream.
    bool Dispatch(const ResponseMessage& message);
    // Delivers data unless its MessageSeq is not above a mark already set.
    void Filter(int32_t& mark, const BattleEvent<BattleMessageData>& event, const BattleMessageData& data);

    int32_t m_LatestBattleStartEventSequenceId = -1;
    int32_t m_LatestReversionEventSequenceId = -1;
};

}  // namespace Vantor
