/*
 * Feeds server replies to PlayerDataModifiedHandler and checks what each does to the held items,
 * the mission queue and the deck notices. Most tests seed the held set through PlayerDataManager,
 * encode a reply with DiffBody and pass it to Handle, which calls the handler directly. The tests
 * that involve a caller's callback use Run instead, so that the callback and the handler both take
 * part. A subscription made by the fixture records the state at each notice, which is how the
 * order of the steps becomes visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/ReplyFixture.h"

namespace Vantor::ReplyTests {
namespace {

using WWWKit::HKWWW;
using Items_t = std::vector<std::pair<int32_t, int32_t>>;

std::shared_ptr<UpdatedMission> Mission(int32_t id) {
  auto mission = std::make_shared<UpdatedMission>();
  mission->m_dailly_mission_id = id;
  return mission;
}

// Ids run from 1 to count, so the ids at the two ends of the queue show which missions were kept.
std::vector<std::shared_ptr<UpdatedMission>> Missions(int count) {
  std::vector<std::shared_ptr<UpdatedMission>> out;
  for (int i = 1; i <= count; ++i) out.push_back(Mission(i));
  return out;
}

class PlayerDataModifiedHandlerTest : public ReplyFixture {
 protected:
  PlayerDataModifiedHandlerTest() {
    // What the hub saw at each notice: the items and the number of queued missions.
    subscription = vm->subscription->OnUpdateDecksAsObservable().Subscribe([this](const SubscriptionManager::Decks&) {
      // The state is read inside the callback rather than after the handler returns, so a notice
      // sent before the items or the queue had changed would record the older values and fail the
      // comparison.
      notices.push_back({ItemsOf(PlayerDataManager::GetPlayerDataSet()), manager().UpdatedMissionsQueue().size()});
    });
  }

  struct Notice {
    Items_t items;
    size_t missions;
    // Equality lets a test compare the whole vector of notices, which checks their number and
    // their contents at once.
    bool operator==(const Notice&) const = default;
  };

  // Calls the handler directly with SUCCESS and no Run, so a callback set on the record plays no
  // part. Anything the handler throws reaches the test.
  void Handle(const std::shared_ptr<RPCParameter>& record, std::vector<uint8_t> body,
              std::vector<std::pair<std::string, std::string>> headers = {}) {
    HKWWW reply(Response(std::move(body), std::move(headers)), nullptr, record);
    record->PlayerDataModifiedHandler(reply, ResponseStatus::SUCCESS);
  }

  rx::Disposable subscription;
  std::vector<Notice> notices;
};

TEST_F(PlayerDataModifiedHandlerTest, UpdatesThenDeletesThenQueuesMissionsThenNotifiesOnce) {
  PlayerDataManager::SetPlayerDataSet(Items({Item(5, 1), Item(6, 1)}));
  // Item 5 is both updated and deleted: only update-then-delete leaves it out.
  Handle(std::make_shared<DiffRecord>(), DiffBody(Items({Item(5, 3), Item(7, 1)}), Items({Item(5, 0)}), Missions(2)));
  // The held set goes from 5:1, 6:1 to 5:3, 6:1, 7:1 by the update, and the deletion then takes
  // out 5. Deletion goes by id, since the deleted entry has num 0 while the held one has 3. The 2
  // shows that both missions were queued before the single notice.
  EXPECT_EQ(notices, (std::vector<Notice>{{{{6, 1}, {7, 1}}, 2}}));
  EXPECT_TRUE(host.log().Contains("Player Data Updated"));
  EXPECT_FALSE(host.log().Contains("updated is null"));
}

TEST_F(PlayerDataModifiedHandlerTest, WhatEachReplyShapeApplies) {
  struct Case {
    const char* name;
    // A factory rather than a record, so that the rows can use different record types and each run
    // gets a fresh object.
    std::function<std::shared_ptr<RPCParameter>()> record;
    std::vector<uint8_t> body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::string> logged;  // after "Enter PlayerDataModifiedHandler"
    Items_t items;
    size_t notices;
  };
  const Items_t held = {{1, 1}};
  // The only change is item 1 from num 1 to 9, so an end state of 1:1 or 1:9 tells whether the
  // diff was applied.
  const std::vector<uint8_t> diff = DiffBody(Items({Item(1, 9)}), nullptr, std::nullopt);
  RPCParameter::ResponseData envelope;
  envelope.jsonrpc = "2.0";
  ConnectionDatas::BattleFreeMatch::ResponseData plain;
  plain.result = std::make_shared<ConnectionDatas::BattleFreeMatch::Result>();
  DeckAddReply noResult;
  // The X-ERR rows carry the same body as the applied row, and even an empty header value stops
  // the diff: presence counts, not the value. A diff with all three parts null still gives one
  // notice although nothing changes, while a missing or null result gives none.
  const std::vector<Case> cases = {
      {"X-ERR", [] { return std::make_shared<DiffRecord>(); }, diff, {{"X-ERR", "1"}}, {}, held, 0},
      {"x-err in any case", [] { return std::make_shared<DiffRecord>(); }, diff, {{"x-err", ""}}, {}, held, 0},
      {"applied", [] { return std::make_shared<DiffRecord>(); }, diff, {}, {"Player Data Updated"}, {{1, 9}}, 1},
      {"all three null",
       [] { return std::make_shared<DiffRecord>(); },
       DiffBody(nullptr, nullptr, std::nullopt),
       {},
       {"updated is null"},
       held,
       1},
      {"no result member",
       [] { return std::make_shared<EnvelopeRecord>(); },
       Serializer::Serialize(envelope),
       {},
       {"resultField is null"},
       held,
       0},
      {"result not a diff",
       [] { return std::make_shared<PlainResultRecord>(); },
       Serializer::Serialize(plain),
       {},
       {"result is null"},
       held,
       0},
      {"nil result",
       [] { return std::make_shared<DiffRecord>(); },
       Serializer::Serialize(noResult),
       {},
       {"result is null"},
       held,
       0},
      {"nil body", [] { return std::make_shared<DiffRecord>(); }, {0xc0}, {}, {}, held, 0},
  };
  // No text here is part of another, so a match identifies one message. The found texts are
  // gathered in this list's order, not in the order they were logged.
  const std::vector<std::string> watched = {"Player Data Updated", "updated is null", "resultField is null",
                                            "result is null"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one fixture, so the held set, the notices and the log are put back before
    // each one; otherwise a row could pass on what the row before it left.
    PlayerDataManager::SetPlayerDataSet(Items({Item(1, 1)}));
    notices.clear();
    host.log().Clear();
    Handle(c.record(), c.body, c.headers);
    // Entry is logged even when nothing is applied, which separates a handler that stopped early
    // from one that was never called.
    EXPECT_EQ(host.log().Count("Enter PlayerDataModifiedHandler"), 1u);
    std::vector<std::string> logged;
    for (const auto& text : watched)
      if (host.log().Contains(text)) logged.push_back(text);
    EXPECT_EQ(logged, c.logged);
    EXPECT_EQ(ItemsOf(PlayerDataManager::GetPlayerDataSet()), c.items);
    EXPECT_EQ(notices.size(), c.notices);
  }
}

TEST_F(PlayerDataModifiedHandlerTest, TheCallersActionStillRunsWhenXErrStopsTheDiff) {
  PlayerDataManager::SetPlayerDataSet(Items({Item(1, 1)}));
  auto record = std::make_shared<DiffRecord>();
  int ran = 0;
  record->SetCallbackResult(ResponseStatus::SUCCESS, [&](HKWWW&, ResponseStatus) { ++ran; });
  HKWWW reply(Response(DiffBody(Items({Item(1, 9)}), nullptr, std::nullopt), {{"X-ERR", "1"}}), nullptr, record);
  // Run takes the record through its callback as well as the handler, so the counter shows that
  // the header holds back only the diff and not the caller's action.
  Run(record, reply);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(ItemsOf(PlayerDataManager::GetPlayerDataSet()), (Items_t{{1, 1}}));
  EXPECT_TRUE(notices.empty());
}

TEST_F(PlayerDataModifiedHandlerTest, ReusesTheObjectTheCallersActionDecoded) {
  PlayerDataManager::SetPlayerDataSet(Items({Item(1, 1)}));
  auto record = std::make_shared<DiffRecord>();
  record->SetCallbackResult(ResponseStatus::SUCCESS, [](HKWWW& reply, ResponseStatus) {
    // A change to the decoded object shows that the handler did not decode the body again.
    (*reply.GetData<DeckAddReply>()->result->updated->t_item_list)[0]->num = 42;
  });
  HKWWW reply(Response(DiffBody(Items({Item(1, 9)}), nullptr, std::nullopt)), nullptr, record);
  Run(record, reply);
  EXPECT_EQ(record->decodes, 0);
  // The reply says 9, the callback changes the decoded object to 42, and 42 is what ends up held.
  // That needs the callback to run before the handler and both to use the same object.
  EXPECT_EQ(ItemsOf(PlayerDataManager::GetPlayerDataSet()), (Items_t{{1, 42}}));
}

TEST_F(PlayerDataModifiedHandlerTest, MissionsQueueElevenAcrossRepliesAndTheRestAreDropped) {
  Handle(std::make_shared<DiffRecord>(), DiffBody(nullptr, nullptr, Missions(15)));
  // Of ids 1 to 15 the first eleven stay and 12 to 15 are dropped, so a full queue refuses
  // newcomers instead of pushing out its oldest entries. The limit covers the whole queue, not one
  // reply: the single mission sent next does not raise the size.
  ASSERT_EQ(manager().UpdatedMissionsQueue().size(), 11u);
  EXPECT_EQ(manager().UpdatedMissionsQueue().front()->m_dailly_mission_id, 1);
  EXPECT_EQ(manager().UpdatedMissionsQueue().back()->m_dailly_mission_id, 11);
  Handle(std::make_shared<DiffRecord>(), DiffBody(nullptr, nullptr, Missions(1)));
  EXPECT_EQ(manager().UpdatedMissionsQueue().size(), 11u);
}

TEST_F(PlayerDataModifiedHandlerTest, ADiffBeforeAnySetLeavesANewSet) {
  // With no set held, the update has nothing to merge into; the handler has to supply a set, and
  // one notice still goes out.
  PlayerDataManager::SetPlayerDataSet(nullptr);
  Handle(std::make_shared<DiffRecord>(), DiffBody(Items({Item(3, 2)}), nullptr, std::nullopt));
  EXPECT_EQ(ItemsOf(PlayerDataManager::GetPlayerDataSet()), (Items_t{{3, 2}}));
  EXPECT_EQ(notices.size(), 1u);
}

TEST_F(PlayerDataModifiedHandlerTest, ABodyThatDoesNotDecodeRaisesAndAppliesNothing) {
  PlayerDataManager::SetPlayerDataSet(Items({Item(1, 1)}));
  // In MessagePack 0x92 announces an array of two elements, but only one follows, so decoding
  // fails. The checks after it show that the error comes before any item is changed or any notice
  // is sent.
  EXPECT_ANY_THROW(Handle(std::make_shared<DiffRecord>(), {0x92, 0x01}));
  EXPECT_EQ(ItemsOf(PlayerDataManager::GetPlayerDataSet()), (Items_t{{1, 1}}));
  EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace Vantor::ReplyTests
