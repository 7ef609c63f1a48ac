#pragma once

// Helpers shared by the player record tests, on top of the sample-row fixture.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "data/RecordFixture.h"
#include "data/player/PlayerDataFormatterRows.h"
#include "core/korvet/SerializationError.h"

namespace Vantor::Tests {

inline std::vector<uint8_t> ByteList(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

inline std::vector<uint8_t> Join(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The keys of a written map, in the order they were written.
template <class T>
std::vector<std::string> WrittenKeys(const T& record) {
  const Json written = Json::from_msgpack(Serializer::Serialize(record));
  std::vector<std::string> keys;
  for (const auto& item : written.items()) keys.push_back(item.key());
  return keys;
}

// The kind of the codec error that reading a T from the bytes raises; a test failure when it reads.
template <class T>
MessagePack::SerializationError::Kind ReadFailure(std::span<const uint8_t> bytes) {
  try {
    (void)Serializer::Deserialize<T>(bytes);
  } catch (const MessagePack::SerializationError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "read without an error: " << HexBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  return MessagePack::SerializationError::Kind::NoFormatter;
}

}  // namespace Vantor::Tests
