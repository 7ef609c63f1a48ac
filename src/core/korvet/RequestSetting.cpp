#include "core/korvet/RequestSetting.h"

namespace Korvet::Network::Http {

RequestSetting::RequestSetting(Config::Verb verb, URL url, RequestHeader header)
    : verb(verb), url(std::move(url)), header(std::move(header)) {}

std::shared_ptr<RequestSetting> RequestSetting::Create(Config::Verb verb, URL url, RequestHeader header) {
  return std::make_shared<RequestSetting>(verb, std::move(url), std::move(header));
}

void RequestSetting::AddUrlParam(const std::vector<std::string>& list) {
  for (const std::string& value : list) url.AddParameter(value);
}

void RequestSetting::AddQueryParam(const StringTable& dict) {
  for (const auto& [key, value] : dict) AddQueryParam(key, value);
}

void RequestSetting::AddFormParam(const StringTable& dict) {
  for (const auto& [key, value] : dict) AddFormParam(key, value);
}

void RequestSetting::RegisterCompleteCallback(const std::vector<EventCallback>& list) {
  for (const EventCallback& action : list) completeCallbackList.push_back(action);
}

std::string RequestSetting::Join(const StringTable& table) {
  std::string out;
  for (const auto& [key, value] : table) {
    if (!out.empty()) out += '&';
    out += URL::Escape(key) + "=" + URL::Escape(value);
  }
  return out;
}

}  // namespace Korvet::Network::Http
