/*
 * Runs a scripted WebSocket battle server on a loopback address. JSON scripts become lists of
 * steps; for each connection Run does the handshake and queues the opening steps, Read deciphers
 * the client's frames and queues the steps they call for, and Write carries the queue out in
 * order. One io thread runs these coroutines, so a session's queue needs no lock. What callers on
 * other threads read back, such as the received and sent messages and the room, is guarded by a
 * mutex. Inject and RoomOther post their work to the io thread instead of touching sessions
 * directly.
 */
#include "BattlePeer.h"

#include <openssl/rand.h>

#include <atomic>
#include <deque>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <nlohmann/json.hpp>

#include "battle/flow/BattleActionShareData.h"
#include "battle/flow/BattleBodyReader.h"
#include "battle/flow/BattleFrameCipher.h"
#include "battle/flow/BattleRequests.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/BattleServerEndpoint.h"
#include "battle/flow/Room.h"
#include "core/korvet/JsonMapper.h"
#include "net/Serializer.h"
#include "PeerKit.h"

namespace BattlePeer {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using net::use_awaitable;

namespace {

// Reads two digits per byte in either case: "c4" gives 12 * 16 + 4 = 196, and an empty text gives
// no bytes. An odd length is refused before any digit is read.
std::vector<uint8_t> FromHex(const std::string& hex) {
    auto digit = [&hex](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::runtime_error("not a hexadecimal digit in \"" + hex + "\"");
    };
    if (hex.size() % 2) throw std::runtime_error("odd number of hexadecimal digits");
    std::vector<uint8_t> out;
    for (size_t i = 0; i < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    return out;
}

// The JSON body read as the named record by the client's formatters, and encoded again by them: a body the
// client could not read is refused here.
template <class R>
R ReadRecord(const nlohmann::json& body, const std::string& name) {
    // The JSON is packed as MessagePack first, because Deserialize reads bytes and not a JSON
    // tree.
    const std::vector<uint8_t> bytes = nlohmann::json::to_msgpack(body);
    try {
        return Vantor::Serializer::Deserialize<R>(bytes);
    } catch (const std::exception& e) {
        throw std::runtime_error("send: the body is not a " + name + ": " + e.what());
    }
}

// Fills the step's message body from JSON, with `name` choosing the record type. The body is taken
// by value because it is edited before it is read.
void RecordBody(Step& step, const std::string& name, nlohmann::json body) {
    Vantor::Serializer::RegistResolver();
    if (!body.is_object()) throw std::runtime_error("send: a record body is a JSON object");
    if (name == "BattleMessageData") {
        // Entries of "m", and of "e" within "l", may be written as nested JSON; each such entry is
        // turned into its text, so {"a":1} becomes the string {"a":1}. Entries that are already
        // strings stay as they are.
        if (body.contains("m") && body["m"].is_array())
            for (auto& text : body["m"])
                if (text.is_object() || text.is_array()) text = text.dump();
        if (body.contains("l") && body["l"].is_object() && body["l"].contains("e") && body["l"]["e"].is_array())
            for (auto& text : body["l"]["e"])
                if (text.is_object() || text.is_array()) text = text.dump();
        // The word "auto" cannot be read as a number, so 0 stands in for it while the record is
        // read. The record itself is kept in autoSeqBody, and Write numbers and encodes it anew at
        // each sending, replacing the Body made here.
        const bool autoSeq = body.contains("s") && body["s"] == "auto";
        if (autoSeq) body["s"] = 0;
        auto record = ReadRecord<Vantor::BattleMessageData>(body, name);
        if (autoSeq) step.autoSeqBody = std::make_shared<const Vantor::BattleMessageData>(record);
        step.message.Body = Vantor::Serializer::Serialize(record);
    } else if (name == "Room") {
        step.message.Body = Vantor::Serializer::Serialize(ReadRecord<Vantor::Room>(body, name));
    } else if (name == "BattleServerEndpoint") {
        step.message.Body = Vantor::Serializer::Serialize(ReadRecord<Vantor::BattleServerEndpoint>(body, name));
    } else if (name == "BattleActionShareData") {
        step.message.Body = Vantor::Serializer::Serialize(ReadRecord<Vantor::BattleActionShareData>(body, name));
    } else {
        throw std::runtime_error("send: unknown record \"" + name + "\"");
    }
}

// A whole number of the script; a fraction or a number past int32's range is refused.
int32_t Whole(const nlohmann::json& v, const std::string& what) {
    return Korvet::json_detail::ReadInteger<int32_t>(v, what);
}
// Only a missing key gives the fallback; a value that is present, even null, goes through Whole.
int32_t WholeMember(const nlohmann::json& object, const char* key, int32_t fallback) {
    const auto it = object.find(key);
    return it == object.end() ? fallback : Whole(*it, key);
}

// The single key names the kind of step and its value holds the argument, as in {"delayMs": 50}.
// Steps that follow one another are separate objects in an array, which is what keeps their order.
Step StepFromJson(const nlohmann::json& j) {
    if (!j.is_object() || j.size() != 1) throw std::runtime_error("a step is an object with one key");
    // The key is copied: the items() view and its proxy end with this statement.
    const auto first = j.begin();
    const std::string name = first.key();
    const nlohmann::json& v = first.value();
    if (name == "send") {
        Vantor::ResponseMessage m;
        if (!v.is_object()) throw std::runtime_error("send: a send step is a JSON object");
        m.HandlerID = WholeMember(v, "HandlerID", 0);
        m.EventType = WholeMember(v, "EventType", 0);
        m.CastType = WholeMember(v, "CastType", 0);
        if (v.contains("SenderID")) m.SenderID = v["SenderID"].get<std::string>();
        // CastFor stays unset when the key is missing, which differs from an empty list written as
        // [].
        if (v.contains("CastFor")) {
            std::vector<Vantor::BattleString> castFor;
            for (const auto& c : v["CastFor"]) castFor.push_back(c.get<std::string>());
            m.CastFor = castFor;
        }
        // "Record" decides how "Body" is read: with it, Body is a JSON object (by default an empty
        // one) encoded as that record; without it, Body is hexadecimal text.
        if (v.contains("Record")) {
            Step step = Step::Send(std::move(m));
            RecordBody(step, v["Record"].get<std::string>(), v.value("Body", nlohmann::json::object()));
            return step;
        }
        // An empty body is the encoding of an empty byte array, as on the wire.
        m.Body = v.contains("Body") ? FromHex(v["Body"].get<std::string>()) : std::vector<uint8_t>{0xC4, 0x00};
        return Step::Send(std::move(m));
    }
    if (name == "echo") return Step::Echo();
    if (name == "raw") return Step::Raw(FromHex(v.get<std::string>()));
    if (name == "random") return Step::Random(Whole(v, name));
    if (name == "junk") return Step::Junk(Whole(v, name));
    if (name == "ping") return Step::Ping();
    if (name == "delayMs") return Step::Delay(Whole(v, name));
    if (name == "close") return Step::Close(Whole(v, name));
    if (name == "mute") return Step::Mute();
    throw std::runtime_error("unknown step \"" + name + "\"");
}

std::vector<Step> StepsFromJson(const nlohmann::json& j) {
    std::vector<Step> steps;
    if (!j.is_array()) throw std::runtime_error("steps are an array");
    for (const auto& s : j) steps.push_back(StepFromJson(s));
    return steps;
}

// Shared by the check of request targets and the check of the script's "openings" keys, so a path
// added here is accepted by both.
bool IsBattlePathName(const std::string& name) {
    return name == "matching" || name == "reconnection" || name == "reversion" || name == "join";
}

// The battle path's name of "/matching", "/reconnection", "/reversion" or "/join", alone or followed by one
// segment (the client's "/join/<session id>"); empty for any other target.
std::string BattlePathName(const std::string& target) {
    // Worked through: "/join/abc?x=1" loses its query, "abc" is accepted as the one extra segment,
    // the path is cut to "/join" and the result is "join". "/join/" fails on the empty segment and
    // "/join/a/b" on the second slash.
    std::string path = target.substr(0, target.find('?'));
    if (path.empty() || path[0] != '/') return {};
    if (const size_t slash = path.find('/', 1); slash != std::string::npos) {
        const std::string segment = path.substr(slash + 1);
        if (segment.empty() || segment.find('/') != std::string::npos) return {};
        path.resize(slash);
    }
    path.erase(0, 1);
    return IsBattlePathName(path) ? path : std::string();
}

bool IsBattlePath(const std::string& target) { return !BattlePathName(target).empty(); }

// An absent body reads as no bytes. The result refers either to the caller's own vector or to the
// static empty one, so it must not outlive `body`.
const std::vector<uint8_t>& BodyBytes(const std::optional<std::vector<uint8_t>>& body) {
    static const std::vector<uint8_t> kNone;
    return body ? *body : kNone;
}

// Reads the script's room. "self", the id of the client's member, is required; autoStart is true
// unless given. The room passes through RecordBody, so one the formatters cannot read is refused
// while the script loads and not during a session.
RoomScript RoomFromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("room: an object");
    RoomScript room;
    room.selfId = Whole(j.at("self"), "self");
    room.autoStart = j.value("autoStart", true);
    Step body;
    RecordBody(body, "Room", j.value("Body", nlohmann::json::object()));
    room.room = Vantor::Serializer::Deserialize<Vantor::Room>(BodyBytes(body.message.Body));
    if (j.contains("battleStart")) {
        Step start;
        RecordBody(start, "BattleMessageData", j["battleStart"]);
        // With "s" given as "auto" the record is already at hand; otherwise it is decoded back
        // from the encoded body. MaybeStart sends either one as an autoSeqBody, so a fixed "s" in
        // battleStart is replaced by the running number too.
        room.battleStart = start.autoSeqBody ? start.autoSeqBody
                                             : std::make_shared<const Vantor::BattleMessageData>(
                                                   Vantor::Serializer::Deserialize<Vantor::BattleMessageData>(BodyBytes(start.message.Body)));
    }
    return room;
}

// The room's member with the id, or none.
std::optional<Vantor::Player>* Member(Vantor::Room& room, int32_t id) {
    if (!room.Players) return nullptr;
    // The result points into Players itself, so callers change the room through it. It must not be
    // used after RemoveMember, which shifts the entries.
    for (auto& entry : *room.Players)
        if (entry && entry->PlayerId == id) return &entry;
    return nullptr;
}

void RemoveMember(Vantor::Room& room, int32_t id) {
    if (!room.Players) return;
    auto& players = *room.Players;
    // Empty slots are left in the list and are counted in Members: removing 2 from {1, empty, 2}
    // sets Members to 2. An id that is not found removes nothing.
    std::erase_if(players, [id](const std::optional<Vantor::Player>& p) { return p && p->PlayerId == id; });
    room.Members = static_cast<int32_t>(players.size());
}

// The room is encoded here and now, so the step shows the room at this moment, whatever changes
// before Write sends it.
Step RoomStep(int32_t handlerId, const Vantor::Room& room) {
    Vantor::ResponseMessage m;
    m.HandlerID = handlerId;
    m.Body = Vantor::Serializer::Serialize(room);
    return Step::Send(std::move(m));
}

}  // namespace

// A script with one rule and no opening steps: each request with HandlerID 29 gets the same fixed
// record back, and other requests get no reply.
Script Script::HeartBeatOnly() {
    return FromJson(R"({"rules": [{"handlerId": 29, "steps": [
        {"send": {"HandlerID": 29, "Record": "BattleMessageData", "Body": {"c": 0, "s": 0}}}]}]})");
}

