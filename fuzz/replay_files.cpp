// The replay folder's two file kinds as a damaged disk or a bad download may leave them, the first byte picking
// the kind: a record file (one MessagePack array of battle responses) either decodes under the battle reader
// limits or throws; a favourites JSON text either reads, and then writes back a text that reads to the same
// entries, or throws.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "core/korvet/JsonMapper.h"
#include "features/entry/ReplayRecordFiles.h"
#include "net/Serializer.h"
#include "core/korvet/SerializationError.h"

namespace {

void ReplayFuzzFail(const char* what) {
  std::fprintf(stderr, "replay_files: %s\n", what);
  std::abort();
}

void RecordFile(std::span<const uint8_t> bytes) {
  try {
    const auto responses = Vantor::ReplayBattleStream::Decode(bytes);
    if (responses.size() > bytes.size()) ReplayFuzzFail("more responses than bytes");
  } catch (const Vantor::MessagePack::SerializationError&) {
  }
}

void Favorites(std::string_view text) {
  Vantor::ReplayFavoriteData data;
  try {
    data = Korvet::JsonMapper::ToObject<Vantor::ReplayFavoriteData>(text);
  } catch (const std::exception&) {
    return;
  }
  const std::string written = Korvet::JsonMapper::ToJson(data);
  const auto again = Korvet::JsonMapper::ToObject<Vantor::ReplayFavoriteData>(written);
  if (again.list().size() != data.list().size()) ReplayFuzzFail("entries lost on the way back");
  if (Korvet::JsonMapper::ToJson(again) != written) ReplayFuzzFail("a second write differs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    Vantor::Serializer::RegistResolver();
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  const std::span<const uint8_t> rest(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    RecordFile(rest);
  } else {
    Favorites(std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
  }
  return 0;
}
