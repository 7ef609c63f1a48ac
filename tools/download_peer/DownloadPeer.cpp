/*
 * Answers loopback HTTP downloads from maps held in memory: master documents by version, asset
 * files by tag and path, replay records by id. The constructor packs a JSON fixture into
 * MessagePack and registers the three GET routes; the serving methods fill the maps, and the
 * handlers look entries up. Both sides take mutex_, and a handler copies what it needs under the
 * lock and replies after releasing it. Master faults are built into the stored reply, while asset
 * and record faults are applied when a request comes in. Returned URLs use BaseUrl() as it is at
 * the call, so the port must be bound by then.
 */
#include "DownloadPeer.h"

#include "AssetListWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <httplib.h>

#include "LoopbackHttp.h"
#include "PeerKit.h"

namespace download_peer {

namespace {

using peer_kit::Gzip;
using peer_kit::Sha256Hex;
using peer_kit::Upper;

// Copies by range, not as a C string, so zero bytes inside a gzip or MessagePack body survive.
std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The handlers build this copy before they lock, which keeps the locked part down to a move into
// log_ and a lookup.
LoggedRequest LoggedOf(const httplib::Request& req) {
  LoggedRequest logged;
  logged.method = req.method;
  logged.path = req.path;
  logged.headers = peer_kit::LowerHeaders(req);
  logged.body = req.body;
  return logged;
}

// The route's one captured part: the version, the asset path or the record id.
std::string MatchOf(const httplib::Request& req) { return req.matches.size() > 1 ? std::string(req.matches[1]) : std::string(); }

}  // namespace

DownloadPeer::DownloadPeer(const std::string& fixturePath) : http_("the download peer") {
  const std::string path = fixturePath.empty() ? std::string(DOWNLOAD_PEER_DEFAULT_FIXTURE) : fixturePath;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("the download peer cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad JSON comes back as a discarded value and is reported below together
  // with the path. The ordered type keeps the tables in file order, so moving a table in the
  // fixture changes the packed bytes and with them the version.
  fixture_ = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (fixture_.is_discarded() || !fixture_.is_object())
    throw std::runtime_error(path + ": the fixture is not one map of tables");
  document_ = nlohmann::ordered_json::to_msgpack(fixture_);
  version_ = Sha256Hex(document_);
  Route();
  RouteAssets();
  RouteRecords();
}

// The handlers use the maps and the log, and http_ is declared before them and so destroyed after
// them. Stopping here keeps a late request from reaching members that are already gone.
DownloadPeer::~DownloadPeer() { Stop(); }

int DownloadPeer::Start(const std::string& host, int port) { return http_.Start(host, port); }

void DownloadPeer::Listen(const std::string& host, int port) { http_.Listen(host, port); }

void DownloadPeer::Stop() { http_.Stop(); }

std::string DownloadPeer::BaseUrl() const { return http_.BaseUrl(); }

// Works in two steps: faults of content change the document before it is packed and hashed, faults
// of transport change the version or the reply afterwards. An Undecodable or DuplicateCardId
// download therefore still has a version that matches its document, and a client can reject it
// only by its content.
Download DownloadPeer::Prepare(Fault fault, int delayMs) {
  std::vector<uint8_t> document = document_;
  if (fault == Fault::Undecodable) {
    // Well-formed MessagePack, but an array where the set's map of tables belongs.
    document = nlohmann::json::to_msgpack(nlohmann::json::array({1, 2, 3}));
  } else if (fault == Fault::DuplicateCardId) {
    // Doubled on a copy, so fixture_ stays as it was for later calls. A fixture without the table
    // gets a null from operator[], which the array check turns into the exception.
    nlohmann::ordered_json doubled = fixture_;
    auto& cards = doubled["m_card_list"];
    if (!cards.is_array() || cards.empty()) throw std::runtime_error("the fixture has no card to repeat");
    cards.push_back(cards.front());
    document = nlohmann::ordered_json::to_msgpack(doubled);
  }
  const std::vector<uint8_t> gz = Gzip(document);
  Served served;
  // The digest is taken over the document before compression; DigestOverGzip is the case that
  // replaces it with the digest of the compressed bytes.
  std::string version = Sha256Hex(document);
  served.body = Text(gz);
  switch (fault) {
    case Fault::DigestOverGzip: version = Sha256Hex(gz); break;
    case Fault::UpperCaseVersion: version = Upper(version); break;
    case Fault::NotGzip: served.body = Text(document); break;
    case Fault::TruncatedGzip: served.body.resize(served.body.size() / 2); break;
    case Fault::Http404: served.status = 404; served.body = "not found"; break;
    case Fault::Http500: served.status = 500; served.body = "server error"; break;
    case Fault::Delay: served.delayMs = delayMs; break;
    default: break;
  }
  std::lock_guard lock(mutex_);
  ++prepared_;
  // The version is the key, so a later call with the same version replaces the earlier reply.
  // None, NotGzip, TruncatedGzip, Http404, Http500 and Delay leave the version alone and share one
  // key: Prepare() followed by Prepare(Fault::Http404) leaves just the 404.
  served_[version] = std::move(served);
  return Download{version, BaseUrl() + "master/" + version};
}

std::vector<LoggedRequest> DownloadPeer::Requests() const { return Locked(log_); }

size_t DownloadPeer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return log_.size();
}

void DownloadPeer::Route() {
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    LoggedRequest logged = LoggedOf(req);
    const std::string version = MatchOf(req);
    Served served;
    bool found = false;
    {
      std::lock_guard lock(mutex_);
      // Logged before the lookup, so requests for an unknown version are counted too.
      log_.push_back(std::move(logged));
      auto it = served_.find(version);
      if (it != served_.end()) {
        // Copied out because the reply is sent, perhaps after a long delay, without the lock;
        // meanwhile Prepare may replace the entry, and other requests can be answered.
        served = it->second;
        found = true;
      }
    }
    if (!found) {
      res.status = 404;
      res.set_content("no such version", "text/plain");
      return;
    }
    if (served.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(served.delayMs));
    res.status = served.status;
    res.set_content(served.body, "application/octet-stream");
  };
  http_.server().Get(R"(/master/([^/]+))", handler);
}

