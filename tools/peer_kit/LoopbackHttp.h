#pragma once
// One HTTP server on a loopback host, for a peer that adds its routes to `server()`: bound to a free port
// and served on a thread of its own (tests), or served on the calling thread (the standalone commands).

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}

namespace peer_kit {

class LoopbackHttp {
 public:
  // `who` names the peer in its errors: "the API peer".
  explicit LoopbackHttp(std::string who);
  ~LoopbackHttp();
  LoopbackHttp(const LoopbackHttp&) = delete;
  LoopbackHttp& operator=(const LoopbackHttp&) = delete;

  httplib::Server& server() { return *server_; }

  // Binds (port 0: a free one) and serves on a thread of its own; the port bound. std::runtime_error for
  // a host that is not loopback or a port that cannot be bound.
  int Start(const std::string& host, int port);
  // Serves on the calling thread until Stop; the same errors.
  void Listen(const std::string& host, int port);
  void Stop();
  std::string BaseUrl() const;  // "http://127.0.0.1:port/"

 private:
  void CheckHost(const std::string& host) const;

  std::string who_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::string host_;
  int port_ = 0;
};

// Announces `announced` bytes, sends the first half of `body`, then fails the write: the client sees the
// connection break off in the middle of the transfer.
void SendCutShort(httplib::Response& response, const std::string& body, size_t announced, const char* contentType);

// A request's headers by their lower-case names, as a peer logs them.
std::map<std::string, std::string> LowerHeaders(const httplib::Request& request);

}  // namespace peer_kit
