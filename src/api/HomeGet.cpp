/*
 * Prepares the home badge batch at construction: every entry of the id and method table becomes
 * one JSON text in the inherited RequestList.
 */
#include "api/HomeGet.h"

#include <nlohmann/json.hpp>

namespace Vantor::ConnectionDatas {

std::string HomeGet::RequestData::ToJsonText() const {
  nlohmann::ordered_json json;
  json["jsonrpc"] = jsonrpc;
  json["id"] = id;
  json["method"] = method;
  json["prms"] = prms;
  // Indent -1 gives one compact line, and the replace handler puts U+FFFD in place of invalid
  // UTF-8 where the default would throw.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

const std::vector<HomeGet::BatchEntry>& HomeGet::BatchEntries() {
  // Each id must equal a key in ResponseData::Fields(), because the reply is keyed by id; the
  // method may differ, as in newbie_mission_new and mission/new_newbie.
  static const std::vector<BatchEntry> entries = {{"mission_new", "mission/new"},
                                                  {"info_new", "info/new"},
                                                  {"gift_new", "gift/new"},
                                                  {"friend_new", "friend/new"},
                                                  {"newbie_mission_new", "mission/new_newbie"}};
  return entries;
}

HomeGet::HomeGet() { SetBatchRequests(); }

void HomeGet::SetBatchRequests() {
  std::vector<std::optional<std::string>> list;
  for (const BatchEntry& entry : BatchEntries()) {
    RequestData element;
    element.jsonrpc = "2.0";
    element.id = entry.id;
    element.method = entry.method;
    list.emplace_back(element.ToJsonText());
  }
  RequestList = std::move(list);
}

}  // namespace Vantor::ConnectionDatas