// The hash covers the list file's bytes as they are served, not the JSON inside. Build id 7 gives
// the version "1.0.7".
AssetServed DownloadPeer::AssetsOf(const std::string& tag, const std::string& bundleList, uint32_t buildId) const {
  return AssetServed{BaseUrl() + "assets/" + tag, Sha256Hex(bundleList), "1.0." + std::to_string(buildId)};
}

AssetServed DownloadPeer::ServeAssets(const AssetSet& set, const std::string& tag) {
  std::vector<asset_lists::Entry> entries;
  for (const AssetBundleFile& b : set.bundles)
    entries.push_back({b.name, b.file, b.bytes, b.buildId, b.chunk, b.deps, b.contentCrc});
  // The lists are written before the lock is taken and before the old set is erased, so an
  // exception here leaves the tag's earlier set in place.
  const asset_lists::Lists lists = asset_lists::Write(set.buildId, entries);
  std::lock_guard lock(mutex_);
  const std::string prefix = tag + "/";
  // The slash in the prefix keeps tags apart: replacing "v1" erases "v1/..." but not "v10/...".
  // Injected faults live in their own map and stay in force for the new set.
  for (auto it = assets_.begin(); it != assets_.end();) it = it->first.rfind(prefix, 0) == 0 ? assets_.erase(it) : ++it;
  assets_[prefix + asset_lists::kBundleListName] = lists.bundleList;
  assets_[prefix + asset_lists::kDependencyListName] = lists.dependencyList;
  for (const AssetBundleFile& b : set.bundles) assets_[prefix + b.file] = b.bytes;
  return AssetsOf(tag, lists.bundleList, set.buildId);
}

