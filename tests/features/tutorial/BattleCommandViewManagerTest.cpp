#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "features/tutorial/BattleCommandViewManager.h"
#include "features/tutorial/TutorialBattleCache.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace navigation_test {
namespace {

using namespace Vantor;
using Step = BattleCommandViewManager::NavigationStep;

NavigationTarget Ui(int32_t id) { return NavigationTarget::Build(NavigationTargetType::UI, id, 0, 0); }
NavigationTarget Unit(int32_t uid) { return NavigationTarget::Build(NavigationTargetType::Permanent, uid, 0, 0); }
NavigationTarget Card(int32_t uid) { return NavigationTarget::Build(NavigationTargetType::Card, uid, 0, 0); }
NavigationTarget Tile(int32_t x, int32_t y) { return NavigationTarget::Build(NavigationTargetType::Tile, 0, x, y); }

struct TutorialWorld {
  TutorialWorld() {
    vm = &eng::CreateObject("VM1").AddComponent<VM>();
    vm->SetVm(vm);
    vm->cache = std::make_shared<CacheManager>();
    tutorial = MakeNode<TutorialManager>(*vm, &vm->transform());
    vm->tutorialManager = tutorial;
    core = std::make_unique<Core>(*vm);
  }
  ~TutorialWorld() { core.reset(); }
  void Battle(std::optional<int32_t> index, bool running) {
    tutorial->flag.SetFlag(TutorialManager::Flag::Running, running);
    if (!index) return;
    auto cache = std::make_shared<TutorialBattleCache>();
    cache->battleIndex = *index;
    vm->cache->Set(CacheKey::TutorialBattle, cache);
  }
  eng::testing::Host host;
  VM* vm = nullptr;
  NodeRef<TutorialManager> tutorial;
  std::unique_ptr<Core> core;
};

TEST(BattleCommandViewManagerTest, WithoutANavigationOnlyTheFreeTutorialBattleOrNoTutorialAllows) {
  struct Case {
    const char* name;
    bool running;
    std::optional<int32_t> battle;
    bool allowed, special;
  };
  const Case cases[] = {
      {"no tutorial", false, std::nullopt, true, true}, {"battle 2", true, 2, false, false},
      {"battle 3", true, 3, false, false},              {"battle 4", true, 4, false, true},
      {"free battle", true, 5, true, true},             {"running, no cache", true, std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialWorld w;
    w.Battle(c.battle, c.running);
    BattleCommandViewManager views;
    EXPECT_EQ(views.CanNavigationCommand(Unit(5), nullptr), c.allowed);
    EXPECT_EQ(w.tutorial->CanSpecial(), c.special);
  }
}

TEST(BattleCommandViewManagerTest, ATapStepAllowsItsTargetAndTheActiveSkillCancelOnAButtonStep) {
  TutorialWorld w;
  w.Battle(2, true);
  BattleCommandViewManager views;
  views.navigation = Step{Step::Type::Tap, Ui(1), {}};
  EXPECT_FALSE(views.CanNavigationCommand(Unit(5), nullptr));
  EXPECT_TRUE(views.CanNavigationCommand(Ui(-1), nullptr)) << "the cancel passes";
  EXPECT_TRUE(views.navigation.has_value()) << "without fulfilling the step";
  const NavigationTarget to = Tile(1, 1);
  EXPECT_FALSE(views.CanNavigationCommand(Ui(1), &to)) << "a tap step takes no drag";
  EXPECT_TRUE(views.CanNavigationCommand(Ui(1), nullptr));
  EXPECT_FALSE(views.navigation.has_value()) << "fulfilled";
  EXPECT_FALSE(views.CanNavigationCommand(Unit(5), nullptr)) << "back to the battle's rule";

  views.navigation = Step{Step::Type::Tap, Unit(7), {}};
  EXPECT_FALSE(views.CanNavigationCommand(Ui(-1), nullptr)) << "the cancel passes only on button steps";
}

TEST(BattleCommandViewManagerTest, ADragStepAllowsPressesOfUnitsAndTheCancelAndOnlyItsOwnDrag) {
  TutorialWorld w;
  w.Battle(1, true);
  BattleCommandViewManager views;
  views.navigation = Step{Step::Type::Move, Card(3), Tile(2, 4)};
  EXPECT_TRUE(views.CanNavigationCommand(Unit(9), nullptr));
  EXPECT_FALSE(views.CanNavigationCommand(Unit(0), nullptr));
  EXPECT_TRUE(views.CanNavigationCommand(Ui(-1), nullptr));
  EXPECT_FALSE(views.CanNavigationCommand(Card(3), nullptr));
  const NavigationTarget wrong = Tile(2, 5), right = Tile(2, 4);
  EXPECT_FALSE(views.CanNavigationCommand(Card(3), &wrong));
  EXPECT_TRUE(views.navigation.has_value());
  EXPECT_TRUE(views.CanNavigationCommand(Card(3), &right));
  EXPECT_FALSE(views.navigation.has_value());
}

TEST(BattleCommandViewManagerTest, ButtonPositionsAreKeptByIdTheLastOneWinning) {
  BattleCommandViewManager views;
  views.AddUIPosition(NavigationTargetUIId::TurnEndButton, {1, 2, 3});
  views.AddUIPosition(NavigationTargetUIId::TurnEndButton, {4, 5, 6});
  views.AddUIPosition(NavigationTargetUIId::SpecialButton, {7, 8, 9});
  ASSERT_EQ(views.uiPositions.size(), 2u);
  EXPECT_EQ(views.uiPositions[NavigationTargetUIId::TurnEndButton].x, 4);
}

}  // namespace
}  // namespace navigation_test
