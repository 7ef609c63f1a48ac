#pragma once
// What a library HTTP request sends: verb, address, headers, query and form fields, time-out and the
// callbacks run when it completes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/korvet/RequestHeader.h"
#include "core/korvet/URL.h"

namespace Korvet::Network::Http {

class Request;

struct Config {
  static constexpr int MaxConnectionCount = 5;
  static constexpr float TimeOutSecond = 30.0f;
  enum class Verb : int { Get = 1, Post = 2 };
};

using EventCallback = std::function<void(Request&)>;

class RequestSetting {
 public:
  RequestSetting(Config::Verb verb, URL url, RequestHeader header);
  static std::shared_ptr<RequestSetting> Create(Config::Verb verb, URL url, RequestHeader header);

  void SetTimeout(float sec) { timeout = sec; }
  std::string CreateUrlString() const { return url.CreateString(); }
  void AddUrlParam(std::string value) { url.AddParameter(std::move(value)); }
  void AddUrlParam(const std::vector<std::string>& list);

  // A key already present throws std::invalid_argument.
  void AddQueryParam(std::string key, std::string value) { queryParam.Add(std::move(key), std::move(value)); }
  void AddQueryParam(const StringTable& dict);
  void AddFormParam(std::string key, std::string value) { formParam.Add(std::move(key), std::move(value)); }
  void AddFormParam(const StringTable& dict);
  // key=value pairs joined by "&" in insertion order, keys and values percent-encoded.
  std::string ConvertQueryParam() const { return Join(queryParam); }
  std::string ConvertFormParam() const { return Join(formParam); }

  void ReplaceHeader(RequestHeader value) { header = std::move(value); }
  void AddHeaderParam(std::string key, std::string value) { header.Add(std::move(key), std::move(value)); }
  void AddHeaderParam(const StringTable& dict) { header.Add(dict); }

  void RegisterCompleteCallback(EventCallback action) { completeCallbackList.push_back(std::move(action)); }
  void RegisterCompleteCallback(const std::vector<EventCallback>& list);
  const std::vector<EventCallback>& GetCompleteCallbackList() const { return completeCallbackList; }

  float timeout = Config::TimeOutSecond;
  Config::Verb verb = Config::Verb::Get;
  URL url;
  RequestHeader header;
  StringTable queryParam;
  StringTable formParam;
  std::vector<EventCallback> completeCallbackList;

 private:
  static std::string Join(const StringTable& table);
};

}  // namespace Korvet::Network::Http
