// The battle peer's fixture scripts over the real battle connection: the selection calls read to their
// requests, and the relayed pointer records light the fixture board as the share controller shows them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/flow/BattleActionShareData.h"
#include "battle/rules/FieldManagerOverPeer.h"
#include "battle/rules/SelectTargetUtility.h"
#include "battle/rules/ShareWorld.h"
#include "net/Serializer.h"

namespace Vantor::Tests {
namespace {

BattlePeer::Script PeerScript(const char* name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "../../../tools/battle_peer/scripts" / name;
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return BattlePeer::Script::FromJson(text.str());
}

class SelectCallsOverPeer : public FieldManagerOverPeer {
 protected:
  SelectCallsOverPeer() { script = PeerScript("select_targets.json"); }
};

TEST_F(SelectCallsOverPeer, EachCallReadsToItsRequestAndAnUnhandledTypeIsDropped) {
  std::vector<std::shared_ptr<ISelectTarget>> requests;
  ASSERT_TRUE(FramesUntil([&] {
    auto [id, message] = connection->Dequeue();
    if (message && message->SvCall) requests.push_back(SelectTargetUtility::CreateFromCall(*message->SvCall));
    return requests.size() == 9;
  }));
  const std::vector<SelectType> types = {SelectType::FieldObject, SelectType::Hand, SelectType::Field,
                                         SelectType::None, SelectType::Summon, SelectType::FieldObjectAndHand,
                                         SelectType::Card, SelectType::FieldObjectWithTile,
                                         SelectType::FieldObjectAndHand};
  for (size_t i = 0; i < types.size(); ++i) {
    SCOPED_TRACE(i);
    if (types[i] == SelectType::None) {
      EXPECT_EQ(requests[i], nullptr);  // YesNo: logged, not queued
      continue;
    }
    ASSERT_NE(requests[i], nullptr);
    EXPECT_EQ(requests[i]->selectType(), types[i]);
  }
  const auto unit = std::dynamic_pointer_cast<SelectFieldTarget>(requests[0]);
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->uids, (std::optional<std::vector<int32_t>>(std::vector<int32_t>{2, 3})));
  EXPECT_EQ(unit->x(), 2);
  const auto card = std::dynamic_pointer_cast<SelectCard>(requests[6]);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->selectNum(), 2);
  const auto summon = std::dynamic_pointer_cast<SelectField>(requests[4]);
  ASSERT_TRUE(summon && summon->summons);
  EXPECT_EQ((*summon->summons)[0].CardId, 50);
  EXPECT_FALSE(std::dynamic_pointer_cast<SelectFieldObjectWithTile>(requests[7])->tiles);  // "t" []
  EXPECT_EQ(std::dynamic_pointer_cast<SelectCounter>(requests[5])->limit, 5);   // a skill's call
  EXPECT_EQ(std::dynamic_pointer_cast<SelectCounter>(requests[8])->limit, 12);  // the counter call's Args
}

class ShareOverPeer : public FieldManagerOverPeer {
 protected:
  ShareOverPeer() { script = PeerScript("action_share.json"); }

  void SetUp() override {
    FieldManagerOverPeer::SetUp();
    if (HasFatalFailure()) return;
    share.Build(*world.root, world.anchor->transform(), controller, opponentPanel);
    received = connection->battleMessageEventHandler()->OnActionShareAsObservable().Subscribe(
        [this](const BattleActionShareData&) { ++records; });
    world.w.host.Frame();  // the controller subscribes
  }
  void TearDown() override {
    received.Dispose();
    FieldManagerOverPeer::TearDown();
  }

  // Each own share record steps the peer's script on by one; true once its answers of `count` records
  // in all have come, in the frame they came.
  bool Step(int32_t count) {
    BattleActionShareData mine;
    mine.type = static_cast<int32_t>(BattleActionShareType::Cancel);
    share.share->Send(mine);
    return FramesUntil([&] { return records >= count; });
  }
  // The lit tiles of each of the next frames.
  std::vector<std::vector<std::pair<int32_t, int32_t>>> NextFrames(int n) {
    std::vector<std::vector<std::pair<int32_t, int32_t>>> frames;
    for (int i = 0; i < n; ++i) {
      world.w.host.Frame();
      frames.push_back(share.LitTiles());
    }
    return frames;
  }

  ShareWorld share;
  rx::Disposable received;
  int32_t records = 0;
};

using Frames = std::vector<std::vector<std::pair<int32_t, int32_t>>>;

TEST_F(ShareOverPeer, RelayedRecordsLightTheBoardEachFrameUntilCancel) {
  ASSERT_TRUE(Step(1));  // Tile (1, 1)
  EXPECT_EQ(NextFrames(3), Frames(3, {{3, 5}}));
  ASSERT_TRUE(Step(2));  // Cancel
  EXPECT_EQ(NextFrames(3), Frames(3));

  ASSERT_TRUE(Step(7));  // relic 9, tiles off the board, a uid the hand lacks, a cemetery record
  EXPECT_EQ(NextFrames(3), Frames(3));
  EXPECT_FALSE(share.CardLit());
  EXPECT_FALSE(share.share->pointerEventHandler);

  ASSERT_TRUE(Step(9));  // hand card 77, the own relic tile 1
  EXPECT_EQ(NextFrames(2), Frames(2, {{101, 0}}));
  EXPECT_TRUE(share.CardLit());
  ASSERT_TRUE(Step(10));  // Cancel
  EXPECT_EQ(NextFrames(2), Frames(2));
  EXPECT_FALSE(share.CardLit());

  // What the controller relayed reached the peer as MessageRelay records, only while the own side was
  // active.
  data.UpdatePlayerActive(kRulesOpp);
  share.share->Send(BattleActionShareData{});
  NextFrames(20);
  const auto got = peer->received();
  ASSERT_EQ(got.size(), 5u);
  for (const auto& r : got) {
    EXPECT_EQ(static_cast<MessageHandlerID>(r.request.HandlerID), MessageHandlerID::MessageRelay);
    EXPECT_EQ(Serializer::Deserialize<BattleActionShareData>(*r.request.Body).type,
              static_cast<int32_t>(BattleActionShareType::Cancel));
  }
}

}  // namespace
}  // namespace Vantor::Tests