namespace {

// Inserts `steps` after the first step of `list` sending `handlerId`; false when none does.
bool InsertAfterSend(nlohmann::json& list, int32_t handlerId, const nlohmann::json& steps) {
    // Works on the script's JSON before it is parsed into steps. A send step that leaves HandlerID
    // out is not matched, though StepFromJson would read it as 0.
    if (!list.is_array()) return false;
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& step = list[i];
        if (!step.is_object() || !step.contains("send") || !step["send"].is_object()) continue;
        const nlohmann::json& send = step["send"];
        if (!send.contains("HandlerID") || !send["HandlerID"].is_number_integer() ||
            send["HandlerID"].get<int64_t>() != handlerId)
            continue;
        // With the match at index 0 the new steps start at index 1. The insertion can move the
        // list's elements, so `step` and `send` must not be used after it. `steps` must not be
        // part of `list`.
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, steps.begin(), steps.end());
        return true;
    }
    return false;
}

}  // namespace

// Merges an overlay into a base script and gives back JSON text. Inserts are applied first, then
// rules, then openings, so steps inserted into a base rule are lost if the overlay also replaces
// that rule. The steps themselves are checked only when FromJson reads the result.
std::string Script::Overlaid(const std::string& baseText, const std::string& overlayText) {
    try {
        nlohmann::json base = nlohmann::json::parse(baseText);
        const nlohmann::json overlay = nlohmann::json::parse(overlayText);
        if (!base.is_object() || !overlay.is_object()) throw std::runtime_error("overlay: both are JSON objects");
        // An unknown key is refused, so a misspelled one cannot pass without effect.
        for (const auto& [key, value] : overlay.items())
            if (key != "insert" && key != "rules" && key != "openings")
                throw std::runtime_error("overlay: unknown key \"" + key + "\"");
        for (const auto& insert : overlay.value("insert", nlohmann::json::array())) {
            const int32_t id = Whole(insert.at("afterSend"), "afterSend");
            const nlohmann::json& steps = insert.at("steps");
            if (!steps.is_array()) throw std::runtime_error("overlay: insert steps are an array");
            // onOpen is searched first, then the base rules in their order, and only the first
            // place found gets the steps. Steps under "openings" are not searched.
            bool done = base.contains("onOpen") && InsertAfterSend(base["onOpen"], id, steps);
            if (!done && base.contains("rules") && base["rules"].is_array())
                for (auto& rule : base["rules"])
                    if (rule.is_object() && rule.contains("steps") && InsertAfterSend(rule["steps"], id, steps)) {
                        done = true;
                        break;
                    }
            if (!done) throw std::runtime_error("overlay: no step of the base sends HandlerID " + std::to_string(id));
        }
        if (overlay.contains("rules")) {
            const nlohmann::json& rules = overlay["rules"];
            if (!rules.is_array()) throw std::runtime_error("overlay: rules are an array");
            nlohmann::json kept = nlohmann::json::array();
            // A rule without a handlerId yields null here, and null equals null, so an overlay
            // rule without an id replaces the base rules that have none.
            const auto idOf = [](const nlohmann::json& rule) {
                return rule.is_object() && rule.contains("handlerId") ? rule["handlerId"] : nlohmann::json();
            };
            for (const auto& rule : base.value("rules", nlohmann::json::array())) {
                bool replaced = false;
                // One overlay rule drops all base rules with its id, whatever their "frame" says:
                // base ids 5, 5, 7 with an overlay for 5 leave 7, then the overlay's 5.
                for (const auto& mine : rules) replaced = replaced || idOf(mine) == idOf(rule);
                if (!replaced) kept.push_back(rule);
            }
            // The order matters, because Read queues the steps of matching rules in list order;
            // the overlay's rules therefore act after the base rules that were kept.
            for (const auto& mine : rules) kept.push_back(mine);
            base["rules"] = std::move(kept);
        }
        if (overlay.contains("openings")) {
            if (!overlay["openings"].is_object()) throw std::runtime_error("overlay: openings are an object");
            // A path's list is replaced whole, and base paths the overlay doesn't name stay. The
            // "openings" object is created if the base has none.
            for (const auto& [path, steps] : overlay["openings"].items()) base["openings"][path] = steps;
        }
        return base.dump();
    } catch (const nlohmann::json::exception& e) {
        // Only the JSON library's errors get the prefix here; the runtime_errors thrown above pass
        // through with their own text.
        throw std::runtime_error(std::string("overlay: ") + e.what());
    }
}

