/*
 * Checks the rankings view's rows, gauge and flick handling with data made by hand, then the
 * sequence that opens the rankings screen. `ListWorld` copies the view from its prefab and adds
 * two tribes to the master data, and the row tests call `Setup` directly on the item prefabs the
 * view refers to. No presenter takes part in those tests. The last test works on the plain home
 * world, since it follows a sequence and the change it asks for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/home/HomeWorld.h"
#include "features/home/RankingSequence.h"
#include "features/home/ranking/RankingLayouts.h"
#include "features/home/ranking/RankingListViews.h"
#include "features/home/ranking/RankingPresenter.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/gesture/Gesture.h"

namespace {

using namespace Vantor;

// The rankings template copied on its own over the home world's texts and master data.
struct ListWorld : home_test::HomeWorld {
  ListWorld() {
    // `{0}` takes the faction's name and `{1}` its share, which gives "ズザダ:30%" in the gauge test.
    texts->texts.insert({{"Ranking_OrgRate", "{0}:{1}%"},
                         {"Influence_ZuzAda", "ズザダ"},
                         {"Influence_RezaZuvav", "レザ"},
                         {"Influence_Razevur", "ラゼ"},
                         {"Card_Type_Minion", "フォロワー"},
                         {"Card_Type_Spell", "スペル"}});
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    // The layout has to be registered before its prefab can be fetched by path on the next lines.
    RegisterRankingsLayout(registry);
    auto prefab = registry.Get(PathUtility::GetUIPrefabPath(RankingPresenter::kViewAsset));
    view = eng::Instantiate(*prefab).GetComponent<RankingView>();
    // Tribes 5 and 6 go into a copy of the master data that then replaces the world's set, both in
    // `master` and in the global manager.
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    auto tribe = std::make_shared<MasterData::MTribe>();
    tribe->id = 5;
    tribe->name = "兵士";
    auto knight = std::make_shared<MasterData::MTribe>();
    knight->id = 6;
    knight->name = "騎士";
    set->m_tribe_list = std::vector<std::shared_ptr<MasterData::MTribe>>{tribe, knight};
    set->Setup();
    master = set;
    MasterDataManager::SetMasterDataSet(set);
  }
  RankingView* view = nullptr;
};

// Fills just the three fields that the info text is made from. `std::nullopt` is a card without a
// tribe list, which is a different case from an empty list.
MasterData::MCard Card(Org org, CardType type, std::optional<std::vector<int32_t>> tribes) {
  MasterData::MCard card;
  card.org = static_cast<int32_t>(org);
  card.card_type = static_cast<int32_t>(type);
  card.tribe = std::move(tribes);
  return card;
}

TEST(RankingRows, TheInfoTextNamesTheFactionTypeAndKnownTribes) {
  // `GetCardInfoText` is called without a row; the world is here for the texts and tribes it looks
  // up.
  ListWorld w;
  using Row = RankingCardUseRateScrollViewItem;
  struct Case {
    const char* name;
    MasterData::MCard card;
    std::string text;
  };
  // The form is faction, space, type, line break, then the tribe names joined by commas. Tribes 5,
  // 99 and 6 give "兵士,騎士": 99 is unknown and leaves neither a gap nor a second comma. The break
  // stays even when no tribe follows.
  const std::vector<Case> cases = {
      {"faction, type and tribes", Card(Org::ZUZADA, CardType::MINION, std::vector<int32_t>{5, 99, 6}),
       "ズザダ フォロワー\n兵士,騎士"},
      {"neutral has no faction name", Card(Org::NEUTRAL, CardType::SPELL, std::nullopt), "スペル\n"},
      {"no tribes ends with the break", Card(Org::RAZEVUR, CardType::SPELL, std::vector<int32_t>{}), "ラゼ スペル\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Row::GetCardInfoText(c.card), c.text) << c.name;
}

TEST(RankingRows, ACardRowWithoutItsCardShowsNothingOfIt) {
  ListWorld w;
  RankingCardUseRateScrollViewItem& row = *w.view->m_CardUseRateScrollView->m_ItemPrefab;
  // No card 4242 exists in the master data, so the row has an id but nothing to draw from it.
  row.Setup(w.view, RankingCardUseRateScrollCellData{2, 12.5, 4242});
  EXPECT_EQ(row.m_CardName->text(), "");
  EXPECT_EQ(row.m_InfoText->text(), "");
  EXPECT_FALSE(row.m_InfluenceImage.image()->sceneObject().activeSelf());
  // The missing card is logged once for the row, not once for each part left blank.
  EXPECT_EQ(w.host.log().Count("ranking row: no card 4242"), 1u);
  CardDetailViewModel pressed;
  row.m_OnPressCard.AddListener([&](CardDetailViewModel& card) { pressed = card; });
  // The press still passes the id on, because it comes from the cell data and not from the missing
  // card.
  row.OnPressCard();
  EXPECT_EQ(pressed.cardId, 4242);
  EXPECT_EQ(pressed.cardDisplayType, ConstDefines::CardDisplayType::Type_11);
}

TEST(RankingRows, BadgesServeTheirRangesInclusivelyAndRankPointBadgesShowTheRank) {
  ListWorld w;
  RankingRankPointScrollViewItem& row = *w.view->m_RankPointScrollView->m_ItemPrefab;
  struct Case {
    int32_t ranking;
    int shown;  // index of the one shown badge, -1 for none
  };
  // Badge 0 serves 1, badge 2 serves 3, and badge 3 serves 4 to 999999 with both ends included. 0
  // and 1000000 lie outside and leave all four hidden.
  for (const Case& c : {Case{1, 0}, Case{3, 2}, Case{4, 3}, Case{999999, 3}, Case{0, -1}, Case{1000000, -1}}) {
    // The same badges are used for every case, so each call also has to hide what the one before
    // it showed.
    SetupRankingBadges(row.m_RankingItems, c.ranking, nullptr, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(row.m_RankingItems[i]->sceneObject().activeSelf(), i == c.shown) << c.ranking;
  }
  RankingIconViewItem& badge = *row.m_RankingItems[3];
  // Without a row to draw rank images from, the badge writes the ranking as text.
  badge.Setup(40, nullptr, 0);
  EXPECT_EQ(badge.m_Ranking->text(), "40");
  EXPECT_TRUE(badge.m_Ranking->sceneObject().activeSelf());
  EXPECT_FALSE(badge.m_RankImageName.image()->sceneObject().activeSelf());
  // The rank is padded to at least two digits: 7 becomes "07" while 123 stays as it is. The rank
  // image then takes the place of both the number and the icon.
  for (auto [rank, sprite] : {std::pair{7, "ui_rank_lbl_07"}, std::pair{123, "ui_rank_lbl_123"}}) {
    badge.Setup(40, &row, rank);
    EXPECT_EQ(badge.m_RankImageName.spriteName(), sprite);
    EXPECT_FALSE(badge.m_Ranking->sceneObject().activeSelf());
    EXPECT_FALSE(badge.m_Icon.image()->sceneObject().activeSelf());
  }
}

TEST(RankingRows, TheGaugeStacksTheSharesInItsOrder) {
  ListWorld w;
  RankingOrgWinRateViewItem& gauge = *w.view->m_OrgWinRateViewItem;
  struct Case {
    std::vector<std::pair<Org, double>> rates;
    std::vector<float> fills;
    std::string text;
  };
  // Each image is filled up to the running total in the gauge's fixed order: 30, then 30 + 25 =
  // 55, then 55 + 45 = 100. In the second case the middle faction is absent and gets 0, yet the
  // last still ends at 30 + 45 = 75. The text keeps the model's order instead, so there RAZEVUR
  // comes first.
  const std::vector<Case> cases = {
      {{{Org::ZUZADA, 30}, {Org::REZA_ZUVAV, 25}, {Org::RAZEVUR, 45}}, {0.30f, 0.55f, 1.00f}, "ズザダ:30%\nレザ:25%\nラゼ:45%"},
      {{{Org::RAZEVUR, 45}, {Org::ZUZADA, 30}}, {0.30f, 0, 0.75f}, "ラゼ:45%\nズザダ:30%"},
  };
  for (const Case& c : cases) {
    RankingOrgWinRateViewModel model;
    model.winRateDic = c.rates;
    gauge.Setup(model);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(gauge.m_GaugeImages[i]->fillAmount(), c.fills[i], 1e-4f) << i;
    EXPECT_EQ(gauge.m_RateText->text(), c.text);
    EXPECT_FALSE(gauge.m_NoItem->sceneObject().activeSelf());
  }
  // `Reset` swaps the rate text for the panel with the given message, undoing what the `Setup`
  // calls above had shown.
  gauge.Reset("集計中");
  EXPECT_TRUE(gauge.m_NoItem->sceneObject().activeSelf());
  EXPECT_FALSE(gauge.m_RateText->sceneObject().activeSelf());
  EXPECT_EQ(gauge.m_NoItem->noItemText()->text(), "集計中");
}

TEST(RankingRows, FlicksPageOnlyWithinTheKindsAndAVerticalDragNever) {
  ListWorld w;
  RankingView& view = *w.view;
  std::vector<UIEvent::PageAction> pages;
  view.m_OnPagerActionRankingMenuType.AddListener([&](UIEvent::PageAction a) { pages.push_back(a); });
  auto* flick = view.GetComponent<kit::gesture::FlickGesture>();
  ASSERT_NE(flick, nullptr);
  struct Case {
    RankingType kind;
    bool horizontal;
    std::vector<UIEvent::PageAction> pages;  // a flick to the left, then one to the right
  };
  // A flick to the left asks for the next kind and one to the right for the previous. RankPoint
  // has nothing before it and OrgWinRate nothing after it, so one of their two flicks raises no
  // event; PlayerPoint lies between and pages both ways.
  const std::vector<Case> cases = {
      {RankingType::RankPoint, true, {UIEvent::PageAction::Next}},
      {RankingType::OrgWinRate, true, {UIEvent::PageAction::Prev}},
      {RankingType::PlayerPoint, true, {UIEvent::PageAction::Next, UIEvent::PageAction::Prev}},
      {RankingType::PlayerPoint, false, {}},
  };
  for (const Case& c : cases) {
    pages.clear();
    auto model = RankingViewModel::Build(c.kind, RankingPeriodType::Weekly);
    view.model = model;
    // The stroke below is the same in every case, so this flag alone tells the view that a drag
    // counts as vertical.
    view.isFlick = c.horizontal;
    for (float dx : {-200.0f, 200.0f}) {
      // A quick stroke as the gesture manager hands it over; the flick raises the view's handler.
      eng::Touch t;
      // For -200 the finger goes from x 500 over 400 to 300 while y stays at 500, and is released
      // at time 0.08.
      t.position = t.pressPosition = {500, 500};
      flick->PointerPressed(t, 0);
      t.position = {500 + dx / 2, 500};
      t.phase = eng::TouchPhase::Moved;
      flick->PointerMoved(t, 0.03);
      t.position = {500 + dx, 500};
      flick->PointerMoved(t, 0.06);
      t.phase = eng::TouchPhase::Ended;
      flick->PointerReleased(t, false, 0.08);
    }
    EXPECT_EQ(pages, c.pages) << static_cast<int>(c.kind) << " " << c.horizontal;
  }
}

TEST(RankingSequenceTop, OpensTheScreenAndGoesHomeWhenItClosesUnlessAnotherChangeWasAsked) {
  // Run once with no other request and once with a change already pending when the screen closes.
  for (bool elsewhere : {false, true}) {
    SCOPED_TRACE(elsewhere);
    home_test::HomeWorld w;
    auto seq = MakeNode<RankingSequence>(*w.manager, w.manager->refTransform());
    seq->sequenceType = SequenceType::Ranking;
    w.manager->SetCurrentSequence(seq);
    ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::Ranking) != nullptr; }, 10));
    // The shared decks of a player: the screen asked for its own change before it closed.
    if (elsewhere) w.manager->ChangeSequence(SequenceType::DeckRecipe, ScreenEffectType::None, false);
    // The answer closes the screen, and the two frames give the sequence time to react before the
    // change is read.
    home_test::HomeUIController::Answer(*w.ui->Last(UIType::Ranking));
    w.host.Frames(2);
    const auto change = w.Change();
    ASSERT_TRUE(change);
    // A pending DeckRecipe change must survive the close; if the sequence asked for Home
    // regardless, the player would never reach the decks.
    EXPECT_EQ(change->nextSequenceType, elsewhere ? SequenceType::DeckRecipe : SequenceType::Home);
    EXPECT_EQ(change->screenEffectType, ScreenEffectType::None);
    EXPECT_FALSE(change->force);
  }
}

}  // namespace
