#pragma once

// The small master document of the set tests: fixtures/mini_master.json in wire form, edited per test and
// packed with nlohmann's MessagePack writer, then decoded through the registry like a download.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/korvet/TimeData.h"
#include "data/RecordFixture.h"
#include "data/master/MasterDataSet.h"
#include "net/Serializer.h"

namespace Vantor::Tests {

inline Json LoadMiniMaster() {
  const std::filesystem::path path = std::filesystem::path(__FILE__).parent_path() / "fixtures" / "mini_master.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "no fixture " << path;
    return Json::object();
  }
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

// The decoded set, not yet set up.
inline std::shared_ptr<MasterData::MasterDataSet> DecodeSet(const Json& doc) {
  (void)kRecordSerializerReady;
  const std::vector<uint8_t> bytes = Json::to_msgpack(doc);
  return Serializer::Deserialize<std::shared_ptr<MasterData::MasterDataSet>>(bytes);
}

inline std::shared_ptr<MasterData::MasterDataSet> ReadySet(const Json& doc) {
  std::shared_ptr<MasterData::MasterDataSet> set = DecodeSet(doc);
  if (set) set->Setup();
  return set;
}

inline TimeData At(int64_t now) {
  TimeData t;
  t.Timestamp = now;
  return t;
}

template <class R>
std::vector<int32_t> Ids(const std::vector<std::shared_ptr<R>>& rows) {
  std::vector<int32_t> ids;
  for (const auto& r : rows) ids.push_back(r ? r->id : -1);
  return ids;
}

constexpr int64_t kStart = 1700000000;
constexpr int64_t kEnd = 1800000000;

}  // namespace Vantor::Tests
