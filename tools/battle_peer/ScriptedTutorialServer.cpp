/*
 * Plays a battle script's steps straight into a response callback, with no socket. The constructor
 * checks every step list first, so an unsupported step throws before any message goes out. After
 * that, opening, reopening and each request all pass their lists to one step runner, which shares
 * a single sequence counter among them.
 */
#include "ScriptedTutorialServer.h"

#include <stdexcept>
#include <utility>

#include "net/Serializer.h"

namespace BattlePeer {

namespace {

void RefuseTransportSteps(const std::vector<Step>& steps, bool closes) {
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Kind::Send:
            case Step::Kind::Echo:
            case Step::Kind::Delay:
                break;
            case Step::Kind::Close:
                // With a close handler this leaves the switch and accepts the step; without one it
                // falls into the throw.
                if (closes) break;
                [[fallthrough]];
            default:
                throw std::runtime_error("the tutorial connection carries messages only: a transport step in the script");
        }
    }
}

}  // namespace

ScriptedTutorialServer::ScriptedTutorialServer(Script script, CloseHandler onClose)
    : m_Script(std::move(script)), m_OnClose(std::move(onClose)) {
    // Tests the member because the parameter has already been moved from.
    const bool closes = static_cast<bool>(m_OnClose);
    RefuseTransportSteps(m_Script.onOpen, closes);
    for (const Rule& rule : m_Script.rules) RefuseTransportSteps(rule.steps, closes);
    for (const auto& [path, steps] : m_Script.openings) RefuseTransportSteps(steps, closes);
}

std::shared_ptr<ScriptedTutorialServer> ScriptedTutorialServer::FromJson(const std::string& text, CloseHandler onClose) {
    return std::make_shared<ScriptedTutorialServer>(Script::FromJson(text), std::move(onClose));
}

void ScriptedTutorialServer::OnOpen(Respond respond) {
    // Kept for Reopen, which gets no callback of its own.
    m_Respond = respond;
    Run(m_Script.onOpen, nullptr, respond);
}

void ScriptedTutorialServer::Reopen(const std::string& path) {
    if (!m_Respond) return;
    const std::vector<Step>* opening = m_Script.OpeningFor(path);
    Run(opening ? *opening : m_Script.onOpen, nullptr, m_Respond);
}

void ScriptedTutorialServer::OnRequest(const Vantor::RequestMessage& request, Respond respond) {
    m_Received.push_back(request);
    // The request is already stored, so the first one is frame 1. Requests of any HandlerID count:
    // a rule with handlerId 29 and frame 2 fires only if the second request overall is a 29.
    const int frame = static_cast<int>(m_Received.size());
    for (const Rule& rule : m_Script.rules) {
        if (rule.handlerId && *rule.handlerId != request.HandlerID) continue;
        if (rule.frame > 0 && rule.frame != frame) continue;
        Run(rule.steps, &request, respond);
    }
}

void ScriptedTutorialServer::Run(const std::vector<Step>& steps, const Vantor::RequestMessage* request,
                                 const Respond& respond) {
    for (const Step& step : steps) {
        if (step.kind == Step::Kind::Send) {
            Vantor::ResponseMessage message = step.message;
            if (step.autoSeqBody) {
                // The script's body is const and shared, so a copy takes the number. Two such
                // sends in onOpen carry 1 and 2, and the next one, from a rule or a reopening,
                // carries 3.
                Vantor::BattleMessageData body = *step.autoSeqBody;
                body.MessageSeq = ++m_NextSeq;
                message.Body = Vantor::Serializer::Serialize(body);
            }
            respond(std::move(message));
        } else if (step.kind == Step::Kind::Echo) {
            Vantor::ResponseMessage message;
            // Openings pass no request, so an echo there sends a default-constructed response.
            if (request) {
                message.HandlerID = request->HandlerID;
                message.Body = request->Body;
            }
            respond(std::move(message));
        } else if (step.kind == Step::Kind::Close && m_OnClose) {
            m_OnClose(step.value);
            return;
        }
    }
}

}  // namespace BattlePeer
