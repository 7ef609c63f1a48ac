/*
 * Checks the gift logic without a server: how a gift becomes a reward with a name, a target screen
 * and a limit check, how its message text is formatted, and how a batch is split into gifts to
 * receive and gifts to discard. The tests build a GiftWorld for its master data and texts, and the
 * table tests build a new one for every row, so owned cards and log lines do not carry over. Where
 * owned cards matter, SetCards runs before the models are made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/home/gift/GiftConnectionStates.h"
#include "features/home/gift/GiftWorld.h"

namespace gift_models_test {

using gift_test::GiftWorld;
using gift_test::kCardId;
using gift_test::kIconId;
using Vantor::RewardType;
using Vantor::SequenceType;

TEST(GiftModel, TheRewardIsBuiltFromTheGiftForTheGiftBox) {
  GiftWorld w;
  const auto model = GiftWorld::Model(1, 2, kCardId, 2);
  ASSERT_TRUE(model->rewardData && model->rewardData->reward);
  const auto& reward = *model->rewardData->reward;
  EXPECT_EQ(reward.rewardType, RewardType::CARD);
  EXPECT_EQ(reward.rewardId, kCardId);
  EXPECT_EQ(reward.num, 2);
  EXPECT_EQ(reward.cardSizeType, Vantor::ConstDefines::CardDisplayType::Type_09);
  EXPECT_EQ(reward.cardDetailPlace, Vantor::ConstDefines::CardDetailPlace::GIFT);

  // Given reward data is kept as it is.
  auto given = std::make_shared<Vantor::GiftRewardData>();
  // This compares shared pointers, so it proves that the very object passed in is kept, not an
  // equal copy rebuilt from the gift.
  EXPECT_EQ(Vantor::GiftModel(GiftWorld::Gift(2, 1, 1001, 1), given).rewardData, given);
}

TEST(GiftRewardData, NameTargetAndLimitFollowTheReward) {
  struct Case {
    const char* name;
    int32_t type, id, amount, owned;
    std::string itemName;
    SequenceType target;
    bool over;
  };
  // The possession limit is 3 copies, and reaching it is still allowed: 1 owned plus 2 makes 3 and
  // is not over, while 2 owned plus 2 makes 4 and is. Type 8 has no reward behind it, yet all
  // three queries must still answer: an empty name, Home and not over.
  const std::vector<Case> cases = {
      {"paid item", 1, 1001, 5, 0, "ルビー×5", SequenceType::CardShop, false},
      {"material", 1, 3001, 50, 0, "ダスト×50", SequenceType::Deck, false},
      {"other item type", 1, 5001, 1, 0, "記念品×1", SequenceType::Home, false},
      {"card reaching the limit", 2, kCardId, 2, 1, "【カード】剣士×2", SequenceType::Deck, false},
      {"card passing the limit", 2, kCardId, 2, 2, "【カード】剣士×2", SequenceType::Deck, true},
      {"icon", 3, kIconId, 1, 0, "【アイコン】盾×1", SequenceType::Menu, false},
      {"item set: no reward to show", 8, 1, 1, 0, "", SequenceType::Home, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GiftWorld w;
    w.SetCards({{kCardId, c.owned}});
    const auto model = GiftWorld::Model(1, c.type, c.id, c.amount);
    EXPECT_EQ(model->rewardData->GetItemName(), c.itemName);
    EXPECT_EQ(model->rewardData->GetRewardSequence(), c.target);
    EXPECT_EQ(model->rewardData->IsLimitOverWhenReceived(), c.over);
  }
}

TEST(GiftModel, TheDescriptionFormatsTheMasterMessageAndNeverBreaks) {
  struct Case {
    const char* name;
    int32_t messageId;
    std::optional<std::string> own;
    std::string shown;
    bool warned;
  };
  // The master message wins over the gift's own text, which fills its {0}. An id the master lacks
  // falls back to the own text, and with neither of them, or with an empty master text, the
  // no-setting text appears. A format that cannot be filled is shown raw and leaves a warning in
  // the log.
  const std::vector<Case> cases = {
      {"placeholder filled", 5, "限定パック", "限定パックのお届けです", false},
      {"no placeholder", 6, "限定パック", "いつもありがとうございます", false},
      {"message missing from the master", 99, "限定パック", "限定パック", false},
      {"no message, no text", 0, std::nullopt, "説明なし", false},
      {"empty master text", 9, "限定パック", "説明なし", false},
      {"a placeholder with no argument", 7, "限定パック", "{1}をどうぞ", true},
      {"a stray brace", 8, "限定パック", "{0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GiftWorld w;
    auto gift = GiftWorld::Gift(1, 1, 1001, 1);
    gift->m_message_id = c.messageId;
    gift->message_text = c.own;
    EXPECT_EQ(Vantor::GiftModel(gift).GetItemDescription(), c.shown);
    // Both directions are checked: the broken formats must log the warning, and the ordinary
    // fallbacks must stay silent.
    EXPECT_EQ(w.host.log().Contains("ギフトメッセージ"), c.warned);
  }
}

TEST(GiftReceiveAllState, PreparationSplitsReceivesFromDiscardsAndCountsOnlyReceivedCards) {
  struct Shown {
    RewardType type;
    int32_t id;
    int32_t num;
  };
  struct Case {
    const char* name;
    int32_t owned;
    std::vector<std::pair<int32_t, int32_t>> gifts;  // reward type and amount: card 10 or item 1001
    std::vector<int64_t> receive, discard;           // gift ids are 1, 2, ... in order
    std::vector<Shown> shown;
  };
  // Gifts are weighed in order against a running count with a limit of 3. With 0 owned, the first
  // gift of 2 brings the count to 2, and the second would make 4, so it is discarded as a whole.
  // The expected amounts of item 3001 are 30 for each copy past the limit: one copy past gives 30,
  // two give 60.
  const std::vector<Case> cases = {
      // The second gift still fits once the first is discarded rather than counted up to the limit.
      {"owned 2, cards 2 then 1", 2, {{2, 2}, {2, 1}}, {2}, {1}, {{RewardType::ITEM, 3001, 30}, {RewardType::CARD, kCardId, 1}}},
      {"owned 0, cards 2 then 2", 0, {{2, 2}, {2, 2}}, {1}, {2}, {{RewardType::CARD, kCardId, 2}, {RewardType::ITEM, 3001, 30}}},
      {"owned 3, every card over", 3, {{2, 1}, {2, 2}}, {}, {1, 2},
       {{RewardType::ITEM, 3001, 30}, {RewardType::ITEM, 3001, 60}}},
      {"items only", 3, {{1, 100}, {1, 50}}, {1, 2}, {}, {{RewardType::ITEM, 1001, 100}, {RewardType::ITEM, 1001, 50}}},
      {"no gifts", 0, {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GiftWorld w;
    w.SetCards({{kCardId, c.owned}});
    std::vector<Vantor::GiftModelPtr> gifts;
    for (size_t i = 0; i < c.gifts.size(); ++i) {
      const auto [type, amount] = c.gifts[i];
      gifts.push_back(GiftWorld::Model(static_cast<int64_t>(i + 1), type, type == 2 ? kCardId : 1001, amount));
    }
    auto probe = w.StartProbe(SequenceType::Home);
    auto all = Vantor::MakeNode<Vantor::GiftReceiveAllState>(*probe, gifts);
    // No frame has run since MakeNode, so the split has to be complete as soon as the node is
    // created.
    EXPECT_EQ(all->receiveGiftIds, c.receive);
    EXPECT_EQ(all->discardGiftIds, c.discard);
    const auto shown = all->ShownRewards();
    ASSERT_EQ(shown.size(), c.shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      ASSERT_TRUE(shown[i] && shown[i]->reward) << i;
      EXPECT_EQ(shown[i]->reward->rewardType, c.shown[i].type) << i;
      EXPECT_EQ(shown[i]->reward->rewardId, c.shown[i].id) << i;
      EXPECT_EQ(shown[i]->reward->num, c.shown[i].num) << i;
      // Item 3001 stands in for a discarded card here, and it must carry the display settings of
      // the gift box too.
      if (c.shown[i].id == 3001) {
        EXPECT_EQ(shown[i]->reward->cardSizeType, Vantor::ConstDefines::CardDisplayType::Type_05);
        EXPECT_EQ(shown[i]->reward->cardDetailPlace, Vantor::ConstDefines::CardDetailPlace::GIFT);
      }
    }
    // The state is still under way at this point, so it is ended by hand before its probe and the
    // world go out of scope.
    all->Kill();
  }
}

TEST(GiftReceiveState, ADiscardShowsTheWholeGiftsSellValue) {
  GiftWorld w;
  const auto card = GiftWorld::Model(4, 2, kCardId, 2);
  // The conversion swaps only the reward: the result still refers to the original gift, so its id
  // remains the one to send.
  const auto converted = Vantor::GiftReceiveState::ConvertDiscardData(card);
  ASSERT_TRUE(converted && converted->rewardData && converted->rewardData->reward);
  EXPECT_EQ(converted->gift, card->gift);
  EXPECT_EQ(converted->rewardData->reward->rewardId, 3001);
  EXPECT_EQ(converted->rewardData->reward->num, 60);  // 30 for each of the two copies
  const auto item = GiftWorld::Model(5, 1, 1001, 3);
  // An item has nothing to convert, so the same pointer comes back.
  EXPECT_EQ(Vantor::GiftReceiveState::ConvertDiscardData(item), item);
}

}  // namespace gift_models_test
