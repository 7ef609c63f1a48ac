#pragma once
// A local battle server for tests and the run command: a loopback WebSocket server (ws, or wss with a given
// certificate) on the battle paths "matching", "reconnection", "reversion" and "join" (each alone or followed by
// one segment, the token or session id), speaking the battle
// frame (16-byte IV + AES-128-CTR of one MessagePack envelope). It answers from a script, records what it
// received, and can inject close codes, delays, bursts, pings and garbage frames.
//
// Script (JSON for the command line; the same shape in C++):
//   { "onOpen": [steps],
//     "openings": { "reconnection": [steps] },
//     "rules": [ { "handlerId": 29, "frame": 0, "steps": [steps] } ] }
// An opening is what a session on that battle path ("matching", "reconnection", "reversion" or "join", with or
// without its segment) sends first, in place of "onOpen" and of a room script's Matching: a client that comes
// back on "reconnection/<session>" is answered with the battle's state, not with the room again.
// A rule fires for each received request with that HandlerID (absent: any), and when "frame" is N > 0 only
// on the N-th request of the session. Every matching rule runs, in order. Steps:
//   {"send": {"HandlerID": 4, "EventType": 0, "CastType": 0, "SenderID": "s", "CastFor": [], "Body": "hex"}}
//   {"send": {"HandlerID": 4, "Record": "BattleMessageData", "Body": {"c": 0, "s": "auto", "m": [{"a": 1}]}}}
//                           a body given as JSON of a named record ("BattleMessageData", "Room",
//                           "BattleServerEndpoint" or "BattleActionShareData") under the record's wire keys,
//                           checked and encoded by the client's own formatters; in a BattleMessageData the
//                           action texts ("m") and the server call's text arguments ("l": {"e": [...]}) may be
//                           JSON objects (sent as their text), and a MessageSeq ("s") of "auto" takes the
//                           script's next number (1, 2, ... counted on across all sessions of one server)
//   {"echo": true}          the request's HandlerID and Body sent back as a response
//   {"raw": "hex"}          bytes sent as they are (e.g. 15 or 16 bytes)
//   {"random": n}           n random bytes, not enciphered
//   {"junk": n}             an enciphered frame whose n plain bytes are not MessagePack
//   {"ping": true}          {"delayMs": n}          {"close": code}          {"mute": true}
// "mute" stops reading once the read under way ends (at once when it is the first step of onOpen):
// pings go unanswered from then on and the connection stays up. It ends its step list.
//
// A room script plays the room's battle server and its other member (beside any onOpen steps and rules):
//   { "room": { "self": 77, "autoStart": true,
//               "Body": {Room under its wire keys, "p" listing the client's member and the other one},
//               "battleStart": {BattleMessageData under its wire keys, "s": "auto" allowed} } }
// On open it sends Matching (0) with the room. The client's SetDeck (13) marks its member's deck as set (a
// DeckId above 0) and is answered with SetDeck and the room; RoomMatch (16) takes the member's is_ready and
// is answered with RoomMatch; KickPlayer (12) removes the other member and is answered with KickPlayer.
// Once both members are ready (and "autoStart", true unless given) it sends Ready (21) with the room, then
// the battle start (1). RoomOther moves the other member: ready, cancel, leave (ExitGame with the room
// without it) or kick the client (KickPlayer with the room without the client).

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleMessageData.h"
#include "battle/flow/RequestMessage.h"
#include "battle/flow/Room.h"

namespace BattlePeer {

struct Step {
    enum class Kind { Send, Echo, Raw, Random, Junk, Ping, Delay, Close, Mute };
    Kind kind = Kind::Send;
    Vantor::ResponseMessage message;  // Send
    std::vector<uint8_t> bytes;       // Raw
    int value = 0;                    // Random/Junk length, Delay ms, Close code
    // Send of a BattleMessageData whose MessageSeq is the script's next number: encoded when sent.
    std::shared_ptr<const Vantor::BattleMessageData> autoSeqBody;

