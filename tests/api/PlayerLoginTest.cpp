#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/MsgPackBytes.h"
#include "api/ReplyDecode.h"
#include "api/RequestParams.h"
#include "api/PlayerAdd.h"
#include "data/player/PlayerDataSetLoad.h"
#include "api/PlayerGet.h"
#include "api/PlayerLogin.h"
#include "data/master/ServerConst.h"
#include "net/HttpClient.h"
#include "net/ReplyFixture.h"
#include "core/korvet/SerializationError.h"

namespace Vantor::ApiTests {
namespace {

using ReplyTests::Item;
using ReplyTests::Items;
using ReplyTests::ItemsOf;
using WWWKit::HKWWW;
using S = ResponseStatus;

// ---- reading one login reply in many encodings

struct LoginBytes {
  IntForm intForm = IntForm::FixInt;
  bool extraKeys = false;    // unknown keys holding nested maps, in the result and the envelope
  bool reordered = false;    // envelope before result, reversion before server_const
  bool duplicated = false;   // max_deck_card sent first as 1, then as the real value
  int64_t maxDeckCard = 40;
};

Bytes ServerConstMap(const LoginBytes& o) {
  Bytes entries = Cat({Str("max_deck_card"), Int(o.maxDeckCard, o.intForm), Str("battle_version"), Int(7, o.intForm)});
  size_t n = 2;
  if (o.duplicated) {
    entries = Cat({Str("max_deck_card"), Int(1), entries});
    ++n;
  }
  return Cat({Map(n), entries});
}

Bytes LoginBody(const LoginBytes& o) {
  const Bytes nested = Cat({Map(2), Str("a"), Cat({Map(1), Str("b"), Array(2), Int(1), Int(2)}), Str("c"), Nil()});
  const Bytes reversion = Cat({Map(2), Str("session"), Str("s-1"), Str("endpoint"), Str("wss://battle.example/")});
  const Bytes serverConst = Cat({Str("server_const"), ServerConstMap(o)});
  const Bytes rev = Cat({Str("reversion"), reversion});
  const Bytes tail = Cat({Str("updated"), Map(0), Str("deleted"), Nil(), Str("updated_missions"), Array(0)});
  Bytes result = o.reordered ? Cat({rev, serverConst, tail}) : Cat({serverConst, rev, tail});
  size_t resultEntries = 5;
  if (o.extraKeys) {
    result = Cat({Str("unknown"), nested, result});
    ++resultEntries;
  }
  const Bytes resultEntry = Cat({Str("result"), Map(resultEntries), result});
  size_t top = 5;
  Bytes body = o.reordered ? Cat({EnvelopeEntries(), resultEntry}) : Cat({resultEntry, EnvelopeEntries()});
  if (o.extraKeys) {
    body = Cat({body, Str("debug"), nested});
    ++top;
  }
  return Cat({Map(top), body});
}

// What the login step reads of a login reply.
struct LoginView {
  std::optional<int32_t> maxDeckCard, battleVersion;
  std::optional<std::string> session, endpoint, jsonrpc;
  bool updated = false;
  bool operator==(const LoginView&) const = default;
};

LoginView View(const std::shared_ptr<PlayerLogin::ResponseData>& reply) {
  LoginView v;
  if (!reply) return v;
  v.jsonrpc = reply->jsonrpc;
  if (!reply->result) return v;
  if (const auto& c = reply->result->server_const) {
    v.maxDeckCard = c->max_deck_card;
    v.battleVersion = c->battle_version;
  }
  if (const auto& r = reply->result->reversion) {
    v.session = r->session;
    v.endpoint = r->endpoint;
  }
  v.updated = reply->result->updated != nullptr;
  return v;
}

using LoginResponse = PlayerLogin::ResponseData;

TEST(PlayerLoginReading, EveryEncodingOfTheSameReplyReadsTheSame) {
  const LoginView expected{40, 7, "s-1", "wss://battle.example/", "2.0", true};
  struct Case {
    const char* name;
    LoginBytes bytes;
  };
  const std::vector<Case> cases = {
      {"plain", {}},
      {"extra keys with nested maps", {.extraKeys = true}},
      {"keys reordered", {.reordered = true}},
      {"ints as uint8", {.intForm = IntForm::UInt8}},
      {"ints as uint16", {.intForm = IntForm::UInt16}},
      {"ints as int32", {.intForm = IntForm::Int32}},
      {"a key sent twice keeps the later value", {.duplicated = true}},
      {"all at once", {.intForm = IntForm::UInt16, .extraKeys = true, .reordered = true, .duplicated = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(View(Decode<LoginResponse>(LoginBody(c.bytes))), expected);
  }
}

TEST(PlayerLoginReading, AbsentOrNilMembersReadAsNothing) {
  // result: {"server_const": {"max_deck_card": 40}} with no battle_version, and no reversion at all.
  const Bytes partialConst = Reply(Cat({Map(1), Str("server_const"), Map(1), Str("max_deck_card"), Int(40)}));
  const Bytes nilReversion = Reply(Cat({Map(1), Str("reversion"), Nil()}));
  const Bytes nilResult = Reply(Nil());
  const Bytes noResult = Cat({Map(4), EnvelopeEntries()});

  const auto partial = Decode<LoginResponse>(partialConst);
  ASSERT_TRUE(partial && partial->result && partial->result->server_const);
  // A key that did not come reads zero, not the getters' fallback of 1.
  EXPECT_EQ(partial->result->server_const->battle_version, 0);
  EXPECT_EQ(partial->result->server_const->max_deck_card, 40);
  EXPECT_EQ(partial->result->reversion, nullptr);
  EXPECT_EQ(partial->result->updated, nullptr);
  EXPECT_FALSE(partial->result->updated_missions.has_value());

  const auto nilRev = Decode<LoginResponse>(nilReversion);
  ASSERT_TRUE(nilRev && nilRev->result);
  EXPECT_EQ(nilRev->result->reversion, nullptr);
  EXPECT_EQ(nilRev->result->server_const, nullptr);

  for (const Bytes& body : {nilResult, noResult}) {
    const auto reply = Decode<LoginResponse>(body);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, nullptr);
    EXPECT_EQ(reply->jsonrpc, std::optional<std::string>("2.0"));
  }
}

TEST(PlayerLoginReading, MalformedRepliesFailWithTheReadersError) {
  using K = MessagePack::SerializationError::Kind;
  struct Case {
    const char* name;
    Bytes body;
    K kind;
  };
  const Bytes whole = LoginBody({});
  const std::vector<Case> cases = {
      {"2^31 in an int field", LoginBody({.intForm = IntForm::UInt32, .maxDeckCard = int64_t{1} << 31}), K::Overflow},
      {"truncated", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)),
       K::EndOfInput},
      {"a string where the result map belongs", Reply(Str("oops")), K::WrongType},
      {"a string where the reply map belongs", Str("<html>"), K::WrongType},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Decode<LoginResponse>(c.body);
      ADD_FAILURE() << "read without an error";
    } catch (const MessagePack::SerializationError& e) {
      EXPECT_EQ(e.kind(), c.kind) << e.what();
    }
  }
}

