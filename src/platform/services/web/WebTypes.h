#pragma once
// Plain data shared by web requests, their transports and the fakes.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::web {

using Bytes = std::vector<std::uint8_t>;

// Header pairs in the order they were set or received.
class Headers {
 public:
  using Pair = std::pair<std::string, std::string>;
  Headers() = default;
  Headers(std::initializer_list<Pair> items) : items_(items) {}
  // Replaces the value of a header of the same name (any case) in place, else appends.
  void Set(std::string name, std::string value);
  // Appends without looking for an earlier header of that name.
  void Add(std::string name, std::string value) { items_.emplace_back(std::move(name), std::move(value)); }
  // Case-insensitive; nullptr when absent.
  const std::string* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  void Clear() { items_.clear(); }
  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }
  const std::vector<Pair>& items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<Pair> items_;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

enum class WebResult { InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3 };

// One section of a multipart/form-data body.
struct MultipartSection {
  enum class Kind { Text, Data, File };
  Kind kind = Kind::Text;
  std::string name;
  Bytes data;
  std::string fileName;     // File only
  std::string contentType;  // empty: the kind's default

  static MultipartSection Text(std::string name, std::string_view value);
  static MultipartSection Data(std::string name, Bytes data);
  static MultipartSection File(std::string name, Bytes data, std::string fileName, std::string contentType = {});
};

// Takes the response body as it arrives instead of the response keeping it. Called on the transport's
// own thread, in order; returning false ends the transfer with TransportFailure::Write. A transport that
// cannot stream (the fake) leaves it unused and hands the body over in the response as usual.
class BodySink {
 public:
  virtual ~BodySink() = default;
  virtual bool Write(const std::uint8_t* data, std::size_t size) = 0;
};

// Why a transfer ended without a response, for callers that tell failures apart.
enum class TransportFailure { None = 0, Resolve, Connect, Tls, Timeout, Write, Memory, Other };

// What a transport is asked to send. The body is already encoded.
struct TransportRequest {
  std::string method = "GET";
  std::string url;
  Headers headers;  // Content-Type included when there is a body
  Bytes body;
  bool hasBody = false;
  int timeoutSeconds = 0;  // 0: none
  std::uint64_t maxResponseBytes = 0;  // 0: no limit
  std::shared_ptr<BodySink> sink;      // null: the body is kept in the response
  int inactivitySeconds = 0;           // give up after this long without a received byte; 0: never
};

struct TransportResponse {
  WebResult result = WebResult::ConnectionError;
  std::int64_t code = 0;  // 0 when no response arrived
  std::string error;
  Headers headers;
  Bytes body;
  bool timedOut = false;  // the transport gave up waiting
  TransportFailure failure = TransportFailure::None;  // set by transports that know it
  std::int64_t contentLength = -1;                    // as announced by the server; -1 when unknown
};

}  // namespace plat::web