    static Step Send(Vantor::ResponseMessage m) { Step s; s.kind = Kind::Send; s.message = std::move(m); return s; }
    static Step Echo() { Step s; s.kind = Kind::Echo; return s; }
    static Step Raw(std::vector<uint8_t> b) { Step s; s.kind = Kind::Raw; s.bytes = std::move(b); return s; }
    static Step Random(int n) { Step s; s.kind = Kind::Random; s.value = n; return s; }
    static Step Junk(int n) { Step s; s.kind = Kind::Junk; s.value = n; return s; }
    static Step Ping() { Step s; s.kind = Kind::Ping; return s; }
    static Step Delay(int ms) { Step s; s.kind = Kind::Delay; s.value = ms; return s; }
    static Step Close(int code) { Step s; s.kind = Kind::Close; s.value = code; return s; }
    static Step Mute() { Step s; s.kind = Kind::Mute; return s; }
};

struct Rule {
    std::optional<int32_t> handlerId;
    int frame = 0;
    std::vector<Step> steps;
};

struct RoomScript {
    Vantor::Room room;
    int32_t selfId = 0;
    bool autoStart = true;
    std::shared_ptr<const Vantor::BattleMessageData> battleStart;  // none: an empty battle start
};

enum class RoomAction { Ready, Cancel, Leave, Kick };

struct Script {
    std::vector<Step> onOpen;
    std::map<std::string, std::vector<Step>> openings;  // by battle path name
    std::vector<Rule> rules;
    std::optional<RoomScript> room;
    // Throws std::runtime_error naming what is wrong.
    static Script FromJson(const std::string& text);
    // The script of a peer given none: each HeartBeat answered with an empty battle message, as the battle
    // server answers it (an echo of the request's empty body is no message the client can read).
    static Script HeartBeatOnly();
    // A script made of `base` and an overlay (both JSON texts), as JSON text; throws std::runtime_error naming
    // what is wrong. The overlay may hold:
    //   "insert": [ {"afterSend": 9, "steps": [steps]} ]  steps put into the base after its first step that
    //             sends that HandlerID (onOpen first, then the rules in order); an overlay naming a message
    //             the base never sends is refused
    //   "rules":    [rules]   each takes the place of the base's rules of its handlerId (the other rules stay)
    //   "openings": {...}     each takes the place of the base's opening of that path
    static std::string Overlaid(const std::string& base, const std::string& overlay);
    // The opening of a session on `path` ("/reconnection/abc"), or null when it opens with onOpen.
    const std::vector<Step>* OpeningFor(const std::string& path) const;
};

// The envelopes sent on one session, in the order they went out (a record of the battle as the peer played it).
struct SentSession {
    std::string path;  // the battle path without its query
    std::vector<Vantor::ResponseMessage> messages;
    bool closed = false;
};

struct Received {
    std::string path;
    std::vector<uint8_t> plain;  // the deciphered envelope
    size_t frameBytes = 0;       // the frame as received
    Vantor::RequestMessage request;
};

class Server {
public:
    struct Options {
        std::string host = "127.0.0.1";
        uint16_t port = 0;  // 0: any free port
        bool tls = false;
        std::string certPem, keyPem;
        std::array<uint8_t, 16> key{};
        Script script;
        size_t maxMessageBytes = 4u << 20;
        // Called on the peer's thread once a session has closed, with what was sent on it (its index counts the
        // sessions from 0 in the order they opened).
        std::function<void(size_t index, const SentSession& sent)> onClosed;
    };

    // Listens at once; throws when the address is not loopback or cannot be bound.
    explicit Server(Options options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    uint16_t port() const;
    // "ws://127.0.0.1:port/" (or "wss://localhost:port/" with tls): a battle endpoint base.
    std::string endpoint() const;

    // Runs steps on every open session, after what each is already doing; with none open yet (a client can see
    // its handshake answered a moment before the peer lists the session), on the next one to open.
    void Inject(std::vector<Step> steps);

    // The other member of a room script acts (nothing without one); its message goes to every open session.
    void RoomOther(RoomAction action);
    // The room as the peer holds it now (none without a room script).
    std::optional<Vantor::Room> room() const;

    std::vector<Received> received() const;
    std::vector<std::string> paths() const;  // one per accepted session
    std::vector<SentSession> sent() const;   // one per accepted session
    int undecodable() const;                 // frames that were not one enciphered envelope
    int sessions() const;
    int openSessions() const;

    static bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace BattlePeer
