/*
 * Drives the replay browser from outside: each test scripts the server's replies by path, opens
 * the screen through its controller, calls the view's handlers as a tap would, and steps the world
 * until the current tab is idle again. The checks then read the presenter's model, the recorded
 * server calls, the toasts and the cached or saved state. Replies, saved favourites and cached
 * settings have to be in place before the browser opens, because the first tab loads during
 * opening. A tab change or a toggle starts another load, so a test waits again before it reads the
 * model.
 */
#include <gtest/gtest.h>

#include "features/entry/ReplayLegibility.h"
#include "features/entry/ReplayWorld.h"

namespace ReplayBrowserTest_cases {

using namespace replay_test;
using Tab = ReplayPresenter::TabState;

// Adds the browser's own steps to the shared world. OpenBrowser has to run first, since the other
// helpers read through the browser reference it sets.
struct ReplayBrowserWorld : ReplayWorld {
  ReplayPresenter& OpenBrowser() {
    auto* made = dynamic_cast<ReplayPresenter*>(controller->Create(UIType::Replay, false));
    // An EXPECT, because gtest's ASSERT macros return without a value and so cannot be used in a
    // function that returns a reference.
    EXPECT_NE(made, nullptr);
    made->Setup();
    EXPECT_TRUE(UntilSelect(*made));
    browser = made;
    return *made;
  }
  // The tab's state is a child of the select state, and while the screen is changing either may be
  // absent, so both are checked before the child is asked for its state. The result tells the
  // caller whether idle was reached.
  bool UntilIdle() {
    return StepUntil([&] {
      SubState* select = browser->selectState();
      return select && select->HasChild() && select->GetChild().IsState(static_cast<int>(Tab::Idle));
    });
  }
  std::vector<int64_t> MineIds() const {
    std::vector<int64_t> ids;
    for (const auto& cell : browser->model.mineItems) ids.push_back(cell.data.m_Id);
    return ids;
  }
  // Each cell as "left/right" ids; a single record as its id alone.
  std::vector<std::string> OtherCells() const {
    // A pair of records 1 and 3 reads "1/3", while record 5 without an opponent reads "5", so one
    // vector comparison checks pairing and order together.
    std::vector<std::string> cells;
    for (const auto& cell : browser->model.otherItems)
      cells.push_back(std::to_string(cell.player.m_Id) +
                      (cell.opponent ? "/" + std::to_string(cell.opponent->m_Id) : std::string()));
    return cells;
  }
  void ToTab(ReplayType type) {
    browser->view()->m_OnCangedReplayMenuType.Invoke(type);
    // One step lets the tab change begin. Without it the wait below could be met at once by the
    // idle state of the tab being left.
    Step();
    UntilIdle();
  }
  NodeRef<ReplayPresenter> browser;
};

TEST(ReplayBrowser, TheMineTabListsTheReplyWithoutOldVersionsUntilTheToggleShowsThem) {
  ReplayBrowserWorld w;
  // Record 2 is one battle version behind, so the list reads 1, 3 while old versions are hidden
  // and 1, 2, 3 once they are shown.
  w.replies["replay/my_list"] = ListReply({Entry(1), Entry(2, 1, kBattleVersion - 1), Entry(3)});
  ReplayPresenter& browser = w.OpenBrowser();
  ASSERT_TRUE(w.UntilIdle());
  EXPECT_EQ(w.MineIds(), (std::vector<int64_t>{1, 3}));
  EXPECT_EQ(w.Calls("replay/my_list").size(), 1u);
  browser.view()->OnChangedOldReplayDisp(true);
  // The notice shows once per opening, then the tab loads again with the old record marked.
  EXPECT_EQ(w.CloseToast(), "Home_Replay_Version_Alert_Text");
  ASSERT_TRUE(w.UntilIdle());
  EXPECT_EQ(w.MineIds(), (std::vector<int64_t>{1, 2, 3}));
  // The reply's order is kept, so index 1 is record 2, the old one.
  EXPECT_TRUE(browser.model.mineItems[1].oldVersion);
  // Switching off and on again within the same opening is what proves that the notice is not
  // repeated.
  browser.view()->OnChangedOldReplayDisp(false);
  w.Step();
  ASSERT_TRUE(w.UntilIdle());
  browser.view()->OnChangedOldReplayDisp(true);
  w.Step();
  ASSERT_TRUE(w.UntilIdle());
  EXPECT_EQ(w.Toast(), nullptr) << "no second notice";
  // The toggle is also written to the cache, from which a later opening takes its starting state.
  auto stored = w.vm->cache->Get<ReplayUICache>(CacheKey::ReplayType);
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(stored->enableOldVersion);
}

// The active objects named `name` below `root`.
std::vector<eng::SceneObject*> ActiveNamed(eng::SceneObject& root, const std::string& name) {
  std::vector<eng::SceneObject*> out;
  // An inactive object hides everything below it, so the whole branch is skipped.
  if (!root.activeInHierarchy()) return out;
  if (root.name() == name) out.push_back(&root);
  // The search goes on below a match too, so nested objects of the same name are all returned,
  // parents before children.
  for (const auto& child : root.children())
    for (eng::SceneObject* found : ActiveNamed(*child, name)) out.push_back(found);
  return out;
}

TEST(ReplayBrowser, AMineEntrysWatchButtonLiesInsideTheScreen) {
  ReplayBrowserWorld w;
  w.replies["replay/my_list"] = ListReply({Entry(1)});
  ReplayPresenter& browser = w.OpenBrowser();
  ASSERT_TRUE(w.UntilIdle());
  eng::SceneObject& root = browser.view()->sceneObject();
  const auto screen = root.rectTransform()->GetWorldCorners();
  const std::vector<eng::SceneObject*> buttons = ActiveNamed(root, "ReplayButton");
  // The loop below would pass without checking anything if no button were found.
  ASSERT_FALSE(buttons.empty());
  for (eng::SceneObject* button : buttons) {
    const auto corners = button->rectTransform()->GetWorldCorners();
    // Corner 0 gives the left edge and corner 2 the right one. The 0.01 allows for float rounding,
    // and the check covers the horizontal extent.
    EXPECT_GE(corners[0].x, screen[0].x - 0.01f);
    EXPECT_LE(corners[2].x, screen[2].x + 0.01f);
  }
}

TEST(ReplayBrowser, TheOtherTabPairsTheRecordsOfOneMatchAndShowsALoneRecordSingle) {
  ReplayBrowserWorld w;
  w.replies["replay/my_list"] = ListReply({});
  // The second argument is the match. Match 7 has records 1, 3 and 6, match 9 has 2 and 4, and
  // match 11 has 5 alone. The first two of a match form a cell, so record 6 appears in none.
  w.replies["replay/other_list"] = ListReply({Entry(1, 7), Entry(2, 9), Entry(3, 7), Entry(4, 9), Entry(5, 11), Entry(6, 7)});
  w.OpenBrowser();
  ASSERT_TRUE(w.UntilIdle());
  EXPECT_TRUE(w.browser->model.isNoItem);
  w.ToTab(ReplayType::Other);
  EXPECT_EQ(w.OtherCells(), (std::vector<std::string>{"1/3", "2/4", "5"}));
  EXPECT_TRUE(w.browser->model.otherItems[2].onlyPlayer);
  // The lone record offers its watch button on the right, for itself.
  ReplayOtherScrollView& list = *w.browser->view()->m_ReplayOtherScrollView;
  ASSERT_GE(list.items().size(), 3u);
  std::vector<int64_t> watched;
  w.browser->view()->m_OnPressReplay.AddListener([&](const ReplayBattleData& e) { watched.push_back(e.m_Id); });
  // The same right-hand button is pressed in both cells: in the pair 1/3 it yields the opponent's
  // record 3, in the single cell it yields 5 itself. The ids arrive in list order.
  for (const auto& item : list.items())
    if (item && item->data().player.m_Id == 5) item->m_OpponentViewItem->OnPressReplay();
    else if (item && item->data().player.m_Id == 1) item->m_OpponentViewItem->OnPressReplay();
  EXPECT_EQ(watched, (std::vector<int64_t>{3, 5}));
}

TEST(ReplayBrowser, TheFavoriteTabListsTheKeptEntriesLatestFirstAndOnlyThoseWithAFile) {
  ReplayBrowserWorld w;
  w.replies["replay/my_list"] = ListReply({});
  ReplayWorld::SaveFavorites({Entry(31), Entry(32), Entry(33), Entry(34)});
  // Entry 34 is saved as a favourite but gets no record file, so it is missing from both the cells
  // and the model's set below.
  for (int64_t id : {31, 32, 33}) ReplayWorld::WriteRecord(id);
  w.OpenBrowser();
  ASSERT_TRUE(w.UntilIdle());
  w.ToTab(ReplayType::Favorite);
  // Saved order is 31, 32, 33, and the tab shows it reversed.
  EXPECT_EQ(w.OtherCells(), (std::vector<std::string>{"33", "32", "31"}));
  EXPECT_EQ(w.browser->model.favorites, (std::set<int64_t>{31, 32, 33}));
}

TEST(ReplayBrowser, TheFavouriteButtonAddsOrRemovesByTheSetAndTheTabReloads) {
  ReplayBrowserWorld w;
  w.replies["replay/my_list"] = ListReply({Entry(41), Entry(42)});
  ReplayWorld::SaveFavorites({Entry(41)});
  ReplayWorld::WriteRecord(41);
  // Adding 42 downloads its record, so the server needs a reply for it. Entry 41 already has its
  // file.
  w.ServeRecord(42, FakeReply::Text(200, "bytes"));
  ReplayPresenter& browser = w.OpenBrowser();
  ASSERT_TRUE(w.UntilIdle());
  ASSERT_EQ(browser.model.mineItems.size(), 2u);
  EXPECT_TRUE(browser.model.mineItems[0].favorite);
  EXPECT_FALSE(browser.model.mineItems[1].favorite);
  // The handler gets just the entry. Whether this adds or removes depends on the id being in the
  // favourites: 42 is not, 41 further down is.
  browser.view()->OnPressFavorite(Entry(42));
  ASSERT_TRUE(w.Answer(true));
  EXPECT_EQ(w.CloseToast(), "Home_Replay_Favorite_Done");
  ASSERT_TRUE(w.UntilIdle());
  EXPECT_EQ(w.Calls("replay/my_list").size(), 2u) << "reloaded";
  EXPECT_TRUE(browser.model.mineItems[1].favorite);
  browser.view()->OnPressFavorite(Entry(41));
  ASSERT_TRUE(w.Answer(true));
  // Removal is followed here by no toast to wait on, so the third list request marks the reload.
  // Waiting for idle alone could succeed before the reload starts.
  ASSERT_TRUE(w.StepUntil([&] { return w.Calls("replay/my_list").size() == 3u; }));
  ASSERT_TRUE(w.UntilIdle());
  EXPECT_EQ(ReplayWorld::SavedFavorites(), std::vector<int64_t>{42});
  EXPECT_FALSE(browser.model.mineItems[0].favorite);
}

TEST(ReplayBrowser, TheBrowserReopensOnTheTabAndToggleItWasLeftAt) {
  ReplayBrowserWorld w;
  w.replies["replay/my_list"] = ListReply({});
  auto stored = std::make_shared<ReplayUICache>();
  stored->replayType = ReplayType::Favorite;
  stored->enableOldVersion = true;
  // Must be stored before opening, where the tab and the toggle are read from it.
  w.vm->cache->Set(CacheKey::ReplayType, stored);
  ReplayPresenter& browser = w.OpenBrowser();
  ASSERT_TRUE(w.UntilIdle());
  EXPECT_EQ(browser.replayType, ReplayType::Favorite);
  EXPECT_TRUE(browser.flag.HasFlag(ReplayPresenter::Flag::EnableOldVersion));
  EXPECT_TRUE(browser.view()->m_OldVersionToggle->m_Toggle->isOn());
  // Opening straight on the favourites tab does not load the Mine list first.
  EXPECT_TRUE(w.Calls("replay/my_list").empty());
  EXPECT_EQ(w.Toast(), nullptr) << "the stored toggle shows no notice";
}

TEST(ReplayBrowser, AnInvalidIdNeverReachesTheServerAndAFoundReplayOpensTheDetail) {
  ReplayBrowserWorld w;
  w.replies["replay/my_list"] = ListReply({});
  w.replies["replay/search"] = ListReply({Entry(55)});
  ReplayPresenter& browser = w.OpenBrowser();
  ASSERT_TRUE(w.UntilIdle());
  browser.view()->OnPressSearchReplay();
  ASSERT_TRUE(w.StepUntil([&] { return w.Open<ReplayIdSearchPresenter>(UIType::ReplaySearchById) != nullptr; }));
  auto* search = w.Open<ReplayIdSearchPresenter>(UIType::ReplaySearchById);
  ASSERT_TRUE(w.UntilSelect(*search));
  for (const char* text : {"abc", ""}) {
    SCOPED_TRACE(text);
    // The text reaches the screen when editing ends, so this has to come before the decide press.
    search->view()->OnEndEditUserId(text);
    search->view()->OnPressDecide();
    EXPECT_EQ(w.CloseToast(), "Home_Replay_Invalid_Id");
    w.Wait(0.3);  // the toast's sub-state ends after its screen
  }
  // Checked after both rejected texts and before the valid id, so the single search request
  // further down belongs to 55.
  EXPECT_TRUE(w.Calls("replay/search").empty());
  search->view()->OnEndEditUserId("55");
  search->view()->OnPressDecide();
  ASSERT_TRUE(w.StepUntil([&] { return w.Open<ReplayConfirmPresenter>(UIType::ReplaySearchResult) != nullptr; }));
  EXPECT_NE(w.Calls("replay/search").at(0).params.find("55"), std::string::npos);
  auto* confirm = w.Open<ReplayConfirmPresenter>(UIType::ReplaySearchResult);
  ASSERT_TRUE(w.UntilSelect(*confirm));
  // The found entry is opened with the watch button on its opponent side, which leads to the
  // detail screen and not straight into a match.
  confirm->view()->m_ScrollViewItem->m_OpponentViewItem->OnPressReplay();
  ASSERT_TRUE(w.StepUntil([&] { return w.Open<ReplayDetailPresenter>(UIType::ReplayDetail) != nullptr; }));
  EXPECT_EQ(w.Open<ReplayDetailPresenter>(UIType::ReplayDetail)->replayBattleData.m_Id, 55);
}

TEST(ReplayBrowser, AFailedListFetchLeavesTheTabEmptyWithoutTheNoItemText) {
  ReplayBrowserWorld w;
  // The reply below still carries a record, so an empty list shows that the error status wins over
  // the body.
  w.statuses["replay/my_list"] = ResponseStatus::ERROR_UNHANDLE;
  w.replies["replay/my_list"] = ListReply({Entry(1)});
  ReplayPresenter& browser = w.OpenBrowser();
  ASSERT_TRUE(w.StepUntil([&] { return w.Dialog() != nullptr; }));
  w.Answer(true);
  // Gives a repeated request time to appear before the call count is read.
  w.Wait(1.0);
  EXPECT_TRUE(browser.model.mineItems.empty());
  // A failed fetch is kept apart from an empty reply, which does set isNoItem.
  EXPECT_FALSE(browser.model.isNoItem);
  EXPECT_EQ(w.Calls("replay/my_list").size(), 1u) << "not retried";
}

// Each tab of the browser reads on the portrait screen: its bars labelled, the selected tab's banner alone in
// the carousel, and every entry (a Mine entry, an Other pair one side under the other, an old record with its
// marker) inside the screen with its texts on the entry's ground.
TEST(ReplayBrowser, EveryTabsEntriesAndBarsReadInsideThePortraitScreen) {
  ReplayBrowserWorld w;
  for (const auto& [key, text] : EnglishPhrases()) w.texts->texts[key] = text;
  // Both records belong to match 7, so they are two entries in the Mine tab but one pair in the
  // Other tab. The second is both old and lost.
  const std::vector<ReplayBattleData> records = {Entry(1, 7), Entry(2, 7, kBattleVersion - 1, false)};
  w.replies["replay/my_list"] = ListReply(records);
  w.replies["replay/other_list"] = ListReply(records);
  ReplayPresenter& browser = w.OpenBrowser();
  ASSERT_TRUE(w.UntilIdle());
  // Old versions are switched on before the loop, so that both tabs are measured with the old
  // record listed.
  browser.view()->OnChangedOldReplayDisp(true);
  w.CloseToast();
  ASSERT_TRUE(w.UntilIdle());
  for (const ReplayType tab : {ReplayType::Mine, ReplayType::Other}) {
    SCOPED_TRACE(tab == ReplayType::Mine ? "Mine" : "Other");
    w.ToTab(tab);
    // Positions are read some steps after idle, so that movement still under way does not count as
    // a problem.
    for (int i = 0; i < 30; ++i) w.Step();
    const eng::SceneObject& root = browser.view()->sceneObject();
    const eng::Rect canvas = RectOf(root);
    EXPECT_NEAR(canvas.width / canvas.height, 720.0f / 1280.0f, 0.01f);
    // Each problem is reported as its own failure and the loop goes on, so one run lists them all
    // for both tabs.
    for (const std::string& problem : ScreenProblems(root, canvas)) ADD_FAILURE() << problem;
    const size_t rows = tab == ReplayType::Mine ? browser.view()->m_ReplayMineScrollView->items().size()
                                                : browser.view()->m_ReplayOtherScrollView->items().size();
    // An empty list would have no entries to find fault with. One row is enough, as the Other tab
    // shows the two records in one cell.
    EXPECT_GE(rows, 1u);
  }
}

}  // namespace ReplayBrowserTest_cases
