/*
 * Checks how a replay entry is turned into display values, then drives the detail screen that
 * shows one entry and can keep it as a favourite or start it. Each screen test prepares saved
 * favourites, record files and download replies, opens the screen with an entry and its favourite
 * mark, presses a control and answers the dialog if one comes. Results are read both from the
 * screen and from what it leaves behind: the saved list, the record file, the cache and the
 * requested sequence change. Favourites have to be saved before the screen opens, because opening
 * loads them.
 */
#include <gtest/gtest.h>

#include "features/deck/recipe/DeckRecipeContentViewItem.h"
#include "features/entry/ReplayLegibility.h"
#include "features/entry/ReplayWorld.h"

namespace ReplayDetailTest_cases {

using namespace replay_test;
using State = ReplayDetailPresenter::State;

TEST(ReplayEntryModel, TheSideTheResultAndTheDateFollowTheArguments) {
  ReplayWorld w;
  ReplayBattleData e = Entry(5, 1, kBattleVersion, true);
  // The list holds two counts. The first comes back as minionNum, 20, while relicNum has no
  // element to read and falls back to 0.
  e.m_OpponentData->m_CardTypeNum = CardTypeNum{0, std::vector<int32_t>{20, 12}};
  struct Case {
    bool self, reverse;
    const char* name;
    const char* result;
  };
  // The entry was won. The first flag picks whose name is shown and leaves the result alone, while
  // the reverse flag turns the win into a loss for either side.
  const Case cases[] = {{true, false, "me5", "Common_Win2"},
                        {false, false, "you5", "Common_Win2"},
                        {false, true, "you5", "Common_Lose2"},
                        {true, true, "me5", "Common_Lose2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.reverse ? " reversed" : ""));
    // The third argument is the favourite mark, the fourth asks for the short date and the last
    // reverses the result.
    const auto m = ReplayPlayerViewItemModel::Build(e, c.self, true, false, c.reverse);
    EXPECT_EQ(m.playerViewItemModel.userName, c.name);
    EXPECT_EQ(m.result, c.result);
    EXPECT_TRUE(m.favorite);
  }
  const auto shortForm = ReplayPlayerViewItemModel::Build(e, false, false, true, false);
  EXPECT_EQ(shortForm.date.size(), 11u) << shortForm.date;  // "MM/DD hh:mm"
  EXPECT_EQ(shortForm.minionNum, 20);
  EXPECT_EQ(shortForm.relicNum, 0) << "a short count list reads 0";
  EXPECT_EQ(shortForm.deckOrgData, DeckOrgData(Org::ZUZADA, Org::REZA_ZUVAV, Org::RAZEVUR)) << "no factions";
  // The detail form takes just the side. It keeps the result unreversed and gives the date with
  // year and seconds.
  const auto detail = ReplayPlayerViewItemModel::BuildForDetail(e, false);
  EXPECT_EQ(detail.playerViewItemModel.userName, "you5");
  EXPECT_EQ(detail.result, "Common_Win2");
  EXPECT_EQ(detail.date.size(), 19u) << detail.date;  // "YYYY-MM-DD hh:mm:ss"
}

struct ReplayDetailWorld : ReplayWorld {
  ReplayDetailPresenter& OpenDetail(const ReplayBattleData& entry, bool favorite) {
    // Loaded from the saved list at this point, so a later SaveFavorites would not be seen by the
    // screen under test.
    favorites = MakeReplayFavoriteFile();
    LoadReplayFavorites(*favorites);
    auto* made = dynamic_cast<ReplayDetailPresenter*>(controller->Create(UIType::ReplayDetail, false));
    EXPECT_NE(made, nullptr);
    // The mark is passed separately from the favourites file, so a test has to keep the two in
    // agreement itself.
    made->Setup(entry, favorite, favorites);
    EXPECT_TRUE(UntilSelect(*made));
    detail = made;
    return *made;
  }
  // Reads the select state itself, unlike the browser, whose tab state sits one level deeper.
  // Valid after OpenDetail has set the reference.
  bool InState(State s) const { return detail->selectState()->IsState(static_cast<int>(s)); }
  // Shared between the world and the screen, so it outlives whichever lets go first.
  std::shared_ptr<ReplayFavoriteFile> favorites;
  NodeRef<ReplayDetailPresenter> detail;
};

TEST(ReplayDetail, TheWidgetShowsTheOpponentWithItsTextsAndTheFavouriteButtonsFollowTheMark) {
  // A new world for each mark, so nothing carries over from the first opening.
  for (const bool favorite : {false, true}) {
    ReplayDetailWorld w;
    ReplayDetailPresenter& screen = w.OpenDetail(Entry(77), favorite);
    ReplayDetailView& view = *screen.view();
    ReplayPlayerViewItem& item = *view.m_PlayerViewItem;
    EXPECT_EQ(item.m_PlayerViewItem->m_UserName->text(), "you77");
    EXPECT_EQ(item.m_Result->text(), "Common_Win2");
    EXPECT_TRUE(item.m_WinObjects[0]->activeSelf());
    EXPECT_FALSE(item.m_LoseObjects[0]->activeSelf());
    EXPECT_EQ(item.m_BattleId->text(), "ID 77");
    EXPECT_EQ(item.m_Turn->text(), "8 turns");
    // The two buttons exclude each other: an unmarked entry offers adding, a marked one
    // cancelling.
    EXPECT_EQ(view.m_FavoriteButton->sceneObject().activeSelf(), !favorite);
    EXPECT_EQ(view.m_CancelFavoriteButton->sceneObject().activeSelf(), favorite);
  }
}

TEST(ReplayDetail, AddingAFavouriteSavesFirstDownloadsThenMarksAndReportsTheChange) {
  ReplayDetailWorld w;
  // The reply is held back, which leaves a gap where the list is already saved and the file does
  // not exist yet.
  w.ServeRecord(10, FakeReply::Text(200, "bytes").After(150));
  ReplayDetailPresenter& screen = w.OpenDetail(Entry(10), false);
  screen.view()->OnPressFavorite();
  ASSERT_TRUE(w.Answer(true));
  ASSERT_TRUE(w.StepUntil([&] { return !ReplayWorld::SavedFavorites().empty(); }, 10));
  // This has to be read before the toast is waited for, since the download is finished by the time
  // the toast shows.
  EXPECT_FALSE(fs::exists(ReplayWorld::RecordPath(10))) << "saved before the download ends";
  EXPECT_EQ(ReplayWorld::SavedFavorites(), std::vector<int64_t>{10});
  EXPECT_EQ(w.CloseToast(), "Home_Replay_Favorite_Done");
  EXPECT_TRUE(fs::exists(ReplayWorld::RecordPath(10)));
  ASSERT_TRUE(w.StepUntil([&] { return w.InState(State::Idle); }));
  EXPECT_TRUE(screen.favorite);
  // The flag records that the favourites changed while the screen was open. The failed download in
  // the next test leaves it unset.
  EXPECT_TRUE(screen.flag.HasFlag(ReplayDetailPresenter::Flag::Modified));
  EXPECT_TRUE(screen.view()->m_CancelFavoriteButton->sceneObject().activeSelf());
}

TEST(ReplayDetail, AFailedDownloadTakesTheEntryOutAgainAndLeavesNoFile) {
  ReplayDetailWorld w;
  // The entry is saved before the download is tried, so a failure has to undo that save as well as
  // report itself.
  w.ServeRecord(11, FakeReply::Text(404, "none"));
  ReplayDetailPresenter& screen = w.OpenDetail(Entry(11), false);
  screen.view()->OnPressFavorite();
  ASSERT_TRUE(w.Answer(true));
  EXPECT_EQ(w.CloseToast(), "Home_Replay_Favorite_Failed");
  EXPECT_TRUE(ReplayWorld::SavedFavorites().empty());
  EXPECT_FALSE(fs::exists(ReplayWorld::RecordPath(11)));
  ASSERT_TRUE(w.StepUntil([&] { return w.InState(State::Idle); }));
  EXPECT_FALSE(screen.favorite);
  // The list ends as it began, so there is no change to report.
  EXPECT_FALSE(screen.flag.HasFlag(ReplayDetailPresenter::Flag::Modified));
}

TEST(ReplayDetail, AtTheLimitOnlyTheLimitToastShowsAndNothingIsDownloaded) {
  ReplayDetailWorld w;
  // Hidden entries (no record file) still count: the limit is the list's length.
  ReplayWorld::SaveFavorites({Entry(1), Entry(2)});
  ReplayDetailPresenter& screen = w.OpenDetail(Entry(12), false);
  screen.view()->OnPressFavorite();
  EXPECT_EQ(w.CloseToast(), "limit 2");
  // The limit is tested before the confirmation is asked, so no dialog opens and no record is
  // requested.
  EXPECT_EQ(w.Dialog(), nullptr);
  EXPECT_EQ(w.RecordRequests(12), 0u);
  EXPECT_EQ(ReplayWorld::SavedFavorites(), (std::vector<int64_t>{1, 2}));
}

TEST(ReplayDetail, RemovingDropsEveryEntryOfTheIdAndItsFileButNoAnswerKeepsBoth) {
  ReplayDetailWorld w;
  // Id 13 is saved twice with 3 between, so removing just the first match would leave 3, 13 in
  // place of 3.
  ReplayWorld::SaveFavorites({Entry(13), Entry(3), Entry(13)});
  ReplayWorld::WriteRecord(13);
  ReplayDetailPresenter& screen = w.OpenDetail(Entry(13), true);
  screen.view()->OnPressFavorite();
  // Declining leaves the list, duplicates included, and the record file as they were.
  ASSERT_TRUE(w.Answer(false));
  w.Step();
  EXPECT_EQ(ReplayWorld::SavedFavorites(), (std::vector<int64_t>{13, 3, 13}));
  EXPECT_TRUE(fs::exists(ReplayWorld::RecordPath(13)));
  screen.view()->OnPressFavorite();
  ASSERT_TRUE(w.Answer(true));
  // Idle alone may already hold before the removal has run, so the wait also needs the mark to be
  // cleared.
  ASSERT_TRUE(w.StepUntil([&] { return w.InState(State::Idle) && !screen.favorite; }));
  EXPECT_EQ(ReplayWorld::SavedFavorites(), std::vector<int64_t>{3});
  EXPECT_FALSE(fs::exists(ReplayWorld::RecordPath(13)));
  EXPECT_TRUE(screen.flag.HasFlag(ReplayDetailPresenter::Flag::Modified));
}

TEST(ReplayDetail, StartingUsesAFileOnTheDeviceOrDownloadsItThenHandsTheRecordToTheMatch) {
  for (const bool present : {true, false}) {
    SCOPED_TRACE(present ? "present" : "downloaded");
    ReplayDetailWorld w;
    if (present) ReplayWorld::WriteRecord(20);
    // Served in both rounds, so zero requests in the first come from the screen finding the file
    // and not from a lack of replies.
    w.ServeRecord(20, FakeReply::Text(200, "bytes"));
    ReplayDetailPresenter& screen = w.OpenDetail(Entry(20), false);
    screen.view()->OnPressStartReplay();
    // The requested sequence change is the last thing waited for. It is an optional, so it must
    // hold a value before the lines below read it.
    ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }));
    EXPECT_EQ(w.changed->nextSequenceType, SequenceType::BattleMatch);
    EXPECT_FALSE(w.changed->force);
    EXPECT_EQ(w.RecordRequests(20), present ? 0u : 1u);
    // The match gets its record through this cache entry, which therefore has to carry both the
    // replay battle type and the entry's data.
    auto entry = w.vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->battleType, BT::Replay);
    ASSERT_NE(entry->replayBattleData, nullptr);
    EXPECT_EQ(entry->replayBattleData->m_Id, 20);
  }
}

