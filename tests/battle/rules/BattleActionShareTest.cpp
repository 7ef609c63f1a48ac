/*
 * Checks how a shared pointing record becomes a lit tile or a marked hand card on this client. The
 * fixture builds a ShareWorld on top of the field world, hands BattleActionShareData records to
 * its share node, runs a frame and reads back the lit tiles and the card mark. One test takes the
 * longer road and sends a serialized record through the message event handler as a relay. A frame
 * has to run between a record and the expectations on what is lit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "battle/flow/BattleMessageEventHandler.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/rules/FieldManagerWorld.h"
#include "battle/rules/ShareWorld.h"
#include "core/app/VM.h"

namespace Vantor::Tests {
namespace {

class BattleActionShareTest : public FieldManagerWorld {
 protected:
  void SetUp() override {
    FieldManagerWorld::SetUp();
    share.Build(*world.root, world.anchor->transform(), controller, opponentPanel);
    world.w.host.Frame();
  }
  static BattleActionShareData Record(BattleActionShareType type, int32_t playerId = kRulesOpp, int32_t uid = 0,
                                      int32_t index = 0, int32_t x = 0, int32_t y = 0) {
    BattleActionShareData data;
    data.type = static_cast<int32_t>(type);
    data.playerId = playerId;
    data.uid = uid;
    data.index = index;
    data.x = x;
    data.y = y;
    return data;
  }
  void Shared(const BattleActionShareData& data) {
    // Cancel goes first because a record that finds no tile leaves the earlier pointer standing;
    // without it one case would leak into the next.
    share.share->OnActionShare(Record(BattleActionShareType::Cancel));
    share.share->OnActionShare(data);
    world.w.host.Frame();
  }

  ShareWorld share;
};

using Lit = std::vector<std::pair<int32_t, int32_t>>;
using T = BattleActionShareType;

TEST_F(BattleActionShareTest, EachRecordLightsTheTileItNamesFromThisSide) {
  struct Case {
    const char* name;
    BattleActionShareData data;
    Lit lit;
  };
  // The sender sees the board from the other side, so x becomes 4 - x and y becomes 6 - y: (1, 1)
  // lights (3, 5) and the reverse. Relic tiles read back as (100 + index, side), side 0 being the
  // own one. For INT_MIN that subtraction does not fit an int32_t, and nothing may light.
  const std::vector<Case> cases = {
      {"tile mirrored", Record(T::Tile, kRulesOpp, 0, 0, 1, 1), {{3, 5}}},
      {"tile mirrored back", Record(T::Tile, kRulesOpp, 0, 0, 3, 5), {{1, 1}}},
      {"the opponent's relic", Record(T::RericTile, kRulesOpp, 0, 2), {{102, 1}}},
      {"the own relic", Record(T::RericTile, kRulesOwn, 0, 0), {{100, 0}}},
      {"an unknown player's relic is the opponent's", Record(T::RericTile, 99, 0, 3), {{103, 1}}},
      {"relic index off the end", Record(T::RericTile, kRulesOpp, 0, 9), {}},
      {"negative relic index", Record(T::RericTile, kRulesOwn, 0, -1), {}},
      {"tile off the board", Record(T::Tile, kRulesOpp, 0, 0, 7, -2), {}},
      {"tile whose mirror leaves 32 bits", Record(T::Tile, kRulesOpp, 0, 0, INT_MIN, INT_MAX), {}},
      {"cemetery", Record(T::Cemetary, kRulesOpp, kSharedCardUid, 1, 1, 1), {}},
      {"special", Record(T::Special, kRulesOpp, kSharedCardUid, 1, 1, 1), {}},
      {"unknown type", Record(static_cast<T>(42), kRulesOpp, 0, 1, 1, 1), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shared(c.data);
    EXPECT_EQ(share.LitTiles(), c.lit);
    world.w.host.Frame();
    EXPECT_EQ(share.LitTiles(), c.lit);  // renewed every frame
    EXPECT_FALSE(share.CardLit());
  }
}

TEST_F(BattleActionShareTest, AConnectionThatComesAfterTheFirstFrameStillBringsTheOpponentsPointer) {
  VM& vm = *world.w.vm;
  ASSERT_FALSE(vm.battleMessageManager()) << "the first frames ran without a connection";
  world.w.host.Frame();
  NodeRef<BattleMessageManager> connection = MakeNode<BattleMessageManager>(vm);
  connection->SetupDefault(kRulesOwn);
  // SetUp has already run frames with no manager in the VM, so the share node must pick up one
  // that is set later. The frame after this line gives it the chance to do so before the relay
  // arrives.
  vm.SetBattleMessageManager(connection);
  world.w.host.Frame();
  ResponseMessage relay;
  relay.HandlerID = static_cast<int32_t>(MessageHandlerID::MessageRelay);
  relay.Body = Serializer::Serialize(Record(T::Tile, kRulesOpp, 0, 0, 1, 1));
  connection->battleMessageEventHandler()->OnReceive(relay);
  world.w.host.Frame();
  EXPECT_EQ(share.LitTiles(), Lit({{3, 5}}));
  // The VM lets go of the manager before it is killed, and a last frame runs with the connection
  // gone.
  vm.SetBattleMessageManager({});
  connection->Kill();
  world.w.host.Frame();
}

TEST_F(BattleActionShareTest, ARecordThatFindsNoTileKeepsThePointedOne) {
  Shared(Record(T::Tile, kRulesOpp, 0, 0, 1, 1));
  // Called directly, since Shared would send a Cancel first and wipe the tile this test wants
  // kept.
  share.share->OnActionShare(Record(T::Tile, kRulesOpp, 0, 0, 7, -2));
  world.w.host.Frame();
  EXPECT_EQ(share.LitTiles(), Lit({{3, 5}}));
}

TEST_F(BattleActionShareTest, TheHeldHandCardIsMarkedWhileItsFaceIsLoaded) {
  Shared(Record(T::Hand, kRulesOpp, kSharedCardUid));
  EXPECT_TRUE(share.CardLit());
  world.w.host.Frame();
  EXPECT_TRUE(share.CardLit());
  EXPECT_TRUE(share.LitTiles().empty());

  share.share->OnActionShare(Record(T::Cancel));
  world.w.host.Frame();
  EXPECT_FALSE(share.CardLit());
  EXPECT_EQ(share.share->selectHandCardUID, 0);

  // No card in the hand has uid 999, so the mark stays off although the record type is right.
  Shared(Record(T::Hand, kRulesOpp, 999));
  EXPECT_FALSE(share.CardLit());

  // The uid matches again, but a card without its loaded front must not be marked.
  share.facade->flags.DelFlag(BattleCardFacade::Flag::HasFront);
  Shared(Record(T::Hand, kRulesOpp, kSharedCardUid));
  EXPECT_FALSE(share.CardLit());

  // A card that is gone finds nothing.
  share.facade->flags.AddFlag(BattleCardFacade::Flag::HasFront);
  share.card->Kill();
  // The hand stops finding the killed card once this frame has run.
  world.w.host.Frame();
  EXPECT_EQ(share.opponentHand->Find(kSharedCardUid), nullptr);
  Shared(Record(T::Hand, kRulesOpp, kSharedCardUid));
  EXPECT_FALSE(share.CardLit());
}

TEST_F(BattleActionShareTest, TheKillDropsThePointedTile) {
  Shared(Record(T::Tile, kRulesOpp, 0, 0, 1, 1));
  ASSERT_EQ(share.LitTiles(), Lit({{3, 5}}));
  share.share->Kill();
  // The handler is gone as soon as Kill returns, while the tile is checked after one more frame.
  EXPECT_FALSE(share.share->pointerEventHandler);
  world.w.host.Frame();
  EXPECT_TRUE(share.LitTiles().empty());
}

}  // namespace
}  // namespace Vantor::Tests
