#pragma once
// A local stand-in of the game's API server. It reads JSON-RPC form posts to "rpc", "no_auth_rpc",
// "purchase/android" and "debug_rpc", answers each by its method with a scripted JSON result inside a
// MessagePack envelope, and sets the status, digest and clock headers. Faults can be injected per method or
// for the next calls.
//
// It also serves the authentication endpoints "signup", "login" and "reg_user": each checks its request
// headers (400 naming the first one missing), keeps the accounts it signed up or registered, and answers
// "X-AUTH-VERSION"; a login answers a new "X-TOKEN", and an SDK login (SDK headers, no "X-UUID") also the
// account id in "X-UUID". Their faults are injected with InjectFor("signup" | "login" | "reg_user"); the
// next-call injections reach the RPC paths only. It encodes with nlohmann's MessagePack writer and digests with OpenSSL, so it shares
// nothing with the client it serves. Loopback only.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
}

namespace api_peer {

struct Injection {
  enum class Hash { Right, Wrong, Upper, Missing };
  enum class Body { Envelope, Truncated, Foreign };
  std::optional<std::string> status;     // "X-APP-STATUS" instead of "10000"; "" leaves the header out
  std::optional<int> httpCode;           // 401, 426, 500 ...
  int delayMs = 0;                       // before answering
  std::optional<std::string> err;        // "X-ERR"
  Hash hash = Hash::Right;
  std::optional<std::string> timestamp;  // "X-TIMESTAMP" text instead of the peer's clock
  Body body = Body::Envelope;
  bool drop = false;                     // the connection breaks off in the middle of the body
  bool withoutToken = false;             // "login": the reply carries no "X-TOKEN"
};

struct LoggedRequest {
  std::string path;    // "/rpc"
  std::string method;  // the JSON-RPC method; the first one of a batch
  std::map<std::string, std::string> headers;  // names in lower case
  std::vector<std::pair<std::string, std::string>> form;
};

class ApiPeer {
 public:
  ApiPeer();
  ~ApiPeer();
  ApiPeer(const ApiPeer&) = delete;
  ApiPeer& operator=(const ApiPeer&) = delete;

  // Binds a loopback host (port 0: a free one) and serves on a thread of its own; the port bound.
  // std::runtime_error for a host that is not loopback or a port that cannot be bound.
  int Start(const std::string& host = "127.0.0.1", int port = 0);
  // Serves on the calling thread until Stop (the standalone command).
  void Listen(const std::string& host, int port);
  void Stop();
  std::string BaseUrl() const;  // "http://127.0.0.1:port/"

  // The "result" of every call of the method; null when none is set.
  void SetResult(const std::string& method, nlohmann::json result);
  // Applies to every call of the method until cleared.
  void InjectFor(const std::string& method, Injection injection);
  void ClearInjections();
  // Applies to the next `count` calls, whatever their method, before any per-method injection.
  void InjectNext(int count, Injection injection);
  // The clock sent as "X-TIMESTAMP"; the system clock when unset.
  void SetTimestamp(std::optional<int64_t> unixSeconds);

  // An account the login accepts (the password is compared as sent).
  void AddAccount(const std::string& uuid, const std::string& password);
  bool HasAccount(const std::string& uuid) const;
  // The "X-AUTH-VERSION" every authentication reply carries; "1" unless set.
  void SetAuthVersion(std::string version);
  // The token of the last login answered; empty before one.
  std::string LastToken() const;

  std::vector<LoggedRequest> Requests() const;
  size_t RequestCount() const;

  // The body the peer sends for a result: {"jsonrpc": "2.0", "id": id, "result": result} as MessagePack.
  static std::string Envelope(const std::string& id, const nlohmann::json& result);
  static std::string Sha256Hex(const std::string& bytes);
  // "localhost", 127.x.x.x and ::1.
  static bool IsLoopbackHost(const std::string& host);

 private:
  void Route();
  void RouteAuth();
  Injection Take(const std::string& method);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::string host_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, nlohmann::json> results_;
  std::map<std::string, Injection> perMethod_;
  std::vector<std::pair<int, Injection>> next_;
  std::optional<int64_t> timestamp_;
  std::vector<LoggedRequest> log_;
  std::map<std::string, std::string> accounts_;
  std::string authVersion_ = "1";
  std::string lastToken_;
  int tokens_ = 0;
};

}  // namespace api_peer
