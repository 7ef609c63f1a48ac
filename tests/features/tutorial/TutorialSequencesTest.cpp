/*
 * Runs the tutorial's story, download and manual on a simulated host and checks the sequence
 * change, server calls and screen state that result. The story and download tests build a world,
 * start a sequence in it and step frames until a change or a dialog shows up. The manual tests
 * open a presenter through ManualWorld::Open and press its button while polling its state machine.
 * A world holds the state of one run, so a new one is built per test or loop pass, while player
 * data goes through the global PlayerDataManager.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/SoundManager.h"
#include "assets/download/AssetListFixture.h"
#include "assets/download/LocalDownloadRepository.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "core/app/SubscriptionManager.h"
#include "core/korvet/CacheManager.h"
#include "features/story/scene/StorySceneLayouts.h"
#include "features/story/scene/StoryScreens.h"
#include "features/tutorial/TutorialDownloadSequence.h"
#include "features/tutorial/TutorialFlowWorld.h"
#include "features/tutorial/TutorialManualPresenter.h"
#include "features/tutorial/TutorialStorySequence.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/ui/Image.h"
#include "support/Legibility.h"

namespace tutorialsequences_test {

using namespace tutorialflow_test;
using Vantor::CacheKey;
using Vantor::SequenceFlag;
using Vantor::SequenceType;
using AnswerType = Vantor::UIAnswer::SystemDialog::AnswerType;
namespace fs = std::filesystem;

// ---- the prologue

struct StoryWorld : FlowWorld {
  // The default script returns a function with an empty body, so the prologue has nothing to play
  // and ends by itself. The saved step starts at 4, one below the step 5 that a finished story
  // reports, so a test can tell whether the report was made.
  explicit StoryWorld(const std::string& script = "return function() end") {
    Vantor::RegisterStoryScreens();
    Vantor::RegisterStorySceneLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    ui->factoryTypes = {UIType::Story};
    auto player = Vantor::PlayerDataManager::PlayerDataSet();
    player->t_tutorial = std::make_shared<PlayerData::TTutorial>();
    player->t_tutorial->step = 4;
    host.AddTestAsset("story/script/prologue", std::make_shared<eng::TextAsset>("prologue", script));
  }
};

TEST(TutorialStorySequence, PlaysThePrologueSavesStepFiveAndStartsTheFirstBattle) {
  StoryWorld w;
  auto seq = StartSequence<Vantor::TutorialStorySequence>(w, SequenceType::TutorialStory);
  EXPECT_FALSE(seq->HasSequenceFlag(SequenceFlag::Ready)) << "the change waits for the story";
  // The limit is a number of frames. If the change has not come by then, RunUntil yields false and
  // the assertion stops the test before Change() is dereferenced below.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Change().has_value(); }, 300));
  EXPECT_TRUE(seq->HasSequenceFlag(SequenceFlag::Ready));
  ASSERT_NE(seq->interpreter.get(), nullptr);
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::TutorialBattle);
  EXPECT_FALSE(w.Change()->force);
  const auto steps = w.CallsOf("player/tutorial");
  // Exactly one report is expected; a second one would mean the step was saved twice.
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(steps[0].params)["step"], 5);
  // The first battle is chosen through this cache entry, so the change to TutorialBattle and the
  // entry with index 1 have to come together.
  auto battle = w.vm->cache->Get<Vantor::TutorialBattleCache>(CacheKey::TutorialBattle);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->battleIndex, 1);
}

TEST(TutorialStorySequence, AFailedStepReportReturnsToTheTitleAfterItsDialog) {
  StoryWorld w;
  // The failing answer is installed before the sequence starts, because the report goes out while
  // the frames below are running.
  w.answers["player/tutorial"] = [](const std::string&) { return Failure(); };
  StartSequence<Vantor::TutorialStorySequence>(w, SequenceType::TutorialStory);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Dialog() != nullptr; }, 300));
  EXPECT_EQ(w.Dialog()->model->messageLabel, "Common_Connection_UndefinedFailed");
  w.AnswerDialog(AnswerType::OK);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Change().has_value(); }, 50));
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::Title);
  EXPECT_FALSE(w.Change()->force);
  // A failed report must leave no battle entry behind, or the cache would hold a battle the player
  // was not sent to.
  EXPECT_EQ(w.vm->cache->Get<Vantor::TutorialBattleCache>(CacheKey::TutorialBattle), nullptr);
}

TEST(TutorialStorySequence, ASkipDuringTheStoryGoesToTheDownloadWithTheStepBelowFive) {
  StoryWorld w;
  w.tutorial->SetupTutorialSkipButton();
  auto seq = StartSequence<Vantor::TutorialStorySequence>(w, SequenceType::TutorialStory);
  // The interpreter exists once the story is being set up, so the skip below arrives in the middle
  // of the sequence and not before it.
  ASSERT_TRUE(w.host.RunUntil([&] { return seq->interpreter.get() != nullptr; }, 50)) << "the story is being set up";
  Vantor::SubscriptionManager::NotifyAssetsDownloadInfo info;
  info.state = Vantor::SubscriptionManager::NotifyAssetsDownloadInfo::State::TutorialSkip;
  w.vm->subscription->NotifyAssetsDownload(info);
  // Checked without running a frame, so the change has to be requested inside the
  // NotifyAssetsDownload call itself.
  ASSERT_TRUE(w.Change());
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::TutorialDownload);
  // Ends the sequence by hand, then runs a few frames so that a step report still on its way would
  // show up in the recorded calls.
  seq->Kill();
  w.host.Frames(3);
  EXPECT_TRUE(w.CallsOf("player/tutorial").empty()) << "step 5 is not saved";
  EXPECT_EQ(Vantor::PlayerDataManager::PlayerDataSet()->t_tutorial->step, 4);
}

// ---- the download

struct Dirs {
  assetlist_test::TempDir data{"data"};
  assetlist_test::TempDir shipped{"shipped"};
};

struct DownloadWorld : Dirs, home_test::HomeWorld {
  DownloadWorld() : HomeWorld(assetlist_test::Roots(data, shipped)) {
    Vantor::RegisterTutorialScreens();
    ui->factoryTypes = {UIType::TutorialManual};
    vm->tutorialManager = tutorial = Vantor::MakeNode<Vantor::TutorialManager>(*vm, &vm->transform());
    vm->soundManager = sound = Vantor::MakeNode<Vantor::SoundManager>(*vm, &vm->transform());
    sound->Initialize();
  }
  Vantor::NodeRef<Vantor::TutorialManager> tutorial;
  Vantor::NodeRef<Vantor::SoundManager> sound;
};

TEST(TutorialDownloadSequence, InstallsTheNewBinderWhateverTheBindingsOutcomeAndStartsTheDraw) {
  // The second pass makes the binding step fail, and both passes share the same expectations: a
  // failure must neither stop the tutorial nor leave the old binder installed.
  for (bool broken : {false, true}) {
    SCOPED_TRACE(broken ? "a shipped list that cannot be read" : "nothing shipped");
    DownloadWorld w;
    if (broken) {
      auto repository = std::make_shared<Vantor::LocalDownloadRepository>();
      // Puts a directory at this path; a directory cannot be read as a file, which gives the
      // unreadable case.
      fs::create_directories(fs::path(repository->dataPath()) / "a00/w_wiqoe");
    }
    Vantor::AssetBundleData old;
    old.name = "old/bundle";
    old.tiny = "old";
    w.vm->assetBundles->binder().Bind({old}, true);
    // Proves the old bundle was bound first. Otherwise its absence at the end would say nothing
    // about the binder having been replaced.
    ASSERT_TRUE(w.vm->assetBundles->binder().Contains("old/bundle"));
    w.tutorial->SetupTutorialSkipButton();

    auto seq = StartSequence<Vantor::TutorialDownloadSequence>(w, SequenceType::TutorialDownload);
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Change().has_value(); }, 300));
    EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::TutorialGacha);
    EXPECT_FALSE(w.Change()->force);
    EXPECT_FALSE(w.vm->assetBundles->binder().Contains("old/bundle")) << "the new binder is in place";
    EXPECT_EQ(w.tutorial->skipPresenter(), nullptr) << "the skip button is gone";
    EXPECT_EQ(w.ui->Count(UIType::TutorialManual), 1);
    // Only the presence of the fade request is checked, not its place among the other sound
    // requests.
    EXPECT_NE(std::find(w.sound->requests.begin(), w.sound->requests.end(), "FadeOutBgm:0.5"), w.sound->requests.end());
    EXPECT_EQ(w.host.log().Count("Tutorial Download BindAssetBundle") >= 1, true);
  }
}

// ---- the manual

struct ManualWorld : FlowWorld {
  // Registers stand-alone page prefabs for ids 1 to 4. The Contains check leaves an id that is
  // already registered alone, and the lambda takes id by value because the loop variable is gone
  // when a page is built later.
  ManualWorld() {
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    for (int id = 1; id <= 4; ++id)
      if (!registry.Contains(Vantor::PathUtility::GetUIPrefabLoadPath(id)))
        registry.Add(Vantor::PathUtility::GetUIPrefabLoadPath(id),
                   [id](eng::PrefabBuilder& b) { b.Root("Page" + std::to_string(id)); });
  }
  // Opens the manual and swaps in the given pages. The swap waits until the view exists and the
  // machine is idle, since View() dereferences the view and a running page change could still be
  // using the old list.
  Vantor::TutorialManualPresenter& Open(std::vector<int32_t> pages) {
    screen = Vantor::MakeNode<Vantor::TutorialManualPresenter>(*ui, nullptr, Vantor::UISetting{});
    screen->SetUiType(UIType::TutorialManual);
    screen->Setup();
    // EXPECT, not ASSERT: the ASSERT macros return without a value and so do not compile in a
    // function that returns a reference.
    EXPECT_TRUE(host.RunUntil([&] { return screen->view() && In(State::Idle); }, 200));
    View().m_RateList.clear();
    for (int32_t id : pages) View().m_RateList.push_back({id, 0});
    View().currentIndex = 0;
    return *screen;
  }
  using State = Vantor::TutorialManualPresenter::State;
  // Answers false while the state machine does not exist yet, so polling may begin right after
  // Setup. The screen itself must already have been made by Open.
  bool In(State s) const { return screen->selectState() && screen->selectState()->IsState(static_cast<int>(s)); }
  Vantor::TutorialManualView& View() const { return *screen->view(); }
  // Frames of a sixtieth of a second until the state.
  bool Reach(State s) { return host.RunUntil([&] { return In(s); }, 200); }

  Vantor::NodeRef<Vantor::TutorialManualPresenter> screen;
};

TEST(TutorialManual, NextFadesToTheFollowingPageAndFromTheLastToTheFirst) {
  ManualWorld w;
  w.Open({1, 2, 3});
  std::vector<int32_t> shown;
  for (int press = 0; press < 3; ++press) {
    w.View().OnPressCancel();
    // Waiting for FadeOut first proves that the press started a change. A wait for Idle alone
    // could be met before the change had begun.
    ASSERT_TRUE(w.Reach(ManualWorld::State::FadeOut));
    ASSERT_TRUE(w.Reach(ManualWorld::State::Idle));
    shown.push_back(w.View().currentIndex);
    ASSERT_NE(w.View().loading(), nullptr);
    // The loaded prefab must match the id at the new index: with ids 1, 2, 3 the presses give
    // indices 1, 2, 0 and so pages 2, 3, 1.
    EXPECT_EQ(w.View().loading()->path(),
              Vantor::PathUtility::GetUIPrefabLoadPath(w.View().m_RateList[static_cast<size_t>(shown.back())].m_Id));
    EXPECT_FLOAT_EQ(w.View().m_CanvasGroup->alpha, 1.0f);
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 0}));
}

// The page and the next button lie inside the portrait screen, apart; the button says what it does in the text
// table's words, readable on its art.
TEST(TutorialManual, ThePageAndTheLabelledNextButtonLieInsideTheScreen) {
  ManualWorld w;
  // The text goes into the table before the screen is opened, so the label finds it when it is set
  // up.
  w.texts->texts["Tutorial_Next"] = "Next";
  w.Open({1, 2});
  Vantor::TutorialManualView& view = w.View();
  const auto rectOf = [](const eng::SceneObject& o) { return legibility::WorldRect(*o.rectTransform()); };
  const eng::Rect screen = rectOf(view.sceneObject());
  // Confirms that the layout has its real width; with an empty screen rectangle the checks below
  // would mean little.
  ASSERT_NEAR(screen.width, 720, 1);
  const eng::Rect page = rectOf(view.m_CanvasGroup->sceneObject());
  const eng::SceneObject& next = view.m_CancelButton->sceneObject();
  EXPECT_TRUE(legibility::Inside(page, screen));
  EXPECT_TRUE(legibility::Inside(rectOf(next), screen));
  EXPECT_FALSE(legibility::Overlap(page, rectOf(next)));
  ASSERT_NE(view.m_CancelLabel, nullptr);
  EXPECT_EQ(view.m_CancelLabel->text(), "Next");
  // The label is judged against the colour of the button's own image, and an empty result means no
  // problem was found.
  EXPECT_EQ(legibility::Problems(*view.m_CancelLabel, next.GetComponent<eng::ui::Image>()->color()), "");
}

TEST(TutorialManual, PressesDuringAPageChangeAreDropped) {
  ManualWorld w;
  w.Open({1, 2, 3});
  w.View().OnPressCancel();
  ASSERT_TRUE(w.Reach(ManualWorld::State::FadeOut));
  // Waits until the alpha has really dropped, so the second press falls inside the fade and not on
  // its first frame.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.View().m_CanvasGroup->alpha < 1.0f; }, 10)) << "fading out";
  w.View().OnPressCancel();
  ASSERT_TRUE(w.Reach(ManualWorld::State::Load));
  w.View().OnPressCancel();
  ASSERT_TRUE(w.Reach(ManualWorld::State::Idle));
  // Gives a stored press time to start another change. One kept press would move the index on from
  // 1 to 2, and two would wrap it round to 0.
  w.host.Frames(40);
  EXPECT_TRUE(w.In(ManualWorld::State::Idle)) << "the presses made during the change were not kept";
  EXPECT_EQ(w.View().currentIndex, 1);
}

TEST(TutorialManual, AManualWithoutPagesShowsNothingAndStaysIdle) {
  ManualWorld w;
  w.Open({});
  // With an empty list there is no page to move or wrap to, so the press must leave both the index
  // and the state as they were.
  w.View().OnPressCancel();
  w.host.Frames(5);
  EXPECT_TRUE(w.In(ManualWorld::State::Idle));
  EXPECT_EQ(w.View().currentIndex, 0);
}

}  // namespace tutorialsequences_test