// Takes the whole request target: "/join/abc?x=1" looks up "join". Null means the script has no
// opening for the path, while an empty list is an opening that sends nothing. The pointer leads
// into this script's map and is valid as long as that entry.
const std::vector<Step>* Script::OpeningFor(const std::string& path) const {
    const auto it = openings.find(BattlePathName(path));
    return it == openings.end() ? nullptr : &it->second;
}

// Every top-level key is optional, so "{}" is a script that opens sessions and stays silent. A bad
// step anywhere throws, and no partly read script is returned.
Script Script::FromJson(const std::string& text) {
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        Script script;
        if (j.contains("onOpen")) script.onOpen = StepsFromJson(j["onOpen"]);
        if (j.contains("room")) script.room = RoomFromJson(j["room"]);
        if (j.contains("openings")) {
            if (!j["openings"].is_object()) throw std::runtime_error("openings: an object by battle path");
            for (const auto& [name, steps] : j["openings"].items()) {
                // OpeningFor looks up battle path names only, so an opening under another name
                // could never be used; it is refused here instead.
                if (!IsBattlePathName(name)) throw std::runtime_error("openings: \"" + name + "\" is no battle path");
                script.openings[name] = StepsFromJson(steps);
            }
        }
        if (j.contains("rules")) {
            for (const auto& r : j["rules"]) {
                Rule rule;
                // Without a handlerId the rule fits every request, and frame 0, the default, fits
                // every frame number.
                if (r.contains("handlerId")) rule.handlerId = Whole(r["handlerId"], "handlerId");
                rule.frame = WholeMember(r, "frame", 0);
                rule.steps = StepsFromJson(r.at("steps"));
                script.rules.push_back(std::move(rule));
            }
        }
        return script;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("script: ") + e.what());
    }
}

