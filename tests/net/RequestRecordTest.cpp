#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/korvet/JsonMapper.h"
#include "data/connection/DebugConnectionBase.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "data/connection/PurchaseConnectionBase.h"
#include "net/ReplyFixture.h"

namespace Vantor::ReplyTests {
namespace {

using ConnectionDatas::DebugConnectionBase;
using ConnectionDatas::NoAuthConnectionBase;
using ConnectionDatas::PurchaseConnectionBase;
using WWWKit::HKWWW;
using WWWKit::WWWClient;

template <class Base>
class Bare : public Base {
 public:
  ReplyObject GetData(HKWWW& reply) const override {
    return ReplyObject::From(reply.GetData<RPCParameter::ResponseData>());
  }
};

class RequestRecordTest : public ReplyFixture {};

TEST_F(RequestRecordTest, BasesFixTheUrlAndAuthenticationAndInheritTheRest) {
  struct Case {
    const char* name;
    std::shared_ptr<RPCParameter> record;
    const char* path;
    bool auth;
  } cases[] = {
      {"ConnectionBase", std::make_shared<Bare<ConnectionBase>>(), "rpc", true},
      {"NoAuthConnectionBase", std::make_shared<Bare<NoAuthConnectionBase>>(), "no_auth_rpc", false},
      {"PurchaseConnectionBase", std::make_shared<Bare<PurchaseConnectionBase>>(), "purchase/android", true},
      {"DebugConnectionBase", std::make_shared<Bare<DebugConnectionBase>>(), "debug_rpc", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.record->Uri(), std::string("http://127.0.0.1:8080/") + c.path);
    EXPECT_EQ(c.record->AuthenticationRequired(), c.auth);
    EXPECT_EQ(c.record->HttpMethod(), WWWClient::HttpMethod::POST);
    EXPECT_EQ(c.record->Jsonrpc(), "2.0");
    EXPECT_EQ(c.record->Id(), "1");
    EXPECT_EQ(c.record->Method(), "");
    EXPECT_FALSE(c.record->BatchType());
    EXPECT_FALSE(c.record->IsPlayerDataModifie());
    EXPECT_TRUE(c.record->EncryptFlg);
    EXPECT_EQ(c.record->Request, nullptr);
    EXPECT_FALSE(c.record->RequestList.has_value());
    // The URL is read at each call, not kept from construction.
    HttpManager::SetHostUrl("http://127.0.0.1:9090/api/");
    EXPECT_EQ(c.record->Uri(), std::string("http://127.0.0.1:9090/api/") + c.path);
    HttpManager::SetHostUrl("http://127.0.0.1:8080/");
  }
}

TEST_F(RequestRecordTest, PurchaseRequestDataIsItsFourFieldsInOrder) {
  PurchaseConnectionBase::RequestData data;
  data.product_id = "p1";
  data.transaction_id = "t\"1";
  EXPECT_EQ(data.ToJson().dump(), R"({"product_id":"p1","product_name":null,"transaction_id":"t\"1","receipt":null})");
}

// What runs for SUCCESS, in order: the caller's actions by name, each marked with whether the diff was
// already applied when it ran, and "handler" for each run of the diff handler.
TEST_F(RequestRecordTest, SuccessEntryChainsTheCallersActionBeforeTheDiff) {
  using Setup = std::function<void(const std::shared_ptr<DiffRecord>&, std::vector<std::string>&)>;
  struct Case {
    const char* name;
    bool modifies;
    Setup setup;
    std::vector<std::string> ran;
    int itemNum;  // item 1 after the entry ran: 1 held, 5 sent
  };
  const auto action = [](const char* name, std::vector<std::string>& ran) {
    return [name, &ran](HKWWW&, ResponseStatus) {
      ran.push_back(std::string(name) +
                    (ItemsOf(PlayerDataManager::GetPlayerDataSet())[0].second == 1 ? "(old)" : "(new)"));
    };
  };
  const Case cases[] = {
      {"new record", true, [](auto&, auto&) {}, {"handler"}, 5},
      {"new record without diff flag still applies", false, [](auto&, auto&) {}, {"handler"}, 5},
      {"diff record",
       true,
       [&](auto& r, auto& ran) { r->SetCallbackResult(ResponseStatus::SUCCESS, action("a", ran)); },
       {"a(old)", "handler"},
       5},
      {"plain record",
       false,
       [&](auto& r, auto& ran) { r->SetCallbackResult(ResponseStatus::SUCCESS, action("a", ran)); },
       {"a(old)"},
       1},
      {"through Parameter&",
       true,
       [&](auto& r, auto& ran) {
         Parameter& base = *r;
         base.SetCallbackResult(ResponseStatus::SUCCESS, action("a", ran));
       },
       {"a(old)"},
       1},
      {"registered twice",
       true,
       [&](auto& r, auto& ran) {
         r->SetCallbackResult(ResponseStatus::SUCCESS, action("first", ran));
         r->SetCallbackResult(ResponseStatus::SUCCESS, action("second", ran));
       },
       {"second(old)", "handler"},
       5},
      {"PlayerDataModified", true, [](auto& r, auto&) { r->PlayerDataModified(); }, {"handler", "handler"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerDataManager::SetPlayerDataSet(Items({Item(1, 1)}));
    auto record = std::make_shared<DiffRecord>(c.modifies);
    std::vector<std::string> ran;
    c.setup(record, ran);
    EXPECT_EQ(record->GetCallback().size(), 1u);

    HKWWW reply(Response(DiffBody(Items({Item(1, 5)}), nullptr, std::nullopt)), nullptr, record);
    for (const auto& callback : record->GetCallback().at(ResponseStatus::SUCCESS)) {
      const size_t before = host.log().Count("Enter PlayerDataModifiedHandler");
      callback(reply, ResponseStatus::SUCCESS);
      if (host.log().Count("Enter PlayerDataModifiedHandler") > before) ran.push_back("handler");
    }
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(ItemsOf(PlayerDataManager::GetPlayerDataSet())[0].second, c.itemNum);
  }
}

TEST_F(RequestRecordTest, OtherStatusesAreSetOrReplacedWhole) {
  auto record = std::make_shared<DiffRecord>(true);
  int first = 0, second = 0;
  EXPECT_FALSE(record->IsResponseStatus(ResponseStatus::MAINTENANCE));
  record->SetCallbackResult(ResponseStatus::MAINTENANCE, [&](HKWWW&, ResponseStatus) { ++first; });
  record->SetCallbackResult(ResponseStatus::MAINTENANCE, [&](HKWWW&, ResponseStatus) { ++second; });
  EXPECT_TRUE(record->IsResponseStatus(ResponseStatus::MAINTENANCE));
  ASSERT_EQ(record->GetCallback().at(ResponseStatus::MAINTENANCE).size(), 1u);
  HKWWW reply(Response({0xc0}), nullptr, record);
  Run(record, reply, ResponseStatus::MAINTENANCE);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(RequestRecordTest, ACopiedOrMovedRecordAppliesTheDiffThroughItself) {
  // The SUCCESS binding must follow the record: the original is gone when its copy runs.
  auto original = std::make_unique<DiffRecord>(true);
  auto copy = std::make_shared<DiffRecord>(*original);
  auto moved = std::make_shared<DiffRecord>(std::move(*original));
  original.reset();
  for (const auto& record : {copy, moved}) {
    PlayerDataManager::SetPlayerDataSet(Items({Item(1, 1)}));
    HKWWW reply(Response(DiffBody(Items({Item(1, 7)}), nullptr, std::nullopt)), nullptr, record);
    Run(record, reply);
    EXPECT_EQ(record->decodes, 1);
    EXPECT_EQ(ItemsOf(PlayerDataManager::GetPlayerDataSet()), (std::vector<std::pair<int32_t, int32_t>>{{1, 7}}));
  }
}

}  // namespace
}  // namespace Vantor::ReplyTests