// ---- params

TEST(PlayerRecordParams, WrittenAsTheJsonObjectOfTheRequest) {
  PlayerLogin bare;
  PlayerLogin genuine;
  auto request = std::make_shared<PlayerLogin::RequestData>();
  request->genuine = true;
  genuine.Request = request;
  PlayerAdd add;
  add.SetAuthData(AuthData("u-1", "p\"w{}"));
  PlayerGet get;
  auto byId = std::make_shared<PlayerGet::RequestData>();
  byId->id = int64_t{1} << 40;
  get.Request = byId;

  EXPECT_EQ(WWWKit::HttpClient::RequestJson(bare), "{}");
  EXPECT_EQ(WWWKit::HttpClient::RequestJson(ConnectionDatas::PlayerDataSetLoad()), "{}");
  EXPECT_EQ(Params(genuine).dump(), R"({"genuine":true})");
  // Quotes and braces in a password stay inside its JSON string.
  EXPECT_EQ(Params(add).dump(), R"({"uuid":"u-1","pw":"p\"w{}"})");
  EXPECT_EQ(Params(get).dump(), R"({"id":1099511627776})");
}

TEST(PlayerRecordParams, TheRecordsDumpMasksTheCredentials) {
  PlayerAdd add;
  add.SetAuthData(AuthData("u-secret", "p-secret"));
  const MessagePack::RawValue dump = add.Request->ToMessagePack();
  const std::string text(dump.bytes.begin(), dump.bytes.end());
  EXPECT_EQ(text.find("secret"), std::string::npos);
  EXPECT_EQ(nlohmann::json::from_msgpack(dump.bytes).dump(), R"({"pw":"***","uuid":"***"})");
}

