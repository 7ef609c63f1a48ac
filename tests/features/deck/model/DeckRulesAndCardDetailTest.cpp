/*
 * Checks the deck rules, the card detail model and the deck editor's card entries against the
 * small card table of DeckModelWorld. Most tests walk a table of cases, each set next to a limit
 * or breaking one condition, and SCOPED_TRACE names the failing one. Player data is set before a
 * detail model is built, since the model takes its count and dust from there unless a count is
 * passed in. Expected messages are either the texts given here or plain keys, because the text
 * table answers an unknown key with itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardDetailViewModel.h"
#include "data/master/CardCatalogue.h"
#include "data/master/MCardSkill.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/deck/model/DeckEditCardViewItemData.h"
#include "features/deck/model/DeckModelWorld.h"
#include "features/deck/model/DeckValidator.h"

namespace Vantor::DeckModelTests {
namespace {

using Display = ConstDefines::CardDisplayType;
using Place = ConstDefines::CardDetailPlace;

// The validator takes one entry per copy, not a count, so {{100, 2}, {200, 1}} becomes three
// pointers, the first two to the same card.
std::vector<std::shared_ptr<const ICard>> CopiesOf(std::vector<std::pair<int32_t, int32_t>> cards) {
  std::vector<std::shared_ptr<const ICard>> out;
  for (const auto& [id, num] : cards)
    for (int32_t i = 0; i < num; ++i) out.push_back(MasterDataManager::MasterDataSet()->GetCard(id));
  return out;
}

// ---- deck rules

TEST_F(DeckModelWorld, RulesRunInOrderAndTheFirstFailureIsTheResult) {
  // Only these two keys get a text. The same-card and banned-card errors therefore show up below
  // as their bare keys.
  texts->texts = {{"Common_Error", "エラー"}, {"DeckSelect_BattleCardNum_Error", "デッキは{0}枚です"}};
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> cards;
    std::optional<std::vector<int32_t>> banned;
    bool valid;
    std::string message;
    bool bannedListAsked;
  };
  // The size must be exactly 5, and it is judged first: 2 + 2 = 4 fails before the banned kFire
  // matters. In the third case 2 + 2 + 1 = 5 passes the size, but 100 and 101 share basic id 100
  // and make 4 copies against a limit of 3. The ban goes by the exact id, so banning 100 leaves
  // 101 allowed.
  const std::vector<Case> cases = {
      {"a short deck with a banned card reports its size", {{kBlade, 2}, {kFire, 2}}, std::vector<int32_t>{kFire},
       false, "デッキは5枚です", false},
      {"one card over", {{kBlade, 3}, {kFire, 3}}, std::nullopt, false, "デッキは5枚です", false},
      {"2 plain and 2 premium of one card are 4 copies", {{kBlade, 2}, {kBladePremium, 2}, {kFire, 1}}, std::nullopt,
       false, "DeckSelect_Detail_LimitOverSameCard_Error", false},
      {"a banned plain card passes its premium variant", {{kBladePremium, 3}, {kFire, 2}}, std::vector<int32_t>{kBlade},
       true, "", true},
      {"a banned card", {{kBlade, 3}, {kFire, 2}}, std::vector<int32_t>{kFire}, false,
       "WeekEndChallenge_HasBannedCardToastMessage", true},
      {"no banned list", {{kBlade, 3}, {kFire, 2}}, std::nullopt, true, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto model = DeckDetailViewModel::Build(Deck(1, "Battle", 1, 2), Rows(c.cards));
    model->bannedCardIds = c.banned;
    const auto validator = DeckValidator::ForBattle(model);
    const auto result = validator->Validate();
    EXPECT_EQ(result.valid, c.valid);
    // An error is present exactly when the deck is invalid, so callers can read it after checking
    // valid.
    EXPECT_EQ(result.error.has_value(), !c.valid);
    if (result.error) {
      EXPECT_EQ(result.error->message, c.message);
      EXPECT_EQ(result.error->code, 0u);
    }
  }

  // The banned list is asked at most once, and never when an earlier rule fails.
  int asked = 0;
  // Names kWall, which neither deck below holds, so the ban itself passes and only the number of
  // calls matters.
  const auto counting = [&asked]() -> BannedCard::Ids {
    ++asked;
    return std::vector<int32_t>{kWall};
  };
  DeckValidator shortDeck(CopiesOf({{kBlade, 1}}));
  // Rules run in the order they are added: one card against a size of 5 fails at once, and the
  // banned list is left unasked.
  shortDeck.AddRule(std::make_shared<MaxCardNum>(5)).AddRule(std::make_shared<BannedCard>(counting));
  EXPECT_FALSE(shortDeck.Validate().valid);
  EXPECT_EQ(asked, 0);
  DeckValidator fine(CopiesOf({{kBlade, 1}}));
  fine.AddRule(std::make_shared<BannedCard>(counting));
  EXPECT_TRUE(fine.Validate().valid);
  // The second run answers from the list the rule already has, which is why the count stays at 1.
  EXPECT_TRUE(fine.Validate().valid);
  EXPECT_EQ(asked, 1);

  // No rules: valid. A rule that is no deck rule is refused.
  EXPECT_TRUE(DeckValidator(CopiesOf({{kBlade, 9}})).Validate().valid);
  // Implements the general rule interface but not the deck one. The refusal comes from AddRule,
  // before anything is validated.
  struct Other : Korvet::IValidationRule {
    Korvet::ValidationError error() const override { return {}; }
    bool Validate() override { return false; }
  };
  EXPECT_THROW(DeckValidator({}).AddRule(std::make_shared<Other>()), std::invalid_argument);
  // Three copies of one card pass; the size rule's error carries the size.
  EXPECT_TRUE(DeckValidator(CopiesOf({{kBlade, 1}, {kBladeSigned, 2}})).AddRule(std::make_shared<SameCardNum>(3)).Validate().valid);
  // The error is read without a Validate call, so its text depends on the constructor's number
  // alone: {0} becomes 40.
  EXPECT_EQ(MaxCardNum(40).error().title, "エラー");
  EXPECT_EQ(MaxCardNum(40).error().message, "デッキは40枚です");
}

// ---- the card detail model

TEST_F(DeckModelWorld, TheCardDetailFillsFromMasterAndPlayerData) {
  SetPlayer({{kSkilled, 2}}, 120, {});
  const auto model = CardDetailViewModel::Build(kSkilled, Display::Type_05, true);
  ASSERT_TRUE(model.card);
  EXPECT_EQ(model.card->GetId(), kSkilled);
  ASSERT_TRUE(model.expansion && model.voiceActor && model.illustrator);
  EXPECT_EQ(model.expansion->name, std::optional<std::string>("First"));
  std::vector<int32_t> skills;
  for (const auto& skill : model.cardSkillList) skills.push_back(skill->id);
  EXPECT_EQ(skills, (std::vector<int32_t>{10, 12}));  // the hidden one left out
  ASSERT_TRUE(model.GetActiveSkillFirstOrDefault());
  // Skill 11 is an active one too and sits in an earlier slot, but it is hidden, so the first
  // active skill is 10.
  EXPECT_EQ(model.GetActiveSkillFirstOrDefault()->id, 10);
  EXPECT_EQ(model.num, 2);
  EXPECT_EQ(model.dust, 120);
  EXPECT_EQ(model.cardDisplayType, Display::Type_05);
  EXPECT_TRUE(model.isGrayScale);
  EXPECT_EQ(CardDetailViewModel().cardDisplayType, Display::Type_03);
  // kBlade has no skill slots. The result is then a null pointer, which callers must check.
  EXPECT_EQ(CardDetailViewModel::Build(kBlade, Display::Type_03, false).GetActiveSkillFirstOrDefault(), nullptr);

  // With no master card the id is kept and the rest stays at its defaults: dust reads 0 although
  // the player holds 120. Both checks answer false instead of failing on the null card.
  const auto unknown = CardDetailViewModel::Build(kMissing, 4, Display::Type_03, false);
  EXPECT_EQ(unknown.card, nullptr);
  EXPECT_EQ(unknown.cardId, kMissing);
  EXPECT_TRUE(unknown.cardSkillList.empty());
  EXPECT_EQ(unknown.dust, 0);
  EXPECT_FALSE(unknown.CanGenerateCard());
  EXPECT_FALSE(unknown.CanDisassemblyCard());
}

TEST_F(DeckModelWorld, WhenACardMayBeCrafted) {
  struct Case {
    const char* name;
    int32_t card;
    std::vector<std::pair<int32_t, int32_t>> owned;
    int32_t dust;
    bool expected;
  };
  // The price is 50 and the possession limit 9, hence the pairs 49 and 50, 8 and 9. Dust of 500
  // elsewhere keeps the price out of the way. Both locked cards name kBlade as their unlock card,
  // yet the premium goes by its own copies: one copy is enough without kBlade, and none is
  // refused.
  const std::vector<Case> cases = {
      {"not buyable", kUnbuyable, {}, 500, false},
      {"buy point 0", kFree, {}, 500, false},
      {"dust below the price", kBlade, {}, 49, false},
      {"dust equal to the price", kBlade, {}, 50, true},
      {"at the copy limit", kBlade, {{kBlade, 9}}, 500, false},
      {"one below the copy limit", kBlade, {{kBlade, 8}}, 500, true},
      {"NORMAL, unlock card not owned", kLocked, {}, 500, false},
      {"NORMAL, unlock card owned", kLocked, {{kBlade, 1}}, 500, true},
      {"its SPECIAL variant with one copy owned", kLockedPremium, {{kLockedPremium, 1}}, 500, true},
      {"its SPECIAL variant with none owned", kLockedPremium, {}, 500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPlayer(c.owned, c.dust, {});
    EXPECT_EQ(CardDetailViewModel::Build(c.card, Display::Type_03, false).CanGenerateCard(), c.expected);
  }
  // A given count is what both rules judge by.
  SetPlayer({}, 500, {});
  // The player owns no copy here, so a passing disassembly check can only come from the count of
  // 3. Likewise the 9 below reaches the possession limit on its own.
  const auto three = CardDetailViewModel::Build(MasterDataManager::MasterDataSet()->GetCard(kBlade), 3,
                                                Display::Type_03, false);
  EXPECT_EQ(three.num, 3);
  EXPECT_TRUE(three.CanDisassemblyCard());
  const auto nine = CardDetailViewModel::Build(kBlade, 9, Display::Type_03, false);
  EXPECT_FALSE(nine.CanGenerateCard());
}

TEST_F(DeckModelWorld, WhenACopyMayBeDisassembled) {
  struct Case {
    const char* name;
    int32_t card, owned, dust;
    bool expected;
  };
  // The bound is strict and looks at the dust held before the sale: 999999998 still passes,
  // 999999999 does not.
  const std::vector<Case> cases = {
      {"dust one below the most", kBlade, 1, 999999998, true},
      {"dust at the most", kBlade, 1, 999999999, false},
      {"no copy", kBlade, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPlayer({{c.card, c.owned}}, c.dust, {});
    EXPECT_EQ(CardDetailViewModel::Build(c.card, Display::Type_03, false).CanDisassemblyCard(), c.expected);
  }
  SetPlayer({{kBlade, 1}}, 0, {});
  MasterDataManager::MasterDataSet()->GetCard(kBlade)->is_sell = false;
  EXPECT_FALSE(CardDetailViewModel::Build(kBlade, Display::Type_03, false).CanDisassemblyCard());
  // Puts the flag back, so the next refusal can only come from the sell point of 0.
  MasterDataManager::MasterDataSet()->GetCard(kBlade)->is_sell = true;
  MasterDataManager::MasterDataSet()->GetCard(kBlade)->sell_point = 0;
  EXPECT_FALSE(CardDetailViewModel::Build(kBlade, Display::Type_03, false).CanDisassemblyCard());
}

// ---- editor card entries

TEST_F(DeckModelWorld, EditorEntriesCopyCountsKeepTheirMarksAndMatchByPlaceAndId) {
  const auto blade = DeckCardViewModel::Build(kBlade, DeckOrgData(), false);
  // The two entries differ in every field that Setup might copy, so each expectation after it
  // shows whether the old or the new value won.
  const DeckEditCardViewItemData deckSide(Display::Type_05, Place::DECK_EDIT_INDECK, DeckEditCardViewItemData::State::CardIn,
                                          2, 2, 3, blade, 7, false, false);
  DeckEditCardViewItemData listSide(Display::Type_04, Place::DECK_EDIT_CARDLIST, DeckEditCardViewItemData::State::None, 5,
                                    0, 0, DeckCardViewModel::Build(kFire, DeckOrgData(), false), 9, true, true);
  // The short form takes a count and a card only. Place, state and the other numbers fall back to
  // HOME, None and 0.
  const DeckEditCardViewItemData plain(4, blade);
  EXPECT_EQ(plain.num, 4);
  EXPECT_EQ(plain.place, Place::HOME);
  EXPECT_EQ(plain.state, DeckEditCardViewItemData::State::None);
  EXPECT_EQ(plain.sleeveId + plain.settingNum + plain.sameCardNum, 0);
  EXPECT_EQ(plain.ToString(), "[DeckEditCardListScrollViewItemData: card=card100, sort=10, num=4, settingNum=0");

  EXPECT_FALSE(DeckEditCardViewItemData::IsSameCard(&deckSide, &listSide));
  // Takes over place, size, state, the three counts and the card, but leaves the sleeve and both
  // marks alone: sleeveId stays 9, not 7, and the flags stay true.
  listSide.Setup(deckSide);
  EXPECT_EQ(listSide.place, Place::DECK_EDIT_INDECK);
  EXPECT_EQ(listSide.size, Display::Type_05);
  EXPECT_EQ(listSide.state, DeckEditCardViewItemData::State::CardIn);
  EXPECT_EQ(std::vector<int32_t>({listSide.num, listSide.settingNum, listSide.sameCardNum}), std::vector<int32_t>({2, 2, 3}));
  EXPECT_EQ(listSide.card, blade);
  EXPECT_EQ(listSide.sleeveId, 9);
  EXPECT_TRUE(listSide.isBanned);
  EXPECT_TRUE(listSide.isNotOrg);
  EXPECT_TRUE(DeckEditCardViewItemData::IsSameCard(&deckSide, &listSide));

  DeckEditCardViewItemData otherPlace(deckSide);
  // The copy differs in its place alone, which is enough to make it another entry even with the
  // same card.
  otherPlace.place = Place::DECK_EDIT_CARDLIST;
  EXPECT_FALSE(DeckEditCardViewItemData::IsSameCard(&deckSide, &otherPlace));
  EXPECT_FALSE(DeckEditCardViewItemData::IsSameCard(&deckSide, nullptr));
  // Two nulls do not count as the same card either.
  EXPECT_FALSE(DeckEditCardViewItemData::IsSameCard(nullptr, nullptr));
}

}  // namespace
}  // namespace Vantor::DeckModelTests