// One session's work list: the reader and Inject add step lists, one writer runs them in order, so only
// one write is outstanding at a time.
struct SessionBase {
    // The timer serves as a signal: its expiry lies at the end of time, so in practice a wait on
    // it ends only when Add or the end of the session cancels it.
    explicit SessionBase(net::io_context& io) : wake(io) { wake.expires_at(net::steady_timer::time_point::max()); }
    // Each entry pairs its steps with the request that caused them, which Echo answers. Opening
    // steps and injected steps have no request.
    std::deque<std::pair<std::vector<Step>, std::optional<Vantor::RequestMessage>>> work;
    net::steady_timer wake;
    bool closed = false;
    bool muted = false;
    size_t index = 0;  // in the server's list of sessions
    // To be called on the io thread. The cancel wakes a writer that is waiting; a busy writer
    // isn't waiting on the timer and finds the entry when it next looks at the queue.
    void Add(std::vector<Step> steps, std::optional<Vantor::RequestMessage> request = std::nullopt) {
        work.emplace_back(std::move(steps), std::move(request));
        wake.cancel();
    }
};

// Everything the server owns. The io thread's function holds a shared_ptr to it, so the coroutines
// can use `this` while the thread runs.
struct Server::Impl : std::enable_shared_from_this<Server::Impl>, peer_kit::Guarded {
    explicit Impl(Options o) : options(std::move(o)), acceptor(io), tlsContext(ssl::context::tls_server) {}

    Options options;
    // Must stay above the acceptor and the session list: members are built in this order and
    // destroyed in reverse, and both the acceptor and the sessions' timers need the io_context
    // alive.
    net::io_context io;
    tcp::acceptor acceptor;
    ssl::context tlsContext;
    std::thread thread;
    std::list<std::shared_ptr<SessionBase>> live;  // io thread only
    // Injected while no session was live: the client may see its handshake answered before the session is
    // listed here, so these go to the next session that opens.
    std::vector<std::vector<Step>> unclaimed;  // io thread only