TEST(PlayerRecordShape, MethodsBasesAndFlags) {
  struct Case {
    std::shared_ptr<RPCParameter> record;
    std::string method;
    bool modifies;
  };
  const std::vector<Case> cases = {{std::make_shared<PlayerLogin>(), "player/login", true},
                                   {std::make_shared<PlayerAdd>(), "player/add", true},
                                   {std::make_shared<PlayerGet>(), "player/get", false},
                                   {std::make_shared<ConnectionDatas::PlayerDataSetLoad>(), "player/data_set", false}};
  HttpManager::SetHostUrl("http://127.0.0.1:8080/");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    EXPECT_EQ(c.record->Method(), c.method);
    EXPECT_EQ(c.record->IsPlayerDataModifie(), c.modifies);
    EXPECT_TRUE(c.record->AuthenticationRequired());
    EXPECT_EQ(c.record->Uri(), "http://127.0.0.1:8080/rpc");
    EXPECT_EQ(c.record->Request, nullptr);
  }
  HttpManager::SetHostUrl(std::nullopt);
}

// ---- the SUCCESS entry: sender, merge, notify

class PlayerRecordCallbacks : public ReplyTests::ReplyFixture {
 protected:
  PlayerRecordCallbacks() {
    PlayerDataManager::SetPlayerDataSet(Items({Item(1, 1)}));
    subscription = vm->subscription->OnUpdateDecksAsObservable().Subscribe([this](const SubscriptionManager::Decks&) {
      trace.push_back("notify " + ItemsText());
    });
  }

  std::string ItemsText() const {
    std::string out;
    for (const auto& [id, num] : ItemsOf(PlayerDataManager::GetPlayerDataSet()))
      out += std::to_string(id) + "x" + std::to_string(num) + ";";
    return out;
  }

  // A login reply that would merge item 2.
  static Bytes LoginReply() {
    PlayerLogin::ResponseData reply;
    reply.jsonrpc = "2.0";
    reply.result = std::make_shared<PlayerLogin::Result>();
    reply.result->server_const = std::make_shared<ServerConstDefine>();
    reply.result->server_const->battle_version = 3;
    reply.result->updated = Items({Item(2, 5)});
    return Serializer::Serialize(reply);
  }

  // The sender's own SUCCESS action: notes what it saw.
  Parameter::Callback Sender() {
    return [this](HKWWW& reply, S) {
      auto login = reply.GetData<PlayerLogin::ResponseData>();
      trace.push_back("sender " + ItemsText() + (login && login->result ? " login" : ""));
    };
  }

  rx::Disposable subscription;
  std::vector<std::string> trace;
};

TEST_F(PlayerRecordCallbacks, LoginRunsTheSenderThenMergesThenNotifies) {
  auto record = std::make_shared<PlayerLogin>();
  record->SetCallbackResult(S::SUCCESS, Sender());
  HKWWW reply(Response(LoginReply()), nullptr, record);
  Run(record, reply);
  EXPECT_EQ(trace, (std::vector<std::string>{"sender 1x1; login", "notify 1x1;2x5;"}));
}

TEST_F(PlayerRecordCallbacks, LoginWithoutASenderReadsTheReplyOnceAndStillMerges) {
  auto record = std::make_shared<PlayerLogin>();
  const auto& entry = record->GetCallback().at(S::SUCCESS);
  ASSERT_EQ(entry.size(), 2u);
  HKWWW reply(Response(LoginReply()), nullptr, record);
  entry[0](reply, S::SUCCESS);
  ASSERT_TRUE(reply.AlreadyUnpacked());
  const auto kept = reply.UnpackedData().As<PlayerLogin::ResponseData>();
  ASSERT_TRUE(kept);
  entry[1](reply, S::SUCCESS);
  EXPECT_EQ(trace, (std::vector<std::string>{"notify 1x1;2x5;"}));
  EXPECT_EQ(reply.GetData<PlayerLogin::ResponseData>(), kept);
  EXPECT_EQ(kept->result->server_const->battle_version, 3);
}

