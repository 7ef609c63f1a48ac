/*
 * Checks how HKWWW turns a response body into a typed object. The first successful GetData decodes
 * the body and keeps the result; later calls are answered from that object if the asked type fits,
 * and with null if it does not. A body that cannot be decoded raises on each call, while a nil
 * body gives null, and neither is cached. Replies are built from hand-made MessagePack bytes or
 * from records serialized here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/ReplyFixture.h"

namespace Vantor::ReplyTests {
namespace {

using ConnectionDatas::BattleFreeMatch;
using WWWKit::HKWWW;

// Sets just the result's endpoint and jsonrpc, which is enough to tell a decoded reply from an
// empty one.
std::vector<uint8_t> MatchBody(const char* endpoint) {
  BattleFreeMatch::ResponseData reply;
  reply.result = std::make_shared<BattleFreeMatch::Result>();
  reply.result->endpoint = endpoint;
  reply.jsonrpc = "2.0";
  return Serializer::Serialize(reply);
}

class HKWWWTest : public ReplyFixture {};

TEST_F(HKWWWTest, TheBodyIsDecodedOnceAndTheCacheAnswersOnlyItsOwnType) {
  auto record = std::make_shared<BattleFreeMatch>();
  HKWWW reply(Response(MatchBody("wss://127.0.0.1/b")), nullptr, record);
  EXPECT_EQ(reply.parameter(), record);
  EXPECT_FALSE(reply.AlreadyUnpacked());

  const auto first = reply.GetData<BattleFreeMatch::ResponseData>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->result->endpoint, "wss://127.0.0.1/b");
  EXPECT_TRUE(reply.AlreadyUnpacked());
  EXPECT_EQ(reply.GetData<BattleFreeMatch::ResponseData>(), first);  // the same object, not a second decode
  // A base of the cached record answers with it; an unrelated record does not, and the cache stays.
  EXPECT_EQ(reply.GetData<RPCParameter::ResponseData>(), first);
  EXPECT_EQ(reply.GetData<DeckAddReply>(), nullptr);
  EXPECT_EQ(reply.GetData<std::string>(), nullptr);
  EXPECT_EQ(reply.GetData<BattleFreeMatch::ResponseData>(), first);
  // The record's own GetData goes through the same reply, so it returns the cached object too.
  EXPECT_EQ(record->GetData(reply).As<BattleFreeMatch::ResponseData>(), first);
}

TEST_F(HKWWWTest, NonRecordBodiesAreCachedByTheirExactType) {
  HKWWW reply(Response(Serializer::Serialize(std::string("https://127.0.0.1/app"))), nullptr, nullptr);
  const auto text = reply.GetData<std::string>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(*text, "https://127.0.0.1/app");
  // The text is cached by now, so another type gets null instead of an attempt to decode the body
  // again, which would raise.
  EXPECT_EQ(reply.GetData<std::vector<std::optional<std::string>>>(), nullptr);
  EXPECT_EQ(reply.GetData<RPCParameter::ResponseData>(), nullptr);
}

TEST_F(HKWWWTest, ABadBodyRaisesOnEveryCallAndIsNeverCached) {
  // The bytes in turn: an array of two where a map is expected; a map whose key announces six
  // characters but has four; a map with the integer 5 under "jsonrpc", where text belongs; and no
  // bytes.
  struct Case {
    const char* name;
    std::vector<uint8_t> body;
  } cases[] = {
      {"not a map", {0x92, 0x01, 0x02}},
      {"cut short", {0x81, 0xa6, 'r', 'e', 's', 'u'}},
      {"wrong member type", {0x81, 0xa7, 'j', 's', 'o', 'n', 'r', 'p', 'c', 0x05}},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The error list outlives a single case, so it is emptied to let the count below cover this
    // case's two calls.
    http->errors.clear();
    HKWWW reply(Response(c.body), nullptr, nullptr);
    EXPECT_ANY_THROW(reply.GetData<BattleFreeMatch::ResponseData>());
    EXPECT_ANY_THROW(reply.GetData<BattleFreeMatch::ResponseData>());
    EXPECT_FALSE(reply.AlreadyUnpacked());
    // One error per call: the second call tries again instead of remembering the failure.
    EXPECT_EQ(http->errors.size(), 2u);
  }
}

TEST_F(HKWWWTest, ANilBodyGivesNoneAndCachesNothing) {
  // 0xc0 is the MessagePack nil, a well-formed value, so the result is null without an exception,
  // unlike an empty body.
  HKWWW reply(Response({0xc0}), nullptr, nullptr);
  EXPECT_EQ(reply.GetData<BattleFreeMatch::ResponseData>(), nullptr);
  EXPECT_FALSE(reply.AlreadyUnpacked());
}

TEST_F(HKWWWTest, AReplyWithoutAResponseHasNoBodyAndNoUrl) {
  HKWWW reply(nullptr, nullptr, nullptr);
  EXPECT_TRUE(reply.GetResponseData().empty());
  EXPECT_EQ(reply.Url(), "");
  // No response means an empty body, and that raises like any other body without a value.
  EXPECT_ANY_THROW(reply.GetData<BattleFreeMatch::ResponseData>());
}

TEST_F(HKWWWTest, DebugDataIsDecodedInPlaceOfTheResponse) {
  BattleFreeMatch::ResponseData data;
  data.id = "7";
  // Debug data has no response, client or parameter record; GetData works from Data() alone.
  HKWWW reply = HKWWW::CreateDebugData(data);
  ASSERT_NE(reply.Data(), nullptr);
  EXPECT_TRUE(reply.GetResponseData().empty());
  EXPECT_EQ(reply.parameter(), nullptr);
  EXPECT_EQ(reply.httpClient, nullptr);
  const auto decoded = reply.GetData<BattleFreeMatch::ResponseData>();
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->id, "7");
  // The result was never set, so null survives the trip as null.
  EXPECT_EQ(decoded->result, nullptr);
}

}  // namespace
}  // namespace Vantor::ReplyTests