namespace {

// Every regular file under `root` by its relative path.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;
  std::error_code ec;
  // The error_code forms keep the walk from throwing by itself. A root that cannot be opened skips
  // the loop, a failed step ends it, and both are reported after it, so a partly read folder is
  // not returned.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // is_regular_file() follows links, so a link to a file would pass without the second test.
    if (!it->is_regular_file() || it->is_symlink()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Paths are relative and use forward slashes on all platforms, so they can be compared with
    // list names and joined to a tag as a URL path.
    files[fs::relative(it->path(), root).generic_string()] = bytes.str();
  }
  if (ec) throw std::runtime_error("the download peer cannot read " + root.string() + ": " + ec.message());
  return files;
}

// A gzip list's JSON; discarded (null) when it does not parse or inflates past the bound the client puts on an
// asset list (64 MiB).
nlohmann::json ParseList(std::string gzip) {
  constexpr size_t kListMaxBytes = size_t{64} << 20;
  std::string json;
  z_stream zs{};
  // 15 is the largest window, and adding 16 makes zlib accept a gzip wrapper and nothing else.
  if (inflateInit2(&zs, 15 + 16) == Z_OK) {
    zs.next_in = reinterpret_cast<Bytef*>(gzip.data());
    zs.avail_in = static_cast<uInt>(gzip.size());
    char buffer[4096];
    int rc = Z_OK;
    // Runs until the stream ends or inflate reports an error. Input that stops early ends in
    // Z_BUF_ERROR once no progress is possible, and the JSON cut off there then fails to parse.
    while (rc == Z_OK) {
      zs.next_out = reinterpret_cast<Bytef*>(buffer);
      zs.avail_out = sizeof buffer;
      rc = inflate(&zs, Z_NO_FLUSH);
      // Checked before the append, so the text stays within the bound. Clearing it makes the parse
      // below return a discarded value, as for a list that does not parse.
      if (json.size() + (sizeof buffer - zs.avail_out) > kListMaxBytes) {
        json.clear();
        break;
      }
      json.append(buffer, sizeof buffer - zs.avail_out);
    }
    inflateEnd(&zs);
  }
  return nlohmann::json::parse(json, nullptr, false);
}

}  // namespace

// Joins the two lists by bundle name: the dependency list gives the entries and their order, the
// bundle list adds the build id of the set and the chunks.
AssetSet DownloadPeer::ReadAssetFolder(const std::filesystem::path& root) {
  const std::map<std::string, std::string> files = FilesUnder(root);
  const auto listOf = [&](const char* name) {
    auto it = files.find(name);
    nlohmann::json list = it == files.end() ? nlohmann::json() : ParseList(it->second);
    if (!list.is_object() || !list.contains("bundles") || !list["bundles"].is_array())
      throw std::runtime_error(root.string() + ": " + name + " is missing or does not read");
    return list;
  };
  const nlohmann::json bundles = listOf(asset_lists::kBundleListName);
  const nlohmann::json dependencies = listOf(asset_lists::kDependencyListName);
  std::map<std::string, std::optional<int32_t>> chunks;
  // Only entries that have a "c" are recorded, so a bundle without one keeps an empty chunk
  // instead of 0. In this list "c" is the chunk; in the dependency list read below it is the
  // content CRC.
  for (const nlohmann::json& b : bundles["bundles"])
    if (b.is_object() && b.contains("c")) chunks[b.value("n", "")] = b.value("c", 0);
  AssetSet set;
  set.buildId = bundles.value("buildId", 1u);
  for (const nlohmann::json& d : dependencies["bundles"]) {
    if (!d.is_object()) continue;
    AssetBundleFile file;
    file.name = d.value("a", "");
    file.file = d.value("t", "");
    auto bytes = files.find(file.file);
    if (bytes == files.end()) throw std::runtime_error(root.string() + " lists " + file.file + " but does not hold it");
    file.bytes = bytes->second;
    file.buildId = d.value("i", 1u);
    if (auto chunk = chunks.find(file.name); chunk != chunks.end()) file.chunk = chunk->second;
    file.deps = d.value("d", std::vector<std::string>{});
    file.contentCrc = d.value("c", 0u);
    set.bundles.push_back(std::move(file));
  }
  return set;
}

