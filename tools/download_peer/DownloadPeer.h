#pragma once
// A local stand-in of the master data download server and of the asset download server.
// Master data: GET /master/{version}: the gzip of the MessagePack document packed from a JSON fixture the
// way tools/masterpack packs it (tables in file order, nlohmann's MessagePack writer), whose version is the
// lower-case hex SHA-256 of the document bytes. Faults are injected for the following downloads.
// Assets: GET /assets/{tag}/a00/w_eqowu, /assets/{tag}/a00/w_wiqoe and /assets/{tag}/{t}: asset sets
// with the two lists written by the asset list writer (tools/packbundle), faults injected per file.
// Loopback only; it shares no code with the client.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "LoopbackHttp.h"
#include "PeerKit.h"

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

// One bundle of an asset set; CRC-32 and size are computed from `bytes`.
struct AssetBundleFile {
  std::string name;               // bundle name
  std::string file;               // stored file name ("t")
  std::string bytes;              // the file as served
  uint32_t buildId = 1;
  std::optional<int32_t> chunk;   // none: the entry has no "c" (chunk 4)
  std::vector<std::string> deps;
  uint32_t contentCrc = 0;        // the bundle's open check
};

struct AssetSet {
  uint32_t buildId = 1;
  std::vector<AssetBundleFile> bundles;
};

// What the asset master ("master/ab") names for a served set.
struct AssetServed {
  std::string url;   // "http://127.0.0.1:port/assets/{tag}"
  std::string hash;  // SHA-256 hex of the bundle list file
  std::string version;  // "1.0.{buildId}"
};

struct AssetFault {
  enum class Kind {
    None,
    Http404,
    Truncated,   // the first half of the file, as a complete shorter reply
    WrongBytes,  // the right length, one byte changed
    Slow,        // the right body in four pieces, `delayMs` in all between them
    Drop,        // the connection breaks off after half of the announced body
  };
  Kind kind = Kind::None;
  int delayMs = 0;
  int times = -1;  // the number of requests it applies to; -1: all
};

struct Download {
  std::string version;  // what the API server names with DATA_VERSION_UP
  std::string url;      // the download URL
};

// A replay record file as served under /records/{id}.brd.
struct RecordFault {
  enum class Kind { None, Http404, Truncated, Delay };
  Kind kind = Kind::None;
  int delayMs = 0;  // Delay: the right body after this long
};

struct LoggedRequest {
  std::string method;  // "GET"
  std::string path;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
};

// The lock guards what is served and what was received: the test thread reads while the server answers.
class DownloadPeer : peer_kit::Guarded {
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

  // Serves the set under /assets/{tag}/ (replacing an earlier set of that tag) with its two lists.
  // std::invalid_argument for a file name that is not a plain relative path.
  AssetServed ServeAssets(const AssetSet& set, const std::string& tag = "v1");
  // Serves every regular file under `root` as /assets/{tag}/{relative path}; the lists are expected
  // among them (packbundle --lists). std::runtime_error without a bundle list.
  AssetServed ServeAssetFolder(const std::filesystem::path& root, const std::string& tag = "v1");
  // The set a packed folder holds (its two lists and the files they name), to be served changed by
  // ServeAssets. std::runtime_error for a list that is missing or does not read, or a file it names that is not
  // there.
  static AssetSet ReadAssetFolder(const std::filesystem::path& root);
  // `path` is relative to the set's URL: "a00/w_eqowu" or a stored file name.
  void InjectAsset(const std::string& tag, const std::string& path, AssetFault fault);
  void ClearAssetFaults();
  // GET requests of /assets/{tag}/{path} so far.
  size_t AssetRequestCount(const std::string& tag, const std::string& path) const;

  // Serves `bytes` as GET /records/{id}.brd (replacing an earlier file of that id); the file's URL.
  std::string ServeRecord(int64_t id, std::string bytes, RecordFault fault = {});
  // The folder record files are written to (made when missing).
  void SetRecordFolder(std::filesystem::path folder);
  // Writes `bytes` as "{id}.brd" in the record folder (whole, or not at all) and serves it; the file's URL.
  // std::runtime_error without a record folder or when the file cannot be written.
  std::string WriteRecord(int64_t id, const std::string& bytes);
  // The path of the record file of `id` in the record folder.
  std::filesystem::path RecordPath(int64_t id) const;

 private:
  struct Served {
    std::string body;
    int status = 200;
    int delayMs = 0;
  };
  void Route();
  void RouteAssets();
  void RouteRecords();
  AssetServed AssetsOf(const std::string& tag, const std::string& bundleList, uint32_t buildId) const;

  peer_kit::LoopbackHttp http_;
  nlohmann::ordered_json fixture_;
  std::vector<uint8_t> document_;
  std::string version_;
  std::map<std::string, Served> served_;  // by version
  std::map<std::string, std::string> assets_;     // "{tag}/{path}" -> bytes
  std::map<std::string, AssetFault> assetFaults_;  // "{tag}/{path}"
  std::vector<LoggedRequest> log_;
  std::map<std::string, std::pair<std::string, RecordFault>> records_;  // "{id}" -> bytes, fault
  std::filesystem::path recordFolder_;
  int prepared_ = 0;
};

}  // namespace download_peer
