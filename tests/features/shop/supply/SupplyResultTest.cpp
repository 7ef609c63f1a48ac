/*
 * Follows a draw from the server's reply to the result screen and back to the store.
 * SupplyGachaSpin::HandOver turns the reply into the entry cached under CacheKey::Slot. The
 * SlotSequence reads it, runs the machine if the draw can be laid, and then opens the result or an
 * error dialog. StartDraw sets this path going and UntilResult skips the machine, so most tests
 * begin on the result screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SupplyWorld.h"
#include "core/korvet/CacheManager.h"
#include "features/shop/SlotSequence.h"
#include "features/shop/supply/ShopSupplyGachaResult.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/presenter/UIAnswer.h"

namespace {

using home_test::HomeUIController;
using namespace supply_test;
using Vantor::CacheKey;
using Vantor::SequenceType;
using Vantor::UIType;

// Reward type 1 is the item kind, the same one the pool entries paid out in gold use.
std::shared_ptr<Vantor::ShopSupplySpin::RewardItem> Given(int32_t itemId, int32_t num) {
  auto item = std::make_shared<Vantor::ShopSupplySpin::RewardItem>();
  item->reward_type = 1;
  item->reward_id = itemId;
  item->reward_num = num;
  return item;
}

// Tab 2: a pool of three (an icon, a sleeve, an icon) for 10 crystals or 100 gold; entry 901 of another tab.
struct ResultWorld : SupplyWorld {
  // Entry 901 belongs to tab 9, which is not on sale here. It has a row in the table but no place
  // in the pool of tab 2, which is what the tests of dropped and foreign entries need.
  ResultWorld() {
    ui->factoryTypes = {UIType::SupplyGachaResult, UIType::SlotSkip};
    tabs = {Tab(1, 1, 1), Tab(2, 2, 2)};
    spinWays = {SpinWay(21, 2, kCrystal, 10), SpinWay(22, 2, kGold, 100)};
    pool = {Entry(201, 2, 1, kIcon, 1), Entry(202, 2, 2, kSleeve, 2), Entry(203, 2, 3, kIcon, 3), Entry(901, 9, 1, kIcon, 4)};
  }
  // Built afresh from the tables on each call, so Apply must have run before. The cast would give
  // null if tab 2 were not a pool.
  std::shared_ptr<Vantor::ExpansionSupplyGacha> Spun() {
    return std::dynamic_pointer_cast<Vantor::ExpansionSupplyGacha>(
        Vantor::ShopSupplyStoreViewModel::Build(2, vm->cache.get())->Find(2));
  }
  // A hand-over from the reply's ids, and the slot sequence started on it.
  Vantor::NodeRef<Vantor::SlotSequence> StartDraw(int32_t drawn, std::vector<int32_t> reel, bool duplicated,
                                                  std::vector<std::shared_ptr<Vantor::ShopSupplySpin::RewardItem>> given) {
    Apply();
    Vantor::ShopSupplySpin::Result reply;
    reply.reward_id = drawn;
    reply.slot_items = std::move(reel);
    reply.duplicated = duplicated ? 1 : 0;
    reply.replace_reward = std::move(given);
    // The hand-over goes into the cache before the sequence is made current, because the sequence
    // takes its draw from there and not from an argument.
    vm->cache->Set(CacheKey::Slot, Vantor::SupplyGachaSpin::HandOver(Spun(), reply));
    auto seq = Vantor::MakeNode<Vantor::SlotSequence>(*manager, manager->refTransform());
    seq->sequenceType = SequenceType::SupplyGacha;
    manager->SetCurrentSequence(seq);
    return seq;
  }
  // Skips the machine (when there is one) and waits for the result screen's view.
  Vantor::ShopSupplyGachaResultPresenter* UntilResult(Vantor::SlotSequence& seq) {
    // Remains null if no result screen opens, so the callers assert on it. The sequence creates
    // its slot only after a while, and for some draws not at all, hence the null check before the
    // skip, which waits for the Ready flag.
    Vantor::ShopSupplyGachaResultPresenter* result = nullptr;
    host.RunUntil([&] {
      if (Vantor::SlotController* slot = seq.slot.get(); slot && slot->flag().HasFlag(Vantor::SlotController::Flag::Ready))
        slot->OnPressSkip();
      result = ui->Last<Vantor::ShopSupplyGachaResultPresenter>(UIType::SupplyGachaResult);
      return result && result->view();
    }, 600);
    return result;
  }
};

TEST(SupplyGachaSpin, TheHandOverKeepsTheReelOrderAndDropsEntriesOutsideThePool) {
  ResultWorld w;
  w.Apply();
  Vantor::ShopSupplySpin::Result reply;
  reply.reward_id = 202;
  // 901 is in another tab's pool and 77 in no table, so both are dropped. The second 203 is kept:
  // a reel may show an entry twice.
  reply.slot_items = std::vector<int32_t>{203, 901, 202, 77, 203};
  // The reply carries a number, and 2 counts as a duplicate just as 1 does.
  reply.duplicated = 2;
  reply.replace_reward = std::vector{Given(kGold, 5), Given(kCrystal, 1)};
  const auto cache = Vantor::SupplyGachaSpin::HandOver(w.Spun(), reply);
  std::vector<int32_t> ids;
  for (const auto& e : cache->slotItems) ids.push_back(e->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{203, 202, 203}));
  EXPECT_EQ(cache->rewardId, 202);
  EXPECT_TRUE(cache->hasItem);
  EXPECT_EQ(cache->compensationItems.size(), 2u);
  EXPECT_EQ(cache->expansion->id, 2);
  EXPECT_TRUE(w.host.log().Contains("Supply gacha 2: reel entry 901 is not in the pool, dropped"));
  // Both lists are optional in the reply. Leaving them unset gives empty lists in the hand-over,
  // not a failure.
  reply.slot_items.reset();
  reply.replace_reward.reset();
  reply.duplicated = 0;
  const auto bare = Vantor::SupplyGachaSpin::HandOver(w.Spun(), reply);
  EXPECT_TRUE(bare->slotItems.empty());
  EXPECT_TRUE(bare->compensationItems.empty());
  EXPECT_FALSE(bare->hasItem);
}

TEST(ShopSupplyGachaResult, ADuplicateShowsNoMarkerAndOnlyTheFirstReplacementAFirstDrawItsMarker) {
  struct Case {
    const char* what;
    bool duplicated;
    std::vector<std::shared_ptr<Vantor::ShopSupplySpin::RewardItem>> given;
    bool marker;
    const char* main;  // null: the item area hidden
    const char* sub;
  };
  // The last case separates the two conditions: without a replacement the item area is hidden, but
  // the marker stays away too, because it follows the duplicate flag and not the replacements. In
  // the second case the five gold are shown and the crystal after them is not.
  const std::vector<Case> cases = {
      {"a first-time reward", false, {}, true, nullptr, nullptr},
      {"a duplicate replaced twice", true, {Given(kGold, 5), Given(kCrystal, 1)}, false, "ゴールド×5", "ゴールドに変わりました"},
      {"a duplicate without a replacement", true, {}, false, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResultWorld w;
    auto seq = w.StartDraw(202, {201, 202, 203}, c.duplicated, c.given);
    auto* result = w.UntilResult(*seq);
    ASSERT_NE(result, nullptr);
    auto& v = *result->view();
    EXPECT_EQ(v.m_SupplyGachaItem->m_HasItem->activeSelf(), c.marker);
    EXPECT_TRUE(v.m_SupplyGachaItem->m_SleeveObject->activeSelf());
    EXPECT_EQ(v.m_ItemAnchor->activeSelf(), c.main != nullptr);
    if (c.main) {
      EXPECT_EQ(v.m_TitleText->text(), c.main);
      EXPECT_EQ(v.m_SubText->text(), c.sub);
    }
    // One button for each way of paying for tab 2, so the player can spin again from the result.
    EXPECT_EQ(v.m_BuyButtonAnchor->childCount(), 2);
    EXPECT_FALSE(w.Requested());
  }
}

TEST(SlotSequence, ClosingTheResultReturnsToTheStoreWhichOpensOnItsFirstTab) {
  ResultWorld w;
  auto seq = w.StartDraw(201, {201, 202, 203}, false, {});
  auto* result = w.UntilResult(*seq);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(w.vm->cache->ContainsKey(CacheKey::Slot));  // read and left
  result->view()->OnPressClose();
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::SupplyShop);
  EXPECT_EQ(w.Requested()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(SequenceType::SupplyShop));
  EXPECT_FALSE(w.Requested()->force);
  EXPECT_TRUE(w.host.log().Contains("サプライを購入します"));
  w.host.Frames(1);
  EXPECT_TRUE(seq->state().GetChild().IsTerm());
  // The draw came from tab 2, but nothing left behind leads back there, so a store opened without
  // a wish selects tab 1.
  EXPECT_EQ(Vantor::ShopSupplyStoreViewModel::Build(0, w.vm->cache.get())->selectExpansion, 1);
}

// Three fallbacks, each with less to go on: an empty reel still gets a machine, a draw outside the
// pool skips the machine but has a row to show, and an id without a row leaves only the dialog and
// the way back to the store.
TEST(SlotSequence, DrawsTheMachineCannotLayReachTheResultOrAnErrorDialog) {
  {
    SCOPED_TRACE("an empty reel lays the drawn entry alone");
    ResultWorld w;
    auto seq = w.StartDraw(203, {}, false, {});
    auto* result = w.UntilResult(*seq);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(seq->slot);
    EXPECT_EQ(seq->slot->reelItems().size(), 1u);
    EXPECT_EQ(result->model.gachaModel->id, 203);
  }
  {
    SCOPED_TRACE("an entry of another tab: no machine, the result from its master row");
    ResultWorld w;
    auto seq = w.StartDraw(901, {201, 202}, false, {});
    auto* result = w.UntilResult(*seq);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(seq->slot);
    // Reward 4 is the icon in the row of entry 901, which shows that the result was made from that
    // row, since the pool of tab 2 does not hold it.
    EXPECT_EQ(result->model.gachaModel->reward->reward_id, 4);
  }
  {
    SCOPED_TRACE("an entry no table has: the error dialog, then the store");
    ResultWorld w;
    w.texts->texts.insert({"Common_Connection_Error_DefaultMessage", "エラー"});
    auto seq = w.StartDraw(555, {201}, false, {});
    Vantor::SystemDialogPresenter* dialog = nullptr;
    // The assignment inside the condition is intended: it ends the wait once the dialog exists and
    // keeps the pointer for the checks below.
    ASSERT_TRUE(w.host.RunUntil([&] { return (dialog = w.ui->Last<Vantor::SystemDialogPresenter>(UIType::SystemDialog)); }));
    EXPECT_EQ(w.ui->Count(UIType::SupplyGachaResult), 0);
    EXPECT_EQ(dialog->model->messageLabel, "エラー");
    HomeUIController::Answer(*dialog);
    ASSERT_TRUE(w.Requested());
    EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::SupplyShop);
  }
}

TEST(ShopSupplyGachaResult, SpinningAgainShortOfCrystalsOpensTheLackDialogAndReturnsToWaitWithTheSameButtons) {
  ResultWorld w;
  // One crystal short of the 10 that way 21 costs.
  w.holdings = {{kCrystal, 9}};
  auto seq = w.StartDraw(201, {201, 202, 203}, false, {});
  auto* result = w.UntilResult(*seq);
  ASSERT_NE(result, nullptr);
  eng::Transform& anchor = *result->view()->m_BuyButtonAnchor;
  anchor.GetChild(0).sceneObject().GetComponent<Vantor::CommonGachaBuyViewItem>()->OnPressBuyPack();
  EXPECT_EQ(result->selectSupplyGacha->id, 21);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Count(UIType::Shop_CrystalLack) > 0; }, 10));
  EXPECT_EQ(w.ui->Count(UIType::Toast), 0);
  HomeUIController::Answer(*w.ui->Last(UIType::Shop_CrystalLack));
  // State 0 is the one in which the result waits for a press. The two buttons counted after it
  // show that coming back did not add a second set.
  ASSERT_TRUE(w.host.RunUntil([&] { return result->selectState()->IsState(0); }));
  EXPECT_EQ(anchor.childCount(), 2);
  EXPECT_FALSE(w.Requested());
}

}  // namespace
