#pragma once
// A scriptable web transport: routes by method and URL to handlers, answers after N frames, injects
// time-outs, connection errors and status codes, and logs every request.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/web/WebTransport.h"

namespace plat::web {

struct FakeRequest {
  std::string method;
  std::string url;
  Headers headers;
  Bytes body;
  int timeoutSeconds = 0;
  std::string text() const { return std::string(body.begin(), body.end()); }
  std::string contentType() const;
  // The body read as URL-encoded fields, or as multipart sections.
  std::vector<std::pair<std::string, std::string>> FormFields() const;
  std::vector<MultipartSection> Sections() const;
};

struct FakeReply {
  enum class Kind { Respond, ConnectionError, TimedOut, Stall };
  Kind kind = Kind::Respond;
  std::int64_t code = 200;
  Headers headers;
  Bytes body;
  std::string error;
  int frames = -1;  // -1: the transport's defaultFrames

  static FakeReply Text(std::int64_t code, std::string_view text, Headers headers = {});
  // No response: a connection error with code 0.
  static FakeReply Error(std::string error = "Cannot connect to destination host");
  // The transport reports its time-out (the request still ends no sooner than its own deadline).
  static FakeReply TimedOut();
  // Never answers; only the request's time-out or Abort ends it.
  static FakeReply Stall();
  FakeReply& After(int frameCount) {
    frames = frameCount;
    return *this;
  }
};

class FakeWebTransport final : public WebTransport {
 public:
  using Handler = std::function<FakeReply(const FakeRequest&)>;

  // Method "*" matches any; a pattern ending in '*' matches by prefix, else the URL must match exactly
  // (the query included). The first route added that matches wins. No route: a connection error.
  void Route(std::string method, std::string urlPattern, Handler handler);
  void Route(std::string method, std::string urlPattern, FakeReply reply);
  void ClearRoutes() { routes_.clear(); }

  int defaultFrames = 1;
  const std::vector<FakeRequest>& requests() const { return log_->requests; }
  const FakeRequest& last() const { return log_->requests.back(); }
  void ClearRequests() { log_->requests.clear(); }
  // Transfers started and neither answered nor cancelled.
  int pending() const { return *pending_; }

  std::shared_ptr<WebTransfer> Start(TransportRequest request, Completion done) override;

 private:
  struct Route_ {
    std::string method, pattern;
    Handler handler;
  };
  struct Log {
    std::vector<FakeRequest> requests;
  };
  std::shared_ptr<int> pending_ = std::make_shared<int>(0);
  std::vector<Route_> routes_;
  std::shared_ptr<Log> log_ = std::make_shared<Log>();
};

}  // namespace plat::web
