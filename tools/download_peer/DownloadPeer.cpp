#include "DownloadPeer.h"

#include <openssl/sha.h>
#include <zlib.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <httplib.h>

namespace download_peer {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

DownloadPeer::DownloadPeer(const std::string& fixturePath) : server_(std::make_unique<httplib::Server>()) {
  const std::string path = fixturePath.empty() ? std::string(DOWNLOAD_PEER_DEFAULT_FIXTURE) : fixturePath;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("the download peer cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  fixture_ = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (fixture_.is_discarded() || !fixture_.is_object())
    throw std::runtime_error(path + ": the fixture is not one map of tables");
  document_ = nlohmann::ordered_json::to_msgpack(fixture_);
  version_ = Sha256Hex(document_);
  server_->set_keep_alive_max_count(1);
  Route();
}

DownloadPeer::~DownloadPeer() { Stop(); }

int DownloadPeer::Start(const std::string& host, int port) {
  if (!IsLoopbackHost(host)) throw std::runtime_error("the download peer serves loopback hosts only: " + host);
  host_ = host;
  port_ = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
  if (port_ <= 0) throw std::runtime_error("the download peer cannot bind " + host + ":" + std::to_string(port));
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

void DownloadPeer::Listen(const std::string& host, int port) {
  if (!IsLoopbackHost(host)) throw std::runtime_error("the download peer serves loopback hosts only: " + host);
  host_ = host;
  port_ = port;
  if (!server_->listen(host, port))
    throw std::runtime_error("the download peer cannot bind " + host + ":" + std::to_string(port));
}

void DownloadPeer::Stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string DownloadPeer::BaseUrl() const { return "http://" + host_ + ":" + std::to_string(port_) + "/"; }

Download DownloadPeer::Prepare(Fault fault, int delayMs) {
  std::vector<uint8_t> document = document_;
  if (fault == Fault::Undecodable) {
    // Well-formed MessagePack, but an array where the set's map of tables belongs.
    document = nlohmann::json::to_msgpack(nlohmann::json::array({1, 2, 3}));
  } else if (fault == Fault::DuplicateCardId) {
    nlohmann::ordered_json doubled = fixture_;
    auto& cards = doubled["m_card_list"];
    if (!cards.is_array() || cards.empty()) throw std::runtime_error("the fixture has no card to repeat");
    cards.push_back(cards.front());
    document = nlohmann::ordered_json::to_msgpack(doubled);
  }
  const std::vector<uint8_t> gz = Gzip(document);
  Served served;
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
  served_[version] = std::move(served);
  return Download{version, BaseUrl() + "master/" + version};
}

std::vector<LoggedRequest> DownloadPeer::Requests() const {
  std::lock_guard lock(mutex_);
  return log_;
}

size_t DownloadPeer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return log_.size();
}

void DownloadPeer::Route() {
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    LoggedRequest logged;
    logged.method = req.method;
    logged.path = req.path;
    for (const auto& [name, value] : req.headers) logged.headers[Lower(name)] = value;
    logged.body = req.body;
    const std::string version = req.matches.size() > 1 ? std::string(req.matches[1]) : std::string();
    Served served;
    bool found = false;
    {
      std::lock_guard lock(mutex_);
      log_.push_back(std::move(logged));
      auto it = served_.find(version);
      if (it != served_.end()) {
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
  server_->Get(R"(/master/([^/]+))", handler);
}

std::vector<uint8_t> DownloadPeer::Gzip(const std::vector<uint8_t>& data) {
  z_stream zs{};
  // 15 window bits + 16: a gzip header and trailer around the deflate stream.
  if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2 failed");
  std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  const size_t written = zs.total_out;
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
  out.resize(written);
  return out;
}

std::string DownloadPeer::Sha256Hex(const std::vector<uint8_t>& data) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(data.data(), data.size(), digest);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char b : digest) {
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

bool DownloadPeer::IsLoopbackHost(const std::string& host) {
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

}  // namespace download_peer
