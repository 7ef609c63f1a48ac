/*
 * Opens the cemetery list from the HUD for either side and checks its contents, its selection and
 * the card detail it opens. Cards are buried in the battle data first, because the list works on a
 * copy taken on load. Pressing an item selects it and opens or closes the detail held by the HUD,
 * so the tests read the list's view and the HUD's detail presenter side by side. Dismissing by the
 * screen and by the close button are told apart by what remains open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/rules/BattleData.h"
#include "battle/screen/DetailWorld.h"
#include "battle/screen/dialogs/BattleCardDetailPresenter.h"
#include "battle/screen/dialogs/BattleCemeteryPresenter.h"
#include "cards/CardView.h"
#include "ui/widgets/ScrollViewNoItem.h"

namespace Vantor::Tests {
namespace {

struct CemeteryWorld : DetailWorld {
  // EXPECT and not ASSERT, because gtest's fatal assertions can't be used in a constructor.
  CemeteryWorld() { EXPECT_NE(OpenHud(), nullptr); }

  // Cards with uids 1, 2, 3 ... entering the side's cemetery in that order.
  void Bury(BattleData& side, std::vector<int32_t> cardIds) {
    // Numbering starts again at 1 on each call, so bury all cards of a side in one call; a second
    // call would repeat uids.
    int32_t uid = 1;
    for (int32_t id : cardIds) side.AddCemetery(CemeteryCardData{side.GetPlayerID(), uid++, id});
  }
  // Returns only when the list has its view and accepts input (SELECT), and nullptr if that
  // doesn't happen within the limit. The lambda holds a NodeRef, so it sees a HUD that goes away
  // as null instead of following a dangling pointer.
  BattleCemeteryPresenter* Open(const BattleData& side) {
    hud().OnOpenCemetery(side);
    NodeRef<BattleUIPresenter> held = hudNode;
    if (!host.RunUntil([held] {
          BattleCemeteryPresenter* c = held ? held->cemeteryPresenter.get() : nullptr;
          return c && c->view() && c->uiState() == UIPresenterState::SELECT;
        }, 60))
      return nullptr;
    return hud().cemeteryPresenter.get();
  }
  static std::vector<int32_t> Uids(const BattleCemeteryView& view) {
    std::vector<int32_t> uids;
    for (const auto& cell : view.scrollDatas) uids.push_back(cell->cardData.UID);
    return uids;
  }
  // Reads the flags in the list's data, in display order: index 0 is the newest card.
  static std::vector<bool> Selected(const BattleCemeteryView& view) {
    std::vector<bool> out;
    for (const auto& cell : view.scrollDatas) out.push_back(cell->selected);
    return out;
  }
  static BattleCemeteryScrollViewItem& Item(const BattleCemeteryView& view, size_t i) {
    return *view.scrollView()->items().at(i);
  }
  // A closed detail gives nullptr, whether the presenter, its view model or the first entry is the
  // part that is absent.
  const BattleCardDetailModel* ShownDetail() {
    BattleCardDetailPresenter* d = hud().cardDetailPresenter.get();
    return d && d->viewModel() ? d->viewModel()->First() : nullptr;
  }
};

TEST(BattleCemeteryTest, AnEmptyCemeteryShowsItsCountAndTheNoItemPanelWithoutHints) {
  CemeteryWorld w;
  BattleCemeteryPresenter* list = w.Open(w.data.playerBattleData);
  ASSERT_NE(list, nullptr);
  BattleCemeteryView& view = *list->view();
  EXPECT_TRUE(list->viewModel.isYour);
  EXPECT_EQ(view.titleText()->text(), "Mine");
  EXPECT_EQ(view.cemeteryNumText()->text(), "0");
  EXPECT_TRUE(view.scrollDatas.empty());
  ASSERT_NE(view.scrollView()->noItem(), nullptr);
  EXPECT_TRUE(view.scrollView()->noItem()->sceneObject().activeSelf());
  // The scroll hints are off for an empty list; with three cards the next test expects both on.
  EXPECT_FALSE(view.prevArea()->activeSelf());
  EXPECT_FALSE(view.nextArea()->activeSelf());
}

TEST(BattleCemeteryTest, TheCardsAreListedNewestFirstAsCemeteryFaces) {
  CemeteryWorld w;
  w.Bury(w.data.opponentBattleData, {kGolemId, kSentryId, kObeliskId});
  BattleCemeteryPresenter* list = w.Open(w.data.opponentBattleData);
  ASSERT_NE(list, nullptr);
  BattleCemeteryView& view = *list->view();
  EXPECT_FALSE(list->viewModel.isYour);
  EXPECT_EQ(view.titleText()->text(), "Theirs");
  EXPECT_EQ(view.cemeteryNumText()->text(), "3");
  // Buried as 1, 2, 3 and shown reversed, so item 0 is the last card buried, the obelisk.
  EXPECT_EQ(CemeteryWorld::Uids(view), (std::vector<int32_t>{3, 2, 1}));
  EXPECT_TRUE(view.prevArea()->activeSelf());
  EXPECT_TRUE(view.nextArea()->activeSelf());
  EXPECT_FALSE(view.scrollView()->noItem()->sceneObject().activeSelf());
  CardView* face = CemeteryWorld::Item(view, 0).cardView();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->model().card->GetId(), kObeliskId);
  EXPECT_EQ(face->model().size, ConstDefines::CardDisplayType::Type_07);
  EXPECT_TRUE(face->model().ignoreCardBack);
  EXPECT_EQ(face->transform().parent(), CemeteryWorld::Item(view, 0).cardAnchor());
  // The list shows the copy taken on load.
  w.data.opponentBattleData.AddCemetery(CemeteryCardData{20, 9, kGolemId});
  EXPECT_EQ(view.scrollDatas.size(), 3u);
}

TEST(BattleCemeteryTest, ACardPressSelectsItAndOpensItsDetailOnItsOwnersSide) {
  for (bool own : {true, false}) {
    SCOPED_TRACE(own ? "own" : "opponent's");
    CemeteryWorld w;
    BattleData& side = own ? w.data.playerBattleData : w.data.opponentBattleData;
    w.Bury(side, {kGolemId, kSentryId, kObeliskId});
    BattleCemeteryPresenter* list = w.Open(side);
    ASSERT_NE(list, nullptr);
    BattleCemeteryView& view = *list->view();
    // Item 1 of the order 3, 2, 1 is uid 2, the sentry. The detail type must follow the owner of
    // the cemetery, which is why the loop runs both sides.
    CemeteryWorld::Item(view, 1).OnPressCard();
    EXPECT_EQ(CemeteryWorld::Selected(view), (std::vector<bool>{false, true, false}));
    const BattleCardDetailModel* shown = w.ShownDetail();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->type, own ? BattleCardDetailType::FieldYour : BattleCardDetailType::FieldEnemy);
    EXPECT_EQ(shown->uid, 2);
    EXPECT_EQ(shown->CardId(), kSentryId);
    ASSERT_NE(w.Detail(), nullptr);
    EXPECT_FALSE(w.hud().cardDetailPresenter->view()->background()->activeSelf());

    // Another card replaces the detail; the same card again closes it.
    CemeteryWorld::Item(view, 0).OnPressCard();
    ASSERT_NE(w.ShownDetail(), nullptr);
    EXPECT_EQ(w.ShownDetail()->uid, 3);
    EXPECT_EQ(CemeteryWorld::Selected(view), (std::vector<bool>{true, false, false}));
    // Closing by a repeated press leaves the selection alone, unlike a screen press, which clears
    // it.
    CemeteryWorld::Item(view, 0).OnPressCard();
    EXPECT_EQ(w.ShownDetail(), nullptr);
    EXPECT_EQ(CemeteryWorld::Selected(view), (std::vector<bool>{true, false, false})) << "still selected";
  }
}

TEST(BattleCemeteryTest, AScreenPressClosesOnlyTheDetailAndTheCloseButtonBoth) {
  CemeteryWorld w;
  w.Bury(w.data.playerBattleData, {kGolemId, kSentryId});
  BattleCemeteryPresenter* list = w.Open(w.data.playerBattleData);
  ASSERT_NE(list, nullptr);
  // Watches the list node itself, since the HUD lets go of its own reference earlier than the node
  // disappears.
  NodeRef<BattleCemeteryPresenter> held(list);
  BattleCemeteryView& view = *list->view();
  CemeteryWorld::Item(view, 0).OnPressCard();
  ASSERT_NE(w.ShownDetail(), nullptr);
  view.OnPressScreen();
  EXPECT_EQ(w.ShownDetail(), nullptr);
  EXPECT_EQ(CemeteryWorld::Selected(view), (std::vector<bool>{false, false}));
  // A few frames pass so that a close that takes effect late would show up here.
  w.host.Frames(3);
  EXPECT_TRUE(w.hud().cemeteryPresenter) << "the list stays";

  CemeteryWorld::Item(view, 1).OnPressCard();
  ASSERT_NE(w.ShownDetail(), nullptr);
  view.OnPressClose();
  EXPECT_EQ(w.ShownDetail(), nullptr);
  // The HUD's reference is empty as soon as the press returns, while the node may take further
  // frames to go, hence the wait on the next line.
  EXPECT_FALSE(w.hud().cemeteryPresenter) << "the HUD hears the close";
  EXPECT_TRUE(w.host.RunUntil([&] { return !held; }, 60));
}

}  // namespace
}  // namespace Vantor::Tests
