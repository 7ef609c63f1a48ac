/*
 * Exercises the mission dialogs, rows and tabs by building them in a test world, running frames
 * and pressing their view callbacks. A dialog test makes the presenter, gives it rewards or a
 * mission model through Setup, waits for its select state, and only then reads texts, answers or
 * the requested sequence change. Card conversion, the reward summary and the time limit text are
 * checked as plain calls without a screen. The layout tests compare world rectangles after a frame
 * has run. The world has to exist first in each test, because the code under test finds its
 * layouts, texts and owned cards through shared state rather than through parameters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "core/korvet/TimeData.h"
#include "features/home/HomeScreens.h"
#include "features/home/mission/MissionConnectionStates.h"
#include "features/home/mission/MissionDialogs.h"
#include "features/home/mission/MissionPresenter.h"
#include "features/home/mission/MissionView.h"
#include "features/home/mission/MissionViewModel.h"
#include "features/home/mission/MissionWorld.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Image.h"
#include "support/Legibility.h"
#include "ui/widgets/CommonBadgeIcon.h"

namespace mission_dialogs_test {

using home_test::HomeUIController;
using mission_test::kCardId;
using mission_test::kIconId;
using mission_test::MissionWorld;
using mission_test::Record;
using Vantor::MissionModelPtr;
using Vantor::MissionReceiveAllState;
using Vantor::RewardType;
using Vantor::SequenceType;
using Vantor::UIPresenterState;
using Vantor::UIType;
using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;
using Rewards = std::vector<std::shared_ptr<Vantor::MissionRewardData>>;

// Adds the home layouts and the dialog texts to the mission world. Both have to be in place before
// a presenter is made, so the constructor does it and a test only needs to declare the world
// first.
struct DialogWorld : MissionWorld {
  DialogWorld() {
    Vantor::RegisterHomeLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    // The patterns decide the literals that the tests expect: "{0}:{1}" turns dust and 50 into
    // "ダスト:50", and "x{0}" turns an amount of 1 into "x1". A change here has to be carried over to
    // those expectations.
    texts->texts.insert({{"Gift_ItemName", "{0}:{1}"},
                         {"Gift_BundleCard", "カード類"},
                         {"Gift_BundleIcon", "アイコン類"},
                         {"Gift_BundleOther", "その他"},
                         {"Mission_ItemAmount", "x{0}"},
                         {"Mission_ReceiveAll", "一括受取"},
                         {"Mission_ReceiveAllConfirm", "全て受け取りますか"},
                         {"Mission_ReceiveAllConfirmDecide", "受け取る"},
                         {"Mission_TimeLimitDay", "{0}日"},
                         {"Mission_TimeLimitHour", "{0}時間"},
                         {"Mission_TimeLimitMinute", "{0}分"}});
  }
  // The change confirmation of a daily mission in its select state; null when it did not get there.
  Vantor::MissionChangeConfirmScreenModalPresenter* OpenChange(int32_t id) {
    // The reference is kept in the world because callers work with the raw pointer returned below.
    // A second call on the same world replaces it, so a test should be done with the first dialog
    // by then.
    change = Vantor::MakeNode<Vantor::MissionChangeConfirmScreenModalPresenter>(*ui, nullptr, Vantor::UISetting{});
    change->Setup(Daily(id));
    // Gives null when the select state is not reached, so callers assert on the result before they
    // touch the view.
    return UntilSelect(change);
  }
  // Builds a new model and a new record on each call; asking twice for 201 gives two separate
  // missions that share an id, which the receive-all cases use.
  MissionModelPtr Daily(int32_t id) { return std::make_shared<Vantor::MissionModelMission>(Record(id, true)); }

  Vantor::NodeRef<Vantor::MissionChangeConfirmScreenModalPresenter> change;
};

// What the summary of these rewards reads.
std::string Summary(const Rewards& rewards) {
  return Vantor::MissionReceiveAllConfirmScreenModalPresenter::BuildSummary(rewards);
}

// The limit is three copies, and the conversion has to count the cards granted earlier in the same
// batch, not just those owned at the start. With two held, the first reward brings the count to 3
// and stays a card; the next two would make 4, so each becomes 30 dust.
TEST(MissionReceiveAllState, CardsOverTheLimitTurnIntoTheirSellValue) {
  struct Case {
    const char* name;
    int32_t owned;
    std::vector<int32_t> missions;  // daily 201 and 203 give one card, 202 gives dust x50
    std::vector<std::pair<RewardType, int32_t>> shown;  // kind and amount, in order
  };
  // The case already at the limit puts the dust mission first: its 50 must pass through unchanged,
  // and the card after it turns into 30 without being merged into that dust.
  const std::vector<Case> cases = {
      {"two copies held, three rewards of one copy", 2, {201, 203, 201},
       {{RewardType::CARD, 1}, {RewardType::ITEM, 30}, {RewardType::ITEM, 30}}},
      {"room for both", 1, {201, 203}, {{RewardType::CARD, 1}, {RewardType::CARD, 1}}},
      {"already at the limit", 3, {202, 201}, {{RewardType::ITEM, 50}, {RewardType::ITEM, 30}}},
      {"no missions", 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per case keeps the cards owned in one case from counting toward the limit in
    // the next.
    DialogWorld w;
    // Has to come before the conversion, which gets nothing but the missions and looks the owned
    // copies up by itself.
    w.SetCards({{kCardId, c.owned}});
    std::vector<MissionModelPtr> missions;
    for (int32_t id : c.missions) missions.push_back(w.Daily(id));
    const Rewards shown = MissionReceiveAllState::ConvertReceiveAllData(missions);
    // Fatal on purpose: the loop below indexes the expected list with the same i, so a differing
    // size would read past its end.
    ASSERT_EQ(shown.size(), c.shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      ASSERT_TRUE(shown[i]->reward1);
      EXPECT_EQ(shown[i]->reward1->rewardType, c.shown[i].first) << i;
      EXPECT_EQ(shown[i]->reward1->num, c.shown[i].second) << i;
      // Holds for converted cards and for the plain dust of 202 alike, so a converted reward can't
      // be told from an ordinary one by its id or its detail place.
      if (c.shown[i].first == RewardType::ITEM) {
        EXPECT_EQ(shown[i]->reward1->rewardId, 3001);
        EXPECT_EQ(shown[i]->reward1->cardDetailPlace, Vantor::ConstDefines::CardDetailPlace::MISSION);
      }
    }
  }
}

// Amounts are summed within a category and the lines follow a fixed category order, whatever order
// the rewards came in. In the third case icon, card, ruby, card becomes ruby 5, cards 2 + 1 = 3,
// icon 1.
TEST(MissionReceiveAllConfirm, TheSummaryAddsUpByCategoryInTableOrder) {
  DialogWorld w;
  // Shorthand for the reward factory, called with kind, id and amount. Kind 1 is an item, 2 a card
  // and 3 an icon.
  auto R = &MissionWorld::Reward;
  struct Case {
    const char* name;
    Rewards rewards;
    std::string summary;
  };
  // Dust, ruby and gold have lines of their own, while the ticket 4001 falls under the "other"
  // text. Kind 8 yields no reward model, so its amount of 4 must not show up in any line, and an
  // empty list gives an empty string rather than a lone line break.
  const std::vector<Case> cases = {
      {"dust and a converted card", {R(1, 3001, 50), R(1, 3001, 30)}, "ダスト:80"},
      {"another item", {R(1, 4001, 2)}, "その他:2"},
      {"categories in order, no break after the last",
       {R(3, kIconId, 1), R(2, kCardId, 2), R(1, 1001, 5), R(2, kCardId, 1)},
       "ルビー:5\nカード類:3\nアイコン類:1"},
      {"nothing", {}, ""},
      {"a reward without a model is left out", {R(8, 1, 4), R(1, 2001, 7)}, "ゴールド:7"},
  };
  for (const Case& c : cases) EXPECT_EQ(Summary(c.rewards), c.summary) << c.name;
}

TEST(MissionReceiveAllConfirm, ShowsItsTextsAndAnswersDecideOrCancel) {
  for (bool decide : {true, false}) {
    // Both buttons get a world and a dialog of their own, so the answer given by the first press
    // can't influence the second.
    DialogWorld w;
    auto dialog = Vantor::MakeNode<Vantor::MissionReceiveAllConfirmScreenModalPresenter>(*w.ui, nullptr,
                                                                                         Vantor::UISetting{});
    dialog->Setup({MissionWorld::Reward(1, 3001, 50)});
    // The view is read after this wait, once Setup has run through to the select state.
    ASSERT_NE(w.UntilSelect(dialog), nullptr);
    auto* view = dialog->view();
    EXPECT_EQ(view->m_Title->text(), "一括受取");
    EXPECT_EQ(view->m_ReceiveText->text(), "全て受け取りますか");
    EXPECT_EQ(view->m_DecideButtonText->text(), "受け取る");
    EXPECT_EQ(view->m_ReceiveItemsText->text(), "ダスト:50");
    // The press is passed as a callback so that the helper can run it and collect the answer that
    // results. Deciding has to come back as Select01 and not merely as something other than
    // Cancel.
    EXPECT_EQ(w.PressedAnswer(*dialog, [&] { decide ? view->OnPressDecide() : view->OnPressCancel(); }),
              decide ? Answer::Select01 : Answer::Cancel);
  }
}

// The confirmation reuses the list's row, so its receive and change buttons must be inert here
// while the jump and the card detail still work.
TEST(MissionChangeConfirm, TheRowIsGreyedAndOnlyItsJumpAndCardAct) {
  DialogWorld w;
  auto* dialog = w.OpenChange(201);
  ASSERT_NE(dialog, nullptr);
  Vantor::MissionScrollViewItemDispData* row = dialog->view()->m_DispData.get();
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->data().canChange);
  EXPECT_EQ(row->m_Description->text(), "desc201");
  EXPECT_EQ(row->m_RewardName->text(), "【カード】剣士×1");

  bool closed = false;
  // The listener stays attached to the end of the test, so the last check also covers the presses
  // on the jump and the card.
  dialog->onClose().AddListener([&](const Vantor::UIAnswerPtr&) { closed = true; });
  // The two inert buttons are pressed before the jump, because afterwards a sequence change is
  // recorded and its absence could no longer be checked.
  row->OnPressReceive();
  row->OnPressChange();
  // A few frames give a delayed close or jump the time to happen before its absence is asserted.
  w.host.Frames(3);
  EXPECT_FALSE(closed);
  EXPECT_FALSE(w.Change());

  row->OnPressSequence();
  ASSERT_TRUE(w.Change());
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::Deck);
  EXPECT_EQ(w.Change()->screenEffectType, Vantor::ScreenEffectType::None);
  EXPECT_TRUE(w.Change()->force);

  // Opening the detail moves the dialog to state 1, and answering the detail brings it back to
  // state 0. The dialog itself must stay open throughout, so closing the detail doesn't count as
  // an answer to the confirmation.
  row->OnPressCard();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Count(UIType::Card_Detail) == 1; }));
  ASSERT_TRUE(dialog->cardDetailViewModel);
  EXPECT_TRUE(dialog->selectState()->IsState(1));
  HomeUIController::Answer(*w.ui->Last(UIType::Card_Detail));
  ASSERT_TRUE(w.host.RunUntil([&] { return dialog->selectState()->IsState(0); }));
  EXPECT_FALSE(closed);
}

// Mission 202 gives dust, which has no card to show. The frames run before the count so that a
// screen opened late would still be noticed.
TEST(MissionChangeConfirm, TheCardButtonOfANonCardRewardDoesNothing) {
  DialogWorld w;
  auto* dialog = w.OpenChange(202);
  ASSERT_NE(dialog, nullptr);
  dialog->view()->m_DispData->OnPressCard();
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Card_Detail), 0);
  EXPECT_FALSE(dialog->cardDetailViewModel);
}

TEST(MissionReceiveAllCompletion, ListsTheRewardsAndJumpsForced) {
  DialogWorld w;
  auto screen = Vantor::MakeNode<Vantor::MissionReceiveAllCompletionFullScreenPresenter>(*w.ui, nullptr,
                                                                                         Vantor::UISetting{});
  // The second argument holds ids that were not received; the presenter has to keep them as given,
  // apart from the listed rewards.
  screen->Setup({MissionWorld::Reward(1, 3001, 50), MissionWorld::Reward(3, kIconId, 1)}, {9});
  ASSERT_NE(w.UntilSelect(screen), nullptr);
  EXPECT_EQ(screen->unrecieved_ids, (std::vector<int32_t>{9}));
  auto* list = screen->view()->m_ScrollView.get();
  ASSERT_EQ(list->items().size(), 2u);
  // The icon is the second reward, so finding it at index 1 also shows that the list keeps the
  // order of Setup.
  const auto& second = list->items()[1];
  EXPECT_EQ(second->m_RewardName->text(), "【アイコン】盾×1");
  EXPECT_EQ(second->m_RewardNum->text(), "x1");
  // Compared through the same lookup that maps a sequence to its text, so the test fixes the
  // target, Menu for an icon, and not the wording.
  EXPECT_EQ(second->m_ChangeSequence->text(), Vantor::SequenceTypeExtension::GetNextSequenceText(SequenceType::Menu));
  EXPECT_FALSE(list->noItem()->sceneObject().activeSelf());

  list->items()[0]->OnPressCard();  // an item: no detail
  w.host.Frames(2);
  EXPECT_EQ(w.ui->Count(UIType::Card_Detail), 0);
  // Unlike the card button, the reward button acts on an item too: dust leads to Deck, and the
  // change is requested with force set.
  list->items()[0]->OnPressReward();
  ASSERT_TRUE(w.Change());
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::Deck);
  EXPECT_TRUE(w.Change()->force);
}

TEST(MissionReceiveAllCompletion, NoRewardShowsTheEmptyNotice) {
  DialogWorld w;
  auto screen = Vantor::MakeNode<Vantor::MissionReceiveAllCompletionFullScreenPresenter>(*w.ui, nullptr,
                                                                                         Vantor::UISetting{});
  // With no rewards the list must be empty and the notice active, the opposite of the test above,
  // where one shown item is enough to hide it.
  screen->Setup({}, {});
  ASSERT_NE(w.UntilSelect(screen), nullptr);
  auto* list = screen->view()->m_ScrollView.get();
  EXPECT_TRUE(list->items().empty());
  EXPECT_TRUE(list->noItem()->sceneObject().activeSelf());
}

// Only the largest unit that fits is shown, rounded down. One day and three hours reads "1日", 5
// hours and 59 seconds reads "5時間", and 59 minutes 30 seconds reads "59分". An end of zero or in
// the past is clamped to "0分" instead of giving a negative number.
TEST(MissionScrollViewItemDispData, TheTimeLimitCountsWholeDaysHoursOrMinutes) {
  DialogWorld w;
  constexpr int64_t kNow = 1700000000;
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {0, "0分"},                           // no window
      {kNow - 100, "0分"},                  // already past
      {kNow + 86400 + 3 * 3600, "1日"},
      {kNow + 5 * 3600 + 59, "5時間"},
      {kNow + 59 * 60 + 30, "59分"},
  };
  for (const auto& [end, text] : cases)
    EXPECT_EQ(Vantor::MissionScrollViewItemDispData::TimeLimitText(end, kNow), text) << end;
}

// A mission row, in the list and in the change confirmation, reads on its own dark ground: every text that it
// sets is drawn whole and apart from the others, its buttons are labelled and lie inside the row, clear of the
// texts and of each other.
TEST(MissionScrollViewItemDispData, EveryPartOfARowReadsWholeAndApart) {
  // The row is built along two paths, by the dialog's own Setup and by hand from the mission
  // view's prefab, and both must pass the same checks.
  for (bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "change confirmation" : "mission list");
    DialogWorld w;
    // Labels and patterns the row needs beyond the dialog texts. A text that came out empty would
    // be skipped further down and then be absent from the expected list of names.
    w.texts->texts.insert({{"Mission_Change", "変更"},
                           {"Mission_Receive", "受け取る"},
                           {"Mission_No", "No.{0}"},
                           {"Mission_CreatedDate", "{0}/{1}"},
                           {"Mission_Progress", "{0}/{1}"}});
    Vantor::MissionScrollViewItemDispData* row = nullptr;
    if (confirm) {
      auto* dialog = w.OpenChange(201);
      ASSERT_NE(dialog, nullptr);
      row = dialog->view()->m_DispData.get();
    } else {
      auto prefab = eng::Resources::Load<eng::Prefab>(
          Vantor::PathUtility::GetUIPrefabPath(Vantor::MissionPresenter::kViewAsset));
      ASSERT_TRUE(prefab);
      auto* view = eng::Instantiate(*prefab, &w.ui->transform()).GetComponent<Vantor::MissionView>();
      ASSERT_NE(view, nullptr);
      auto* list = view->m_MissionScrollView.get();
      // The true includes inactive objects, since the row in the prefab may be switched off as a
      // template.
      row = list->sceneObject().GetComponentInChildren<Vantor::MissionScrollViewItemDispData>(true);
      ASSERT_NE(row, nullptr);
      row->sceneObject().SetActive(true);
      // One inactive parent is enough to make the row inactive in the hierarchy, and its texts
      // would then be skipped, so the whole chain is switched on.
      for (eng::Transform* t = row->transform().parent(); t; t = t->parent()) t->sceneObject().SetActive(true);
      Vantor::MissionScrollCellData cell;
      cell.mission = w.Daily(201);
      cell.canChange = true;
      row->Setup(nullptr, cell);
    }
    ASSERT_NE(row, nullptr);
    // Rectangles are read after a frame, once the row's texts are set and the layout has been
    // updated.
    w.host.Frame();
    // Counts an object as being under itself, because the walk starts at the object's own
    // transform.
    auto under = [](const eng::SceneObject& o, const eng::SceneObject& ancestor) {
      for (const eng::Transform* t = &o.transform(); t; t = t->parent())
        if (&t->sceneObject() == &ancestor) return true;
      return false;
    };
    auto rectOf = [](const eng::SceneObject& o) { return legibility::WorldRect(*o.rectTransform()); };
    // The row's ground is a child of its own: the presentation the row shows or hides carries no image, which
    // would stand in as a box naming "ClearData".
    EXPECT_EQ(row->sceneObject().GetComponent<eng::ui::Image>(), nullptr);
    const eng::Transform* rowGround = row->transform().Find("RowGround");
    ASSERT_NE(rowGround, nullptr);
    // The first sibling is drawn first, so the ground lies behind the texts and buttons.
    EXPECT_EQ(rowGround->GetSiblingIndex(), 0);
    const eng::Color ground = rowGround->sceneObject().GetComponent<eng::ui::Image>()->color();
    std::vector<const eng::SceneObject*> buttons;
    for (const char* name : {"SequenceButton", "ChangeButton", "ReceiveButton"}) {
      const eng::Transform* button = row->transform().Find(name);
      ASSERT_NE(button, nullptr) << name;
      const auto* label = button->sceneObject().GetComponentInChildren<eng::ui::Text>();
      ASSERT_NE(label, nullptr) << name;
      buttons.push_back(&button->sceneObject());
    }
    EXPECT_EQ(row->m_ChangeButton->m_Label->text(), "変更");
    EXPECT_EQ(row->m_ReceiveButton->m_Label->text(), "受け取る");
    // The order matters later: three buttons and the reward picture take indices 0 to 3, and the
    // free-standing texts follow from 4.
    std::vector<const eng::SceneObject*> blocks = buttons;
    const eng::SceneObject& picture = row->m_RewardItem->transform().parent()->sceneObject();
    blocks.push_back(&picture);
    for (const eng::ui::Text* text : row->sceneObject().GetComponentsInChildren<eng::ui::Text>()) {
      if (text->text().empty() || !text->sceneObject().activeInHierarchy()) continue;
      bool onButton = false;
      // Labels on a button and texts inside the picture belong to their block; measured separately
      // they would be reported as overlapping it.
      for (const eng::SceneObject* button : buttons) onButton = onButton || under(text->sceneObject(), *button);
      if (onButton || under(text->sceneObject(), picture)) continue;
      EXPECT_EQ(legibility::Problems(*text, ground), "");
      blocks.push_back(&text->sceneObject());
    }
    std::string shown;
    // Starting at 4 leaves out the buttons and the picture. The exact comparison makes a text that
    // is missing, hidden or newly added fail here, instead of quietly escaping the overlap check.
    for (size_t i = 4; i < blocks.size(); ++i) shown += blocks[i]->name() + " ";
    EXPECT_EQ(shown, "MissionNo TimeLimit MissionDate Description Progress RewardName RewardNum ");
    const eng::Rect rowRect = rectOf(row->sceneObject());
    for (size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_TRUE(legibility::Inside(rectOf(*blocks[i]), rowRect)) << blocks[i]->name() << " leaves the row";
      // Starting at i + 1 compares each pair once and no block with itself; eleven blocks make 55
      // pairs.
      for (size_t j = i + 1; j < blocks.size(); ++j)
        EXPECT_FALSE(legibility::Overlap(rectOf(*blocks[i]), rectOf(*blocks[j])))
            << blocks[i]->name() << " covers " << blocks[j]->name();
    }
  }
}

}  // namespace mission_dialogs_test

namespace mission_dialogs_test {

// A tab's count stood as a tiny digit in its badge's top left corner, beside a second disc: the count badge now
// lies on the tab's own badge, and its number is centred on the disc in type that reads.
TEST(MissionView, ATabsCountIsCentredOnItsBadgeInReadableType) {
  DialogWorld w;
  auto prefab =
      eng::Resources::Load<eng::Prefab>(Vantor::PathUtility::GetUIPrefabPath(Vantor::MissionPresenter::kViewAsset));
  ASSERT_TRUE(prefab);
  auto* view = eng::Instantiate(*prefab, &w.ui->transform()).GetComponent<Vantor::MissionView>();
  ASSERT_NE(view, nullptr);
  Vantor::MissionViewModel model(Vantor::MissionType::MISSION);
  // Assigning the map replaces the zero entries made by the constructor, so EVENT has no key at
  // all here. The special tab must treat that as no badge, and 12 covers a number with two digits.
  model.canReceiveMissionNumDic = {{Vantor::MissionType::MISSION, 2}, {Vantor::MissionType::ACHIEVEMENT, 12}};
  view->Setup(model);
  w.host.Frame();
  auto rectOf = [](const eng::SceneObject& o) { return legibility::WorldRect(*o.rectTransform()); };
  const eng::Color disc(0.85f, 0.15f, 0.15f, 1);  // the badge art's red
  struct Tab {
    Vantor::MissionToggleViewItem* toggle;
    Vantor::CommonBadgeIcon* count;
    std::string shown;  // empty: no badge
  };
  const Tab tabs[] = {{view->m_MissionToggle.get(), view->m_MissionBadge.get(), "2"},
                      {view->m_AchieveToggle.get(), view->m_AchiveBadge.get(), "12"},
                      {view->m_SpecialToggle.get(), view->m_SpecialBadge.get(), ""}};
  for (const Tab& tab : tabs) {
    ASSERT_NE(tab.toggle, nullptr);
    ASSERT_NE(tab.count, nullptr);
    SCOPED_TRACE(tab.toggle->sceneObject().name());
    ASSERT_NE(tab.toggle->m_BadgeIcon.get(), nullptr);
    const eng::SceneObject& own = tab.toggle->m_BadgeIcon->sceneObject();
    // The tab's own badge and the count badge have to appear and vanish together; if one showed
    // alone, the tab would have a disc without a number or a number without its disc.
    EXPECT_EQ(tab.count->sceneObject().activeInHierarchy(), !tab.shown.empty());
    EXPECT_EQ(own.activeInHierarchy(), !tab.shown.empty());
    const eng::Rect badge = rectOf(tab.count->sceneObject());
    // Checked before the empty case is skipped, so the hidden badge of the special tab has to line
    // up as well.
    EXPECT_EQ(badge, rectOf(own));  // one disc, not two side by side
    EXPECT_TRUE(legibility::Overlap(badge, rectOf(tab.toggle->sceneObject())));
    if (tab.shown.empty()) continue;
    const eng::ui::Text& number = *tab.count->Text;
    EXPECT_EQ(number.text(), tab.shown);
    EXPECT_EQ(number.alignment(), eng::ui::TextAnchor::MiddleCenter);
    // Middle alignment centres the number within its own rectangle, so it sits in the middle of
    // the disc only if that rectangle equals the badge's.
    EXPECT_EQ(rectOf(number.sceneObject()), badge);
    EXPECT_GE(number.fontSize(), 24);
    EXPECT_EQ(legibility::Problems(number, disc), "");
  }
}

}  // namespace mission_dialogs_test