AssetServed DownloadPeer::ServeAssetFolder(const std::filesystem::path& root, const std::string& tag) {
  std::map<std::string, std::string> files = FilesUnder(root);
  auto list = files.find(asset_lists::kBundleListName);
  if (list == files.end()) throw std::runtime_error(root.string() + " has no " + asset_lists::kBundleListName);
  // The build id is only shown in the version; a list that does not parse, or inflates past the bound the
  // client puts on an asset list (64 MiB), still serves.
  uint32_t buildId = 0;
  // A build id of the wrong JSON type makes value() throw; it is caught here and the id stays 0,
  // which gives the version "1.0.0".
  try {
    const nlohmann::json parsed = ParseList(list->second);
    if (parsed.is_object()) buildId = parsed.value("buildId", 0u);
  } catch (const std::exception&) {
  }
  // Must come before the loop below, which moves the list's bytes out of files.
  const AssetServed served = AssetsOf(tag, list->second, buildId);
  std::lock_guard lock(mutex_);
  const std::string prefix = tag + "/";
  for (auto it = assets_.begin(); it != assets_.end();) it = it->first.rfind(prefix, 0) == 0 ? assets_.erase(it) : ++it;
  for (auto& [path, bytes] : files) assets_[prefix + path] = std::move(bytes);
  return served;
}

// The key need not be served yet. A second fault for the same file replaces the first along with
// its remaining count.
void DownloadPeer::InjectAsset(const std::string& tag, const std::string& path, AssetFault fault) {
  std::lock_guard lock(mutex_);
  assetFaults_[tag + "/" + path] = fault;
}

void DownloadPeer::ClearAssetFaults() {
  std::lock_guard lock(mutex_);
  assetFaults_.clear();
}

// Compares whole paths in the log, so requests that were answered with 404 count as well.
size_t DownloadPeer::AssetRequestCount(const std::string& tag, const std::string& path) const {
  const std::string wanted = "/assets/" + tag + "/" + path;
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (const LoggedRequest& r : log_)
    if (r.path == wanted) ++n;
  return n;
}

void DownloadPeer::RouteAssets() {
  // The capture spans slashes, so "/assets/v1/a00/x" gives "v1/a00/x", the same form as the keys
  // of assets_ and assetFaults_.
  http_.server().Get(R"(/assets/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
    LoggedRequest logged = LoggedOf(req);
    const std::string key = MatchOf(req);
    std::string body;
    bool found = false;
    AssetFault fault;
    {
      std::lock_guard lock(mutex_);
      log_.push_back(std::move(logged));
      if (auto it = assets_.find(key); it != assets_.end()) {
        body = it->second;
        found = true;
      }
      // A positive count drops by one for each request for the path, even when no such file is
      // served: with times at 2 the third request gets the plain reply. A negative count is not
      // touched and so does not run out.
      if (auto it = assetFaults_.find(key); it != assetFaults_.end() && it->second.times != 0) {
        fault = it->second;
        if (it->second.times > 0) --it->second.times;
      }
    }
    if (!found || fault.kind == AssetFault::Kind::Http404) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    // Truncated and WrongBytes alter the body and go on to the common reply; Slow and Drop set up
    // a reply of their own and return before it.
    switch (fault.kind) {
      case AssetFault::Kind::Truncated: body.resize(body.size() / 2); break;
      // XOR with a nonzero value is sure to change the byte: 0x41 becomes 0x1B. An empty body has
      // no byte to change and becomes "x".
      case AssetFault::Kind::WrongBytes:
        if (body.empty()) body = "x";
        else body[body.size() / 2] = static_cast<char>(body[body.size() / 2] ^ 0x5A);
        break;
      case AssetFault::Kind::Slow: {
        const int pause = fault.delayMs / 4;
        // The provider runs after this handler has returned, so the body needs an owner that the
        // lambda carries with it.
        auto shared = std::make_shared<std::string>(std::move(body));
        res.set_content_provider(shared->size(), "application/octet-stream",
                                 [shared, pause](size_t offset, size_t, httplib::DataSink& sink) {
                                   // Rounded up so that four pieces are enough: 10 bytes go out as
                                   // 3, 3, 3 and 1, with a pause before each piece but the first.
                                   // Very short bodies take fewer pieces, as 5 bytes go out as 2,
                                   // 2 and 1.
                                   const size_t piece = std::max<size_t>(1, (shared->size() + 3) / 4);
                                   if (offset > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                                   const size_t n = std::min(piece, shared->size() - offset);
                                   return sink.write(shared->data() + offset, n);
                                 });
        return;
      }
      case AssetFault::Kind::Drop: peer_kit::SendCutShort(res, body, body.size(), "application/octet-stream"); return;
      default: break;
    }
    res.status = 200;
    res.set_content(body, "application/octet-stream");
  });
}

