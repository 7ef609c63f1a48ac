/*
 * Runs the battle server connection over one WebSocket at a time. Incoming frames are deciphered,
 * decoded and queued by the socket's handlers; OnUpdateState later hands them to the listener, one
 * per call. The handlers reach the connection only through a weak pointer to the Shared part,
 * whose mutex guards the queue and the state property. Connect must come first, and Send works
 * only while the socket is open.
 */
#include "battle/flow/WebSocketManager.h"

#include <exception>
#include <utility>

#include "battle/flow/BattleBodyReader.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/BattleFrameCipher.h"
#include "core/app/RemoteConfigDataAsset.h"
#include "core/korvet/Debug.h"
#include "net/Serializer.h"
#include "platform/engine/core/Engine.h"

namespace Vantor {

namespace {

constexpr int kTls12 = 0x0303;  // TLS1_2_VERSION
// Serves both as the socket's wait time and as the wait for the ping in Send.
constexpr std::chrono::milliseconds kWaitTime{3000};

bool StartsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The host of "scheme://host[:port]/...", brackets of an IPv6 literal removed.
std::string HostOf(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    size_t begin = scheme + 3;
    const size_t end = url.find_first_of("/?#", begin);
    std::string authority = url.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    const size_t at = authority.rfind('@');
    if (at != std::string::npos) authority = authority.substr(at + 1);
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        return close == std::string::npos ? std::string() : authority.substr(1, close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8 written as four decimal parts of 1 to 3 digits.
    if (!StartsWith(host, "127.")) return false;
    int parts = 0;
    size_t digits = 0;
    for (size_t i = 0; i <= host.size(); ++i) {
        if (i == host.size() || host[i] == '.') {
            if (digits == 0 || digits > 3) return false;
            ++parts;
            digits = 0;
        } else if (host[i] >= '0' && host[i] <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    return parts == 4;
}

}  // namespace

bool IsBattleUrlAllowed(const std::string& url, bool allowPlainLoopback) {
    if (StartsWith(url, "wss://")) return !HostOf(url).empty();
    if (StartsWith(url, "ws://")) return allowPlainLoopback && IsLoopbackHost(HostOf(url));
    return false;
}

void WebSocketManager::Shared::Publish(WebSocketState record) {
    std::shared_ptr<WebSocketStateReactiveProperty> property;
    {
        std::lock_guard lock(mutex);
        // The pointer is copied under the lock but SetValue runs after its release, so code called
        // from there may take the mutex again. The copy also keeps the property alive if
        // SetConnectionState replaces it meanwhile.
        property = state;
    }
    if (property) property->SetValue(record);
}

void WebSocketManager::Shared::Push(ResponseMessage message) {
    std::lock_guard lock(mutex);
    messageQueue.push_back(std::move(message));
}

WebSocketManager::WebSocketManager(IBehaviour* parent, bool enableHeartbeat)
    : IBattleServerConnection(parent, parent ? parent->refTransform() : nullptr),
      m_EnableHeartbeat(enableHeartbeat),
      m_Shared(std::make_shared<Shared>()) {
    m_Shared->state = std::make_shared<WebSocketStateReactiveProperty>(WebSocketState{});
    // Without a current engine or a loaded remote config, m_TimeoutAndClose keeps its default.
    if (eng::Engine::HasCurrent()) {
        if (auto remote = RemoteConfigDataAsset::Load()) m_TimeoutAndClose = remote->value().m_TimeoutAndClose;
    }
}

WebSocketManager::~WebSocketManager() {
    // Handlers hold only the shared part, but a live socket must not outlive its node silently.
    if (m_WebSocket) {
        m_WebSocket->DetachHandlers();
        m_WebSocket->Close();
    }
}

std::shared_ptr<WebSocketStateReactiveProperty> WebSocketManager::ConnectionState() const {
    std::lock_guard lock(m_Shared->mutex);
    return m_Shared->state;
}

// Later states go to the new property only; observers of the old one are not moved over. After a
// null state, Publish does nothing.
void WebSocketManager::SetConnectionState(std::shared_ptr<WebSocketStateReactiveProperty> state) {
    std::lock_guard lock(m_Shared->mutex);
    m_Shared->state = std::move(state);
}

void WebSocketManager::SetListener(IBattleMessageListener* listener) { m_Listener = listener; }

size_t WebSocketManager::QueuedCount() const {
    std::lock_guard lock(m_Shared->mutex);
    return m_Shared->messageQueue.size();
}

// Does nothing without a socket, so the line is logged only for a real close; logLine may be null.
void WebSocketManager::CloseAndDetach(const char* logLine) {
    if (!m_WebSocket) return;
    // Detached before the close, so not even the close's own event reaches this connection.
    m_WebSocket->DetachHandlers();
    m_WebSocket->Close();
    if (logLine) Debug::Log(logLine);
    m_WebSocket.reset();
}

void WebSocketManager::AttachHandlers(plat::web::WebSocket& socket) {
    const int id = socket.id();
    std::weak_ptr<Shared> weak = m_Shared;
    // Key and size limit are copied into the message handler here, so changed settings affect
    // reception only from the next Connect. Send reads the key anew each time.
    const BattleConnectionSettings settings = BattleConnectionSettings::Current();
    const auto key = settings.Key();
    const size_t maxFrame = static_cast<size_t>(settings.MaxMessageBytes) + BattleFrameCipher::BlockSize;

    socket.OnOpen([weak, id] {
        Debug::NsLogFormat("## WebSocket ## OnOpen:{0}", id);
        if (auto shared = weak.lock()) shared->Publish(WebSocketState{WebSocketStateType::Open, 0, 0});
    });
    socket.OnClose([weak, id](std::uint16_t code, const std::string& reason) {
        Debug::NsLogFormat("## WebSocket ## OnClose:{0} Code:{1} Reason:{2}", id, code, reason);
        if (auto shared = weak.lock()) shared->Publish(WebSocketState{WebSocketStateType::Close, code, 0});
    });
    // An error is only logged; it publishes no state.
    socket.OnError([](const std::string& message) {
        Debug::LogError("## WebSocket ## OnError:WebSocketException " + message);
    });
    socket.OnMessage([weak, id, key, maxFrame](const plat::web::Bytes& data, bool isPing) {
        Debug::NsLogFormat("## WebSocket ## OnMessage:{0}", id);
        if (isPing) {
            Debug::Log("  Ping:");
            return;
        }
        try {
            // Thrown inside the try, so a missing key drops each frame with a log line and leaves
            // the socket open.
            if (!key) throw BattleFrameCipherError("BattleCipherKey is not 32 hexadecimal digits");
            if (data.size() > maxFrame) throw BattleFrameCipherError("frame of " + std::to_string(data.size()) + " bytes is over the limit");
            const std::vector<uint8_t> plain = BattleFrameCipher::DecipherFrame(*key, data);
            ResponseMessage message = BattleBodyReader::Deserialize<ResponseMessage>(plain);
            Debug::Log("  ## unpack ##");
            Debug::NsLogFormat("EventType:{0} HandlerID:{1} CastType:{2}", message.EventType, message.HandlerID,
                               message.CastType);
            if (auto shared = weak.lock()) shared->Push(std::move(message));
        } catch (const std::exception& e) {
            Debug::NsLogFormat("error:{0}", std::string(e.what()));
        }
    });
}

void WebSocketManager::Connect(const std::string& url) {
    // 1. One socket at a time: the old one is closed and its events go nowhere from now on.
    CloseAndDetach("== WebSocket Close= InConnect");

    const BattleConnectionSettings settings = BattleConnectionSettings::Current();
    const bool secure = StartsWith(url, "wss://");
    if (!IsBattleUrlAllowed(url, settings.AllowPlainLoopback)) {
        // The url carries a session token: never logged.
        Debug::LogError("## WebSocket ## Refused: only wss, or ws to a loopback host when allowed");
        // No socket exists here, but observers still see an attempt that starts and ends.
        m_Shared->Publish(WebSocketState{WebSocketStateType::Start, 0, 0});
        m_Shared->Publish(WebSocketState{WebSocketStateType::Close, 0, 0});
        return;
    }

    // 2. and 3.
    plat::web::WebSocketOptions options;
    options.waitTime = kWaitTime;
    options.extraCaPem = settings.TrustStorePem;
    // Over the decoding cap the frame is dropped here; far over it the socket itself gives up (1009).
    options.maxMessageBytes = static_cast<size_t>(settings.MaxMessageBytes) * 2 + BattleFrameCipher::BlockSize;
    if (secure) {
        // Equal bounds pin the connection to TLS 1.2.
        options.tlsMinVersion = kTls12;
        options.tlsMaxVersion = kTls12;
    }
    m_WebSocket = plat::web::WebSocketFactory::Current().Create(options);
    // Handlers are attached, and Start is published, before the socket connects, so that no early
    // event is lost and Open cannot come before Start.
    AttachHandlers(*m_WebSocket);
    Debug::NsLogFormat("Create WebSocket : {0}", m_WebSocket->id());

    // 4.
    m_Shared->Publish(WebSocketState{WebSocketStateType::Start, 0, 0});
    // 5.
    m_WebSocket->Connect(url);
}

// The handlers stay attached, so the socket's own close event can publish a second Close with its
// code.
void WebSocketManager::Timeout() {
    if (m_WebSocket) m_WebSocket->Close();
    m_Shared->Publish(WebSocketState{WebSocketStateType::Close, 0, 0});
}

bool WebSocketManager::Send(const RequestMessage& request) {
    if (!m_WebSocket) {
        Debug::Log("WebSocket Null");
        return false;
    }
    if (m_WebSocket->State() != plat::web::WebSocketState::Open) return false;
    try {
        // With the heartbeat off, a ping must succeed before each message. If it fails, nothing is
        // sent, and the socket is closed only when m_TimeoutAndClose is set.
        if (!m_EnableHeartbeat && !m_WebSocket->Ping(kWaitTime)) {
            if (m_TimeoutAndClose) m_WebSocket->Close();
            return false;
        }
        const auto key = BattleConnectionSettings::Current().Key();
        // This and the other exceptions in the block end in the catch below, so callers see false
        // and never an exception.
        if (!key) throw BattleFrameCipherError("BattleCipherKey is not 32 hexadecimal digits");
        const std::vector<uint8_t> plain = Serializer::Serialize(request);
        if (!m_WebSocket->SendBinary(BattleFrameCipher::EncipherFrame(*key, plain))) throw std::runtime_error("not sent");
        return true;
    } catch (...) {
        Debug::Log("## WebSocket ## Send\u3000Failed");
        return false;
    }
}

// 3 is the CLOSED value of the WebSocket readyState, reported when there is no socket.
int WebSocketManager::GetReadyState() const { return m_WebSocket ? m_WebSocket->ReadyState() : 3; }

void WebSocketManager::Dispose() {
    Debug::Log("Dispose");
    // The socket goes first, so that no new event arrives while the queue is emptied.
    CloseAndDetach(nullptr);
    std::shared_ptr<WebSocketStateReactiveProperty> state;
    {
        std::lock_guard lock(m_Shared->mutex);
        m_Shared->messageQueue.clear();
        state = m_Shared->state;
    }
    if (state) state->Dispose();
    m_Listener = nullptr;
}

void WebSocketManager::OnUpdateState() {
    // Without a listener the messages stay queued until one is set.
    if (!m_Listener) return;
    ResponseMessage message;
    {
        std::lock_guard lock(m_Shared->mutex);
        if (m_Shared->messageQueue.empty()) return;
        message = std::move(m_Shared->messageQueue.front());
        m_Shared->messageQueue.pop_front();
    }
    // Called after the lock is released, so the listener may call QueuedCount or Dispose from
    // here.
    m_Listener->OnReceive(message);
}

void WebSocketManager::OnBehaviourDestroy() {
    if (m_WebSocket) {
        m_WebSocket->DetachHandlers();
        m_WebSocket->Close();
        // Leaves the destructor nothing to close.
        m_WebSocket.reset();
    }
    IBattleServerConnection::OnBehaviourDestroy();
}

NodeRef<IBattleServerConnection> WebSocketManagerBuilder::Build(IBehaviour& parent) {
    return MakeNode<WebSocketManager>(parent, m_EnableHeartbeat);
}

}  // namespace Vantor
