#pragma once

#include <string>
#include <utility>

namespace Vantor {

// The battle server URLs of one base URL. Nothing adds a separator: the base is expected to end with "/".
class BattleEndpoint {
public:
    explicit BattleEndpoint(std::string endpoint) : m_Endpoint(std::move(endpoint)) {}

    std::string matching() const { return m_Endpoint + "matching"; }
    std::string reconnection() const { return m_Endpoint + "reconnection"; }
    std::string reversion() const { return m_Endpoint + "reversion"; }
    std::string join() const { return m_Endpoint + "join"; }

private:
    std::string m_Endpoint;
};

}  // namespace Vantor