TEST_F(PlayerRecordCallbacks, ALoginWithoutServerConstantsLeavesThemUnset) {
  auto record = std::make_shared<PlayerLogin>();
  // As the login step does: store what the result carries.
  record->SetCallbackResult(S::SUCCESS, [this](HKWWW& reply, S) {
    auto login = reply.GetData<PlayerLogin::ResponseData>();
    http->SetServerConstDefine(login && login->result ? login->result->server_const : nullptr);
  });
  HKWWW reply(Response(Reply(Cat({Map(1), Str("updated"), Nil()}))), nullptr, record);
  Run(record, reply);
  EXPECT_EQ(ServerConst::Get(), nullptr);
  EXPECT_EQ(ServerConst::INFORMATION_VERSION(), 1);
  EXPECT_EQ(ServerConst::BATTLE_VERSION(), 1);
  // A nil "updated" is skipped, and the subscribers hear of it all the same.
  EXPECT_EQ(trace, (std::vector<std::string>{"notify 1x1;"}));
}

TEST_F(PlayerRecordCallbacks, AnXErrOnASuccessStopsTheMerge) {
  auto record = std::make_shared<PlayerLogin>();
  record->SetCallbackResult(S::SUCCESS, Sender());
  HKWWW reply(Response(LoginReply(), {{"X-ERR", "E1"}}), nullptr, record);
  Run(record, reply);
  EXPECT_EQ(trace, (std::vector<std::string>{"sender 1x1; login"}));
  EXPECT_EQ(ItemsText(), "1x1;");
}

TEST_F(PlayerRecordCallbacks, PlayerAddMergesLikeTheLogin) {
  auto record = std::make_shared<PlayerAdd>();
  record->SetCallbackResult(S::SUCCESS, [this](HKWWW&, S) { trace.push_back("sender " + ItemsText()); });
  PlayerAdd::ResponseData body;
  body.result = std::make_shared<PlayerAdd::Result>();
  body.result->updated = Items({Item(3, 1)});
  HKWWW reply(Response(Serializer::Serialize(body)), nullptr, record);
  Run(record, reply);
  EXPECT_EQ(trace, (std::vector<std::string>{"sender 1x1;", "notify 1x1;3x1;"}));
}

TEST_F(PlayerRecordCallbacks, PlayerGetRunsOnlyTheSender) {
  auto record = std::make_shared<PlayerGet>();
  std::optional<std::string> name;
  record->SetCallbackResult(S::SUCCESS, [&](HKWWW& reply, S) {
    trace.push_back("sender");
    auto got = reply.GetData<PlayerGet::ResponseData>();
    if (got && got->result && got->result->player_info) name = got->result->player_info->name;
  });
  PlayerGet::ResponseData body;
  body.result = std::make_shared<PlayerGet::Result>();
  body.result->player_info = std::make_shared<PlayerData::PlayerInfo>();
  body.result->player_info->name = "Aoi";
  HKWWW reply(Response(Serializer::Serialize(body)), nullptr, record);
  Run(record, reply);
  EXPECT_EQ(trace, (std::vector<std::string>{"sender"}));
  EXPECT_EQ(name, std::optional<std::string>("Aoi"));
  EXPECT_EQ(ItemsText(), "1x1;");
}

TEST_F(PlayerRecordCallbacks, DataSetLoadRunsOnlyTheSenderWhichGetsTheWholeSet) {
  using ConnectionDatas::PlayerDataSetLoad;
  auto record = std::make_shared<PlayerDataSetLoad>();
  std::shared_ptr<PlayerData::PlayerDataSet> received;
  record->SetCallbackResult(S::SUCCESS, [&](HKWWW& reply, S) {
    trace.push_back("sender " + ItemsText());
    if (auto got = reply.GetData<PlayerDataSetLoad::ResponseData>()) received = got->result;
  });
  PlayerDataSetLoad::ResponseData body;
  body.result = Items({Item(9, 9)});
  HKWWW reply(Response(Serializer::Serialize(body)), nullptr, record);
  Run(record, reply);
  EXPECT_EQ(trace, (std::vector<std::string>{"sender 1x1;"}));
  EXPECT_EQ(ItemsOf(received), (std::vector<std::pair<int32_t, int32_t>>{{9, 9}}));
  EXPECT_EQ(ItemsText(), "1x1;");
}

TEST_F(PlayerRecordCallbacks, AnUnreadableLoginReplyChangesNothing) {
  const Bytes whole = LoginReply();
  for (const Bytes& body : {Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() - 3)),
                            Reply(Str("not a map"))}) {
    auto record = std::make_shared<PlayerLogin>();
    HKWWW reply(Response(body), nullptr, record);
    EXPECT_THROW(Run(record, reply), MessagePack::SerializationError);
    EXPECT_FALSE(reply.AlreadyUnpacked());
  }
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(ItemsText(), "1x1;");
}

}  // namespace
}  // namespace Vantor::ApiTests
