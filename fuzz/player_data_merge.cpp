// A player-data change list as a reply hands it over: decoded as a set, then merged into the current set
// by the player data manager (updated, or with mode bit 0 set, deleted). A list that does not decode leaves
// the current set exactly as it was; a merged set writes itself out and reads back to the same bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <vector>

#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "net/Serializer.h"
#include "core/korvet/SerializationError.h"
#include "platform/testing/Host.h"

namespace {

using Set = std::shared_ptr<PlayerData::PlayerDataSet>;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "player_data_merge: %s\n", what);
  std::abort();
}

eng::testing::Host* host = nullptr;

// The set every input starts from: a few rows in the tables the merge replaces in place and appends to.
std::vector<uint8_t> StartSet() {
  auto set = std::make_shared<PlayerData::PlayerDataSet>();
  for (int64_t id : {100, 101, 102}) {
    auto card = std::make_shared<PlayerData::TCard>();
    card->m_card_id = static_cast<int32_t>(id);
    card->num = 1;
    set->t_card_list->push_back(card);
  }
  for (int64_t id : {501, 502}) {
    auto deck = std::make_shared<PlayerData::TDeck>();
    deck->id = id;
    set->t_deck_list->push_back(deck);
  }
  return Vantor::Serializer::Serialize(Set(set));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantor::Serializer::RegistResolver();
  host = new eng::testing::Host();
  Vantor::PlayerDataManager::Create();
  return 0;
}

// Input: one mode byte, then the change list as MessagePack.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The host keeps every log line; dropping them each input keeps the input's allocations balanced, so the
  // leak check stays off the hot path.
  struct ClearLog {
    ~ClearLog() { host->log().Clear(); }
  } clearLog;
  static const std::vector<uint8_t> start = StartSet();
  Vantor::PlayerDataManager::SetPlayerDataSet(Vantor::Serializer::Deserialize<Set>(start));
  Vantor::PlayerDataManager* manager = Vantor::PlayerDataManager::Instance();
  if (!manager) Fail("no manager");

  Set change;
  try {
    change = Vantor::Serializer::Deserialize<Set>(std::span<const uint8_t>(data + 1, size - 1));
  } catch (const Vantor::MessagePack::SerializationError&) {
    if (Vantor::Serializer::Serialize(Vantor::PlayerDataManager::GetPlayerDataSet()) != start)
      Fail("a change list that did not decode changed the set");
    return 0;
  }
  if (!change) return 0;

  if (data[0] & 1) {
    manager->DeletePlayerData(*change);
  } else {
    manager->UpdatePlayerData(*change);
  }

  const std::vector<uint8_t> written = Vantor::Serializer::Serialize(Vantor::PlayerDataManager::GetPlayerDataSet());
  Set again;
  try {
    again = Vantor::Serializer::Deserialize<Set>(written);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "player_data_merge: %s\n", e.what());
    Fail("a merged set does not read back");
  }
  if (Vantor::Serializer::Serialize(again) != written) Fail("a merged set writes different bytes the second time");
  return 0;
}
