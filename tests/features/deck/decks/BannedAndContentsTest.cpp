/*
 * Tests two read-only card screens, the banned cards of a stage or weekend challenge and the
 * contents of a deck. Both turn their input into a list of cells, leave out cards the master does
 * not know and open the card detail over the whole list when a cell is tapped. They treat repeats
 * in opposite ways: a banned card gets one cell however often it is named, while a deck shows one
 * cell for each copy. The helpers build the input by hand, and the worlds open a screen and wait
 * until it accepts a selection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardView.h"
#include "data/master/StoryRecords.h"
#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "features/deck/card/CardListWorld.h"
#include "features/deck/decks/BannedCardPresenter.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/entry/WeekEndChallengeViewModel.h"
#include "features/story/map/MapViewModel.h"

namespace {

using namespace Vantor::CardListTests;
using Vantor::BannedCardPresenter;
using Vantor::BannedCardView;
using Vantor::CardDetailPresenter;
using Vantor::DeckContentsPresenter;
using Vantor::DeckContentsView;
using Vantor::UIType;
using Place = Vantor::ConstDefines::CardDetailPlace;
using Display = Vantor::ConstDefines::CardDisplayType;

constexpr int kFrames = 300;

std::vector<int32_t> CellIds(const Vantor::BannedCardViewModel& m) {
  std::vector<int32_t> ids;
  for (const auto& c : m.cards) ids.push_back(c.card->id);
  return ids;
}

// Gives the groups the ids 1, 2, 3 in the order of their texts. Without any texts the list stays
// as the stage model has it by default.
Vantor::UI::StageViewModel Stage(std::vector<int32_t> ids, std::vector<std::string> groups) {
  Vantor::UI::StageViewModel stage;
  stage.bannedCardIds = std::move(ids);
  int32_t n = 1;
  for (auto& text : groups) {
    auto row = std::make_shared<MasterData::MStageBannedCardGroup>();
    row->id = n++;
    row->text = text;
    stage.bannedGroups.push_back(row);
  }
  return stage;
}

struct BannedWorld : ListWorld {
  BannedCardPresenter& Open(const Vantor::UI::StageViewModel& stage) {
    auto* made = dynamic_cast<BannedCardPresenter*>(controller->Create(UIType::Banned_Cards, false));
    EXPECT_TRUE(made);
    made->Setup(stage);
    EXPECT_TRUE(UntilSelect(*made, kFrames));
    return *made;
  }
  // Looks at the object's own switch and not at its parents; a missing component counts as hidden.
  static bool Shown(const eng::Component* c) { return c && c->sceneObject().activeSelf(); }
};

// The wall is named twice and gets one cell. The view has two group texts, so the third of the
// three groups has no place and is left out.
TEST(BannedCards, AStageNamingACardTwiceShowsOneCellAndItsFirstGroupsInTheTextsThereAre) {
  BannedWorld w;
  BannedCardPresenter& screen = w.Open(Stage({kWall, kDrake, kWall}, {"No dragons", "No walls", "No giants"}));
  BannedCardView& view = *screen.view();
  EXPECT_EQ(CellIds(screen.bannedCardViewModel), (std::vector<int32_t>{kWall, kDrake}));
  for (const auto& cell : screen.bannedCardViewModel.cards) {
    EXPECT_EQ(cell.num, 1);
    // A cell carries two display types: this one for the list and Type_11 for the detail that
    // opens from it.
    EXPECT_EQ(cell.cardListDisplayType, Display::Type_10);
    EXPECT_EQ(cell.cardDetailDisplayType, Display::Type_11);
  }
  ASSERT_EQ(view.m_BannedGroupTexts.size(), 2u);
  EXPECT_EQ(view.m_BannedGroupTexts[0]->text(), "No dragons");
  EXPECT_EQ(view.m_BannedGroupTexts[1]->text(), "No walls");
  EXPECT_TRUE(BannedWorld::Shown(view.m_BannedGroupTexts[1].get()));
  EXPECT_EQ(view.m_SubTitle->text(), "Banned groups");
  EXPECT_TRUE(BannedWorld::Shown(view.m_CardListScrollView.get()));
  EXPECT_EQ(view.m_CardListScrollView->items().size(), 2u);
}

TEST(BannedCards, AStageWithoutBansShowsOnlyTheTitlesAndTheCloseButton) {
  BannedWorld w;
  BannedCardPresenter& screen = w.Open(Stage({}, {"Only one"}));
  BannedCardView& view = *screen.view();
  EXPECT_FALSE(BannedWorld::Shown(view.m_CardListScrollView.get()));
  EXPECT_TRUE(BannedWorld::Shown(view.m_BannedGroupTexts[0].get()));
  // One group fills the first text, and the unused second one is hidden so that no old or default
  // text shows.
  EXPECT_FALSE(BannedWorld::Shown(view.m_BannedGroupTexts[1].get()));
  EXPECT_EQ(view.m_CloseButton->m_Label->text(), "Close");
  Vantor::UI::StageViewModel none;  // neither ids nor groups
  Vantor::BannedCardViewModel empty = Vantor::BannedCardViewModel::FromStage(none);
  EXPECT_TRUE(empty.cards.empty());
  // A stage without groups leaves the optional unset, which empties the subtitle as well. The
  // weekend challenge below gives an empty list instead, so code reading this field has to tell
  // the two apart.
  EXPECT_FALSE(empty.bannedGroups.has_value());
  view.Setup(empty);
  EXPECT_EQ(view.m_SubTitle->text(), "");
  EXPECT_FALSE(BannedWorld::Shown(view.m_BannedGroupTexts[0].get()));
  // The reference empties when the screen is destroyed, which gives the wait below something to
  // check without touching the dead object.
  Vantor::NodeRef<BannedCardPresenter> ref(&screen);
  view.OnPressClose();
  EXPECT_TRUE(w.host.RunUntil([&] { return !ref; }, kFrames));
}

// The premium drake and the drake are the same basic card, so they share one cell under the
// drake's id. The unknown 999 is dropped both times, which turns five ids into two cells.
TEST(BannedCards, AWeekendChallengeGivesOneCellPerBasicCardOfItsLowestIdAndLeavesOutUnknownIds) {
  BannedWorld w;
  Vantor::WeekEndChallengeViewModel challenge;
  challenge.bannedCardIds = std::vector<int32_t>{kWall, kDrakeSp, 999, kDrake, 999};
  Vantor::BannedCardViewModel model = Vantor::BannedCardViewModel::FromWeekEndChallenge(challenge);
  EXPECT_EQ(CellIds(model), (std::vector<int32_t>{kWall, kDrake}));
  ASSERT_TRUE(model.bannedGroups.has_value());
  EXPECT_TRUE(model.bannedGroups->empty());
  EXPECT_TRUE(Vantor::BannedCardViewModel::FromWeekEndChallenge({}).cards.empty());
}

TEST(BannedCards, ATappedCardOpensTheDetailOverTheWholeList) {
  BannedWorld w;
  BannedCardPresenter& screen = w.Open(Stage({kWall, kGiant}, {}));
  auto& cell = *screen.view()->m_CardListScrollView->items().at(1);
  cell.OnPressItem();
  ASSERT_TRUE(w.host.RunUntil([&] { return dynamic_cast<CardDetailPresenter*>(w.controller->GetFront()); }, kFrames));
  auto* detail = dynamic_cast<CardDetailPresenter*>(w.controller->GetFront());
  EXPECT_EQ(detail->place, Place::BANNED_CARD);
  EXPECT_EQ(detail->model->cardId, kGiant);
  ASSERT_EQ(detail->models.size(), 2u);
  EXPECT_EQ(detail->models[0]->cardId, kWall);
  EXPECT_EQ(detail->models[0]->num, 1);
  // The detail gets the type meant for it and not Type_10, the one the list cells use.
  EXPECT_EQ(detail->models[0]->cardDisplayType, Display::Type_11);
  ASSERT_TRUE(w.UntilSelect(*detail, kFrames));
  // The screen stays in this state while the detail is open and goes back to waiting when the
  // detail closes, even without an answer.
  EXPECT_EQ(screen.selectState()->GetState(), static_cast<int>(BannedCardPresenter::State::CardDetail));
  detail->Close(nullptr, false);
  ASSERT_TRUE(w.host.RunUntil(
      [&] { return screen.selectState()->IsState(static_cast<int>(BannedCardPresenter::State::WaitSelect)); }, kFrames));
}

// A deck of the given rows in sleeve `sleeve`.
std::shared_ptr<Vantor::DeckDetailViewModel> Deck(std::vector<std::pair<int32_t, int32_t>> rows, int32_t sleeve = 0) {
  auto deck = std::make_shared<PlayerData::TDeck>();
  deck->id = 1;
  deck->name = "Mine";
  deck->org1 = 1;
  deck->sleeve_id = sleeve;
  Vantor::DeckDetailViewModel::Rows cards;
  // Rows are taken as given, so a test can put in unknown cards or more copies than a deck may
  // hold.
  for (auto [id, num] : rows) {
    auto row = std::make_shared<PlayerData::TDeckCard>();
    row->t_deck_id = 1;
    row->m_card_id = id;
    row->num = num;
    cards.push_back(row);
  }
  return std::make_shared<Vantor::DeckDetailViewModel>(deck, cards);
}

struct ContentsWorld : ListWorld {
  DeckContentsPresenter& Open(std::shared_ptr<Vantor::DeckDetailViewModel> model) {
    auto* made = dynamic_cast<DeckContentsPresenter*>(controller->Create(UIType::Deck_Contents, false));
    EXPECT_TRUE(made);
    made->Setup(std::move(model));
    EXPECT_TRUE(UntilSelect(*made, kFrames));
    return *made;
  }
};

// Copies are spread into cells of count 1 and ordered by the card's sort value. The drake and the
// imp share the value 10, and their copies still must not mix: three drakes come first, then the
// imp.
TEST(DeckContents, OneCellPerCopyBySortIdWithCopiesSideBySide) {
  ContentsWorld w;
  // Sorts: giant 20, drake 10, wall 5, imp 10; a row of an unknown card shows nothing.
  DeckContentsPresenter& screen = w.Open(Deck({{kGiant, 1}, {kDrake, 3}, {999, 2}, {kWall, 2}, {kImp, 1}}));
  std::vector<int32_t> ids;
  for (const auto& c : screen.cards) ids.push_back(c->cardId);
  EXPECT_EQ(ids, (std::vector<int32_t>{kWall, kWall, kDrake, kDrake, kDrake, kImp, kGiant}));
  // The rows add up to 9 copies, but the two of the unknown card count neither as cells nor in the
  // deck's number, which leaves 7.
  EXPECT_EQ(static_cast<int32_t>(ids.size()), screen.model->cardNum);
  for (const auto& c : screen.cards) {
    EXPECT_EQ(c->num, 1);
    EXPECT_EQ(c->cardDisplayType, Display::Type_03);
  }
  DeckContentsView& view = *screen.view();
  EXPECT_EQ(view.m_deckName->text(), "Mine");
  EXPECT_EQ(view.m_deckSelectDetailScrollView->dataList()->size(), 7u);
  auto& cell = *view.m_deckSelectDetailScrollView->items().at(0);
  // The cell keeps the deck's sleeve value of 0, yet the prefab it loads, checked at the end, is
  // that of sleeve 7. The replacement thus happens when the path is chosen and not in the data.
  EXPECT_EQ(cell.data().sleeveId, 0);
  ASSERT_TRUE(w.host.RunUntil([&] { return cell.cardPrefab().entity() != nullptr; }, kFrames));
  Vantor::CardView& face = *cell.cardPrefab().entity();
  EXPECT_EQ(face.place(), Place::DECK_CONTENTS);
  EXPECT_EQ(face.model().size, Display::Type_05);
  // The face is drawn first; the turn starts a frame later.
  EXPECT_FALSE(cell.turn().tween.IsActive());
  ASSERT_TRUE(w.host.RunUntil([&] { return cell.turn().tween.IsActive(); }, 3));
  EXPECT_EQ(cell.sleevePrefab().path(), Vantor::PathUtility::GetUIPrefabSleevePath(7));
}

// Tests both sides of the limit: a deck of exactly kDeckMax cards is still white, and one card
// more turns the count red.
TEST(DeckContents, TheCountIsRedOnlyAboveTheLimit) {
  const struct {
    int32_t copies;
    bool red;
  } cases[] = {{kDeckMax + 1, true}, {kDeckMax, false}};
  for (const auto& c : cases) {
    ContentsWorld w;
    DeckContentsPresenter& screen = w.Open(Deck({{kWall, c.copies}}, 5));
    DeckContentsView& view = *screen.view();
    EXPECT_EQ(view.m_CardNum->color(), c.red ? eng::Color::red : eng::Color::white) << c.copies;
    EXPECT_EQ(view.m_deckSelectDetailScrollView->dataList()->at(0).sleeveId, 5);
  }
}

TEST(DeckContents, TheTenthTappedOpensTheDetailOnItOverAllCopies) {
  ContentsWorld w;
  DeckContentsPresenter& screen = w.Open(Deck({{kDrake, 3}, {kWall, 3}, {kGiant, 3}, {kImp, 3}}));
  ASSERT_EQ(screen.cards.size(), 12u);
  auto& list = *screen.view()->m_deckSelectDetailScrollView;
  // The cell is found by its id and not by its position among the items. Ids count from 0, so the
  // tenth cell has id 9: after three walls, three drakes and three imps it is the first giant.
  auto it = std::find_if(list.items().begin(), list.items().end(), [](const auto& item) { return item->id() == 9; });
  ASSERT_NE(it, list.items().end());
  (*it)->OnPressItem();
  // Compares pointers, not card ids: the three giants share one id, and just the pointer tells
  // which copy was tapped. The detail has to receive the same objects, or it could not open on the
  // right copy.
  EXPECT_EQ(screen.selectCardDetailViewModel, screen.cards[9]);
  ASSERT_TRUE(w.host.RunUntil([&] { return dynamic_cast<CardDetailPresenter*>(w.controller->GetFront()); }, kFrames));
  auto* detail = dynamic_cast<CardDetailPresenter*>(w.controller->GetFront());
  EXPECT_EQ(detail->place, Place::DECK_CONTENTS);
  EXPECT_EQ(detail->model, screen.cards[9]);
  EXPECT_EQ(detail->models, screen.cards);
}

}  // namespace
