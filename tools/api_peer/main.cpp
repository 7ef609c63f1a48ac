// peer_api: the local API server for the run command.
//   peer_api --host 127.0.0.1 [--port 8080] [--results results.json]
// results.json maps JSON-RPC methods to the "result" each call gets; without it every result is null.

#include <fstream>
#include <iostream>
#include <string>

#include "ApiPeer.h"
#include "PeerKit.h"

int main(int argc, char** argv) {
  std::string host = "127.0.0.1", resultsPath;
  int port = 8080;
  const bool read = peer_kit::ReadOptions(argc, argv, "peer_api", [&](const std::string& a, const std::string& value) {
    if (a == "--host") host = value;
    else if (a == "--port") port = std::stoi(value);
    else if (a == "--results") resultsPath = value;
    else throw std::runtime_error("unknown option " + a);
  });
  if (!read) return 2;
  try {
    if (!peer_kit::IsLoopbackHost(host)) throw std::runtime_error("serves loopback hosts only: " + host);
    api_peer::ApiPeer peer;
    if (!resultsPath.empty()) {
      std::ifstream in(resultsPath);
      if (!in) throw std::runtime_error("cannot read " + resultsPath);
      const auto results = nlohmann::json::parse(in);
      if (!results.is_object()) throw std::runtime_error(resultsPath + ": expects an object of method results");
      for (const auto& [method, result] : results.items()) peer.SetResult(method, result);
    }
    std::cout << "peer_api: serving http://" << host << ":" << port << "/" << std::endl;
    peer.Listen(host, port);
  } catch (const std::exception& e) {
    std::cerr << "peer_api: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
