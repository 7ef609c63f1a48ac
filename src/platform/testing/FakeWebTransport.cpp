/*
 * Answers web requests from a table of routes instead of the network. Start records the request,
 * asks the first matching route for a reply and delivers it through the main-thread queue some
 * frames later. A shared counter tracks transfers that are neither answered nor cancelled; each
 * transfer lowers it once, through Settle.
 */
#include "platform/testing/FakeWebTransport.h"

#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/services/web/WebEncoding.h"

namespace plat::web {

std::string FakeRequest::contentType() const {
  const std::string* v = headers.Find("Content-Type");
  return v ? *v : std::string();
}

std::vector<std::pair<std::string, std::string>> FakeRequest::FormFields() const { return FormUrlDecode(text()); }

std::vector<MultipartSection> FakeRequest::Sections() const { return ParseMultipart(body, contentType()); }

FakeReply FakeReply::Text(std::int64_t code, std::string_view text, Headers headers) {
  FakeReply r;
  r.code = code;
  r.body.assign(text.begin(), text.end());
  r.headers = std::move(headers);
  return r;
}

FakeReply FakeReply::Error(std::string error) {
  FakeReply r;
  r.kind = Kind::ConnectionError;
  r.code = 0;
  r.error = std::move(error);
  return r;
}

FakeReply FakeReply::TimedOut() {
  FakeReply r;
  r.kind = Kind::TimedOut;
  r.code = 0;
  return r;
}

FakeReply FakeReply::Stall() {
  FakeReply r;
  r.kind = Kind::Stall;
  return r;
}

void FakeWebTransport::Route(std::string method, std::string urlPattern, Handler handler) {
  // Routes are tried in the order they were added, so a broad pattern added early hides a narrower
  // one added after it.
  routes_.push_back({std::move(method), std::move(urlPattern), std::move(handler)});
}

void FakeWebTransport::Route(std::string method, std::string urlPattern, FakeReply reply) {
  // The lambda keeps its own reply and returns a copy, so one route can answer many requests.
  Route(std::move(method), std::move(urlPattern), [reply](const FakeRequest&) { return reply; });
}

namespace {

struct FakeTransfer final : WebTransfer {
  bool cancelled = false;
  bool settled = false;  // answered or cancelled
  std::uint64_t received = 0;
  // Weak, so a transfer that outlives the counter leaves it alone.
  std::weak_ptr<int> pending;
  void Settle() {
    // Cancelling after the answer, or twice, must not lower the counter again.
    if (settled) return;
    settled = true;
    if (auto p = pending.lock()) --*p;
  }
  void Cancel() override {
    cancelled = true;
    Settle();
  }
  std::uint64_t receivedBytes() const override { return received; }
};

bool Matches(const std::string& pattern, const std::string& url) {
  // A trailing star compares only the text before it: "abc*" matches "abc" and "abcd" but not
  // "ab", and "*" alone matches any URL. Without it the whole URL must be equal.
  if (!pattern.empty() && pattern.back() == '*') return url.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
  return pattern == url;
}

// Counts frames through the main-thread queue: each drain runs one step, a re-post waits for the next.
void Countdown(std::shared_ptr<FakeTransfer> transfer, int frames, std::function<void()> fire) {
  // With frames at 3, the first two drains post again with 2 and then 1, and the third fires. A
  // cancelled transfer ends the chain at its next step.
  eng::MainThreadQueue::Post([transfer, frames, fire = std::move(fire)]() mutable {
    if (transfer->cancelled) return;
    if (frames <= 1) return fire();
    Countdown(transfer, frames - 1, std::move(fire));
  });
}

}  // namespace

std::shared_ptr<WebTransfer> FakeWebTransport::Start(TransportRequest request, Completion done) {
  FakeRequest seen{request.method, request.url, request.headers, request.body, request.timeoutSeconds};
  // Recorded before routing, so requests without a route are in the log too.
  log_->requests.push_back(seen);
  // Stays the answer when no route matches, so the caller gets a connection error and not silence.
  FakeReply reply = FakeReply::Error();
  bool routed = false;
  for (const Route_& r : routes_) {
    if ((r.method == "*" || EqualsIgnoreCase(r.method, request.method)) && Matches(r.pattern, request.url)) {
      reply = r.handler(seen);
      routed = true;
      break;
    }
  }
  // The query is cut off before logging; without a '?' find returns npos and substr keeps the
  // whole URL.
  if (!routed) eng::Log::Warning("FakeWebTransport: no route for " + request.method + " " + request.url.substr(0, request.url.find('?')));
  auto transfer = std::make_shared<FakeTransfer>();
  transfer->pending = pending_;
  ++*pending_;
  if (reply.kind == FakeReply::Kind::Stall) return transfer;  // counted until cancelled
  // A negative count selects the default. The minimum of 1 below means that done does not run
  // inside Start, even for a reply with 0 frames.
  int frames = reply.frames >= 0 ? reply.frames : defaultFrames;
  std::uint64_t limit = request.maxResponseBytes;
  Countdown(transfer, std::max(frames, 1), [transfer, reply = std::move(reply), done = std::move(done), limit]() mutable {
    if (transfer->cancelled) return;
    // Settled before done runs, so the completion no longer finds this transfer in the counter,
    // and a Cancel from inside it does not lower the counter again.
    transfer->Settle();
    TransportResponse response;
    response.code = reply.code;
    switch (reply.kind) {
      case FakeReply::Kind::Respond:
        // A limit of 0 means none. With a limit of 10, a body of 10 bytes passes and one of 11
        // fails, with neither headers nor body handed over.
        if (limit && reply.body.size() > limit) {
          response.result = WebResult::ConnectionError;
          response.error = "Response body too large";
          break;
        }
        // 404 gives ProtocolError with "HTTP/1.1 404" but still carries headers and body; 302
        // counts as Success.
        response.result = reply.code >= 400 ? WebResult::ProtocolError : WebResult::Success;
        if (response.result == WebResult::ProtocolError) response.error = "HTTP/1.1 " + std::to_string(reply.code);
        response.headers = std::move(reply.headers);
        response.body = std::move(reply.body);
        // The body arrives in one piece, so receivedBytes() goes from 0 straight to the full size.
        transfer->received = response.body.size();
        break;
      case FakeReply::Kind::ConnectionError:
        response.result = WebResult::ConnectionError;
        response.code = 0;
        response.error = reply.error;
        break;
      case FakeReply::Kind::TimedOut:
        response.result = WebResult::ConnectionError;
        response.code = 0;
        response.error = "Request timeout";
        response.timedOut = true;
        break;
      case FakeReply::Kind::Stall: break;
    }
    done(std::move(response));
  });
  return transfer;
}

}  // namespace plat::web
