/*
 * Carries one HTTP request from its creation to a single final result. SendWebRequest checks the
 * headers and URL, then hands a copy of the request to the service's transport. The end arrives
 * through OnTransportDone, through Poll when the deadline passes, or through Abort, and all of
 * them lead to Finish, which stores the answer and completes the operation. Finish does not check
 * for an earlier end itself, so its callers test isDone first. The operation owns the request
 * while the request only watches the operation, which avoids an ownership cycle.
 */
#include "platform/services/web/WebRequest.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/services/web/WebEncoding.h"
#include "platform/services/web/WebService.h"

namespace plat::web {

namespace {

double Now() { return eng::Engine::Current().realtimeSinceStartup(); }

// The transport never answered, so the code is 0; timedOut is left for Poll to set.
TransportResponse Failure(std::string error) {
  TransportResponse r;
  r.result = WebResult::ConnectionError;
  r.code = 0;
  r.error = std::move(error);
  return r;
}

}  // namespace

void Form::AddBinaryData(std::string name, Bytes data, std::string fileName, std::string mimeType) {
  files_.push_back(MultipartSection::File(std::move(name), std::move(data), std::move(fileName), std::move(mimeType)));
}

std::vector<MultipartSection> Form::ToSections() const {
  std::vector<MultipartSection> sections;
  // Plain fields come first and binary data after them, whatever the order in which the two were
  // mixed.
  for (const auto& [name, value] : fields_) sections.push_back(MultipartSection::Text(name, value));
  sections.insert(sections.end(), files_.begin(), files_.end());
  return sections;
}

void WebRequestAsyncOperation::Pump() { request_->Poll(); }

WebRequest::WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() {
  if (transfer_) transfer_->Cancel();
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::make_shared<WebRequest>("GET", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
  auto r = std::make_shared<WebRequest>("GET", std::move(url));
  r->download_.kind_ = DownloadHandler::Kind::Texture;
  return r;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const Form& form) {
  // URL encoding has no place for file names or types, so one binary entry turns the whole form
  // into multipart.
  if (form.hasBinary()) return PostMultipart(std::move(url), form.ToSections());
  std::string body = FormUrlEncode(form.fields());
  return Create("POST", std::move(url), Bytes(body.begin(), body.end()), "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebRequest::PostMultipart(std::string url, const std::vector<MultipartSection>& sections) {
  // The same boundary must go into the body and the Content-Type, or the receiver cannot split the
  // sections.
  std::string boundary = MakeBoundary();
  return Create("POST", std::move(url), EncodeMultipart(sections, boundary), MultipartContentType(boundary));
}

std::shared_ptr<WebRequest> WebRequest::Create(std::string method, std::string url, Bytes body,
                                               std::string contentType) {
  auto r = std::make_shared<WebRequest>(std::move(method), std::move(url));
  // The comparison is exact: GET and HEAD go out marked as having no body, even when bytes were
  // passed in.
  r->hasBody_ = r->method_ != "GET" && r->method_ != "HEAD";
  r->body_ = std::move(body);
  r->contentType_ = std::move(contentType);
  return r;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
  if (sent_) {
    eng::Log::Warning("Request header set after sending is ignored: " + (HasLineBreakOrNul(name) ? "?" : name));
    return;
  }
  if (name.empty() || name.find(':') != std::string::npos || HasLineBreakOrNul(name) || HasLineBreakOrNul(value)) {
    // The value may carry a token: neither it nor a broken name is logged.
    refusedHeader_ = true;
    eng::Log::Error(HasLineBreakOrNul(name) ? "Request header refused: the name holds CR, LF or NUL"
                                            : "Request header refused: " + name);
    return;
  }
  // Set does not clear refusedHeader_, so a valid value given later does not rescue a request that
  // already had a header refused.
  requestHeaders_.Set(std::move(name), std::move(value));
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
  // While the first operation is alive, each further call gets that one back.
  if (auto op = operation_.lock()) return op;
  auto op = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
  operation_ = op;
  eng::Engine& engine = eng::Engine::Current();
  engine.Pump(op);
  if (sent_ || disposed_) {
    // Sent before and its operation already released, or disposed: nothing new goes out.
    if (!isDone()) {
      // Still in flight: the new operation is already stored in operation_, so Finish will
      // complete it.
      if (!disposed_) return op;
      Finish(Failure("Request disposed"));
    }
    op->Complete();
    return op;
  }
  sent_ = true;
  startTime_ = Now();

  std::string refusal;
  if (refusedHeader_) refusal = "Request header holds a forbidden character";
  else refusal = CheckUrl(url_, "https", "http");
  if (!refusal.empty()) {
    // Refused unsent; reported from the next frame like any other end.
    std::weak_ptr<WebRequest> weak = weak_from_this();
    // The weak pointer lets the request be destroyed before the queue runs, and the isDone test
    // covers an Abort in between.
    eng::MainThreadQueue::Post([weak, refusal] {
      if (auto self = weak.lock())
        if (!self->isDone()) self->Finish(Failure(refusal));
    });
    return op;
  }

  WebService& service = engine.Service<WebService>();
  TransportRequest request;
  request.method = method_;
  request.url = url_;
  request.headers = requestHeaders_;
  // A Content-Type set by the caller wins over the one that came with the body.
  if (hasBody_ && !contentType_.empty() && !request.headers.Has("Content-Type"))
    request.headers.Add("Content-Type", contentType_);
  request.body = body_;
  request.hasBody = hasBody_;
  // Zero and negative values both mean no time-out.
  request.timeoutSeconds = timeout > 0 ? timeout : 0;
  request.maxResponseBytes = maxResponseBytes ? maxResponseBytes : service.maxResponseBytes;
  std::weak_ptr<WebRequest> weak = weak_from_this();
  // The callback holds the request weakly, so a transfer does not keep it alive; an answer for a
  // destroyed request is dropped.
  transfer_ = service.transport().Start(std::move(request), [weak](TransportResponse response) {
    if (auto self = weak.lock()) self->OnTransportDone(std::move(response));
  });
  return op;
}

void WebRequest::OnTransportDone(TransportResponse response) {
  if (isDone()) return;
  transfer_.reset();
  // A time-out never ends the request before start + timeout on the engine's clock.
  if (response.timedOut && timeout > 0 && Now() < startTime_ + timeout) {
    // With a timeout of 5 started at 10.0, a transport time-out seen at 14.9 is parked here. The
    // request stays in progress until Poll sees 15.0 or later and ends it.
    earlyTimeout_ = std::make_unique<TransportResponse>(std::move(response));
    return;
  }
  Finish(std::move(response));
}

void WebRequest::Poll() {
  if (isDone() || !sent_) return;
  if (timeout > 0 && Now() >= startTime_ + timeout) {
    // The transfer is already gone when the transport timed out early; the parked answer is then
    // replaced by the uniform "Request timeout".
    if (transfer_) {
      transfer_->Cancel();
      transfer_.reset();
    }
    earlyTimeout_.reset();
    TransportResponse r = Failure("Request timeout");
    r.timedOut = true;
    Finish(std::move(r));
  }
}

void WebRequest::Finish(TransportResponse response) {
  // isDone reads result_, so storing InProgress here would leave the request unfinished for good.
  result_ = response.result == WebResult::InProgress ? WebResult::ConnectionError : response.result;
  responseCode_ = response.code;
  error_ = std::move(response.error);
  responseHeaders_ = std::move(response.headers);
  download_.data_ = std::move(response.body);
  body_.clear();
  body_.shrink_to_fit();
  // Completed last, so whoever reacts to the operation finds the result, headers and body in
  // place.
  if (auto op = operation_.lock()) op->Complete();
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
  const std::string* v = responseHeaders_.Find(name);
  return v ? *v : std::string();
}

std::uint64_t WebRequest::downloadedBytes() const {
  // In flight this is the transfer's running count; after the end it is the size of the stored
  // body, which Dispose empties.
  if (transfer_) return transfer_->receivedBytes();
  return download_.data_.size();
}

float WebRequest::downloadProgress() const {
  if (isDone()) return 1.0f;
  return 0.0f;
}

void WebRequest::Abort() {
  if (!sent_ || isDone()) return;
  if (transfer_) {
    transfer_->Cancel();
    transfer_.reset();
  }
  earlyTimeout_.reset();
  Finish(Failure("Request aborted"));
}

void WebRequest::Dispose() {
  if (disposed_) return;
  // Must come before the clearing, since Finish stores a body of its own. A request not yet sent
  // stays unfinished here, and SendWebRequest later ends it as "Request disposed".
  Abort();
  disposed_ = true;
  download_.data_.clear();
  download_.data_.shrink_to_fit();
  body_.clear();
  body_.shrink_to_fit();
}

}  // namespace plat::web
