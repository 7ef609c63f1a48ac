// A recorded battle's replay list entry and record file: a fixture (JSON) and the body of the room message,
// split at the first zero byte. The entry is made or refused with its error; the record file of the envelopes
// reads back through the client's record reader with as many responses as were kept, its room without session ids.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ReplayRecord.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/Room.h"
#include "features/entry/ReplayRecordFiles.h"
#include "net/Serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (Vantor::Serializer::RegistResolver(), true);
  (void)registered;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const nlohmann::json fixture = nlohmann::json::parse(input.substr(0, split), nullptr, false);
  std::vector<Vantor::ResponseMessage> sent(2);
  sent[0].HandlerID = static_cast<int32_t>(Vantor::MessageHandlerID::Ready);
  if (split != std::string::npos) sent[0].Body = std::vector<uint8_t>(input.begin() + split + 1, input.end());
  sent[1].HandlerID = static_cast<int32_t>(Vantor::MessageHandlerID::HeartBeat);
  try {
    const nlohmann::json entry = BattlePeer::ReplayEntryOf(fixture, sent, 7, "http://127.0.0.1/records/7.brd", 1, 0);
    if (entry.value("id", int64_t{0}) != 7) std::abort();
  } catch (const std::runtime_error&) {
  }
  size_t count = 0;
  const std::string file = BattlePeer::RecordFileOf(sent, &count);
  const auto read = Vantor::ReplayBattleStream::Decode(
      std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
  // The room message stays when it has no body or its body reads as a room, without its members' session ids.
  if (count > 1 || read.size() != count) std::abort();
  if (count == 1 && read[0].Body) {
    const auto room = Vantor::Serializer::Deserialize<Vantor::Room>(*read[0].Body);
    if (room.Players)
      for (const auto& player : *room.Players)
        if (player && player->SessionId) std::abort();
  }
  return 0;
}
