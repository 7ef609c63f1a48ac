/*
 * Checks one-time offers on the client side: when an offer ends, which offers are listed and in
 * what order, what a line shows, and how a buy press is decided. The tests fill a StoreWorld with
 * master rows, player rows and holdings, apply them, and then either build the models directly or
 * open the store or information screen. The clock is set by hand and decides countdown, listing
 * and end of sale, so its position relative to the opening of a screen matters. A press is
 * followed by a few frames, after which the tests look at the screen or toast it opened.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/korvet/TimeData.h"
#include "features/shop/deckbuild/DeckBuildWorld.h"
#include "features/shop/onetime/OneTimeModel.h"
#include "features/shop/onetime/ShopOneTimeInformation.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/testing/LogCapture.h"
#include "features/shop/onetime/ShopOneTimeStore.h"
#include "ui/presenter/UIAnswer.h"

namespace {

using namespace deckbuild_test;
using home_test::HomeUIController;
using Vantor::OneTimeModel;
using Vantor::RewardType;
using Vantor::ShopOneTimeStorePresenter;
using Vantor::ShopOneTimeStoreViewModel;
using Vantor::TimeData;
using Vantor::UIType;

// The start of the player's personal limit in the model tests. The clock readings taken from it go
// up to T + 3700, which is still 300 seconds before kNow.
constexpr int64_t T = kNow - 4000;

// Builds a new view model on each call, so the result follows the current clock and player rows.
std::vector<int32_t> ListedIds() {
  std::vector<int32_t> ids;
  const auto model = ShopOneTimeStoreViewModel::Build();
  for (const auto& offer : model->oneTimes) ids.push_back(offer->id);
  return ids;
}

struct StoreWorld : DeckBuildWorld {
  // Applies the rows set so far, opens the store and waits until it is idle, so the next press is
  // not lost to a store that is still loading. Rows and holdings have to be set before the call.
  ShopOneTimeStorePresenter& Open() {
    ApplyAll();
    auto& store = Make<ShopOneTimeStorePresenter>(UIType::Shop_OneTimeStore);
    store.Setup();
    EXPECT_TRUE(host.RunUntil([&] { return store.view() != nullptr; }));
    EXPECT_TRUE(IdleIn(store));
    return store;
  }
  // Finds the active line of an offer, or null if the store shows none. The scroll view keeps
  // ownership of the returned line.
  static Vantor::ShopOneTimeProductScrollViewItem* Line(ShopOneTimeStorePresenter& store, int32_t id) {
    for (const auto& item : store.view()->m_ShopOneTimeProductScrollView->items())
      if (item && item->sceneObject().activeSelf() && item->data().oneTimeModel && item->data().oneTimeModel->id == id)
        return item.get();
    return nullptr;
  }
};

TEST(OneTimeModel, APersonalLimitOfAnHourListsCountsDownAndEndsAtTheEarlierEnd) {
  StoreWorld w;
  w.offers = {Offer(1, 60)};
  w.opened = {Opened(1, T)};
  w.ApplyAll();
  // The limit of 60 minutes ends at T + 3600, and that second is already outside it. The text
  // shows whole units: at T + 1 there are 3599 seconds left, shown as 59 minutes, at T + 3540
  // exactly 60 seconds give 1 minute, and only below that does it switch to seconds. After the end
  // it stays at 0 seconds.
  const struct {
    int64_t at;
    bool listed;
    std::string left;
  } cases[] = {{T + 1, true, "59分"}, {T + 3540, true, "1分"}, {T + 3541, true, "59秒"},
               {T + 3599, true, "1秒"}, {T + 3600, false, "0秒"}, {T + 3700, false, "0秒"}};
  // Built once, before the clock moves: the end is a fixed instant, and only the text and the
  // listing depend on the current time.
  const auto model = OneTimeModel::Build(w.offers[0], w.opened[0]);
  for (const auto& c : cases) {
    SetClock(c.at);
    EXPECT_EQ(!ListedIds().empty(), c.listed) << c.at;
    EXPECT_EQ(Vantor::GetOneTimeLimitText(model->end_at_unix()), c.left) << c.at;
  }
  SetClock(T);
  // 90061 seconds are 86400 + 3600 + 60 + 1, that is one day, one hour, one minute and a second
  // that is dropped once larger units are shown.
  EXPECT_EQ(Vantor::GetOneTimeLimitText(T + 90061), "1日1時間1分");
  EXPECT_EQ(Vantor::GetOneTimeLimitText(T + 3660), "1時間1分");

  // The end is the earlier of T plus validTime minutes and endAt, where an endAt of 0 sets no end.
  // With 60 minutes the personal end is T + 3600, so an endAt of T + 1800 wins and one of T + 7200
  // loses. If neither applies, the end is 0 and the offer has no time limit.
  const struct {
    int32_t validTime;
    int64_t endAt;
    int64_t end;
    bool limited;
  } ends[] = {{60, T + 1800, T + 1800, true}, {60, T + 7200, T + 3600, true}, {60, 0, T + 3600, true},
              {0, 0, 0, false},               {0, T + 50, T + 50, true},
              // A negative personal limit is no limit, as the master record defines it.
              {-5, 0, 0, false},              {-5, T + 50, T + 50, true}};
  for (const auto& e : ends) {
    auto offer = Offer(1, e.validTime);
    offer->end_at = e.endAt;
    const auto m = OneTimeModel::Build(offer, Opened(1, T));
    EXPECT_EQ(m->end_at_unix(), e.end) << e.validTime << " " << e.endAt;
    EXPECT_EQ(m->isTimeLimit(), e.limited) << e.validTime << " " << e.endAt;
  }
}

TEST(ShopOneTimeStoreViewModel, ListsOnlyStartedUnboughtOpenOffersByStableSort) {
  StoreWorld w;
  // Opened by the player, but its master row starts ten seconds from now, so it must stay off the
  // list.
  auto later = Offer(5, 0);
  later->start_at = kNow + 10;
  auto negative = Offer(6, -5);
  // Offer 6 has a negative limit and was opened long ago, yet it remains listed because such a
  // limit never runs out. Offers 2 and 3 share sort value 1, so their order has to come from
  // somewhere else.
  w.offers = {Offer(1, 0, 2), Offer(2, 0, 1), Offer(3, 0, 1), Offer(4, 0), later, negative};
  // Offer 3 is opened before offer 2, and this order breaks their tie, giving 6, 3, 2, 1. Offer 4
  // has no start time and row 7 has no master offer, so neither is listed.
  w.opened = {Opened(1, T), Opened(3, T), Opened(2, T), Opened(4, 0), Opened(5, T), Opened(6, T - 1000000),
              Opened(7, T)};
  w.ApplyAll();
  EXPECT_EQ(ListedIds(), (std::vector<int32_t>{6, 3, 2, 1}));
  // Index 1 is the row of offer 3. The change shows without another ApplyAll, because the player
  // data refers to this same row object.
  w.opened[1]->purchased = true;
  EXPECT_EQ(ListedIds(), (std::vector<int32_t>{6, 2, 1}));
}

TEST(OneTimeModel, AnOfferGivingADecksPaymentItemLinksTheLastMatchingDeck) {
  StoreWorld w;
  w.decks = {Deck(10, 1), Deck(11, 1)};
  // Both decks can be paid for with the starter ticket, and deck 11 also with item 4001. Offer 1
  // gives both items, so decks 10 and 11 both match and the later one is linked.
  w.deckPrices = {DeckPrice(100, 10, kStarterTicket, 1), DeckPrice(101, 11, kStarterTicket, 2),
                  DeckPrice(110, 11, 4001, 1)};
  w.offers = {Offer(1, 0), Offer(2, 0)};
  // The CARD row reuses the ticket's id; a link is meant to come from rewards of type ITEM. Offer
  // 2 gives crystals, which no deck here costs, so it gets no link.
  w.offerContents = {OfferContent(1, RewardType::ITEM, kStarterTicket, 1), OfferContent(1, RewardType::CARD, kStarterTicket, 1),
                     OfferContent(1, RewardType::ITEM, 4001, 1), OfferContent(2, RewardType::ITEM, kCrystal, 5)};
  w.ApplyAll();
  // Without a player row the model is still built, with its start left at 0.
  const auto linked = OneTimeModel::Build(w.offers[0], nullptr);
  ASSERT_TRUE(linked->mDeckBuild);
  EXPECT_EQ(linked->mDeckBuild->id, 11);
  EXPECT_EQ(linked->start_at_unix, 0);
  EXPECT_FALSE(OneTimeModel::Build(w.offers[1], nullptr)->mDeckBuild);
}

TEST(ShopOneTimeStore, ALineCountsDownEveryFrameAndShowsItsSlotsAndDeckButton) {
  StoreWorld w;
  w.decks = {Deck(10, 1)};
  w.deckPrices = {DeckPrice(100, 10, kStarterTicket, 1)};
  w.offers = {Offer(1, 60), Offer(2, 0, 1)};
  // The line shows and sells the first option, 300 crystals. Option 11 is there to prove that a
  // later one is not picked.
  w.offerPrices = {OfferPrice(10, 1, kCrystal, 300), OfferPrice(11, 1, kStarterTicket, 1)};
  // Four rewards for a line with three slots: the fourth is left out. The ticket among them is the
  // price of deck 10, which is what makes the deck button appear.
  w.offerContents = {OfferContent(1, RewardType::ITEM, kStarterTicket, 1), OfferContent(1, RewardType::ITEM, kCrystal, 1),
                     OfferContent(1, RewardType::ITEM, kCrystal, 2), OfferContent(1, RewardType::ITEM, kCrystal, 3)};
  w.opened = {Opened(1, kNow - 60), Opened(2, kNow - 60)};
  auto& store = w.Open();
  auto* line = StoreWorld::Line(store, 1);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->m_PaymentAmount->text(), "300個");
  EXPECT_EQ(line->m_RewardsName->text(), "contents1");
  EXPECT_TRUE(line->m_TimeLimitArea->activeSelf());
  EXPECT_EQ(line->m_TimeLimit->text(), "59分");
  // Opened at kNow - 60 with 60 minutes, the offer ends at kNow + 3540. This sets the clock 59
  // seconds before that, and a single frame is enough for the line to follow.
  SetClock(kNow + 3540 - 60 + 1);
  w.host.Frames(1);
  EXPECT_EQ(line->m_TimeLimit->text(), "59秒");
  SetClock(kNow);
  int shown = 0;
  for (const auto& slot : line->m_RewardItemList) shown += slot->sceneObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(line->m_RewardItemList[0]->m_RewardNum->text(), "×1");
  EXPECT_TRUE(line->m_DeckButton->activeSelf());
  auto* plain = StoreWorld::Line(store, 2);
  EXPECT_FALSE(plain->m_TimeLimitArea->activeSelf());
  EXPECT_FALSE(plain->m_DeckButton->activeSelf());
  // Without a payment option: no price, and its buy does nothing.
  EXPECT_EQ(plain->m_PaymentAmount->text(), "");
  int presses = 0;
  // Counts the presses that reach the view's event. Both lines are pressed, but only the one with
  // a payment option raises it.
  store.view()->m_OnPressBuyOneTime.AddListener([&](Vantor::UIEvent::OneTimePaymentData&) { ++presses; });
  plain->OnPressBuyOneTime();
  line->OnPressBuyOneTime();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(store.selectOneTime.consumptionId, 10);
  w.host.Frames(3);
  // No holdings were set, so 300 crystals are out of reach and the shortage screen opens. It has
  // to be answered before the store is idle again and can take the deck press.
  HomeUIController::Answer(*w.ui->Last(UIType::Shop_CrystalLack));
  ASSERT_TRUE(w.IdleIn(store));
  // The deck button opens the linked deck's contents.
  line->OnPressDeck();
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Deck_Contents), 1);
  ASSERT_TRUE(store.mDeckBuild);
  EXPECT_EQ(store.mDeckBuild->id, 10);
}

// Each case opens the store in a world of its own, presses buy once and expects exactly one kind
// of screen. In the ended case the player holds 100 for a price of 10, so only the end of sale can
// stop it. The exact case shows that holding just the price is enough, and the free case that a
// price of 0 needs no holding at all.
TEST(ShopOneTimeStore, TheBuyPressChecksTheEndThenTheHolding) {
  struct Case {
    const char* name;
    int32_t item;
    int32_t price;
    int32_t held;
    int64_t endAt;
    UIType opened;
    std::string toast;
  };
  const Case cases[] = {
      {"ended", kCrystal, 10, 100, kNow + 5, UIType::Toast, "販売終了"},
      {"exact", kCrystal, 100, 100, 0, UIType::Shop_BuyOneTimeConfirm, ""},
      {"free", kStarterTicket, 0, 0, 0, UIType::Shop_BuyOneTimeConfirm, ""},
      {"crystals short", kCrystal, 100, 99, 0, UIType::Shop_CrystalLack, ""},
      {"tickets short", kStarterTicket, 2, 1, 0, UIType::Toast, "スターターが足りない"},
  };
  for (const Case& c : cases) {
    StoreWorld w;
    w.ui->factoryTypes = {UIType::Shop_BuyOneTimeConfirm};
    auto offer = Offer(1, 0);
    offer->end_at = c.endAt;
    w.offers = {offer};
    w.offerPrices = {OfferPrice(10, 1, c.item, c.price)};
    w.opened = {Opened(1, kNow - 10)};
    w.holdings = {{c.item, c.held}};
    auto& store = w.Open();
    // An offer whose time runs out while the store is open stays listed.
    if (c.endAt) SetClock(c.endAt + 1);
    ASSERT_NE(StoreWorld::Line(store, 1), nullptr) << c.name;
    StoreWorld::Line(store, 1)->OnPressBuyOneTime();
    w.host.Frames(3);
    EXPECT_EQ(w.ui->Count(c.opened), 1) << c.name;
    EXPECT_EQ(w.ToastText(), c.toast) << c.name;
    // The clock is not part of w, so it is put back here before the next case opens its store.
    SetClock(kNow);
    if (c.opened == UIType::Shop_BuyOneTimeConfirm) {
      auto* confirm = w.Screen<Vantor::ShopBuyOneTimeConfirmPresenter>(UIType::Shop_BuyOneTimeConfirm);
      ASSERT_NE(confirm, nullptr);
      EXPECT_EQ(confirm->view()->m_FreeObject->activeSelf(), c.price == 0) << c.name;
      EXPECT_EQ(confirm->view()->m_PaymentObject->activeSelf(), c.price != 0) << c.name;
      // Both cases that reach the confirm end with nothing left: 100 - 100 and 0 - 0.
      EXPECT_EQ(confirm->view()->m_AfterAmount->text(), "後0") << c.name;
      confirm->view()->OnPressCancel();
      EXPECT_TRUE(w.IdleIn(store)) << c.name;
      // Cancelling leaves no connection state behind, so no purchase was started.
      EXPECT_FALSE(store.sale.connectionStateBase) << c.name;
    }
  }
}

// With no opened row the countdown stands at zero, yet the buy press still leads to the confirm
// instead of an end-of-sale toast. The first of the two options is used throughout: the holding
// shown is 2 tickets, and the confirm's price is 2, not the 1 crystal of option 11.
TEST(ShopOneTimeInformation, WithoutAPlayerRowItShowsNoTimeLeftAndStillSells) {
  StoreWorld w;
  w.ui->factoryTypes = {UIType::Shop_BuyOneTimeConfirm};
  w.offers = {Offer(1, 60)};
  w.offerPrices = {OfferPrice(10, 1, kStarterTicket, 2), OfferPrice(11, 1, kCrystal, 1)};
  w.holdings = {{kStarterTicket, 2}, {kCrystal, 50}};
  w.ApplyAll();
  auto& info = w.Make<Vantor::ShopOneTimeInformationPresenter>(UIType::Shop_OneTimeInformation);
  info.Setup(1);
  ASSERT_TRUE(w.host.RunUntil([&] { return info.view() != nullptr; }));
  ASSERT_TRUE(w.IdleIn(info));
  EXPECT_EQ(info.view()->m_Item->m_TimeLimit->text(), "0秒");
  EXPECT_EQ(info.view()->m_HasItem->text(), "スターター所持数");
  EXPECT_EQ(info.view()->m_HasItemNum->text(), "2個");
  EXPECT_FALSE(info.view()->m_DeckButton->activeSelf());
  info.view()->m_Item->OnPressBuyOneTime();
  auto* confirm = w.Screen<Vantor::ShopBuyOneTimeConfirmPresenter>(UIType::Shop_BuyOneTimeConfirm);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->viewModel.price, 2);
  confirm->view()->OnPressCancel();
  ASSERT_TRUE(w.IdleIn(info));
  // The store button leaves for the one-time store.
  info.view()->OnPressGoShop();
  w.host.Frames(2);
  ASSERT_TRUE(w.Change());
  // The button only requests the change of sequence. The request is not forced.
  EXPECT_EQ(w.Change()->nextSequenceType, Vantor::SequenceType::OneTimeShop);
  EXPECT_FALSE(w.Change()->force);
}

// An offer whose master row names no banner shows its line without one and asks the asset layer for nothing.
TEST(ShopOneTimeInformation, AnOfferWithoutABannerAssetShowsNoBannerAndNoError) {
  for (std::optional<std::string> path : {std::optional<std::string>(), std::optional<std::string>("")}) {
    StoreWorld w;
    eng::testing::LogCapture log;
    auto offer = Offer(1, 0);
    offer->asset_path = path;
    w.offers = {offer};
    w.offerPrices = {OfferPrice(10, 1, kStarterTicket, 2)};
    w.ApplyAll();
    auto& info = w.Make<Vantor::ShopOneTimeInformationPresenter>(UIType::Shop_OneTimeInformation);
    info.Setup(1);
    ASSERT_TRUE(w.host.RunUntil([&] { return info.view() != nullptr; }));
    ASSERT_TRUE(w.IdleIn(info));
    // Gives a banner request time to fail and be logged before the anchor and the log are checked.
    w.host.Frames(5);
    EXPECT_EQ(info.view()->m_Item->m_BannerAnchor->childCount(), 0);
    EXPECT_EQ(log.Count("", eng::LogType::Error), 0u);
  }
}

// The offer's line: its banner, caption, countdown, deck and buy buttons and each reward slot's icon, name and
// count each have a place of their own (two slots' captions once ran into each other and under the buy button).
TEST(ShopOneTimeInformation, NoPartOfTheOfferLineLiesOverAnother) {
  StoreWorld w;
  w.offers = {Offer(1, 60)};
  w.offerPrices = {OfferPrice(10, 1, kStarterTicket, 2)};
  w.ApplyAll();
  auto& info = w.Make<Vantor::ShopOneTimeInformationPresenter>(UIType::Shop_OneTimeInformation);
  info.Setup(1);
  ASSERT_TRUE(w.host.RunUntil([&] { return info.view() != nullptr; }));
  ASSERT_TRUE(w.IdleIn(info));
  const eng::Transform& line = info.view()->m_Item->sceneObject().transform();
  // Five single parts and three pieces for each of the three reward slots make 14 boxes to
  // compare.
  std::vector<std::string> parts = {"BannerAnchor", "RewardsName", "TimeLimitArea", "BuyButton", "DeckButton"};
  for (int i = 0; i < 3; ++i)
    for (const char* piece : {"Reward", "Name", "Num"}) parts.push_back("Reward" + std::to_string(i) + "/" + piece);
  struct Box {
    std::string name;
    float x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  for (const std::string& path : parts) {
    const eng::Transform* t = line.Find(path);
    ASSERT_NE(t, nullptr) << path;
    // Corners 0 and 2 lie diagonally opposite, so together they give the box's lower and upper
    // bounds. World corners make parts with different parents comparable.
    const auto c = t->sceneObject().rectTransform()->GetWorldCorners();
    boxes.push_back({path, c[0].x, c[0].y, c[2].x, c[2].y});
  }
  std::vector<std::string> overlaps;
  // Compares each pair once. Two boxes overlap only if they do so on both axes by more than 0.01,
  // so parts that merely share an edge pass: spans 0 to 10 and 10 to 20 do not count. Collecting
  // the names first lets one failure report all the colliding pairs.
  for (size_t a = 0; a < boxes.size(); ++a)
    for (size_t b = a + 1; b < boxes.size(); ++b)
      if (boxes[a].x0 < boxes[b].x1 - 0.01f && boxes[b].x0 < boxes[a].x1 - 0.01f && boxes[a].y0 < boxes[b].y1 - 0.01f &&
          boxes[b].y0 < boxes[a].y1 - 0.01f)
        overlaps.push_back(boxes[a].name + " / " + boxes[b].name);
  EXPECT_EQ(overlaps, std::vector<std::string>{});
  // Every part lies on the portrait screen (the line was 1000 wide: its banner and first icon off the left edge).
  const auto screen = info.view()->sceneObject().rectTransform()->GetWorldCorners();
  EXPECT_NEAR((screen[2].x - screen[0].x) / (screen[2].y - screen[0].y), 720.0f / 1280.0f, 0.01f);
  // Checks the left and right edges only, with half a unit of tolerance for rounding.
  for (const Box& box : boxes)
    EXPECT_TRUE(box.x0 >= screen[0].x - 0.5f && box.x1 <= screen[2].x + 0.5f) << box.name << " leaves the screen";
  // The slot writes the name and count: the reward picture's own texts would lie over those of the slot beside.
  for (int i = 0; i < 3; ++i)
    for (const eng::ui::Text* text : line.Find("Reward" + std::to_string(i) + "/Reward")->sceneObject()
                                         .GetComponentsInChildren<eng::ui::Text>())
      EXPECT_FALSE(text->sceneObject().activeInHierarchy() && !text->text().empty())
          << "slot " << i << " draws its picture's " << text->sceneObject().name() << " \"" << text->text() << "\"";
}

TEST(ShopOneTimeInformation, ShortOfTheItemUsesTheCardShopTextsAndAnUnknownOfferCloses) {
  StoreWorld w;
  w.offers = {Offer(1, 0)};
  w.offerPrices = {OfferPrice(10, 1, kStarterTicket, 2)};
  w.holdings = {{kStarterTicket, 1}};
  w.ApplyAll();
  auto& info = w.Make<Vantor::ShopOneTimeInformationPresenter>(UIType::Shop_OneTimeInformation);
  info.Setup(1);
  ASSERT_TRUE(w.host.RunUntil([&] { return info.view() != nullptr; }));
  info.view()->m_Item->OnPressBuyOneTime();
  w.host.Frames(3);
  // The information screen has its own wording for a shortage; the store's toast for the same
  // ticket reads differently.
  EXPECT_EQ(w.ToastText(), "スターター不足");
  EXPECT_EQ(w.ui->Count(UIType::Shop_BuyOneTimeConfirm), 0);

  auto& unknown = w.Make<Vantor::ShopOneTimeInformationPresenter>(UIType::Shop_OneTimeInformation);
  bool closed = false;
  // Subscribed before Setup, so a close during Setup or in the frames after it is noticed. The
  // unknown offer closes the screen without a view ever being loaded.
  unknown.onClose().AddListener([&](const Vantor::UIAnswerPtr&) { closed = true; });
  unknown.Setup(99);
  w.host.Frames(5);
  EXPECT_TRUE(closed);
  EXPECT_EQ(unknown.view(), nullptr);
}

}  // namespace