TEST(ReplayDetail, AFailedStartDownloadSaysSoAndReturnsToIdle) {
  ReplayDetailWorld w;
  w.ServeRecord(21, FakeReply::Error());
  ReplayDetailPresenter& screen = w.OpenDetail(Entry(21), false);
  screen.view()->OnPressStartReplay();
  EXPECT_EQ(w.CloseToast(), "Home_Replay_Download_Failed");
  ASSERT_TRUE(w.StepUntil([&] { return w.InState(State::Idle); }));
  // A failed start leaves nothing behind: no sequence change, no partial file and no cache entry
  // that a later match could pick up.
  EXPECT_FALSE(w.changed.has_value());
  EXPECT_FALSE(fs::exists(ReplayWorld::RecordPath(21)));
  EXPECT_EQ(w.vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch), nullptr);
}

// The detail is a window of its own over the dimmed browser: its ground covers the screen and takes the taps,
// and every label, the entry's texts included, reads on the window inside the portrait screen, for either
// favourite state and either result.
TEST(ReplayDetail, TheWindowHidesTheBrowserAndEachControlAndTextReadsOnIt) {
  for (const bool favorite : {false, true}) {
    for (const bool win : {true, false}) {
      SCOPED_TRACE(std::string(favorite ? "favourite" : "not favourite") + (win ? ", won" : ", lost"));
      ReplayDetailWorld w;
      // With the phrases loaded the labels hold real words, so their true widths are measured and
      // "Win" appears where the other tests see the key.
      for (const auto& [key, text] : EnglishPhrases()) w.texts->texts[key] = text;
      // A nine-digit id and a twelve-character name give the layout long texts to fit.
      ReplayBattleData entry = Entry(810000001, 1, kBattleVersion, win);
      entry.m_OpponentData->m_Name = "Twelve chars";
      ReplayDetailPresenter& screen = w.OpenDetail(entry, favorite);
      w.Step();
      ReplayDetailView& view = *screen.view();
      const eng::SceneObject& root = view.sceneObject();
      const eng::Rect canvas = RectOf(root);
      EXPECT_NEAR(canvas.width / canvas.height, 720.0f / 1280.0f, 0.01f);
      // Found by its object name, so renaming it in the scene fails here first.
      const eng::Transform* dim = root.transform().Find("Dim");
      ASSERT_NE(dim, nullptr);
      const eng::ui::Image* back = dim->sceneObject().GetComponent<eng::ui::Image>();
      ASSERT_NE(back, nullptr);
      EXPECT_GE(back->color().a, 0.7f);
      EXPECT_TRUE(back->raycastTarget) << "the browser under it takes no taps";
      // The canvas is the rectangle that has to lie inside: the dimmed ground must reach every
      // edge of the screen.
      EXPECT_TRUE(legibility::Inside(canvas, RectOf(dim->sceneObject())));
      for (const std::string& problem : ScreenProblems(root, canvas)) ADD_FAILURE() << problem;
      // Takes the button that belongs to the current mark, since the other one is inactive.
      CommonButtonViewItem& shown = favorite ? *view.m_CancelFavoriteButton : *view.m_FavoriteButton;
      EXPECT_EQ(shown.m_Label->text(), favorite ? "Unfavourite" : "Add favourite");
      EXPECT_EQ(view.m_PlayerViewItem->m_Result->text(), win ? "Win" : "Lose");
    }
  }
}

}  // namespace ReplayDetailTest_cases