    std::vector<Received> received;
    // Grows in step with `sent`, one entry per upgraded connection, so a session's index fits both
    // lists.
    std::vector<std::string> paths;
    std::vector<SentSession> sent;  // by session index
    // Counts frames that could not be deciphered or decoded, and also room requests whose body
    // could not be read.
    int undecodable = 0;
    // Atomic, so that Server::openSessions can read it without the mutex.
    std::atomic<int> openSessions{0};
    // The last "auto" MessageSeq sent, over every session (io thread only).
    int32_t nextSeq = 0;
    // A room script's room as it stands (guarded by the mutex for room(); changed on the io thread only).
    std::optional<Vantor::Room> room;
    bool started = false;

    // The client's member and the other one (the first that is not the client).
    std::optional<Vantor::Player>* Self() { return room ? Member(*room, options.script.room->selfId) : nullptr; }
    std::optional<Vantor::Player>* OtherMember() {
        if (!room || !room->Players) return nullptr;
        for (auto& entry : *room->Players)
            if (entry && entry->PlayerId != options.script.room->selfId) return &entry;
        return nullptr;
    }

    // Ready and the battle start once both members are ready (once per server).
    void MaybeStart(std::vector<Step>& steps) {
        auto* self = Self();
        auto* other = OtherMember();
        // Call with the room present and the mutex held. With only one member ready nothing is
        // added; when the second becomes ready, the Ready room and then the battle start are
        // queued. `started` stays set, so a member who cancels and gets ready again causes no
        // second start.
        if (started || !options.script.room->autoStart || !self || !other || !(*self)->IsReady || !(*other)->IsReady) return;
        started = true;
        steps.push_back(RoomStep(static_cast<int32_t>(Vantor::MessageHandlerID::Ready), *room));
        Vantor::ResponseMessage m;
        m.HandlerID = static_cast<int32_t>(Vantor::MessageHandlerID::BattleStart);
        Step start = Step::Send(std::move(m));
        // autoSeqBody is set even when the script gives no battleStart, so that Write gives the
        // start message its number; the record is then a default one.
        start.autoSeqBody = options.script.room->battleStart ? options.script.room->battleStart
                                                             : std::make_shared<const Vantor::BattleMessageData>();
        steps.push_back(std::move(start));
    }

    // The room's answer to one of the client's requests; none for a request the room leaves alone.
    std::vector<Step> RoomAnswer(const Vantor::RequestMessage& request) {
        std::vector<Step> steps;
        // Taken because Server::room() copies the room from other threads. Read calls this only
        // when there is a room.
        std::lock_guard lock(mutex_);
        auto* self = Self();
        const auto id = static_cast<Vantor::MessageHandlerID>(request.HandlerID);
        try {
            if (id == Vantor::MessageHandlerID::SetDeck && self) {
                // Decoding comes before the change: a body that cannot be read throws, is counted,
                // and leaves the room as it was. A DeckId of 0 or less marks the deck as not set.
                const auto body = Vantor::Serializer::Deserialize<Vantor::ResponseDeckId>(BodyBytes(request.Body));
                (*self)->IsSetDeck = body.DeckId > 0;
                steps.push_back(RoomStep(request.HandlerID, *room));
            } else if (id == Vantor::MessageHandlerID::RoomMatch && self) {
                const auto body = Vantor::Serializer::Deserialize<Vantor::Player>(BodyBytes(request.Body));
                (*self)->IsReady = body.IsReady;
                steps.push_back(RoomStep(request.HandlerID, *room));
                MaybeStart(steps);
            } else if (id == Vantor::MessageHandlerID::KickPlayer) {
                // The reply carries the room whether or not there was another member to remove.
                if (auto* other = OtherMember()) RemoveMember(*room, (*other)->PlayerId);
                steps.push_back(RoomStep(request.HandlerID, *room));
            }
        } catch (const std::exception&) {
            ++undecodable;
        }
        return steps;
    }

    // Plays the part of the other member, or of the one who kicks the client. An empty result
    // means there is nothing to send: no room, or Ready or Cancel with no other member. Leave and
    // Kick send the room in any case.
    std::vector<Step> OtherActs(RoomAction action) {
        std::vector<Step> steps;
        std::lock_guard lock(mutex_);
        if (!room) return steps;
        auto* other = OtherMember();
        switch (action) {
            case RoomAction::Ready:
            case RoomAction::Cancel:
                if (!other) break;
                (*other)->IsReady = action == RoomAction::Ready;
                steps.push_back(RoomStep(static_cast<int32_t>(Vantor::MessageHandlerID::RoomMatch), *room));
                // Harmless after Cancel, since IsReady is then false and MaybeStart returns at
                // once.
                MaybeStart(steps);
                break;
            case RoomAction::Leave:
                if (other) RemoveMember(*room, (*other)->PlayerId);
                steps.push_back(RoomStep(static_cast<int32_t>(Vantor::MessageHandlerID::ExitGame), *room));
                break;
            case RoomAction::Kick:
                // Once the client's member is gone, Self() finds nothing, so later SetDeck and
                // RoomMatch requests get no answer from the room and the battle can no longer
                // start.
                RemoveMember(*room, options.script.room->selfId);
                steps.push_back(RoomStep(static_cast<int32_t>(Vantor::MessageHandlerID::KickPlayer), *room));
                break;
        }
        return steps;
    }

