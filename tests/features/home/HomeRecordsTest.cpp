/*
 * Checks the home feature's records and small rules without a network: the badge batch request,
 * decoding of replies, the banner's number hint, the joining of banner page addresses, and how
 * invitations are held. Replies are encoded to MessagePack by nlohmann/json and read by the
 * client's Serializer, so reader and writer are separate code. The record, banner and path tests
 * use plain values; the invitation tests build an InviteWorld, feed its manager messages and
 * compare the held list, the direct queue and the list sizes it published. The Serializer's
 * resolver is registered during static initialisation, before a test body can decode.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/BattleInviteList.h"
#include "api/HomeGet.h"
#include "features/home/HomeBannerCache.h"
#include "features/home/HomePresenter.h"
#include "features/home/HomeWorld.h"
#include "net/HKWWW.h"
#include "net/Serializer.h"

namespace {

using Vantor::HomeGet;
using Vantor::InviteData;

// The comma expression runs the registration for its side effect and yields true. Decode relies on
// it having happened.
inline const bool kSerializerReady = (Vantor::Serializer::RegistResolver(), true);

// A reply body made by a foreign encoder, decoded by the client's reader.
template <class T>
std::shared_ptr<T> Decode(const nlohmann::json& body) {
  const std::vector<uint8_t> bytes = nlohmann::json::to_msgpack(body);
  return Vantor::Serializer::Deserialize<std::shared_ptr<T>>(bytes);
}

TEST(HomeRecords, TheBatchIsFiveCompactElementsInOrder) {
  HomeGet record;
  EXPECT_TRUE(record.BatchType());
  EXPECT_FALSE(record.IsPlayerDataModifie());
  EXPECT_EQ(record.Request, nullptr);
  ASSERT_TRUE(record.RequestList);
  // The elements are compared as raw text, so key order, the absence of spaces and the empty prms
  // string are part of the expectation, as is the order of the five.
  const std::vector<std::optional<std::string>> expected = {
      R"({"jsonrpc":"2.0","id":"mission_new","method":"mission/new","prms":""})",
      R"({"jsonrpc":"2.0","id":"info_new","method":"info/new","prms":""})",
      R"({"jsonrpc":"2.0","id":"gift_new","method":"gift/new","prms":""})",
      R"({"jsonrpc":"2.0","id":"friend_new","method":"friend/new","prms":""})",
      R"({"jsonrpc":"2.0","id":"newbie_mission_new","method":"mission/new_newbie","prms":""})",
  };
  EXPECT_EQ(*record.RequestList, expected);
}

TEST(HomeRecords, ABadgeReplyReadsAbsentCountsAsZero) {
  const auto reply = Decode<HomeGet::ResponseData>({{"gift_new", 2}, {"info_new", true}, {"jsonrpc", "2.0"}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->gift_new, 2);
  EXPECT_TRUE(reply->info_new);
  EXPECT_EQ(reply->mission_new, 0);
  EXPECT_EQ(reply->friend_new, 0);
  EXPECT_EQ(reply->newbie_mission_new, 0);
}

TEST(HomeRecords, AnInvitationWithoutPlayerDecodesWithNone) {
  // The extra pair of braces makes invite_list an array holding one object; player_info is present
  // in it but null, which must not fail the decode.
  const auto reply = Decode<Vantor::BattleInviteList::ResponseData>(
      {{"result", {{"invite_list", {{{"invite_id", 4}, {"player_info", nullptr}}}}}}});
  ASSERT_TRUE(reply && reply->result && reply->result->invite_list);
  ASSERT_EQ(reply->result->invite_list->size(), 1u);
  EXPECT_EQ((*reply->result->invite_list)[0]->invite_id, 4);
  EXPECT_EQ((*reply->result->invite_list)[0]->player_info, nullptr);
}

TEST(HomeBannerCache, TheHintReadsAsAWholeNumber) {
  struct Case {
    std::optional<std::string> text;
    int32_t value;
  };
  // Fractions are cut toward zero, so 3.9 gives 3 and -2.5 gives -2. The text must be a number to
  // its end: 12abc gives 0, not 12, while 1e3 is accepted as 1000. A value beyond int32_t gives 0
  // rather than the nearest limit, and so do nan and inf.
  const std::vector<Case> cases = {
      {"12", 12}, {"3.9", 3}, {"-2.5", -2}, {"-7", -7}, {"abc", 0}, {"", 0}, {std::nullopt, 0},
      {"12abc", 0}, {"1e3", 1000}, {"99999999999", 0}, {"nan", 0}, {"inf", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("<none>"));
    Vantor::HomeBannerCache cache;
    cache.subParam = c.text;
    EXPECT_EQ(cache.GetSubParamToInt(), c.value);
  }
}

TEST(HomePresenterPaths, ABannerPageStaysUnderTheWebBase) {
  struct Case {
    const char* param;
    std::optional<std::string> url;
  };
  // A relative path is joined as it stands. Empty text, a leading slash, dot or empty segments, a
  // backslash, a scheme, a percent escape and a control character each give no address at all; the
  // path is not cleaned up and used.
  const std::vector<Case> cases = {
      {"news/12", "https://web.example/news/12"},
      {"information", "https://web.example/information"},
      {"", std::nullopt},
      {"/news", std::nullopt},
      {"../admin", std::nullopt},
      {"news/../../admin", std::nullopt},
      {"news/./x", std::nullopt},
      {"news//x", std::nullopt},
      {"news\\x", std::nullopt},
      {"https://elsewhere.example/", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"%2e%2e/admin", std::nullopt},
      {"news\n/x", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    EXPECT_EQ(Vantor::HomePresenter::JoinUnderBase("https://web.example/", c.param), c.url);
  }
  // A base without a final slash gets one, so both spellings of the base join alike.
  EXPECT_EQ(Vantor::HomePresenter::JoinUnderBase("https://web.example", "a"), "https://web.example/a");
}

// An invitation manager with a record of the list size at each publication. Declaration order
// matters: w is built first because sub and m are taken from it, and published exists before the
// subscription that writes to it. The callback holds this, so the object must stay where it was
// built.
struct InviteWorld {
  home_test::HomeWorld w;
  std::vector<size_t> published;
  rx::Disposable sub = w.vm->subscription->OnUpdateInvitesAsObservable().Subscribe(
      [this](const Vantor::SubscriptionManager::Invites& list) { published.push_back(list.size()); });
  Vantor::InviteManager& m = *w.invites;

  static std::shared_ptr<InviteData> Invite(int64_t id, std::string displayId, bool direct) {
    auto data = std::make_shared<InviteData>();
    data->id = id;
    data->display_id = std::move(displayId);
    data->direct = direct;
    return data;
  }
};

// The list is keyed by display_id and the direct queue is separate. Message 3 replaces message 1
// in the list, yet 1 stays queued, so removing 1 still finds it and then drops player 100's list
// entry, which is number 3 by then. That removal is the fourth publication.
TEST(InviteManager, OneInvitationPerPlayerAndDirectOnesQueuedNewestFirst) {
  InviteWorld t;
  t.m.OnMessageReceived(InviteWorld::Invite(1, "100", true));
  t.m.OnMessageReceived(InviteWorld::Invite(2, "200", true));
  t.m.OnMessageReceived(InviteWorld::Invite(3, "100", false));  // replaces player 100's entry
  EXPECT_EQ(t.m.list.size(), 2u);
  EXPECT_EQ(t.m.list.at("100")->id, 3);
  EXPECT_TRUE(t.m.HasInvite());
  ASSERT_TRUE(t.m.HasDirectInvite());
  EXPECT_EQ(t.m.GetDirectInvite()->id, 2);
  EXPECT_EQ(t.published, (std::vector<size_t>{1, 2, 2}));

  // Removing the older direct one of player 100 drops player 100's newer entry too.
  t.m.RemoveDirectInvite(*InviteWorld::Invite(1, "100", true));
  EXPECT_EQ(t.m.list.count("100"), 0u);
  EXPECT_EQ(t.m.GetDirectInvite()->id, 2);
  // An unknown local number changes and publishes nothing.
  t.m.RemoveDirectInvite(*InviteWorld::Invite(9, "200", true));
  EXPECT_EQ(t.m.list.size(), 1u);
  EXPECT_EQ(t.published.size(), 4u);

  t.m.ClearInvite();
  // Clearing empties the list and the direct queue together, and publishes the empty list so that
  // listeners see zero.
  EXPECT_FALSE(t.m.HasInvite());
  EXPECT_FALSE(t.m.HasDirectInvite());
  EXPECT_EQ(t.published.back(), 0u);
}

TEST(InviteManager, AtMostSixteenDirectInvitationsWaitTheOldestDroppedWithOneWarning) {
  InviteWorld t;
  // The display ids run from 101 to 117 and are all different, so no entry replaces another and
  // the list can reach 17 while the queue stays at its limit.
  for (int64_t i = 1; i <= 17; ++i) t.m.OnMessageReceived(InviteWorld::Invite(i, std::to_string(100 + i), true));
  ASSERT_EQ(t.m.directList.size(), Vantor::InviteManager::kMaxDirectInvites);
  // The queue keeps its oldest at the front: number 1 is gone, 2 is now first, and the newest, 17,
  // is the one offered.
  EXPECT_EQ(t.m.directList.front()->id, 2);
  EXPECT_EQ(t.m.GetDirectInvite()->id, 17);
  EXPECT_EQ(t.m.list.size(), 17u);  // still held for the list and the badge
  EXPECT_EQ(t.w.host.log().Count("古い招待を破棄"), 1u);
  // The dropped one no longer answers: its prompt can never open, so removing it changes nothing.
  t.m.RemoveDirectInvite(*InviteWorld::Invite(1, "101", true));
  EXPECT_EQ(t.m.list.size(), 17u);
}

TEST(InviteManager, AKeyValueMessageNamesItsFirstBadKey) {
  const std::map<std::string, std::string> good = {{"direct", "True"},   {"invite_id", "55"}, {"user_name", "A"},
                                                   {"display_id", "77"}, {"avatar_id", "1"}, {"title_id", "2"},
                                                   {"rank", "3"}};
  struct Case {
    const char* key;
    std::optional<std::string> value;  // none: the key is missing
    const char* message;
  };
  const std::vector<Case> cases = {
      {"direct", std::nullopt, "[direct]:ダイレクトモードが指定されていません"},
      {"direct", "yes", "[direct]:ダイレクトモードのパースに失敗:yes"},
      {"invite_id", std::nullopt, "[invite_id]:招待IDが指定されていません"},
      {"invite_id", "5x", "[invite_id]:招待IDのパースに失敗:5x"},
      {"user_name", std::nullopt, "[user_name]:ユーザー名の取得に失敗"},
      {"display_id", std::nullopt, "[display_id]:表示用IDの取得に失敗"},
      {"avatar_id", "", "[avatar_id]:アバターIDのパースに失敗:"},
      {"title_id", std::nullopt, "[title_id]:称号IDが指定されていません"},
      {"rank", "99999999999", "[rank]:rankのパースに失敗:99999999999"},
  };
  InviteWorld t;
  int64_t expectedNext = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Each case starts from a fresh copy of the good message and spoils one key, so the error text
    // can come from that key alone.
    auto message = good;
    if (c.value) {
      message[c.key] = *c.value;
    } else {
      message.erase(c.key);
    }
    try {
      t.m.OnMessageReceived(message);
      // Reached when nothing was thrown. An exception of another type is not caught here and fails
      // the test too.
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    // The local number is taken before the message is parsed. The first bad message uses 0 and
    // leaves id at 1; after the nine cases id is 9, which is why the good message below prints
    // ID:9.
    EXPECT_EQ(t.m.id, ++expectedNext);  // the number is used up all the same
    // The manager is shared by the cases, so an invitation kept from a refused message would show
    // up here and in the later ones.
    EXPECT_FALSE(t.m.HasInvite());
  }
  t.m.OnMessageReceived(good);
  ASSERT_TRUE(t.m.HasDirectInvite());
  const auto got = t.m.GetDirectInvite();
  EXPECT_EQ(got->ToString(), "ID:9 Direct:True InviteId:55 DisplayId:77 UserName:A AvatarId:1 TitleId:2 Rank:3");
  EXPECT_TRUE(t.w.host.log().Contains("招待を受け取りました:55"));
}

}  // namespace
