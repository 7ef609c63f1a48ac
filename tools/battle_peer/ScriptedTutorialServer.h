#pragma once
// The battle peer's script played in-process behind the tutorial connection, for headless battle tests: the
// same JSON (Script::FromJson, record bodies checked and encoded by the client's own formatters), no socket
// and no cipher. "onOpen" runs when the connection is made, each rule on the requests it matches, as the
// socket peer does. Only the steps that carry a message mean anything here: "send" and "echo"; "delayMs" is
// ignored (the connection hands one message per frame anyway), and the transport steps (raw bytes, junk,
// pings, closes, mute) are refused when the server is made. Given a close handler, a "close" step is handed
// to it instead and ends its step list (a socket peer's later steps would not arrive either); the test then
// plays the client's coming back with Reopen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattlePeer.h"
#include "features/tutorial/TutorialBattleServerConnection.h"

namespace BattlePeer {

class ScriptedTutorialServer : public Vantor::ITutorialBattleServer {
public:
    // Throws std::runtime_error naming a step the tutorial connection cannot carry.
    using CloseHandler = std::function<void(int code)>;
    explicit ScriptedTutorialServer(Script script, CloseHandler onClose = {});
    static std::shared_ptr<ScriptedTutorialServer> FromJson(const std::string& text, CloseHandler onClose = {});

    void OnOpen(Respond respond) override;
    void OnRequest(const Vantor::RequestMessage& request, Respond respond) override;

    // The client comes back on `path` ("/reconnection/<session>"): the script's opening of that path is sent
    // (onOpen without one) through the connection the server was opened on; nothing before it was opened.
    void Reopen(const std::string& path);

    // Every request received, in order.
    const std::vector<Vantor::RequestMessage>& received() const { return m_Received; }

private:
    void Run(const std::vector<Step>& steps, const Vantor::RequestMessage* request, const Respond& respond);

    Script m_Script;
    std::vector<Vantor::RequestMessage> m_Received;
    int32_t m_NextSeq = 0;  // counted on across openings, as the socket peer counts across sessions
    Respond m_Respond;
    CloseHandler m_OnClose;
};

}  // namespace BattlePeer
