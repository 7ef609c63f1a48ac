// peer_api: the local API server for the run command.
//   peer_api --host 127.0.0.1 [--port 8080] [--results results.json]
// results.json maps JSON-RPC methods to the "result" each call gets; without it every result is null.

#include <fstream>
#include <iostream>
#include <string>

#include "ApiPeer.h"

int main(int argc, char** argv) {
  std::string host = "127.0.0.1", resultsPath;
  int port = 8080;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) {
      std::cerr << "peer_api: " << a << " needs a value\n";
      return 2;
    }
    const std::string value = argv[++i];
    try {
      if (a == "--host") host = value;
      else if (a == "--port") port = std::stoi(value);
      else if (a == "--results") resultsPath = value;
      else throw std::runtime_error("unknown option " + a);
    } catch (const std::exception& e) {
      std::cerr << "peer_api: " << e.what() << "\n";
      return 2;
    }
  }
  try {
    if (!api_peer::ApiPeer::IsLoopbackHost(host)) throw std::runtime_error("serves loopback hosts only: " + host);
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
