/*
 * Checks the static getters of ServerConst against the record held by the VM's HttpManager. A test
 * writes a MessagePack map by hand, decodes it with the record's formatter, passes the result to
 * SetServerConstDefine and then calls the getters. Until a record is set, Get() is null and the
 * two version getters give 1; after that a key absent from the record gives 0. The getters take no
 * argument, so the fixture has to build the host, the VM, the core and the manager before any of
 * them is called.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Format.h"
#include "data/master/ServerConst.h"
#include "net/HttpManager.h"
#include "net/msgpack/Reader.h"
#include "net/msgpack/Writer.h"
#include "net/ServerConstDefine.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::ServerConst;
using Vantor::ServerConstDefine;
namespace mp = Vantor::MessagePack;

// Calls the record's formatter directly instead of going through Serializer, so the tests here
// don't register the resolver themselves.
ServerConstDefine Decode(const std::vector<uint8_t>& bytes) {
  mp::Reader reader(bytes);
  return Vantor::ServerConstDefineFormatter().Deserialize(reader);
}

// A VM with its core and the facade, as after start-up.
class ServerConstTest : public ::testing::Test {
 protected:
  // The order matters: the core is built on the VM, and the manager node needs both the VM and its
  // transform as parent. The same node goes to vm->httpManager and to the fixture's own handle, so
  // a record set through `http` is the one the VM's manager holds.
  ServerConstTest() {
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    core = std::make_unique<Vantor::Core>(*vm);
    vm->httpManager = http =
        Vantor::MakeNode<Vantor::HttpManager>(*vm, &vm->transform(), Korvet::nsLanguageType::JAPANESE);
  }
  // Ends the core before the members are destroyed. By declaration order alone `http` would be
  // released first, while the core still existed.
  ~ServerConstTest() override { core.reset(); }

  // Declared first so that it exists before the constructor body creates objects, and is destroyed
  // after the other members.
  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  std::unique_ptr<Vantor::Core> core;
  Vantor::NodeRef<Vantor::HttpManager> http;
};

TEST(ServerConstWithoutCoreTest, BeforeAnyLoginTheVersionsAreOne) {
  eng::testing::Host host;
  // Neither a VM nor a core exists in this test, so the getters must cope without a manager to
  // ask.
  EXPECT_EQ(ServerConst::Get(), nullptr);
  EXPECT_EQ(ServerConst::INFORMATION_VERSION(), 1);
  EXPECT_EQ(ServerConst::BATTLE_VERSION(), 1);
  // The web view's page address before login.
  EXPECT_EQ(Korvet::Format("{0}?{1}", "http://127.0.0.1:8080/info", ServerConst::INFORMATION_VERSION()),
            "http://127.0.0.1:8080/info?1");
}

TEST_F(ServerConstTest, BeforeAnyLoginTheVersionsAreOneAndTheRecordIsNone) {
  EXPECT_EQ(ServerConst::Get(), nullptr);
  EXPECT_EQ(ServerConst::INFORMATION_VERSION(), 1);
  EXPECT_EQ(ServerConst::BATTLE_VERSION(), 1);
}

// Distinct numbers show a getter that reads its neighbour's key. The keys are the wire spelling,
// so "friend_limt" has to stay as it is even though the getter is FRIEND_LIMIT.
TEST_F(ServerConstTest, EachGetterReadsItsOwnKeyAsSent) {
  const struct {
    const char* key;
    std::function<int32_t()> getter;
  } rows[] = {
      {"max_deck_card", ServerConst::MAX_DECK_CARD},
      {"max_same_card", ServerConst::MAX_SAME_CARD},
      {"deck_extra_upper_limit", ServerConst::DECK_EXTRA_UPPER_LIMIT},
      {"max_card_possessed", ServerConst::MAX_CARD_POSSESSED},
      {"max_received_gift", ServerConst::MAX_RECEIVED_GIFT},
      {"max_deck_name", ServerConst::MAX_DECK_NAME},
      {"min_deck_name", ServerConst::MIN_DECK_NAME},
      {"max_deck_shared", ServerConst::MAX_DECK_SHARED},
      {"max_deck", ServerConst::MAX_DECK},
      {"max_deck_build_card", ServerConst::MAX_DECK_BUILD_CARD},
      {"friend_limt", ServerConst::FRIEND_LIMIT},
      {"friend_request_limt", ServerConst::FRIEND_REQUEST_LIMIT},
      {"friend_receive_limt", ServerConst::FRIEND_RECEIVE_LIMIT},
      {"friend_battle_history", ServerConst::FRIEND_BATTLE_HISTORY},
      {"max_player_name", ServerConst::MAX_PLAYER_NAME},
      {"information_version", ServerConst::INFORMATION_VERSION},
      {"battle_version", ServerConst::BATTLE_VERSION},
  };
  // Every key with a distinct value, as the server sends the map.
  mp::Writer writer;
  writer.WriteMapHeader(static_cast<uint32_t>(std::size(rows)));
  // The 17 rows get 100 to 116 in table order; "friend_limt", the eleventh, carries 110.
  int32_t value = 100;
  for (const auto& row : rows) {
    writer.WriteString(row.key);
    writer.WriteInt32(value++);
  }
  http->SetServerConstDefine(std::make_shared<ServerConstDefine>(Decode(writer.Take())));
  // Counting starts again at the same number, so each row is compared with the value written for
  // it.
  value = 100;
  for (const auto& row : rows) EXPECT_EQ(row.getter(), value++) << row.key;

  // Written back with the same keys, in the same order.
  mp::Writer out;
  Vantor::ServerConstDefineFormatter().Serialize(out, *ServerConst::Get());
  // ordered_json keeps the keys as they were written; the plain json type would sort them and hide
  // a wrong order.
  const auto written = nlohmann::ordered_json::from_msgpack(out.Take());
  std::vector<std::string> keys;
  for (const auto& [key, v] : written.items()) keys.push_back(key);
  std::vector<std::string> expected;
  for (const auto& row : rows) expected.push_back(row.key);
  EXPECT_EQ(keys, expected);
}

TEST_F(ServerConstTest, AnUnknownKeyIsSkippedAMissingKeyIsZeroAndANewRecordCountsAtTheNextRead) {
  mp::Writer writer;
  // The count must match the four pairs written below, or the reader would stop early or run past
  // the data.
  writer.WriteMapHeader(4);
  writer.WriteString("friend_limt");
  writer.WriteInt32(30);
  writer.WriteString("friend_limit");  // not a key of the record
  writer.WriteInt32(99);
  writer.WriteString("max_deck");
  writer.WriteInt32(20);
  // The value is a string, so the skip has to work for a type other than the integers the record
  // uses.
  writer.WriteString("future_key");
  writer.WriteString("text");
  http->SetServerConstDefine(std::make_shared<ServerConstDefine>(Decode(writer.Take())));
  EXPECT_EQ(ServerConst::FRIEND_LIMIT(), 30);
  EXPECT_EQ(ServerConst::MAX_DECK(), 20);
  EXPECT_EQ(ServerConst::MAX_DECK_CARD(), 0);
  EXPECT_EQ(ServerConst::MAX_PLAYER_NAME(), 0);
  // A received record without the versions gives 0, not the before-login 1.
  EXPECT_EQ(ServerConst::INFORMATION_VERSION(), 0);
  EXPECT_EQ(ServerConst::BATTLE_VERSION(), 0);

  // A fresh record with two members set. FRIEND_LIMIT falls from 30 to 0 below, which shows that
  // the new record replaces the old one and is not merged into it.
  auto next = std::make_shared<ServerConstDefine>();
  next->max_deck = 25;
  next->battle_version = 2;
  http->SetServerConstDefine(next);
  EXPECT_EQ(ServerConst::Get(), next);
  EXPECT_EQ(ServerConst::MAX_DECK(), 25);
  EXPECT_EQ(ServerConst::FRIEND_LIMIT(), 0);
  EXPECT_EQ(ServerConst::BATTLE_VERSION(), 2);

  // Re-creating the engine and logging out leave it in place.
  http->Init(Korvet::nsLanguageType::JAPANESE);
  http->LogOutAuthData();
  EXPECT_EQ(ServerConst::MAX_DECK(), 25);
}

}  // namespace
