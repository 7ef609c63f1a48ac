/*
 * Drives the newbie mission screen frame by frame and checks what the player would see: the filled
 * slots, the animator states of stamps and overlay, and where paging and jumps lead. SheetWorld
 * installs its table first, Open then creates the presenter and hands it the result, and Until
 * runs frames until the presenter reaches a state. Buttons are pressed after End, when the
 * presentation is over. The result is shared with the screen, which changes it, so some tests keep
 * their own pointer to look at it afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/home/HomeScreens.h"
#include "features/home/mission/NewbieMissionPresenter.h"
#include "features/home/mission/MissionWorld.h"

namespace newbie_screen_test {

using Result = Vantor::NewbieMissionViewModel::Result;
using Vantor::NewbieMissionPresenter;
using State = NewbieMissionPresenter::State;
using Vantor::SequenceType;

// A beginner table of `sheets` sheets, each with three positioned missions (ids sheet*10+1 … +3, the
// second leading to the deck screen) and one row at position 0 (id sheet*10+9).
struct SheetWorld : mission_test::MissionWorld {
  explicit SheetWorld(int sheets) {
    // Layouts are registered here so that they are in the registry before Open creates a screen.
    Vantor::RegisterHomeLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    std::vector<std::shared_ptr<MasterData::MNewbieMission>> rows;
    for (int sheet = 1; sheet <= sheets; ++sheet)
      for (int position : {3, 0, 1, 2}) {
        auto row = std::make_shared<MasterData::MNewbieMission>();
        // The row at position 0 gets the ending 9, for example 19 on sheet 1, so it cannot collide
        // with 11 to 13.
        row->id = sheet * 10 + (position == 0 ? 9 : position);
        row->sheet_no = sheet;
        row->position = position;
        row->description = "mission " + std::to_string(row->id);
        row->reward1_type = 1;
        row->reward1_id = 1001;
        row->reward1_num = 5;
        // Position 2 differs from its neighbours, so the jump test can tell whether the pressed
        // slot used its own row.
        row->sequence_id = static_cast<int32_t>(position == 2 ? SequenceType::Deck : SequenceType::Shop);
        rows.push_back(row);
      }
    set->m_newbie_mission_list = rows;
    set->Setup();
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
  }

  // Fills `screen`, which Until, View and Slot read, so it has to be called before them.
  Vantor::NodeRef<NewbieMissionPresenter> Open(std::shared_ptr<Result> result) {
    screen = Vantor::MakeNode<NewbieMissionPresenter>(*ui, nullptr, Vantor::UISetting{});
    screen->Setup(std::move(result));
    return screen;
  }
  // Gives false if the state is not reached within `frames`. The presenter and its state machine
  // are tested on each poll, so waiting may begin before the state machine exists.
  bool Until(State s, int frames = 600) {
    return host.RunUntil(
        [&] {
          NewbieMissionPresenter* p = screen.get();
          return p && p->selectState() && p->selectState()->IsState(static_cast<int>(s));
        },
        frames);
  }
  // Dereferences without a check, as does Slot, so a test must first wait for a state or for
  // view() to be set.
  Vantor::NewbieMissionView& View() const { return *screen->view(); }
  Vantor::NewbieMissionItem& Slot(size_t i) const { return *View().m_ItemList.at(i); }
  // Looks at animator layer 0. A null animator reads as "not in this state", so a false result
  // alone does not prove that the animator exists.
  static bool In(const eng::anim::Animator* a, const char* state) {
    return a && a->GetCurrentStateInfo(0).IsName(state);
  }

  Vantor::NodeRef<NewbieMissionPresenter> screen;
};

TEST(NewbieMissionScreen, AFirstResultShowsSheetOneInPositionOrderWithNothingPlayed) {
  SheetWorld w(2);
  w.Open(mission_test::NewbieResult(std::nullopt, std::nullopt, 0, std::nullopt));
  ASSERT_TRUE(w.Until(State::End));
  EXPECT_EQ(w.screen->model->currentSheetNo, 1);
  EXPECT_EQ(w.Slot(0).newbieMission->id, 11) << "position order, position 0 left out";
  EXPECT_EQ(w.Slot(1).newbieMission->id, 12);
  EXPECT_EQ(w.Slot(2).newbieMission->id, 13);
  EXPECT_EQ(w.Slot(0).m_Description->text(), "mission 11");
  // Index 3 is a valid slot although the sheet has three positioned missions, so unused slots have
  // to be switched off and not left with old content.
  EXPECT_FALSE(w.Slot(3).sceneObject().activeSelf()) << "a spare slot is hidden";
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(SheetWorld::In(w.Slot(i).m_Animator.get(), "idle"));
  EXPECT_FALSE(w.View().m_PrevObj->activeSelf());
  EXPECT_FALSE(w.View().m_NextObj->activeSelf());
  EXPECT_TRUE(SheetWorld::In(w.View().m_CompleteView->m_Animator.get(), "Close")) << "no overlay";
}

TEST(NewbieMissionScreen, MissionsAchievedJustNowAreStampedInFrontOfThePlayer) {
  SheetWorld w(2);
  w.Open(mission_test::NewbieResult(std::vector<int32_t>{11, 13}, std::vector<int32_t>{11, 12, 13}, 0, std::nullopt));
  // Waits for the view and not for End, because by End the stamps have been played and the
  // unstamped state of slot 0 could no longer be seen.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.screen && w.screen->view(); }));
  w.host.Frames(2);
  EXPECT_TRUE(SheetWorld::In(w.Slot(0).m_Animator.get(), "idle")) << "drawn unstamped until its stamp";
  EXPECT_TRUE(SheetWorld::In(w.Slot(1).m_Animator.get(), "offline")) << "achieved before: stamped at once";
  ASSERT_TRUE(w.Until(State::End));
  // "online" is where a stamp played in front of the player ends; "offline" belongs to a mission
  // that was drawn stamped from the start. Slot 1 must therefore not move to "online".
  EXPECT_TRUE(SheetWorld::In(w.Slot(0).m_Animator.get(), "online"));
  EXPECT_TRUE(SheetWorld::In(w.Slot(2).m_Animator.get(), "online"));
  EXPECT_TRUE(SheetWorld::In(w.Slot(1).m_Animator.get(), "offline"));
}

// `overlay` is the animator state expected while the overlay is up, or null if the sheet has no
// animation. `endSheet` is the sheet on display at End, and `reopened` tells whether the screen
// moved on to a further sheet.
struct CompletionCase {
  const char* name;
  int sheets;
  int32_t completed;
  std::vector<int32_t> completeSheets;
  const char* overlay;
  int32_t endSheet;
  bool reopened;
};

TEST(NewbieMissionScreen, ASheetCompletedJustNowOpensItsOverlayThenTheNextSheet) {
  const CompletionCase cases[] = {
      {"sheet 1 of 2", 2, 1, {1}, "Open1", 2, true},
      {"the last sheet", 2, 2, {1, 2}, "Open2", 2, false},
      // No overlay animation for sheet 3: it counts as opened at once rather than holding the screen.
      {"sheet 3 of 4", 4, 3, {1, 2, 3}, nullptr, 4, true},
  };
  for (const CompletionCase& c : cases) {
    SCOPED_TRACE(c.name);
    SheetWorld w(c.sheets);
    std::vector<int32_t> cleared;
    // All three positioned missions of each complete sheet count as achieved: {1, 2} gives 11, 12,
    // 13, 21, 22, 23.
    for (int32_t sheet : c.completeSheets)
      for (int32_t i = 1; i <= 3; ++i) cleared.push_back(sheet * 10 + i);
    // The third mission is the one that finished the sheet just now, for example 23 for sheet 2.
    auto result = mission_test::NewbieResult(std::vector<int32_t>{c.completed * 10 + 3}, cleared, c.completed, c.completeSheets);
    w.Open(result);
    if (c.overlay) {
      ASSERT_TRUE(w.Until(State::SheetComplete));
      // The presenter's state can change before the animator has taken its trigger, so the overlay
      // gets up to ten more frames.
      EXPECT_TRUE(w.host.RunUntil([&] { return SheetWorld::In(w.View().m_CompleteView->m_Animator.get(), c.overlay); },
                                  10));
    }
    ASSERT_TRUE(w.Until(State::End));
    w.host.Frames(3);  // the triggers are taken by the animators' next updates
    // The next sheet is drawn with its overlay put away.
    const char* rest = !c.overlay ? "Hidden" : c.reopened ? "Close" : c.overlay;
    EXPECT_TRUE(SheetWorld::In(w.View().m_CompleteView->m_Animator.get(), rest)) << rest;
    EXPECT_EQ(w.screen->model->currentSheetNo, c.endSheet);
    EXPECT_EQ(SheetWorld::In(w.View().m_SheetAnimator.get(), "ReOpen"), c.reopened);
    if (c.reopened) {
      EXPECT_FALSE(result->recieved_ids.has_value()) << "the just-now parts are spent";
      // With this back at 0 the sheet is chosen from the complete list instead, so {1} of 2 now
      // leads to sheet 2 and the same completion is not presented again.
      EXPECT_EQ(result->completed_sheet_no, 0);
      EXPECT_EQ(w.Slot(0).newbieMission->id, c.endSheet * 10 + 1);
    }
  }
}

TEST(NewbieMissionScreen, PagingWrapsAndEndsTheJustNowPresentation) {
  SheetWorld w(3);
  auto result = mission_test::NewbieResult(std::vector<int32_t>{11}, std::vector<int32_t>{11, 12}, 0, std::nullopt);
  w.Open(result);
  ASSERT_TRUE(w.Until(State::End));
  EXPECT_EQ(w.screen->model->currentSheetNo, 1);
  EXPECT_FALSE(w.View().m_NextObj->activeSelf()) << "sheet 1 is not complete";
  w.View().OnPressPrev();
  EXPECT_EQ(w.screen->model->currentSheetNo, 3) << "before sheet 1 comes the last";
  // Turning the page writes to the shared result. Without its just-now entry, mission 11 counts as
  // achieved before, which is why it is "offline" when sheet 1 comes back.
  EXPECT_FALSE(result->recieved_ids.has_value());
  EXPECT_TRUE(w.View().m_PrevObj->activeSelf());
  w.View().OnPressNext();
  EXPECT_EQ(w.screen->model->currentSheetNo, 1) << "past the last comes sheet 1";
  w.host.Frames(2);
  EXPECT_TRUE(SheetWorld::In(w.Slot(0).m_Animator.get(), "offline")) << "its stamp now shows as done";
  // The next button was hidden on sheet 1, but the handler is called directly, and it pages
  // whether or not its button can be seen.
  w.View().OnPressNext();
  EXPECT_EQ(w.screen->model->currentSheetNo, 2);
}

TEST(NewbieMissionScreen, OnlyAMissionNotYetAchievedJumpsToItsScreen) {
  SheetWorld w(2);
  // Mission 11 in slot 0 is achieved and mission 12 in slot 1 is not, so one screen covers both
  // outcomes.
  w.Open(mission_test::NewbieResult(std::nullopt, std::vector<int32_t>{11}, 0, std::nullopt));
  ASSERT_TRUE(w.Until(State::End));
  w.Slot(0).OnPressChangeSequence();
  w.host.Frames(2);
  EXPECT_FALSE(w.Change()) << "achieved: nothing happens";
  w.Slot(1).OnPressChangeSequence();
  // No frame runs between the press and this check, so the handler itself has to make the request.
  ASSERT_TRUE(w.Change());
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::Deck);
  EXPECT_TRUE(w.Change()->force);
}

TEST(NewbieMissionScreen, CloseClosesWithNoAnswer) {
  SheetWorld w(1);
  w.Open(mission_test::NewbieResult(std::nullopt, std::nullopt, 0, std::nullopt));
  ASSERT_TRUE(w.Until(State::End));
  bool closed = false;
  // The listener is added before the press, and no frame follows it: the close event must be
  // raised inside OnPressClose.
  w.screen->onClose().AddListener([&](const Vantor::UIAnswerPtr&) { closed = true; });
  w.View().OnPressClose();
  EXPECT_TRUE(closed);
}

}  // namespace newbie_screen_test
