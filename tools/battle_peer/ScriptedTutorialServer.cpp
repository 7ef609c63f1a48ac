#include "ScriptedTutorialServer.h"

#include <stdexcept>
#include <utility>

#include "net/Serializer.h"

namespace BattlePeer {

namespace {

void RefuseTransportSteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Kind::Send:
            case Step::Kind::Echo:
            case Step::Kind::Delay:
                break;
            default:
                throw std::runtime_error("the tutorial connection carries messages only: a transport step in the script");
        }
    }
}

}  // namespace

ScriptedTutorialServer::ScriptedTutorialServer(Script script) : m_Script(std::move(script)) {
    RefuseTransportSteps(m_Script.onOpen);
    for (const Rule& rule : m_Script.rules) RefuseTransportSteps(rule.steps);
}

std::shared_ptr<ScriptedTutorialServer> ScriptedTutorialServer::FromJson(const std::string& text) {
    return std::make_shared<ScriptedTutorialServer>(Script::FromJson(text));
}

void ScriptedTutorialServer::OnOpen(Respond respond) { Run(m_Script.onOpen, nullptr, respond); }

void ScriptedTutorialServer::OnRequest(const Vantor::RequestMessage& request, Respond respond) {
    m_Received.push_back(request);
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
                Vantor::BattleMessageData body = *step.autoSeqBody;
                body.MessageSeq = ++m_NextSeq;
                message.Body = Vantor::Serializer::Serialize(body);
            }
            respond(std::move(message));
        } else if (step.kind == Step::Kind::Echo) {
            Vantor::ResponseMessage message;
            if (request) {
                message.HandlerID = request->HandlerID;
                message.Body = request->Body;
            }
            respond(std::move(message));
        }
    }
}

}  // namespace BattlePeer