    // Send, Echo and Junk go out through this cipher; Raw and Random bytes are sent without it.
    std::vector<uint8_t> Frame(std::span<const uint8_t> plain) const {
        return Vantor::BattleFrameCipher::EncipherFrame(options.key, plain);
    }

    // Each connection gets a coroutine of its own, so a slow handshake doesn't keep the next
    // client waiting. The stream is held by shared_ptr because Read and Write both use it and
    // either may finish last.
    net::awaitable<void> Accept() {
        for (;;) {
            beast::error_code ec;
            tcp::socket socket = co_await acceptor.async_accept(net::redirect_error(use_awaitable, ec));
            if (ec) co_return;
            if (options.tls) {
                auto stream = std::make_shared<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>(
                    beast::tcp_stream(std::move(socket)), tlsContext);
                net::co_spawn(io, RunTls(stream), net::detached);
            } else {
                auto stream = std::make_shared<websocket::stream<beast::tcp_stream>>(beast::tcp_stream(std::move(socket)));
                net::co_spawn(io, Run(stream), net::detached);
            }
        }
    }

    template <class WS>
    net::awaitable<void> RunTls(std::shared_ptr<WS> ws) {
        beast::error_code ec;
        co_await ws->next_layer().async_handshake(ssl::stream_base::server, net::redirect_error(use_awaitable, ec));
        if (ec) co_return;
        co_await Run(ws);
    }

    template <class WS>
    net::awaitable<void> Run(std::shared_ptr<WS> ws) {
        beast::error_code ec;
        beast::flat_buffer buffer;
        http::request<http::string_body> req;
        // The upgrade request is read here, and not by async_accept, so that the target can be
        // checked first and a wrong one answered with a plain 404.
        co_await http::async_read(ws->next_layer(), buffer, req, net::redirect_error(use_awaitable, ec));
        if (ec) co_return;
        const std::string target(req.target());
        if (!websocket::is_upgrade(req) || !IsBattlePath(target)) {
            http::response<http::string_body> res{http::status::not_found, req.version()};
            res.set(http::field::content_type, "text/plain");
            res.body() = "not a battle path";
            res.prepare_payload();
            co_await http::async_write(ws->next_layer(), res, net::redirect_error(use_awaitable, ec));
            co_return;
        }
        ws->read_message_max(options.maxMessageBytes);
        ws->binary(true);
        // The request has already been taken off the socket, so it must be handed over; waiting
        // for another one would stall the handshake.
        co_await ws->async_accept(req, net::redirect_error(use_awaitable, ec));
        if (ec) co_return;
        auto session = std::make_shared<SessionBase>(io);
        {
            std::lock_guard lock(mutex_);
            paths.push_back(target.substr(0, target.find('?')));
            // The index is taken before the push, so it is the place the new entry gets: with two
            // sessions recorded, the third gets index 2.
            session->index = sent.size();
            sent.push_back({paths.back(), {}, false});
        }
        live.push_back(session);
        ++openSessions;
        // An opening for the path stands in for onOpen and also for the room's Matching message
        // below; a room without an opening sends Matching after the onOpen steps.
        const std::vector<Step>* opening = options.script.OpeningFor(target);
        const std::vector<Step>& first = opening ? *opening : options.script.onOpen;
        // Read starts before Write has run, so a Mute left to Write would come after the first
        // read had begun. Setting the flag here stops Read before it reads anything.
        if (!first.empty() && first.front().kind == Step::Kind::Mute) session->muted = true;
        if (!first.empty()) session->Add(first);
        if (room && !opening) {
            std::lock_guard lock(mutex_);
            session->Add({RoomStep(static_cast<int32_t>(Vantor::MessageHandlerID::Matching), *room)});
        }
        // Steps injected before any session was live follow the opening ones. The list is then
        // cleared, so only this session gets them.
        for (auto& steps : unclaimed) session->Add(std::move(steps));
        unclaimed.clear();
        // Write runs beside this coroutine while Read is awaited in it, so the end of reading
        // marks the end of the session.
        net::co_spawn(io, Write(ws, session), net::detached);
        co_await Read(ws, session, target.substr(0, target.find('?')));
        --openSessions;
        // The flag must be set before the cancel: the writer wakes, sees `closed` and leaves its
        // loop instead of waiting again.
        session->closed = true;
        session->wake.cancel();
        live.remove(session);
        std::optional<SentSession> record;
        {
            std::lock_guard lock(mutex_);
            sent[session->index].closed = true;
            // The record is copied under the lock and the callback runs after the lock is
            // released. It runs on the io thread, so a callback that blocks holds up all sessions.
            if (options.onClosed) record = sent[session->index];
        }
        if (record) options.onClosed(session->index, *record);
    }

    void Keep(const SessionBase& session, const Vantor::ResponseMessage& m) {
        std::lock_guard lock(mutex_);
        sent[session.index].messages.push_back(m);
    }

