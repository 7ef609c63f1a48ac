#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/korvet/BackButtonController.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/testing/Host.h"

namespace back_test {

using Korvet::BackButtonAction;
using Korvet::BackButtonController;
using Korvet::nsBackButtonControllerUtility;

class Screen : public eng::ComponentT<Screen, eng::Behaviour> {
 public:
  int pressed = 0;
  void OnBack() { ++pressed; }
};

class BackButtonTest : public ::testing::Test {
 public:
  BackButtonTest() {
    eng::SceneObject& systems = eng::CreateObject("Systems");
    controller = &eng::CreateObject("BackButtonController", &systems.transform()).AddComponent<BackButtonController>();
    owner = &eng::CreateObject("Dialog").AddComponent<Screen>();
    host.Frame();
  }

  std::vector<int32_t> Ids() const {
    std::vector<int32_t> out;
    for (const auto& d : controller->dataList()) out.push_back(d.id);
    return out;
  }
  int32_t Add(bool isLock = false) { return nsBackButtonControllerUtility::AddAction({owner, [] {}}, isLock); }
  size_t BackLines() { return host.log().Count("backbutton name"); }

  eng::testing::Host host;
  BackButtonController* controller = nullptr;
  Screen* owner = nullptr;
};

TEST_F(BackButtonTest, IdsAndRemovals) {
  struct Case {
    const char* what;
    std::function<void(BackButtonTest&)> steps;
    std::vector<int32_t> ids;
    int32_t counter;
  };
  const std::vector<Case> cases = {
      {"three registrations", [](BackButtonTest& t) { for (int i = 0; i < 3; ++i) t.Add(); }, {1, 2, 3}, 3},
      {"RemoveAction twice",
       [](BackButtonTest& t) {
         for (int i = 0; i < 3; ++i) t.Add();
         nsBackButtonControllerUtility::RemoveAction();
         EXPECT_EQ(BackButtonController::backButtonId(), 2);
         nsBackButtonControllerUtility::RemoveAction();
       },
       {1}, 1},
      {"RemoveAction(3) hands out 3 again",
       [](BackButtonTest& t) {
         for (int i = 0; i < 3; ++i) t.Add();
         nsBackButtonControllerUtility::RemoveAction(3);
         EXPECT_EQ(BackButtonController::backButtonId(), 2);
         EXPECT_EQ(t.Add(), 3);
       },
       {1, 2, 3}, 3},
      {"removing an older id keeps the counter",
       [](BackButtonTest& t) {
         for (int i = 0; i < 3; ++i) t.Add();
         nsBackButtonControllerUtility::RemoveAction(2);
         EXPECT_EQ(t.Add(), 4);
       },
       {1, 3, 4}, 4},
      {"RemoveAction without an entry at the counter changes nothing",
       [](BackButtonTest& t) {
         for (int i = 0; i < 3; ++i) t.Add();
         nsBackButtonControllerUtility::RemoveAction(2);
         nsBackButtonControllerUtility::RemoveAction(3);
         nsBackButtonControllerUtility::RemoveAction();
       },
       {1}, 2},
      {"unknown ids and -1 are ignored",
       [](BackButtonTest& t) {
         t.Add();
         nsBackButtonControllerUtility::RemoveAction(9);
         nsBackButtonControllerUtility::RemoveAction(-1);
       },
       {1}, 1},
      {"ClearAction keeps the locked entry and counts on above it",
       [](BackButtonTest& t) {
         EXPECT_EQ(t.Add(true), 1);
         t.Add();
         t.Add();
         nsBackButtonControllerUtility::ClearAction();
         EXPECT_EQ(t.Ids(), std::vector<int32_t>{1});
         EXPECT_EQ(t.Add(), 2);
         nsBackButtonControllerUtility::RemoveAction(2);
       },
       {1}, 1},
      {"ClearAction of unlocked entries starts again at 1",
       [](BackButtonTest& t) {
         t.Add();
         t.Add();
         nsBackButtonControllerUtility::ClearAction();
         EXPECT_TRUE(t.Ids().empty());
         EXPECT_EQ(BackButtonController::backButtonId(), 0);
         EXPECT_EQ(t.Add(), 1);
       },
       {1}, 1},
  };
  for (const Case& c : cases) {
    // A new controller takes over with an empty list and the counter at 0.
    controller = &eng::CreateObject("BackButtonController").AddComponent<BackButtonController>();
    ASSERT_TRUE(Ids().empty());
    c.steps(*this);
    EXPECT_EQ(Ids(), c.ids) << c.what;
    EXPECT_EQ(BackButtonController::backButtonId(), c.counter) << c.what;
  }
}

TEST_F(BackButtonTest, TheNewestEntryRunsOnEachPressAndStays) {
  int older = 0;
  int newer = 0;
  nsBackButtonControllerUtility::AddAction({owner, [&] { ++older; }});
  nsBackButtonControllerUtility::AddAction({owner, [&] { ++newer; }});
  host.BackKey();
  host.BackKey();
  EXPECT_EQ(newer, 2);
  EXPECT_EQ(older, 0);
  EXPECT_EQ(host.log().Count("backbutton name = Dialog (back_test::Screen)", eng::LogType::Log), 2u);
  EXPECT_EQ(controller->dataList().size(), 2u);

  // Holding the key is no new press.
  host.Key(eng::KeyCode::Escape, true);
  host.Frames(3);
  host.Key(eng::KeyCode::Escape, false);
  EXPECT_EQ(newer, 3);
}

TEST_F(BackButtonTest, AnEntryThatRemovesItselfUncoversThePreviousOne) {
  nsBackButtonControllerUtility::AddAction({owner, &Screen::OnBack}, true);
  int closed = 0;
  nsBackButtonControllerUtility::AddAction({owner, [&] {
                                              ++closed;
                                              nsBackButtonControllerUtility::RemoveAction();
                                            }});
  host.BackKey();
  host.BackKey();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(owner->pressed, 1);
}

TEST_F(BackButtonTest, NoRunAndNoLineWithAnEmptyListOrWhileDisabled) {
  host.BackKey();
  EXPECT_EQ(BackLines(), 0u);

  int runs = 0;
  nsBackButtonControllerUtility::AddAction({owner, [&] { ++runs; }});
  nsBackButtonControllerUtility::Disable();
  EXPECT_FALSE(controller->isEnable());
  host.BackKey();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(BackLines(), 0u);

  nsBackButtonControllerUtility::Enable();
  host.BackKey();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(BackLines(), 1u);
}

TEST_F(BackButtonTest, AnAbsentOwnerRunsNothing) {
  int olderRuns = 0;
  nsBackButtonControllerUtility::AddAction({owner, [&] { ++olderRuns; }});

  struct Case {
    const char* what;
    std::function<BackButtonAction(int*)> make;
  };
  const std::vector<Case> cases = {
      {"destroyed component owner",
       [](int* runs) {
         Screen* gone = &eng::CreateObject("Gone").AddComponent<Screen>();
         BackButtonAction action(gone, [runs] { ++*runs; });
         eng::Destroy(gone->sceneObject());
         return action;
       }},
      {"destroyed owner held by a weak handle",
       [](int* runs) {
         eng::SceneObject& gone = eng::CreateObject("GoneToo");
         BackButtonAction action(eng::Ref<eng::SceneObject>(&gone), [runs] { ++*runs; });
         eng::Destroy(gone);
         return action;
       }},
      {"no owner", [](int* runs) { return BackButtonAction(static_cast<Screen*>(nullptr), [runs] { ++*runs; }); }},
  };
  for (const Case& c : cases) {
    int runs = 0;
    const int32_t id = nsBackButtonControllerUtility::AddAction(c.make(&runs));
    host.Frame();  // destruction done
    host.BackKey();
    EXPECT_EQ(runs, 0) << c.what;
    EXPECT_EQ(olderRuns, 0) << c.what;  // only the newest entry is looked at
    EXPECT_EQ(BackLines(), 0u) << c.what;
    nsBackButtonControllerUtility::RemoveAction(id);
  }

  // A live weak-handle owner runs, and is named in the line.
  int runs = 0;
  eng::SceneObject& alive = eng::CreateObject("Alive");
  nsBackButtonControllerUtility::AddAction({eng::Ref<eng::SceneObject>(&alive), [&] { ++runs; }});
  host.BackKey();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(host.log().Contains("backbutton name = Alive (eng::SceneObject)"));
}

TEST_F(BackButtonTest, WithoutALiveControllerTheFrontDoesNothing) {
  Add();
  eng::Destroy(controller->sceneObject());
  host.Frame();
  EXPECT_EQ(BackButtonController::Instance(), nullptr);
  int runs = 0;
  EXPECT_EQ(nsBackButtonControllerUtility::AddAction({owner, [&] { ++runs; }}, true), -1);
  nsBackButtonControllerUtility::RemoveAction();
  nsBackButtonControllerUtility::RemoveAction(1);
  nsBackButtonControllerUtility::ClearAction();
  nsBackButtonControllerUtility::Disable();
  nsBackButtonControllerUtility::Enable();
  host.BackKey();
  EXPECT_EQ(runs, 0);
}

TEST_F(BackButtonTest, ANewControllerStartsEmptyAndTakesOver) {
  Add();
  Add();
  controller->Disable();
  BackButtonController& next = eng::CreateObject("Other").AddComponent<BackButtonController>();
  EXPECT_EQ(BackButtonController::Instance(), &next);
  EXPECT_TRUE(next.dataList().empty());
  EXPECT_TRUE(next.isEnable());
  EXPECT_EQ(BackButtonController::backButtonId(), 0);
  EXPECT_EQ(nsBackButtonControllerUtility::AddAction({owner, [] {}}), 1);
}

}  // namespace back_test
