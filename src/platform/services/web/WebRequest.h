#pragma once
// One HTTP request, made and read on the main thread. The transfer runs elsewhere; its end is seen
// from the next frame on. The time-out runs on the engine's real-time clock.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/core/AsyncOperation.h"
#include "platform/services/web/WebTransport.h"
#include "platform/services/web/WebTypes.h"

namespace plat::web {

class WebRequest;

// Fields of a form post, in the order added. Binary data makes the post multipart.
class Form {
 public:
  void AddField(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
  }
  void AddBinaryData(std::string name, Bytes data, std::string fileName = "file.dat",
                     std::string mimeType = "application/octet-stream");
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  bool hasBinary() const { return !files_.empty(); }
  std::vector<MultipartSection> ToSections() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
  std::vector<MultipartSection> files_;
};

class DownloadHandler {
 public:
  enum class Kind { Buffer, Texture };
  Kind kind() const { return kind_; }
  const Bytes& data() const { return data_; }
  std::string text() const { return std::string(data_.begin(), data_.end()); }
  // Texture downloads keep the encoded image bytes; decoding belongs to the resources layer.
  const Bytes& textureBytes() const { return data_; }

 private:
  friend class WebRequest;
  Kind kind_ = Kind::Buffer;
  Bytes data_;
};

class WebRequestAsyncOperation final : public eng::AsyncOperation {
 public:
  explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}
  const std::shared_ptr<WebRequest>& webRequest() const { return request_; }
  void Pump() override;

 private:
  std::shared_ptr<WebRequest> request_;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> GetTexture(std::string url);
  // URL-encoded fields in order (multipart when the form holds binary data).
  static std::shared_ptr<WebRequest> PostForm(std::string url, const Form& form);
  static std::shared_ptr<WebRequest> PostMultipart(std::string url, const std::vector<MultipartSection>& sections);
  // Any method with a raw body.
  static std::shared_ptr<WebRequest> Create(std::string method, std::string url, Bytes body = {},
                                            std::string contentType = {});

  WebRequest(std::string method, std::string url);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }

  // Same name again (any case) replaces the value in place. A name or value holding CR, LF or NUL
  // (or a name that is empty or holds ':') is refused: the request then fails unsent.
  void SetRequestHeader(std::string name, std::string value);
  const Headers& requestHeaders() const { return requestHeaders_; }

  int timeout = 0;  // whole seconds; 0: none
  std::uint64_t maxResponseBytes = 0;  // 0: the service's limit

  // Once; later calls return the same operation.
  std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();

  bool isDone() const { return result_ != WebResult::InProgress; }
  WebResult result() const { return result_; }
  const std::string& error() const { return error_; }
  std::int64_t responseCode() const { return responseCode_; }
  // Case-insensitive; empty when absent.
  std::string GetResponseHeader(std::string_view name) const;
  bool HasResponseHeader(std::string_view name) const { return responseHeaders_.Has(name); }
  const Headers& GetResponseHeaders() const { return responseHeaders_; }
  const DownloadHandler& downloadHandler() const { return download_; }
  std::uint64_t downloadedBytes() const;
  float downloadProgress() const;

  // Stops a request in flight: it ends as a connection error "Request aborted".
  void Abort();
  // Aborts when in flight and releases the body; later calls do nothing.
  void Dispose();
  bool isDisposed() const { return disposed_; }

  // The operation's per-frame step (time-outs).
  void Poll();

 private:
  void Finish(TransportResponse response);
  void OnTransportDone(TransportResponse response);

  std::string method_;
  std::string url_;
  Headers requestHeaders_;
  bool refusedHeader_ = false;
  Bytes body_;
  bool hasBody_ = false;
  std::string contentType_;

  std::weak_ptr<WebRequestAsyncOperation> operation_;
  std::shared_ptr<WebTransfer> transfer_;
  double startTime_ = 0.0;
  bool sent_ = false;
  bool disposed_ = false;
  std::unique_ptr<TransportResponse> earlyTimeout_;  // a transport time-out held until the deadline

  WebResult result_ = WebResult::InProgress;
  std::string error_;
  std::int64_t responseCode_ = 0;
  Headers responseHeaders_;
  DownloadHandler download_;
};

}  // namespace plat::web