// The key is the decimal text that the route captures, so id 42 is served as "records/42.brd".
// Serving an id again replaces both its bytes and its fault.
std::string DownloadPeer::ServeRecord(int64_t id, std::string bytes, RecordFault fault) {
  const std::string key = std::to_string(id);
  std::lock_guard lock(mutex_);
  records_[key] = {std::move(bytes), fault};
  return BaseUrl() + "records/" + key + ".brd";
}

void DownloadPeer::SetRecordFolder(std::filesystem::path folder) { LockedSet(recordFolder_, std::move(folder)); }

std::filesystem::path DownloadPeer::RecordPath(int64_t id) const {
  std::lock_guard lock(mutex_);
  // The name is the id's decimal text alone, so the file stays in the folder.
  return recordFolder_ / (std::to_string(id) + ".brd");
}

std::string DownloadPeer::WriteRecord(int64_t id, const std::string& bytes) {
  // RecordPath and ServeRecord each take mutex_ themselves, so this method does not hold it while
  // it calls them.
  const std::filesystem::path path = RecordPath(id);
  // With no folder set the path is a bare "42.brd", whose parent is empty.
  if (path.parent_path().empty()) throw std::runtime_error("the download peer has no record folder");
  std::error_code ec;
  // The result is not tested here: if the folder could not be made, opening the file below fails
  // and throws.
  std::filesystem::create_directories(path.parent_path(), ec);
  // Written beside its name first, so the folder never holds half a record under it.
  const std::filesystem::path part = path.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, so that an error in flushing the last bytes is seen too.
    out.close();
    if (!out) {
      std::filesystem::remove(part, ec);
      throw std::runtime_error("cannot write the record file " + path.string());
    }
  }
  // The rename puts the finished file in place of an earlier record of the same id.
  std::filesystem::rename(part, path, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    throw std::runtime_error("cannot write the record file " + path.string());
  }
  // Reached only once the file is in place, so a failed write leaves the record served before
  // unchanged. The default fault clears one set earlier for this id.
  return ServeRecord(id, bytes);
}

void DownloadPeer::RouteRecords() {
  http_.server().Get(R"(/records/(-?[0-9]+)\.brd)", [this](const httplib::Request& req, httplib::Response& res) {
    LoggedRequest logged = LoggedOf(req);
    const std::string key = MatchOf(req);
    // The optional tells an unknown id, answered with 404, from a record that is served with no
    // bytes.
    std::optional<std::pair<std::string, RecordFault>> record;
    {
      std::lock_guard lock(mutex_);
      log_.push_back(std::move(logged));
      if (auto it = records_.find(key); it != records_.end()) record = it->second;
    }
    if (!record || record->second.kind == RecordFault::Kind::Http404) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    std::string body = record->first;
    if (record->second.kind == RecordFault::Kind::Truncated) body.resize(body.size() / 2);
    if (record->second.kind == RecordFault::Kind::Delay)
      std::this_thread::sleep_for(std::chrono::milliseconds(record->second.delayMs));
    res.status = 200;
    res.set_content(body, "application/octet-stream");
  });
}

}  // namespace download_peer