    template <class WS>
    net::awaitable<void> Read(std::shared_ptr<WS> ws, std::shared_ptr<SessionBase> session, std::string path) {
        // Counts this session's decoded requests from 1; frames that fail to decode do not move
        // it.
        int frames = 0;
        for (;;) {
            beast::flat_buffer buffer;
            beast::error_code ec;
            if (session->muted) {
                // Nothing is read from now on, so pings go unanswered; the connection stays up.
                net::steady_timer forever(io, net::steady_timer::time_point::max());
                co_await forever.async_wait(net::redirect_error(use_awaitable, ec));
                co_return;
            }
            co_await ws->async_read(buffer, net::redirect_error(use_awaitable, ec));
            if (ec) co_return;
            const auto data = buffer.cdata();
            const std::vector<uint8_t> bytes(static_cast<const uint8_t*>(data.data()),
                                             static_cast<const uint8_t*>(data.data()) + data.size());
            std::optional<Vantor::RequestMessage> request;
            std::vector<uint8_t> plain;
            // A failure leaves `request` empty: the frame is counted as undecodable, gets no
            // answer, and reading goes on with the next one.
            try {
                plain = Vantor::BattleFrameCipher::DecipherFrame(options.key, bytes);
                request = Vantor::BattleBodyReader::Deserialize<Vantor::RequestMessage>(plain);
            } catch (const std::exception&) {
                std::lock_guard lock(mutex_);
                ++undecodable;
            }
            if (request) {
                ++frames;
                {
                    std::lock_guard lock(mutex_);
                    // Stores the size of the enciphered frame as it arrived next to the deciphered
                    // bytes.
                    received.push_back({path, plain, bytes.size(), *request});
                }
                if (room)
                    if (std::vector<Step> answer = RoomAnswer(*request); !answer.empty()) session->Add(std::move(answer), request);
                // All matching rules are queued, not just the first, and they come after the
                // room's own answer.
                for (const Rule& rule : options.script.rules) {
                    if (rule.handlerId && *rule.handlerId != request->HandlerID) continue;
                    // A rule with handlerId 5 and frame 2 acts only if the session's second
                    // decoded request has HandlerID 5. If the second is another request, a later 5
                    // does not trigger it.
                    if (rule.frame > 0 && rule.frame != frames) continue;
                    session->Add(rule.steps, request);
                }
            }
        }
    }

    template <class WS>
    net::awaitable<void> Write(std::shared_ptr<WS> ws, std::shared_ptr<SessionBase> session) {
        beast::error_code ec;
        while (!session->closed) {
            if (session->work.empty()) {
                // Nothing is awaited between the check of the queue and the start of the wait, and
                // Add runs on the same thread, so no wake-up can be lost in between.
                session->wake.expires_at(net::steady_timer::time_point::max());
                co_await session->wake.async_wait(net::redirect_error(use_awaitable, ec));
                continue;
            }
            // The entry is moved out before its steps run, because Add may append to the queue
            // during any of the waits below.
            auto [steps, request] = std::move(session->work.front());
            session->work.pop_front();
            for (const Step& step : steps) {
                // Checked before each step, since the session may have ended while the previous
                // step was waiting.
                if (session->closed) co_return;
                std::vector<uint8_t> out;
                std::optional<Vantor::ResponseMessage> kept;  // an envelope, kept once it has gone out
                switch (step.kind) {
                    case Step::Kind::Send: {
                        Vantor::ResponseMessage m = step.message;
                        if (step.autoSeqBody) {
                            // The record is const and shared by all sessions that send this step,
                            // so a copy gets the number. nextSeq starts at 0 and is raised first:
                            // the first message carries 1, the next 2, whichever session sends it.
                            Vantor::BattleMessageData body = *step.autoSeqBody;
                            body.MessageSeq = ++nextSeq;
                            m.Body = Vantor::Serializer::Serialize(body);
                        }
                        out = Frame(Vantor::Serializer::Serialize(m));
                        kept = std::move(m);
                        break;
                    }
                    // Copies only HandlerID and Body from the request. Without a request, as in an
                    // opening or injected step, it sends an envelope with default fields.
                    case Step::Kind::Echo: {
                        Vantor::ResponseMessage m;
                        if (request) {
                            m.HandlerID = request->HandlerID;
                            m.Body = request->Body;
                        }
                        out = Frame(Vantor::Serializer::Serialize(m));
                        kept = std::move(m);
                        break;
                    }
                    case Step::Kind::Raw:
                        out = step.bytes;
                        break;
                    case Step::Kind::Random:
                        out.resize(static_cast<size_t>(std::max(step.value, 0)));
                        if (!out.empty()) RAND_bytes(out.data(), static_cast<int>(out.size()));
                        break;
                    // The frame deciphers properly but its content cannot be decoded: a value of 3
                    // gives three C1 bytes, enciphered. Values below 1 are raised to 1.
                    case Step::Kind::Junk: {
                        // C1 is the one byte MessagePack never uses.
                        std::vector<uint8_t> plain(static_cast<size_t>(std::max(step.value, 1)), 0xC1);
                        out = Frame(plain);
                        break;
                    }
                    case Step::Kind::Ping:
                        co_await ws->async_ping({}, net::redirect_error(use_awaitable, ec));
                        break;
                    case Step::Kind::Delay: {
                        // Holds back everything queued behind it in this session, including
                        // answers to later requests; other sessions carry on. The end of the
                        // session doesn't cut the delay short.
                        net::steady_timer t(io, std::chrono::milliseconds(step.value));
                        co_await t.async_wait(net::redirect_error(use_awaitable, ec));
                        break;
                    }
                    case Step::Kind::Close:
                        co_await ws->async_close(websocket::close_reason(static_cast<uint16_t>(step.value)),
                                                 net::redirect_error(use_awaitable, ec));
                        break;
                    case Step::Kind::Mute:
                        // Takes effect once the read under way has finished (at once as the first step on open).
                        session->muted = true;
                        // The writer ends here, so this session sends nothing more; steps added
                        // later stay in the queue.
                        co_return;
                }
                // Raw is named separately because a Raw step without bytes still sends an empty
                // message, while Ping, Delay and Close leave `out` empty and have nothing to
                // write.
                if (!out.empty() || step.kind == Step::Kind::Raw) {
                    co_await ws->async_write(net::buffer(out), net::redirect_error(use_awaitable, ec));
                    // Kept only after the write has succeeded, so sent() lists messages that went
                    // out. Raw, Random and Junk carry no envelope and do not appear there.
                    if (!ec && kept) Keep(*session, *kept);
                }
                if (ec) co_return;
            }
        }
    }
};

