/*
 * Checks the card objects that BattleDataManager builds from hand records, uids, bare card ids and
 * master rows. A card joins a hand record, which carries uid, cost and playability, with a master
 * row and a list of skills; when the row is hidden or absent, the card falls back to placeholder
 * values. The tests also follow later updates, which replace the hand record or a skill's cost,
 * and show what a clone shares with its source.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "MirrorWorld.h"
#include "battle/rules/BattleCardData.h"

namespace {

using namespace Vantor;
using namespace Vantor::Tests;

std::vector<int32_t> SkillIds(const BattleCardData& card) {
  std::vector<int32_t> ids;
  for (const auto& s : card.skillList()) ids.push_back(s->GetSkillID());
  return ids;
}

using BattleCardDataTest = MirrorWorld;

TEST_F(BattleCardDataTest, WhatTheClientMayKnowOfAHandCard) {
  struct Case {
    const char* name;
    HandCardData hand;
    bool full;
  };
  // Hand takes uid, player id, card id and cost, then whether the card is opened. An opponent's
  // card stays unknown until opened, although the record here already carries card id 1. An own
  // card is known without that flag, unless its id, such as 77, has no master row.
  const Case cases[] = {
      {"hidden opponent card", Hand(5, kOpponentId, 1, 4), false},
      {"the same record opened", Hand(5, kOpponentId, 1, 4, true), true},
      {"own card", Hand(6, kOwnId, 1, 4), true},
      {"own card master data lacks", Hand(7, kOwnId, 77, 4), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto card = mirror.CreateBattleCardDataByHandCard(c.hand);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->uid(), c.hand.UID);
    EXPECT_EQ(card->GetCost(), 4);  // the server's cost, never the printed one
    if (c.full) {
      EXPECT_EQ(card->GetName(), "Scout");
      EXPECT_EQ(card->GetId(), 1);
      EXPECT_EQ(card->GetSortId(), 0);
      EXPECT_EQ(card->GetCostOrigin(), 2);
      EXPECT_EQ(card->GetPower(), 2);
      EXPECT_EQ(card->GetToughnessMax(), 3);
      EXPECT_EQ(card->GetCardType(), CardType::MINION);
      EXPECT_EQ(SkillIds(*card), (std::vector<int32_t>{100, 101}));
    } else {
      EXPECT_EQ(card->GetName(), "UnknownCard");
      EXPECT_EQ(card->GetId(), 0);
      // The largest int32_t places unknown cards behind known ones in an ascending sort.
      EXPECT_EQ(card->GetSortId(), std::numeric_limits<int32_t>::max());
      EXPECT_EQ(card->GetDescription(), "");
      EXPECT_EQ(card->GetCostOrigin(), 0);
      EXPECT_EQ(card->GetCardType(), CardType::UNKNOWN);
      EXPECT_FALSE(card->GetTribes().has_value());
      EXPECT_FALSE(card->IsDisplay());
      EXPECT_TRUE(card->skillList().empty());
      EXPECT_FALSE(card->HasActiveSkill());
    }
  }
}

TEST_F(BattleCardDataTest, CreatorsFromUidsTempCardsAndMasterCards) {
  mirror.UpdateHandCardData(std::vector<std::optional<HandCardData>>{Hand(3, kOwnId, 2, 6)});
  const auto fromUid = mirror.CreateBattleCardDataByHandCardUID(3);
  ASSERT_NE(fromUid, nullptr);
  EXPECT_EQ(fromUid->GetName(), "Warden");

  // The capture has to exist before the failing lookup, because the log line is checked as well as
  // the null result.
  eng::testing::LogCapture log;
  EXPECT_EQ(mirror.CreateBattleCardDataByHandCardUID(4), nullptr);
  EXPECT_TRUE(log.Contains("<color=red>BattleDataManager handCardData is null cardUID=4</color>"));

  // A temporary card has no hand record behind it, so its uid is -1 and its cost is the printed 5.
  const auto temp = mirror.CreateTempBattleCardData(2);
  EXPECT_EQ(temp->uid(), -1);
  EXPECT_EQ(temp->handCardData().CardId, 2);
  EXPECT_EQ(temp->GetCost(), 5);
  EXPECT_EQ(SkillIds(*temp), (std::vector<int32_t>{100, 102}));

  const auto master = MasterDataManager::MasterDataSet();
  // Without a third argument the printed cost 2 applies; passing 9 overrides it. No player owns
  // such a card, so its PlayerId stays 0 and it cannot be played.
  const auto printed = mirror.CreateBattleCardData(master->GetCard(1), 12);
  EXPECT_EQ(printed->uid(), 12);
  EXPECT_EQ(printed->GetCost(), 2);
  EXPECT_EQ(printed->handCardData().PlayerId, 0);
  EXPECT_FALSE(printed->CanPlay());
  EXPECT_EQ(mirror.CreateBattleCardData(master->GetCard(1), 12, 9)->GetCost(), 9);
  EXPECT_EQ(mirror.CreateBattleCardData(nullptr, 13)->GetName(), "UnknownCard");
}

TEST_F(BattleCardDataTest, SkillsCostsAndTheActiveSkill) {
  const auto master = MasterDataManager::MasterDataSet();
  const auto scout = mirror.CreateBattleCardDataByHandCard(Hand(1, kOwnId, 1, 2));
  ASSERT_EQ(scout->skillList().size(), 2u);
  const auto& active = scout->skillList()[0];
  EXPECT_TRUE(active->isActiveSkill);
  EXPECT_EQ(scout->activeSkill(), active);
  EXPECT_EQ(active->cost, 3);
  ASSERT_NE(active->range, nullptr);
  EXPECT_EQ(active->range->id, 7);
  EXPECT_EQ(scout->FindPassiveSkill()->GetSkillID(), 101);
  EXPECT_EQ(scout->skillList()[1]->range, nullptr);  // no range for m_range 0

  // The skill is found by id: 100 drops from cost 3 to 1, so one mana is enough and none is not.
  // Id 555 belongs to no skill of this card and changes nothing, which the passive skill's cost of
  // 0 confirms.
  scout->UpdateSkillCost(100, 1);
  scout->UpdateSkillCost(555, 9);
  EXPECT_TRUE(active->CanPlayCost(1));
  EXPECT_FALSE(active->CanPlayCost(0));
  EXPECT_EQ(scout->skillList()[1]->cost, 0);

  // Two active skills: the last one counts.
  const BattleCardData warden(master->GetCard(2), mirror.FindAllSkill(*master->GetCard(2)));
  // Both of this card's skills, 100 and 102, are active, so no passive one is left to find.
  EXPECT_EQ(warden.activeSkill()->GetSkillID(), 102);
  EXPECT_EQ(warden.FindPassiveSkill(), nullptr);
}

TEST_F(BattleCardDataTest, CostFollowsTheHandRecordAndClonesShareTheSkills) {
  auto card = mirror.CreateBattleCardDataByHandCard(Hand(1, kOwnId, 1, 2, false, CardCanUse::Use));
  EXPECT_TRUE(card->CanPlay());
  EXPECT_TRUE(card->CanUseState(CardCanUse::Use));
  // The new record replaces cost and playability together. The printed cost is read from the
  // master row and stays 2.
  card->UpdateHandData(Hand(1, kOwnId, 1, 7, false, CardCanUse::NoTurn));
  EXPECT_EQ(card->GetCost(), 7);
  EXPECT_EQ(card->GetCostOrigin(), 2);
  EXPECT_FALSE(card->CanPlay());
  EXPECT_TRUE(card->CanUseState(CardCanUse::NoTurn));

  const auto clone = card->Clone();
  EXPECT_EQ(clone->mCard(), card->mCard());
  // A clone holds the same skill objects, so a skill cost set through it shows on the source card
  // too. The hand record is separate: giving the clone cost 3 leaves the source at 7.
  clone->UpdateSkillCost(100, 8);
  EXPECT_EQ(card->activeSkill()->cost, 8);
  clone->UpdateHandData(Hand(1, kOwnId, 1, 3));
  EXPECT_EQ(card->GetCost(), 7);
}

}  // namespace
