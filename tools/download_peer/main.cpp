// peer_download: the local master data download server for the run command.
//   peer_download --host 127.0.0.1 [--port 8083] [--fixture mini_master.json] [--assets <root> [--asset-tag v1]]
// Serves the packed fixture and prints its version and URL, the pair the API peer names with 90001.
// With --assets it also serves an asset set made by packbundle --lists and prints the {version, hash, url}
// that the API peer's "master/ab" answers.

#include <iostream>
#include <string>

#include "DownloadPeer.h"
#include "PeerKit.h"

int main(int argc, char** argv) {
  std::string host = "127.0.0.1", fixture, assets, tag = "v1";
  int port = 8083;
  const bool read = peer_kit::ReadOptions(argc, argv, "peer_download", [&](const std::string& a, const std::string& value) {
    if (a == "--host") host = value;
    else if (a == "--port") port = std::stoi(value);
    else if (a == "--fixture") fixture = value;
    else if (a == "--assets") assets = value;
    else if (a == "--asset-tag") tag = value;
    else throw std::runtime_error("unknown option " + a);
  });
  if (!read) return 2;
  try {
    if (!peer_kit::IsLoopbackHost(host))
      throw std::runtime_error("serves loopback hosts only: " + host);
    download_peer::DownloadPeer peer(fixture);
    const std::string base = "http://" + host + ":" + std::to_string(port) + "/";
    // Prepare builds the URL from the bound address; before Listen it is only needed for its table entry.
    peer.Prepare();
    std::cout << "peer_download: serving " << base << "master/" << peer.version() << std::endl;
    std::cout << "version " << peer.version() << std::endl;
    if (!assets.empty()) {
      const download_peer::AssetServed served = peer.ServeAssetFolder(assets, tag);
      std::cout << "master/ab {\"version\": \"" << served.version << "\", \"hash\": \"" << served.hash
                << "\", \"url\": \"" << base << "assets/" << tag << "\"}" << std::endl;
    }
    peer.Listen(host, port);
  } catch (const std::exception& e) {
    std::cerr << "peer_download: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
