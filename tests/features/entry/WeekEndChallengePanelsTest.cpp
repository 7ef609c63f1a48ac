/*
 * Opens the restart, reward and rule panels of the weekend challenge one at a time and compares
 * their widgets with the world data they were built from. The restart tests follow a reset from
 * the press through the server call to the toast and the closing dialog. The reward tests cover
 * how flat reward rows become grouped list rows, then feed single rows by hand for text, marks and
 * overflow. The rule test opens the panel by event id. Panels other than the rule take a view
 * model built at opening time, so the world is filled first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/entry/WeekEndChallengeRestartPresenter.h"
#include "features/entry/WeekEndChallengeRewardPresenter.h"
#include "features/entry/WeekEndChallengeRulePresenter.h"
#include "features/entry/WeekEndChallengeWorld.h"
#include "ui/widgets/CommonRewardViewItemModel.h"
#include "ui/widgets/TextColor.h"

namespace {

using namespace wec_test;

// A null widget counts as hidden, so a missing object fails a check for visible but passes one for
// hidden.
bool Visible(const eng::Component* c) { return c && c->sceneObject().activeSelf(); }
bool Visible(const eng::SceneObject* o) { return o && o->activeSelf(); }

// Creates the panel, hands it a model of the world as it is now and runs frames until it can be
// used. Events and player therefore have to be set beforehand; later changes to the world do not
// reach this model.
template <class P>
P& OpenPanel(WecWorld& w, UIType type) {
  auto* made = dynamic_cast<P*>(w.controller->Create(type, false));
  EXPECT_TRUE(made);
  made->Setup(WeekEndChallengeViewModel::Create());
  EXPECT_TRUE(w.UntilSelect(*made, 300));
  return *made;
}

// A complete set and two restart items, the cost: a restart is allowed.
void RestartAllowed(WecWorld& w) {
  w.SetEvents({OpenEvent()});
  PlayerSetup setup;
  setup.statuses = {Status(3, 1, 1, 1)};
  setup.restartItems = 2;
  w.SetPlayer(setup);
}

// The remainder is the owned items minus the cost of 2, and may go below zero. Two things block a
// restart, too few items and a set without a battle, and the shortage is the one reported when
// both hold.
TEST(WeekEndChallengeRestart, TheCountsAndTheReasonFollowTheItemsAndTheBattlesPlayed) {
  struct Case {
    const char* name;
    int32_t owned, battles;
    const char* left;
    TextColor::Type colour;
    bool allowed;
    const char* reason;  // none: hidden
  };
  // Owning 5 leaves 3 but is refused with no battle played. Owning 1 leaves -1, turns the number
  // to the warning colour and names the ticket, although the first battle is missing as well.
  // Owning exactly 2 leaves 0, which is still enough.
  const Case cases[] = {
      {"exactly the cost, after a battle", 2, 1, "0", TextColor::Type::Attention, true, nullptr},
      {"more than the cost, before any battle", 5, 0, "3", TextColor::Type::Attention, false,
       "WeekEndChallengeRestart_FirstBattle"},
      {"too few and no battle: the shortfall is said", 1, 0, "-1", TextColor::Type::Warning, false, "need Ticket"},
      {"none owned, after a battle", 0, 2, "-2", TextColor::Type::Warning, false, "need Ticket"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WecWorld w;
    w.SetEvents({OpenEvent()});
    PlayerSetup setup;
    setup.statuses = {Status(c.battles, 0, 0, 1)};
    setup.restartItems = c.owned;
    w.SetPlayer(setup);
    auto& dialog = OpenPanel<WeekEndChallengeRestartPresenter>(w, UIType::WeekEndChallenge_Restart);
    WeekEndChallengeRestartView& view = *dialog.view();
    EXPECT_EQ(view.m_HasItem->text(), std::to_string(c.owned));
    EXPECT_EQ(view.m_AfterItem->text(), c.left);
    EXPECT_EQ(view.m_AfterItem->color(), TextColor::Get(c.colour));
    EXPECT_EQ(view.IsResetInteractable(), c.allowed);
    EXPECT_EQ(Visible(view.m_CanNotBuyText.get()), c.reason != nullptr);
    // A null reason means that the text is hidden, so its content is not compared.
    if (c.reason) EXPECT_EQ(view.m_CanNotBuyText->text(), c.reason);
  }
}

// The dialog has to ignore input from the press until the result is known; a second request could
// spend the restart items twice, and closing early would lose the result.
TEST(WeekEndChallengeRestart, WhileTheResetRunsNeitherButtonDoesAnything) {
  WecWorld w;
  RestartAllowed(w);
  // Keeps the server's answer back, so the dialog stays in its waiting state for the rest of the
  // test.
  w.stall = true;
  auto& dialog = OpenPanel<WeekEndChallengeRestartPresenter>(w, UIType::WeekEndChallenge_Restart);
  WeekEndChallengeRestartView& view = *dialog.view();
  // Two presses without a frame between them must still lead to a single request, and the button
  // is already disabled before any frame has run.
  view.OnPressReset();
  view.OnPressReset();
  EXPECT_FALSE(view.IsResetInteractable());
  // The request goes out some frames after the press. Waiting for it makes sure that the next two
  // presses fall into the running reset.
  ASSERT_TRUE(w.host.RunUntil([&] { return !w.CallsOf("wec/reset").empty(); }, 120));
  view.OnPressClose();
  view.OnPressReset();
  w.host.Frames(10);
  EXPECT_TRUE(w.Front(UIType::WeekEndChallenge_Restart));
  EXPECT_EQ(w.CallsOf("wec/reset").size(), 1u);
  EXPECT_TRUE(dialog.selectState()->IsState(static_cast<int>(WeekEndChallengeRestartPresenter::State::WaitReset)));
}

// Both outcomes share the toast title and the way out; the second line of the toast is what tells
// them apart.
TEST(WeekEndChallengeRestart, TheResultToastSaysHowTheResetWent) {
  struct Case {
    const char* name;
    bool outOfTerm;
    const char* message;
  };
  const Case cases[] = {{"done", false, "WeekEndChallenge_RestartToastMessage"},
                        {"the event closed", true, "WeekEndChallenge_RestartToastErrorMessage"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WecWorld w;
    RestartAllowed(w);
    // The flag in the reply says whether the event's term is over. The out-of-term answer comes
    // back as a normal reply, not as an HTTP error.
    w.replies["wec/reset"] = WecWorld::TermReply(c.outOfTerm);
    auto& dialog = OpenPanel<WeekEndChallengeRestartPresenter>(w, UIType::WeekEndChallenge_Restart);
    dialog.view()->OnPressReset();
    ASSERT_TRUE(w.UntilToast());
    EXPECT_EQ(w.Toast()->titleText, "WeekEndChallenge_RestartToastTitle");
    EXPECT_EQ(w.Toast()->subText, c.message);
    // Only the toast's close ends the dialog.
    dialog.view()->OnPressClose();
    w.host.Frames(3);
    EXPECT_TRUE(w.Front(UIType::WeekEndChallenge_Restart));
    w.Front<UIPresenterBase>(UIType::Toast)->Close(nullptr, false);
    ASSERT_TRUE(w.UntilGone(UIType::WeekEndChallenge_Restart));
  }
}

// Rows come in the order 3, 0, 3, 5 and give the groups 3, 0, 5. The second 3 joins the first
// group, and the groups are not sorted by number.
TEST(WeekEndChallengeReward, RowsGroupByWinCountInFirstOccurrenceOrder) {
  WecWorld w;
  w.SetEvents({OpenEvent()}, {Reward(3, 1, 3001, 100), Reward(0, 2, listcards::kDrake, 1), Reward(3, 2, listcards::kWall, 2),
                              Reward(5, 1, 3001, 500)});
  PlayerSetup setup;
  setup.statuses = {Status(1, 1, 5, 1)};  // the list marks nothing, whatever the record
  w.SetPlayer(setup);
  auto& list = OpenPanel<WeekEndChallengeRewardPresenter>(w, UIType::WeekEndChallenge_Reward);
  WeekEndChallengeRewardView& view = *list.view();
  EXPECT_EQ(view.m_OpenDateText->text(), "01/15-01/15 19:00");
  EXPECT_FALSE(Visible(view.m_TemplateItem.get()));
  std::vector<const WeekEndChallengeRewardItem*> rows;
  // List rows are created next to the template under the same parent. The template is a row
  // component itself, hidden but present, and would be counted as a fourth row if it were not
  // skipped.
  eng::Transform* parent = view.m_TemplateItem->transform().parent();
  for (size_t i = 0; i < parent->childCount(); ++i)
    if (auto* row = parent->GetChild(i).sceneObject().GetComponent<WeekEndChallengeRewardItem>();
        row && row != view.m_TemplateItem.get())
      rows.push_back(row);
  ASSERT_EQ(rows.size(), 3u);
  struct Row {
    const char* title;
    std::vector<bool> slots;
    std::vector<int32_t> ids;
  };
  // Each row has three slots, filled from the left. The group for 3 wins holds two rewards and
  // leaves the last slot hidden; zero wins gets the participation text in place of a number.
  const Row expected[] = {{"3 wins", {true, true, false}, {3001, listcards::kWall}},
                          {"WeekEndChallenge_RewardParticipationReward", {true, false, false}, {listcards::kDrake}},
                          {"5 wins", {true, false, false}, {3001}}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const WeekEndChallengeRewardItem& row = *rows[i];
    EXPECT_TRUE(Visible(&row));
    EXPECT_EQ(row.m_Title->text(), expected[i].title);
    // The player's record of 5 would cover each of these groups, so a hidden mark shows that the
    // list passes no progress on to its rows.
    EXPECT_FALSE(Visible(row.m_AcquiredObject.get()));
    for (size_t s = 0; s < row.m_ItemList.size(); ++s) {
      EXPECT_EQ(Visible(row.m_ItemList[s].get()), expected[i].slots[s]);
      // Slots past the group's rewards are hidden, and their models are not looked at.
      if (s < expected[i].ids.size()) {
        EXPECT_EQ(row.m_ItemList[s]->model()->rewardId, expected[i].ids[s]);
        EXPECT_EQ(row.m_ItemList[s]->model()->cardSizeType, ConstDefines::CardDisplayType::Type_09);
      }
    }
  }
  // A reward cell carries its group's title as its description.
  EXPECT_EQ(rows[0]->m_ItemList[0]->model()->description, "3 wins");
  EXPECT_EQ(rows[1]->m_ItemList[0]->model()->description, "WeekEndChallenge_RewardParticipationReward");
}

TEST(WeekEndChallengeReward, TheRowTextHasOneLineARewardWithTheTypeOfNamedKindsAndNoTrailingNewline) {
  WecWorld w;
  w.SetEvents({OpenEvent()});
  auto item = CommonRewardViewItemModel::Build(1, 5001, 3, "", ConstDefines::CardDisplayType::Type_09,
                                               ConstDefines::CardDetailPlace::GIFT);
  auto card = CommonRewardViewItemModel::Build(2, listcards::kDrake, 1, "", ConstDefines::CardDisplayType::Type_09,
                                               ConstDefines::CardDetailPlace::GIFT);
  // The ticket is written by name alone, while the card gets its kind in brackets before the name.
  // The newline stands between entries, so two rewards give one newline and an empty group gives
  // an empty text.
  EXPECT_EQ(WeekEndChallengeRewardModel::Build(2, {item, card})->GetRewardText(),
            "Ticket x3\n【Common_ItemCard】Fire Drake x1");
  EXPECT_EQ(WeekEndChallengeRewardModel::Build(2, {})->GetRewardText(), "");
}

TEST(WeekEndChallengeReward, ARowMarksWhatTheWinsReachedAndGivesSurplusRewardsNoSlot) {
  struct Case {
    const char* name;
    int32_t acquired;
    bool marked;
  };
  // A negative count switches marking off altogether. Otherwise the row for 3 wins is marked from
  // 3 upwards: 2 is short, and 3 counts as reached.
  const Case cases[] = {{"nothing to mark", -1, false}, {"short of the row", 2, false}, {"reached", 3, true}};
  WecWorld w;
  w.SetEvents({OpenEvent()}, {Reward(3, 1, 5001, 1)});
  w.SetPlayer({});
  auto& list = OpenPanel<WeekEndChallengeRewardPresenter>(w, UIType::WeekEndChallenge_Reward);
  // The hidden template serves as the row under test, and the same object is set up again for each
  // case, so Setup has to bring its marks up to date every time.
  WeekEndChallengeRewardItem& row = *list.view()->m_TemplateItem;
  std::vector<std::shared_ptr<CommonRewardViewItemModel>> cells;
  // Four rewards for three slots, with amounts 1 to 4 so that each can be told apart in the text.
  for (int i = 0; i < 4; ++i)
    cells.push_back(CommonRewardViewItemModel::Build(1, 5001, i + 1, "", ConstDefines::CardDisplayType::Type_09,
                                                     ConstDefines::CardDetailPlace::GIFT));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    row.Setup(*WeekEndChallengeRewardModel::Build(3, cells), "WeekEndChallenge_RewardCondition", c.acquired);
    EXPECT_EQ(Visible(row.m_AcquiredObject.get()), c.marked);
    ASSERT_EQ(row.m_ItemList.size(), 3u);
    for (const auto& slot : row.m_ItemList) {
      EXPECT_TRUE(Visible(slot.get()));
      // Without marking, the state of the slot's own mark is left open, so it is checked only from
      // zero upwards.
      if (c.acquired >= 0) EXPECT_EQ(Visible(slot->m_GotObject.get()), c.marked);
    }
    // The fourth reward has no slot but is not lost: the text is built from the whole list.
    EXPECT_EQ(row.m_ItemText->text(), "Ticket x1\nTicket x2\nTicket x3\nTicket x4");
  }
}

TEST(WeekEndChallengeRule, ThePanelShowsTheEventsRuleAndHidesTheTapTextFromTheHud) {
  WecWorld w;
  // Both events are open, and the first would win if the panel chose for itself. Asking for the
  // second, id 8, and getting "Rule8" shows that the passed id decides.
  w.SetEvents({OpenEvent(), OpenEvent(kWecId + 1)});
  for (bool fromHud : {false, true}) {
    SCOPED_TRACE(fromHud);
    auto* rule = dynamic_cast<WeekEndChallengeRulePresenter*>(w.controller->Create(UIType::WeekEndChallenge_Rule, false));
    ASSERT_TRUE(rule);
    rule->Setup(kWecId + 1, fromHud);
    ASSERT_TRUE(w.UntilSelect(*rule, 300));
    EXPECT_EQ(rule->view()->m_Description->text(), "Rule8");
    EXPECT_EQ(Visible(rule->view()->m_TapOnStartText.get()), !fromHud);
    // The in-battle close button closes it, as the panel's own close does.
    rule->view()->m_CloseButtonInBattle->Button()->onClick.Invoke();
    // The first panel must be gone before the loop opens the next one in the same world.
    ASSERT_TRUE(w.UntilGone(UIType::WeekEndChallenge_Rule));
  }
}

}  // namespace