Server::Server(Options options) : impl_(std::make_shared<Impl>(std::move(options))) {
    Vantor::Serializer::RegistResolver();
    auto& o = impl_->options;
    // The running room is a copy, so the script's room keeps its starting state.
    if (o.script.room) impl_->room = o.script.room->room;
    const auto address = net::ip::make_address(o.host);
    if (!address.is_loopback()) throw std::runtime_error("the battle peer only listens on loopback addresses");
    if (o.tls) {
        impl_->tlsContext.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3);
        impl_->tlsContext.use_certificate_chain(net::buffer(o.certPem));
        impl_->tlsContext.use_private_key(net::buffer(o.keyPem), ssl::context::pem);
    }
    // Port 0 lets the system pick a free port, which port() then reports.
    const tcp::endpoint endpoint(address, o.port);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(net::socket_base::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    // Listening starts before the constructor returns, so a client can connect straight away. A
    // bind that fails throws from the constructor, before any thread exists.
    impl_->acceptor.listen();
    auto impl = impl_;
    // The accept loop is queued before the thread starts, because run() returns at once when the
    // io_context has no work.
    net::co_spawn(impl->io, impl->Accept(), net::detached);
    impl->thread = std::thread([impl] { impl->io.run(); });
}

// Stops the loop without closing sessions: clients get no close frame, and onClosed isn't called
// for sessions still open. The join waits for the handler under way, so the server must not be
// destroyed on its own io thread, for instance from onClosed.
Server::~Server() {
    impl_->io.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

uint16_t Server::port() const { return impl_->acceptor.local_endpoint().port(); }

std::string Server::endpoint() const {
    const std::string host = impl_->options.tls ? "localhost" : impl_->options.host;
    return std::string(impl_->options.tls ? "wss://" : "ws://") + host + ":" + std::to_string(port()) + "/";
}

// Returns before the steps are queued. Each live session gets its own copy. With none live they
// wait for the next session, and a connection still in its handshake does not count as live.
void Server::Inject(std::vector<Step> steps) {
    auto impl = impl_;
    net::post(impl->io, [impl, steps = std::move(steps)] {
        if (impl->live.empty()) {
            impl->unclaimed.push_back(steps);
            return;
        }
        for (auto& session : impl->live) session->Add(steps);
    });
}

// The room changes once, and every live session gets the same steps. With no session live the
// change stays but the steps are dropped, unlike in Inject; a session opened later sees the change
// in its Matching message.
void Server::RoomOther(RoomAction action) {
    auto impl = impl_;
    net::post(impl->io, [impl, action] {
        std::vector<Step> steps = impl->OtherActs(action);
        if (steps.empty()) return;
        for (auto& session : impl->live) session->Add(steps);
    });
}

std::optional<Vantor::Room> Server::room() const { return impl_->Locked(impl_->room); }

std::vector<Received> Server::received() const { return impl_->Locked(impl_->received); }

std::vector<std::string> Server::paths() const { return impl_->Locked(impl_->paths); }

std::vector<SentSession> Server::sent() const { return impl_->Locked(impl_->sent); }

int Server::undecodable() const { return impl_->Locked(impl_->undecodable); }

// Counts every connection upgraded so far, closed ones included; openSessions() gives those still
// open.
int Server::sessions() const { return static_cast<int>(impl_->Locked(impl_->paths).size()); }

int Server::openSessions() const { return impl_->openSessions.load(); }

// Polls on the caller's thread and tests `done` at least once, even with a limit of 0. The limit
// is looked at only between sleeps: with 12 ms the tests fall at about 0, 5, 10 and 15 ms, and the
// last one, if it fails, returns false.
bool Server::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace BattlePeer
