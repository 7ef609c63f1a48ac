/*
 * Checks the battle log window from published entries to what its rows show. Entries are added to
 * the log manager and published by executing it; the window, opened through a HUD flag, shows the
 * history so far and appends what is published while it is open. The tests then look into single
 * rows for the parts, colours, card faces and icons of each kind of entry, and follow a card press
 * to the detail page and back. Opening is asynchronous, so a test must go through the fixture's
 * open step and check its result before it touches a row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/screen/DialogChecks.h"
#include "battle/screen/LogWorld.h"
#include "battle/screen/dialogs/BattleCardDetailPresenter.h"
#include "battle/screen/log/BattleLogPresenter.h"
#include "cards/CardView.h"
#include "platform/engine/core/RectTransform.h"
#include "ui/widgets/ScrollViewNoItem.h"

namespace Vantor::Tests {
namespace battle_log_screen_test {

using Flag = BattleUIPresenter::Flag;

struct LogScreenWorld : LogWorld {
  LogScreenWorld() { EXPECT_NE(OpenHud(), nullptr); }

  // The HUD's log window once it is interactive, or none.
  BattleLogPresenter* Open() {
    // Raising the flag only asks for the window; the HUD opens it as the host runs.
    hud().flags.AddFlag(Flag::OnLog);
    // The lambda goes through a reference it can test, so a HUD that disappears during the wait
    // leads to a null result and not to a call on a dead object.
    NodeRef<BattleUIPresenter> held = hudNode;
    if (!host.RunUntil([held] {
          BattleLogPresenter* p = held ? held->logPresenter.get() : nullptr;
          return p && p->view() && p->uiState() == UIPresenterState::SELECT;
        }, 60))
      return nullptr;
    return hud().logPresenter.get();
  }
  // One battle message's entries, published.
  void Publish(std::vector<BattleLog> entries) {
    // The vector is the function's own copy, so its entries can be moved out. The manager is
    // executed once after all of them, which publishes them together with anything added to it
    // directly before.
    for (BattleLog& e : entries) logManager.AddBattleLog(std::move(e));
    logManager.ExecuteLog();
  }
  static BattleLogScrollView& List(BattleLogPresenter& p) { return *p.view()->scrollView(); }
  static size_t Rows(BattleLogPresenter& p) {
    const auto& data = List(p).dataList();
    // A list that has not been given any data counts as having no rows.
    return data ? data->size() : 0;
  }
  static BattleLogScrollViewItem& Row(BattleLogPresenter& p, size_t i) { return *List(p).items().at(i); }
  // Null when there is no detail presenter, no model or no card in it, so the tests can use the
  // one result to ask whether a detail is showing.
  const BattleCardDetailModel* ShownDetail() {
    BattleCardDetailPresenter* d = hud().cardDetailPresenter.get();
    return d && d->viewModel() ? d->viewModel()->First() : nullptr;
  }
  BattleLogScrollCellData Cell(BattleLog log) const {
    // The cell shares ownership of the log entry but only points at this world's data, so it must
    // not outlive the world.
    return BattleLogScrollCellData{std::make_shared<const BattleLog>(std::move(log)), &data};
  }
};

// Reads the part's own active flag, not that of its parents; a part that does not exist counts as
// not shown.
bool Shown(const eng::Component* part) { return part && part->sceneObject().activeSelf(); }

TEST(BattleLogScreenTest, BeforeAnyEntryTheListIsEmptyAndLaterEntriesAreAppended) {
  LogScreenWorld w;
  BattleLogPresenter* log = w.Open();
  ASSERT_NE(log, nullptr);
  BattleLogScrollView& list = LogScreenWorld::List(*log);
  EXPECT_TRUE(list.sceneObject().activeSelf());
  // The notice for an empty list must be visible before the first entry and hidden once rows
  // exist.
  ASSERT_NE(list.noItem(), nullptr);
  EXPECT_TRUE(list.noItem()->sceneObject().activeSelf());
  EXPECT_TRUE(list.items().empty());

  w.Publish({LogWorld::Entry(BattleLogType::Main_Summon, 10, kLogGolem, 0, {"Golem"}),
             LogWorld::Entry(BattleLogType::Sub_Damage, 20, 0, 0, {"Rival", "3"})});
  EXPECT_EQ(LogScreenWorld::Rows(*log), 2u);
  EXPECT_EQ(list.items().size(), 2u);
  EXPECT_FALSE(list.noItem()->sceneObject().activeSelf());
  EXPECT_EQ(log->viewModel.logList.size(), 2u);
}

TEST(BattleLogScreenTest, LateOpeningShowsTheWholeHistoryAtTheBottomAndAppendsKeepThePlace) {
  LogScreenWorld w;
  // Each turn adds a header and two entries, so five turns make 15 rows, the last at index 14. The
  // header is only added here and is published by the call that follows it.
  for (int32_t turn = 1; turn <= 5; ++turn) {
    w.logManager.AddBattleLogTurnStart(turn);
    w.Publish({LogWorld::Entry(BattleLogType::Main_Summon, 10, kLogGolem, 0, {"Golem"}),
               LogWorld::Entry(BattleLogType::Sub_Draw, 10, kLogSpark, 0, {"Spark"})});
  }
  BattleLogPresenter* log = w.Open();
  ASSERT_NE(log, nullptr);
  BattleLogScrollView& list = LogScreenWorld::List(*log);
  ASSERT_EQ(LogScreenWorld::Rows(*log), 15u);
  EXPECT_EQ((*list.dataList())[0]->log, w.logManager.executeLogList()[0]);
  EXPECT_EQ((*list.dataList())[14]->log, w.logManager.executeLogList()[14]);
  ASSERT_NE(list.m_ScrollRect.get(), nullptr);
  // A normalized position of 0 is the bottom of the scroll range, where the newest entries are.
  EXPECT_FLOAT_EQ(list.m_ScrollRect->verticalNormalizedPosition(), 0.0f);
  // Remembered as the content's own position, since the normalized value is relative to the
  // content's height and could change with an added row even if nothing moved.
  const eng::Vector2 place = list.m_ScrollRect->content->anchoredPosition();

  w.Publish({LogWorld::Entry(BattleLogType::Sub_HandLook, 20, 0, 0, {"Rival"})});
  EXPECT_EQ(LogScreenWorld::Rows(*log), 16u);
  EXPECT_EQ((*list.dataList())[15]->log, w.logManager.executeLogList()[15]);
  EXPECT_EQ(list.m_ScrollRect->content->anchoredPosition(), place);
}

TEST(BattleLogScreenTest, EachRowShowsThePartsOfItsKindOfEntry) {
  LogScreenWorld w;
  // Entries added directly wait in the manager until the publish below. They keep their order,
  // which is why the table further down can be matched to the rows by index.
  w.logManager.AddBattleLog(std::make_shared<const BattleLogTurn>(true));
  w.logManager.AddBattleLog(std::make_shared<const BattleLogPlayer>(2, 18, 20));
  w.logManager.AddBattleLogTurnStart(3);
  w.Publish({LogWorld::Entry(BattleLogType::Main_Summon, 10, kLogGolem, 0, {"Golem"}),
             LogWorld::Entry(BattleLogType::Sub_Damage, 10, kLogGolem, 0, {"Golem", "2"})});
  BattleLogPresenter* log = w.Open();
  ASSERT_NE(log, nullptr);
  struct Row {
    const char* name;
    bool main, sub, player, turn;
  };
  // A turn header is the one kind that shows two parts at once, player and turn. Each row is
  // checked for all four parts, so a part left on by mistake fails just like a missing one.
  const Row rows[] = {{"Turn", false, false, false, true},
                      {"Player", false, false, true, false},
                      {"TurnPlayer", false, false, true, true},
                      {"Main", true, false, false, false},
                      {"Sub", false, true, false, false}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    BattleLogScrollViewItem& row = LogScreenWorld::Row(*log, i);
    EXPECT_EQ(Shown(row.m_BattleLogMain.get()), rows[i].main);
    EXPECT_EQ(Shown(row.m_BattleLogSub.get()), rows[i].sub);
    EXPECT_EQ(Shown(row.m_BattleLogPlayer.get()), rows[i].player);
    EXPECT_EQ(Shown(row.m_BattleLogTurnParts.get()), rows[i].turn);
  }
  // The line is the entry type's text filled with its arguments. Two were given, Golem and 2, so
  // the third placeholder stays as written.
  EXPECT_EQ(LogScreenWorld::Row(*log, 4).m_BattleLogSub->m_LogText->text(), "Sub_Damage:Golem|2|{2}");
}

TEST(BattleLogScreenTest, ATurnHeaderShowsBothHitPointsTheTurnBothCharactersAndWhoseTurnItWas) {
  for (bool ownTurn : {true, false}) {
    SCOPED_TRACE(ownTurn ? "own" : "opponent's");
    LogScreenWorld w;
    // Publishing nothing must leave no row behind: the header added next is read as row 0.
    w.Publish({});
    // The arguments come out as turn 5, own hit points 14 and the opponent's 8. Unequal hit points
    // make a swap of the two sides visible, and the loop runs both turn owners because the marker
    // must follow the first argument.
    w.logManager.AddBattleLog(std::make_shared<const BattleLogTurnPlayer>(ownTurn, 5, 14, 8));
    w.logManager.ExecuteLog();
    BattleLogPresenter* log = w.Open();
    ASSERT_NE(log, nullptr);
    BattleLogScrollViewItem& row = LogScreenWorld::Row(*log, 0);
    BattleLogPlayerParts& player = *row.m_BattleLogPlayer;
    EXPECT_EQ(player.m_YourHPText->text(), "14");
    EXPECT_EQ(player.m_EnemyHPText->text(), "8");
    EXPECT_EQ(player.m_TurnText->text(), "Turn 5");
    const std::string stand = PathUtility::GetCharaStandPrefabPath(kLogAvatarAsset);
    ASSERT_NE(player.yourPlayerIconPrefab(), nullptr);
    ASSERT_NE(player.enemyPlayerIconPrefab(), nullptr);
    EXPECT_EQ(player.yourPlayerIconPrefab()->path(), stand);
    EXPECT_EQ(player.enemyPlayerIconPrefab()->path(), stand);
    EXPECT_EQ(row.m_BattleLogTurnParts->m_YourText->activeSelf(), ownTurn);
    EXPECT_EQ(row.m_BattleLogTurnParts->m_EnemyText->activeSelf(), !ownTurn);
  }
}

TEST(BattleLogScreenTest, AnEntryShowsItsSidesColoursAndItsCardCharacterOrIcon) {
  LogScreenWorld w;
  // Owner 10 is the player's side and 20 the opponent's. The summons carry a card, the mana gain
  // neither card nor special, and the special only its own id, so the first four rows cover the
  // three kinds of picture.
  w.Publish({LogWorld::Entry(BattleLogType::Main_Summon, 20, kLogGolem, 0, {"Golem"}),
             LogWorld::Entry(BattleLogType::Main_Summon, 10, kLogGolem, 0, {"Golem"}),
             LogWorld::Entry(BattleLogType::Sub_ManaBuff, 10, 0, 0, {"Own", "+1"}),
             LogWorld::Entry(BattleLogType::Main_UseSpecial, 20, 0, kLogSpecial, {"Rival", "Storm"}),
             LogWorld::Entry(BattleLogType::Main_Summon, 10, kLogSly, 0, {"Sly<b>"})});
  BattleLogPresenter* log = w.Open();
  ASSERT_NE(log, nullptr);
  // The face may arrive some frames after its row, so the wait comes before anything reads it.
  ASSERT_TRUE(w.host.RunUntil([&] { return LogScreenWorld::Row(*log, 0).m_BattleLogMain->cardPrefab()->entity(); }, 30));
  struct Row {
    const char* name;
    bool own;
    bool card, character, icon;
  };
  const Row rows[] = {{"opponent's summon", false, true, false, false},
                      {"own summon", true, true, false, false},
                      {"own mana gain", true, false, true, false},
                      {"opponent's special", false, false, false, true}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    BattleLogScrollViewItem& row = LogScreenWorld::Row(*log, i);
    // The mana gain at index 2 is the only sub entry in the table; the other rows use the main
    // part.
    BattleLogParts& parts = i == 2 ? *row.m_BattleLogSub : *row.m_BattleLogMain;
    EXPECT_EQ(parts.m_BGYourColor->activeSelf(), rows[i].own);
    EXPECT_EQ(parts.m_YourContent->activeSelf(), rows[i].own);
    EXPECT_EQ(parts.m_BGEnemyColor->activeSelf(), !rows[i].own);
    EXPECT_EQ(parts.m_EnemyContent->activeSelf(), !rows[i].own);
    // The holder itself may be null when a row never needed that picture, so it is tested before
    // its entity. Exactly one of the three pictures is expected in each row.
    EXPECT_EQ(parts.cardPrefab() && parts.cardPrefab()->entity(), rows[i].card);
    EXPECT_EQ(parts.userIconPrefab() && parts.userIconPrefab()->entity(), rows[i].character);
    EXPECT_EQ(parts.specialIconPrefab() && parts.specialIconPrefab()->entity(), rows[i].icon);
  }
  CardView* face = LogScreenWorld::Row(*log, 0).m_BattleLogMain->cardPrefab()->entity();
  EXPECT_EQ(face->model().card->GetId(), kLogGolem);
  EXPECT_EQ(face->model().size, ConstDefines::CardDisplayType::Type_09);
  EXPECT_TRUE(face->model().ignoreCardBack);
  EXPECT_EQ(face->transform().parent(), LogScreenWorld::Row(*log, 0).m_BattleLogMain->m_CardAnchor.get());
  EXPECT_EQ(LogScreenWorld::Row(*log, 2).m_BattleLogSub->userIconPrefab()->path(),
            PathUtility::GetCharaStandPrefabPath(kLogAvatarAsset));
  EXPECT_EQ(LogScreenWorld::Row(*log, 3).m_BattleLogMain->specialIconPrefab()->path(),
            PathUtility::GetUIPrefabSpecialIconPath(kLogSpecialAsset));
  // A zero-width space, the bytes E2 80 8B in UTF-8, is expected after the angle bracket, so a
  // name containing "<b>" is shown as text and not taken as a tag. The literal is split because a
  // hex escape would otherwise swallow the following b as another digit.
  EXPECT_EQ(LogScreenWorld::Row(*log, 4).m_BattleLogMain->m_LogText->text(), "Main_Summon:Sly<\xE2\x80\x8B" "b>|{1}|{2}");
}

TEST(BattleLogScreenTest, ARecycledRowReleasesWhatItsNewEntryDoesNotNeed) {
  LogScreenWorld w;
  w.Publish({LogWorld::Entry(BattleLogType::Main_Summon, 10, kLogGolem, 0, {"Golem"})});
  BattleLogPresenter* log = w.Open();
  ASSERT_NE(log, nullptr);
  BattleLogScrollViewItem& row = LogScreenWorld::Row(*log, 0);
  BattleLogParts& parts = *row.m_BattleLogMain;
  ASSERT_TRUE(w.host.RunUntil([&] { return parts.cardPrefab()->entity() != nullptr; }, 30));
  // This reference turns false once the face is gone; a raw pointer could not be tested after
  // that.
  eng::Ref<CardView> face(parts.cardPrefab()->entity());

  // The same row is set up again with an entry that names no card, as happens when a scroll list
  // reuses it. The card holder stays but must give up its face, and the character icon takes its
  // place.
  row.Setup(std::make_shared<const BattleLogScrollCellData>(
      w.Cell(LogWorld::Entry(BattleLogType::Main_HandOver, 10, 0, 0, {"Own"}))));
  w.host.Frame();
  EXPECT_EQ(parts.cardPrefab()->entity(), nullptr);
  EXPECT_FALSE(face) << "the face went back";
  ASSERT_NE(parts.userIconPrefab(), nullptr);
  EXPECT_NE(parts.userIconPrefab()->entity(), nullptr);

  // The second reuse goes from character to special icon. The old picture must be gone at once,
  // while the new one may take some frames.
  row.Setup(std::make_shared<const BattleLogScrollCellData>(
      w.Cell(LogWorld::Entry(BattleLogType::Main_UseSpecial, 10, 0, kLogSpecial, {"Own", "Storm"}))));
  EXPECT_EQ(parts.userIconPrefab()->entity(), nullptr);
  EXPECT_TRUE(w.host.RunUntil([&] { return parts.specialIconPrefab()->entity() != nullptr; }, 30));
}

TEST(BattleLogScreenTest, ACardPressOpensItsDetailAndABackgroundPressClosesIt) {
  LogScreenWorld w;
  w.Publish({LogWorld::Entry(BattleLogType::Main_Summon, 20, kLogGolem, 0, {"Golem"})});
  BattleLogPresenter* log = w.Open();
  ASSERT_NE(log, nullptr);
  BattleLogParts& parts = *LogScreenWorld::Row(*log, 0).m_BattleLogMain;

  // Both in one frame: the detail opens and the background press goes with it.
  parts.OnPressCard();
  log->view()->OnPressScreen();
  w.host.Frame();
  const BattleCardDetailModel* shown = w.ShownDetail();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->type, BattleCardDetailType::FieldYour);
  // The entry records which card it was, not a card in play, so the detail is opened with uid 0
  // and the card's id.
  EXPECT_EQ(shown->uid, 0);
  EXPECT_EQ(shown->CardId(), kLogGolem);
  EXPECT_FALSE(w.hud().cardDetailPresenter->viewModel()->IsBackgroundActive);
  // Both presses were handled in that one frame, so no flag may remain to act on a later one.
  EXPECT_EQ(log->battleLogFlag.GetFlag(), 0);
  w.host.Frames(2);
  EXPECT_NE(w.ShownDetail(), nullptr) << "the dropped background press closes nothing later";

  // Pressed alone, with the detail already open, the background does close it.
  log->view()->OnPressScreen();
  w.host.Frame();
  EXPECT_EQ(w.ShownDetail(), nullptr);
}

TEST(BattleLogScreenTest, TheCloseButtonClosesDetailAndScreenAndTheScreenStopsListening) {
  LogScreenWorld w;
  w.Publish({LogWorld::Entry(BattleLogType::Main_Summon, 10, kLogGolem, 0, {"Golem"})});
  BattleLogPresenter* log = w.Open();
  ASSERT_NE(log, nullptr);
  // The HUD drops its own reference as soon as the window closes, so this one is needed to see
  // when the presenter itself is gone.
  NodeRef<BattleLogPresenter> held(log);
  LogScreenWorld::Row(*log, 0).m_BattleLogMain->OnPressCard();
  w.host.Frame();
  ASSERT_NE(w.ShownDetail(), nullptr);

  log->view()->OnPressClose();
  // No frame has run since the press: the detail must be closed and the HUD told within the call
  // itself, while the window may take longer to go away.
  EXPECT_EQ(w.ShownDetail(), nullptr);
  EXPECT_FALSE(w.hud().logPresenter) << "the HUD hears the close";
  ASSERT_TRUE(w.host.RunUntil([&] { return !held; }, 90));
  // Publishing after the screen has gone reaches no listener of it.
  w.Publish({LogWorld::Entry(BattleLogType::Sub_HandLook, 20, 0, 0, {"Rival"})});
  EXPECT_EQ(w.logManager.executeLogList().size(), 2u);
}

}  // namespace battle_log_screen_test
}  // namespace Vantor::Tests

namespace Vantor::Tests::battle_log_screen_test {

// The log reads over the battle: its title and close button captioned, the list inside the canvas on a
// dark ground, and each row's line light on its side's colour over that ground.
TEST(BattleLogScreenTest, TheWindowAndItsLinesReadInsideTheCanvas) {
  LogScreenWorld w;
  // The phrases are registered before the window opens, so that its captions can be resolved when
  // it is built.
  dialog_checks::UsePhrases({{"Battle_LogTitle", "Battle log"}, {"Common_Close", "Close"}});
  w.logManager.AddBattleLogTurnStart(3);
  w.Publish({LogWorld::Entry(BattleLogType::Main_Summon, 10, kLogGolem, 0, {"Golem"}),
             LogWorld::Entry(BattleLogType::Sub_Damage, 10, kLogGolem, 0, {"Golem", "2"})});
  BattleLogPresenter* log = w.Open();
  ASSERT_NE(log, nullptr);
  const eng::SceneObject& root = log->view()->sceneObject();
  const eng::Rect canvas = dialog_checks::RectOf(root);
  ASSERT_FLOAT_EQ(canvas.width, 720);
  EXPECT_EQ(dialog_checks::UnresolvedCaptions(root), std::vector<std::string>{});
  const auto* close = root.transform().Find("CloseButton")->sceneObject().GetComponent<CommonButtonViewItem>();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(dialog_checks::ButtonProblems(*close, "Close"), "");
  const eng::SceneObject& list = LogScreenWorld::List(*log).sceneObject();
  EXPECT_TRUE(legibility::Inside(dialog_checks::RectOf(list), canvas));
  EXPECT_TRUE(legibility::Inside(dialog_checks::RectOf(close->sceneObject()), canvas));
  EXPECT_FALSE(legibility::Overlap(dialog_checks::RectOf(list), dialog_checks::RectOf(close->sceneObject())));

  // The colours may be translucent, so the list's colour is first laid over black, and each row's
  // side colour is then laid over that result. The text is judged against the colour that is
  // really behind it.
  const eng::Color ground = legibility::Over(list.GetComponent<eng::ui::Image>()->color(), eng::Color(0, 0, 0, 1));
  int lines = 0;
  for (size_t i = 0; i < LogScreenWorld::Rows(*log); ++i) {
    BattleLogScrollViewItem& row = LogScreenWorld::Row(*log, i);
    for (BattleLogParts* parts : {row.m_BattleLogMain.get(), row.m_BattleLogSub.get()}) {
      // The turn header has no visible main or sub part, so it adds no line to the count.
      if (!parts || !parts->sceneObject().activeInHierarchy()) continue;
      for (eng::SceneObject* side : {parts->m_BGYourColor.get(), parts->m_BGEnemyColor.get()}) {
        if (!side->activeInHierarchy()) continue;
        const eng::Color under = legibility::Over(side->GetComponent<eng::ui::Image>()->color(), ground);
        EXPECT_EQ(legibility::Problems(*parts->m_LogText, under), "");
        ++lines;
      }
    }
  }
  // One summon and one damage line, each on a single side's colour. Without this count the loop
  // would also pass if it had skipped every row.
  EXPECT_EQ(lines, 2);
}

}  // namespace Vantor::Tests::battle_log_screen_test
