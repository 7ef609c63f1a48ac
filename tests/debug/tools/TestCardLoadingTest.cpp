/*
 * Tests the card loading benchmark, which times the same cards loaded plainly and from the pool.
 * The fixture builds a small master set in which one test card cannot load, and registers the
 * layouts from which View makes an instance. Some tests create the runner directly and read its
 * counters and log lines. Another goes through the presenter, pressing the run button and checking
 * the result text and the runner's lifetime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "cards/CardWorld.h"
#include "debug/tools/TestCardLoading.h"
#include "core/tree/UIRootFixedBehaviour.h"
#include "platform/engine/assets/Instantiate.h"
#include "support/SingleDisplay.h"

namespace test_card_loading_test {

using namespace Vantor;
using Vantor::CardTests::MakeCard;
using RunnerState = TestCardLoadingRunner::State;

// An upper limit, not a fixed wait: RunUntil returns as soon as its condition holds, and reaching
// the limit fails the assertion.
constexpr int kFrames = 400;

// Four premium signed cards (ids 1 to 4; card 4 has no template of its own) among two that are not.
class CardLoadingWorld : public CardTests::CardWorld {
 protected:
  CardLoadingWorld() {
    // Premium signed cards take the shared premium material without the per-card effect.
    CardLoadAsyncJob::usePremiumCardEffect = false;
    host.AddTestAsset("shaderweaver/special/common/card_special_common",
                      eng::Material::Create("UI/Special", "card_special_common"));
    auto set = std::make_shared<MasterData::MasterDataSet>();
    std::vector<std::shared_ptr<MasterData::MCard>> cards;
    // Cards 5 and 6 sit among the others, so taking the first four rows would give 1, 5, 2, 3 and
    // not the expected set.
    for (int32_t id : {1, 5, 2, 3, 6, 4}) {
      MasterData::MCard card = MakeCard(id, CardType::MINION, 1, 1, 1);
      // signed_id 3 is what puts a card into the test set; 5 and 6 get 2 and are left out.
      card.signed_id = id <= 4 ? 3 : 2;
      cards.push_back(CardTests::CardRow(card));
    }
    set->m_card_list = cards;
    // Setup runs once the card list is filled in and before the set is handed to the manager.
    set->Setup();
    MasterDataManager::SetMasterDataSet(set);
    // Card 4 gets no prefab here, which is what makes its load fail later.
    for (int32_t id : {1, 2, 3}) AddPrefab(PathUtility::GetUIPrefabCardPath(id, ConstDefines::CardDisplayType::Type_01));
    RegisterTestCardLoadingLayouts(registry());
  }
  // The flag is static, so it is switched back on for tests outside this fixture.
  ~CardLoadingWorld() override { CardLoadAsyncJob::usePremiumCardEffect = true; }

  TestCardLoadingView& View() {
    // Relies on the constructor having registered the layouts, since the result of Get is
    // dereferenced at once.
    eng::SceneObject& made = eng::Instantiate(*registry().Get(PathUtility::GetUIPrefabPath(TestCardLoadingView::kViewAsset)),
                                              &holder->transform());
    return *made.GetComponent<TestCardLoadingView>();
  }
};

TEST_F(CardLoadingWorld, TheTestSetIsThePremiumSignedCardsInMasterOrder) {
  std::vector<int32_t> ids;
  for (const auto& card : TestCardLoadingPresenter::GetTestCards()) ids.push_back(card->GetId());
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(CardLoadingWorld, EachStartModeRunsBothModesOverThreeSlotsAndSkipsACardThatCannotLoad) {
  // Both start states end with both modes done; the start state decides just which one goes first.
  for (RunnerState start : {RunnerState::FromDefault, RunnerState::FromPool}) {
    SCOPED_TRACE(static_cast<int>(start));
    // Empties the log so that the lines counted below belong to this pass alone.
    host.log().Take();
    TestCardLoadingView& view = View();
    auto runner = MakeNode<TestCardLoadingRunner>(*vm, &holder->transform(), eng::Ref<TestCardLoadingView>(&view),
                                                  TestCardLoadingPresenter::GetTestCards(), start);
    ASSERT_TRUE(host.RunUntil([&] { return runner->IsComplete(); }, kFrames));
    EXPECT_TRUE(runner->defaultComp);
    EXPECT_TRUE(runner->poolComp);
    // Card 4 has no template of its own: skipped in the plain mode, not waited for.
    EXPECT_EQ(runner->failedCount, 1);
    const eng::Transform* anchors[] = {view.m_CardAnchor.get(), view.m_CardAnchor2.get(), view.m_CardAnchor3.get()};
    // Four cards share three slots, so a slot has to be reused. Slot n of either mode must sit
    // under the view's anchor n.
    for (int slot = 0; slot < TestCardLoadingRunner::kSlots; ++slot) {
      ASSERT_TRUE(runner->cardPrefabs[slot]);
      ASSERT_TRUE(runner->poolCardPrefabs[slot]);
      EXPECT_EQ(runner->cardPrefabs[slot]->overwriteTrans(), anchors[slot]);
      EXPECT_EQ(runner->poolCardPrefabs[slot]->overwriteTrans(), anchors[slot]);
      // Released at the end of each mode.
      EXPECT_EQ(runner->cardPrefabs[slot]->entity(), nullptr);
      EXPECT_EQ(runner->poolCardPrefabs[slot]->go(), nullptr);
    }
    const auto lines = host.log().Take();
    std::vector<std::string> modes;
    int cardLines = 0;
    for (const auto& line : lines) {
      // rfind with position 0 tests for a prefix. The order in which the summary lines appear
      // shows the order in which the modes ran.
      if (line.message.rfind("基本的なカード読み込み Time:", 0) == 0) modes.push_back("plain");
      if (line.message.rfind("プールからのカード読み込み Time:", 0) == 0) modes.push_back("pool");
      if (line.message.rfind("カード読み込み:card", 0) == 0) ++cardLines;
    }
    EXPECT_EQ(modes, start == RunnerState::FromDefault ? (std::vector<std::string>{"plain", "pool"})
                                                        : (std::vector<std::string>{"pool", "plain"}));
    // Four cards in two modes give eight lines, so card 4 gets its line even though it is skipped
    // in the plain mode.
    EXPECT_EQ(cardLines, 8) << "each of the four cards once per mode";
    EXPECT_GE(runner->totalTime, 0.0);
    // The average divides by all four cards, the skipped one included.
    EXPECT_DOUBLE_EQ(runner->aveTime, runner->totalTime / 4);
    EXPECT_DOUBLE_EQ(runner->aveTimeByPool, runner->totalTimeByPool / 4);
    // The runner is killed and a frame run before the next pass builds a new one under the same
    // parent.
    runner->Kill();
    host.Frame();
  }
}

TEST_F(CardLoadingWorld, TheScreenRunsTheAskedModeAndShowsBothResults) {
  testkit::MakeSingleDisplay(*vm);
  // Mode 0 hangs its runner under this object, so it has to exist before the second press below.
  vm->fixedUpdater = &eng::CreateObject("FixedUpdater").AddComponent<UIRootFixedBehaviour>();
  auto presenter = MakeNode<TestCardLoadingPresenter>(*vm->uiController, vm->uiController->uiTransform(),
                                                      UISetting{});
  presenter->Setup();
  // The press is sent once the screen has reached SELECT, when it is ready for input.
  ASSERT_TRUE(host.RunUntil([&] { return presenter->uiState() == UIPresenterState::SELECT; }, kFrames));
  TestCardLoadingView* view = presenter->view();
  ASSERT_NE(view, nullptr);

  // A mode the runner does not have starts nothing.
  view->OnPressRun(7);
  host.Frames(3);
  EXPECT_FALSE(presenter->_runner);
  EXPECT_TRUE(host.log().Contains("no card loading mode 7"));

  view->OnPressRun(1);
  // The press does not start the runner at once; it is there after the next frame.
  host.Frame();
  ASSERT_TRUE(presenter->_runner);
  EXPECT_EQ(presenter->testIndex, 1);
  // The text stays empty until the run has finished, so it serves as the signal for completion.
  ASSERT_TRUE(host.RunUntil([&] { return !view->m_ResultText->text().empty(); }, kFrames));
  EXPECT_FALSE(presenter->_runner) << "killed once complete";
  // The totals may contain an exponent, because a very short time can print as something like
  // 1e-05. The averages in milliseconds must be whole numbers.
  const std::regex shown(
      "結果\n合計時間\\(s\\)[0-9.e-]+\n1枚あたり平均時間\\(ms\\)[0-9]+\nプール\n合計時間\\(s\\)[0-9.e-]+\n"
      "1枚あたり平均時間\\(ms\\)[0-9]+");
  EXPECT_TRUE(std::regex_match(view->m_ResultText->text(), shown)) << view->m_ResultText->text();

  // Back in Wait: a second press runs again, on the fixed-step root.
  view->OnPressRun(0);
  host.Frame();
  // The reference is taken while the presenter is alive, so the runner can still be observed after
  // the presenter has been killed.
  NodeRef<TestCardLoadingRunner> second = presenter->_runner;
  ASSERT_TRUE(second);
  EXPECT_EQ(second->parent(), static_cast<IBehaviour*>(vm->fixedUpdater.get()));
  // The screen's end takes its runner along.
  presenter->Kill();
  host.Frame();
  EXPECT_FALSE(second);
}

// An empty card list must not lead to a division by zero. The view reference can be empty too, as
// there is no card to place.
TEST_F(CardLoadingWorld, WithoutTestCardsBothModesEndAtOnceWithZeroAverages) {
  auto runner = MakeNode<TestCardLoadingRunner>(*vm, &holder->transform(), eng::Ref<TestCardLoadingView>(),
                                                std::vector<std::shared_ptr<const ICard>>{}, RunnerState::FromDefault);
  // Five frames instead of kFrames, because there is nothing to load.
  ASSERT_TRUE(host.RunUntil([&] { return runner->IsComplete(); }, 5));
  EXPECT_EQ(runner->aveTime, 0.0);
  EXPECT_EQ(runner->aveTimeByPool, 0.0);
  // A floating-point 0 / 0 would print as nan, so its absence shows that the text was built from
  // real zeros.
  EXPECT_EQ(TestCardLoadingPresenter::ResultText(*runner).find("nan"), std::string::npos);
}

}  // namespace test_card_loading_test
