#pragma once
// A local stand-in of the master data download server. It serves GET /master/{version}: the gzip of the
// MessagePack document packed from a JSON fixture the way tools/masterpack packs it (tables in file order,
// nlohmann's MessagePack writer), whose version is the lower-case hex SHA-256 of the document bytes.
// Faults are injected for the following downloads. Loopback only; it shares no code with the client.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
}

namespace download_peer {

enum class Fault {
  None,
  DigestOverGzip,    // the version names the SHA-256 of the gzip bytes
  UpperCaseVersion,  // the version in upper-case hex
  NotGzip,           // the body is the plain document
  TruncatedGzip,     // the gzip stream cut in half
  Undecodable,       // a document that is not a master data set
  DuplicateCardId,   // the card table holds one id twice
  Http404,
  Http500,
  Delay,             // the right body after `delayMs`
};

struct Download {
  std::string version;  // what the API server names with DATA_VERSION_UP
  std::string url;      // the download URL
};

struct LoggedRequest {
  std::string method;  // "GET"
  std::string path;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
};

class DownloadPeer {
 public:
  // Packs the fixture (DOWNLOAD_PEER_DEFAULT_FIXTURE, mini_master.json, when empty); std::runtime_error
  // when it cannot be read or is not one map of tables.
  explicit DownloadPeer(const std::string& fixturePath = "");
  ~DownloadPeer();
  DownloadPeer(const DownloadPeer&) = delete;
  DownloadPeer& operator=(const DownloadPeer&) = delete;

  // Binds a loopback host (port 0: a free one) and serves on a thread of its own; the port bound.
  int Start(const std::string& host = "127.0.0.1", int port = 0);
  void Listen(const std::string& host, int port);
  void Stop();
  std::string BaseUrl() const;  // "http://127.0.0.1:port/"

  // Makes the download of the current fixture under `fault` and serves it: the version and URL the API
  // server names. Several may be served at once, each under its own version.
  Download Prepare(Fault fault = Fault::None, int delayMs = 0);

  // The packed document of the fixture and its version, with no fault.
  const std::vector<uint8_t>& document() const { return document_; }
  const std::string& version() const { return version_; }

  std::vector<LoggedRequest> Requests() const;
  size_t RequestCount() const;

  static std::vector<uint8_t> Gzip(const std::vector<uint8_t>& data);
  static std::string Sha256Hex(const std::vector<uint8_t>& data);
  static bool IsLoopbackHost(const std::string& host);

 private:
  struct Served {
    std::string body;
    int status = 200;
    int delayMs = 0;
  };
  void Route();

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::string host_;
  int port_ = 0;
  nlohmann::ordered_json fixture_;
  std::vector<uint8_t> document_;
  std::string version_;
  mutable std::mutex mutex_;
  std::map<std::string, Served> served_;  // by version
  std::vector<LoggedRequest> log_;
  int prepared_ = 0;
};

}  // namespace download_peer
