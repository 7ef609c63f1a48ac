#pragma once
// What the local API peer received, for the mission tests over it.

#include <string>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"

namespace mission_test {

// The params of the last call of `method`; null when there was none.
inline nlohmann::json PeerParams(const api_peer::ApiPeer& api, const std::string& method) {
  const auto calls = api.Requests();
  for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
    if (it->method != method) continue;
    for (const auto& [name, value] : it->form)
      if (name == "params") return nlohmann::json::parse(value);
  }
  return nullptr;
}

inline int PeerCalls(const api_peer::ApiPeer& api, const std::string& method) {
  int n = 0;
  for (const auto& call : api.Requests()) n += call.method == method ? 1 : 0;
  return n;
}

}  // namespace mission_test
