/*
 * Runs the VM without a display in a VMHarness and checks what Setup leaves behind: the order of
 * its steps, the first request sent, the node tree, the effect of stored settings, and what goes
 * away with the VM. Most tests run Setup to its end first, because the nodes they look at are made
 * in it; those about the loading phase call StartSetup and step the frames themselves. Time moves
 * only when a test asks the host for frames or fixed steps, so a test can tell in which frame
 * something happened. Each test has its own harness.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VMFixture.h"
#include "assets/AssetBundleManager.h"
#include "assets/LocalizeManager.h"
#include "assets/PersistentManager.h"
#include "assets/ResourceManager.h"
#include "assets/SoundManager.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattlePreloader.h"
#include "core/app/GlobalTimer.h"
#include "core/app/RenderingManager.h"
#include "core/tree/UIRootFixedBehaviour.h"
#include "data/player/PlayerLocalDataManager.h"
#include "net/HttpManager.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/FakeWebTransport.h"
#include "ui/common/LocalizeLoadingCanvas.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/widgets/CommonCardSizeDataAsset.h"

namespace {

using Vantor::IBehaviour;
using vm_test::VMHarness;

// Follows the sibling links from the first child to the last, so the result also shows the order
// of the children. A node without children gives an empty list.
std::vector<std::string> ChildNames(const IBehaviour& root) {
  std::vector<std::string> out;
  for (IBehaviour* c = root.child(); c; c = c->next()) out.push_back(c->name());
  return out;
}

// Cuts the time off a line: "VM HttpManager: 0.5" becomes "VM HttpManager". Without a colon, find
// returns npos and the whole line is kept.
std::string Label(const std::string& line) { return line.substr(0, line.find(':')); }

TEST(VMTest, SetupLogsEveryStepInOrderAndWaitsForTheLocalisation) {
  VMHarness h;
  h.host.DelayLoads(2);  // the localisation ends two frames after it starts
  const int start = eng::Time::frameCount();
  h.StartSetup();
  int localizedFrame = -1;
  // The limit of 40 frames turns a Setup that never ends into a failed check instead of an endless
  // loop.
  for (int i = 0; i < 40 && !h.finished; ++i) {
    h.host.Frame();
    // The manager is itself made during Setup, so the pointer is tested first. Only the first
    // frame that shows it initialized is recorded.
    if (localizedFrame < 0 && h.vm->localizeManager && h.vm->localizeManager->initialized())
      localizedFrame = eng::Time::frameCount();
  }
  ASSERT_EQ(h.finished, 1);

  const std::vector<std::string> expected = {
      "VM HttpManager", "VM Load Settings", "VM Locolization Start", "VM Locolization End", "VM LocalizeManager", "VM globalTimer", "VM InviteManager",
      "VM NotificationManager", "VM AssetBundleManager", "VM ResourceManager", "VM PersistentManager",
      "VM CardPoolManager", "VM SoundManager", "VM CacheManager", "VM SubscriptionManager",
      "VM RenderingManager", "VM TutorialManager", "VM BackKeyManager", "VM DataCollector",
      "VM PlayerLocalDataManager", "VM Setup End"};
  std::vector<std::string> labels;
  for (const auto& line : h.lines) labels.push_back(Label(line.text));
  // Has to stop the test on a mismatch, because the frame checks below index the lines directly.
  ASSERT_EQ(labels, expected);

  // The first three in the frame Setup started in; the end of the localisation in the frame it ended; the
  // rest together after it.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(h.lines[i].frame, start) << h.lines[i].text;
  // Also fails when the localisation was never seen to end, since localizedFrame is then still -1.
  ASSERT_GE(localizedFrame, start + 2);
  EXPECT_EQ(h.lines[3].frame, localizedFrame);
  // The later steps may start in a frame after the one in which the localisation ended, but the
  // loop below wants all of them in one and the same frame.
  EXPECT_GE(h.lines[4].frame, localizedFrame);
  for (size_t i = 4; i < h.lines.size(); ++i) EXPECT_EQ(h.lines[i].frame, h.lines[4].frame) << h.lines[i].text;

  // Each carries the real time since start, which never goes back.
  double previous = -1;
  for (const auto& line : h.lines) {
    // Skips the colon and the space, two characters, and leaves only the number.
    const std::string number = line.text.substr(line.text.find(": ") + 2);
    char* end = nullptr;
    const double t = std::strtod(number.c_str(), &end);
    // strtod leaves end at the first character it could not use, so the terminator there means
    // that the whole rest of the line was a number.
    EXPECT_EQ(*end, '\0') << line.text;
    EXPECT_GE(t, previous) << line.text;
    previous = t;
  }
}

TEST(VMTest, SetupFeedsTheLoadingCanvasAndSwitchesItOff) {
  VMHarness h;
  // The loading layouts go into the registry before Setup starts; the other tests here run Setup
  // without them.
  Vantor::layouts::RegisterLoadingLayouts(h.host.engine().Service<eng::PrefabRegistry>());
  ASSERT_TRUE(h.RunSetup());
  EXPECT_EQ(h.finished, 1);
  Vantor::LocalizeLoadingCanvas* canvas = h.vm->localizeLoadingCanvas.get();
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(canvas->loadingText, nullptr);
  ASSERT_NE(canvas->loadingSlider, nullptr);
  EXPECT_EQ(canvas->loadingText->text(), "100%");
  EXPECT_FLOAT_EQ(canvas->loadingSlider->value(), 1.0f);
  // The canvas is switched off, not destroyed, which is why its text and slider can still be read.
  EXPECT_FALSE(canvas->sceneObject().activeSelf());
  EXPECT_EQ(canvas->transform().parent(), &h.vm->transform());
  // A few more frames show that the end callback does not come a second time.
  h.host.Frames(3);
  EXPECT_EQ(h.finished, 1);

  // The settings assets, with a row per card face size.
  ASSERT_TRUE(h.vm->localSettings);
  ASSERT_TRUE(h.vm->remoteSettings);
  ASSERT_TRUE(h.vm->cardSizeData);
  EXPECT_EQ(h.vm->cardSizeData->value().cardSizeData().size(), 12u);
}

TEST(VMTest, StartLoadGoesOutWithoutAuthenticationAndUnawaited) {
  VMHarness h;
  h.host.web().Route("POST", "http://127.0.0.1:8080/*", plat::web::FakeReply::Text(200, ""));
  h.StartSetup();
  // Handed over in the first step, before the localisation; the runner sends it from the next frame on.
  ASSERT_TRUE(h.vm->httpManager);
  // The log line is there as soon as StartSetup returns, while the request list is still empty:
  // the call has been handed over but not yet sent.
  EXPECT_TRUE(h.host.log().Contains("Notify Player Action: StartLoad"));
  EXPECT_TRUE(h.host.web().requests().empty());
  ASSERT_TRUE(h.host.RunUntil([&] { return !h.host.web().requests().empty(); }, 5));
  const plat::web::FakeRequest& sent = h.host.web().requests()[0];
  EXPECT_EQ(sent.url, "http://127.0.0.1:8080/no_auth_rpc");
  EXPECT_FALSE(sent.headers.Has("X-TOKEN"));
  EXPECT_FALSE(sent.headers.Has("X-UUID"));
  const auto fields = sent.FormFields();
  // Put into a map so that the fields can be looked up by name, whatever their order in the body.
  std::map<std::string, std::string> form(fields.begin(), fields.end());
  EXPECT_EQ(form["method"], "player/notify_action_no_auth");
  const auto params = nlohmann::json::parse(form["params"]);
  // Compares parsed values, so the order of keys and the spacing in the sent text do not matter.
  EXPECT_EQ(params, (nlohmann::json{{"action_type", 0}, {"extra", ""}}));
  EXPECT_EQ(h.vm->httpManager->language(), Korvet::nsLanguageType::JAPANESE);
  EXPECT_EQ(h.vm->vm(), h.vm);
}

TEST(VMTest, TreeShapeAndUpdateOrder) {
  VMHarness h;
  ASSERT_TRUE(h.RunSetup());
  Vantor::VM& vm = *h.vm;
  EXPECT_EQ(ChildNames(vm), (std::vector<std::string>{
                                "Vantor.HttpManager", "Vantor.LocalizeManager", "Vantor.InviteManager",
                                "Vantor.NotificationManager", "Vantor.SequenceManager", "Vantor.PersistentManager",
                                "Vantor.BattlePreloader",
                                "Vantor.SoundManager", "RenderingManager", "Vantor.TutorialManager",
                                "Vantor.BackKeyManager", "Vantor.DataCollector"}));
  Vantor::UIRootFixedBehaviour* fixed = vm.fixedUpdater.get();
  ASSERT_NE(fixed, nullptr);
  // The logical tree and the scene tree differ here: the node has no parent node, so the VM's
  // frame walk does not reach it, yet its scene object hangs below that of the VM.
  EXPECT_EQ(fixed->parent(), nullptr);  // its own root
  EXPECT_EQ(fixed->vm(), &vm);
  EXPECT_EQ(fixed->sceneObject().name(), "FixedUpdater");
  EXPECT_EQ(fixed->transform().parent(), &vm.transform());
  EXPECT_EQ(ChildNames(*fixed), (std::vector<std::string>{"Vantor.GlobalTimer", "Vantor.AssetBundleManager",
                                                          "Vantor.ResourceManager", "Vantor.CardPoolManager"}));
  // Every node but the HTTP facade, made before the VM became its own VM, belongs to the VM.
  EXPECT_EQ(vm.httpManager->vm(), nullptr);
  // Starts at the second child, because the first one is the HTTP node, whose vm() is null as
  // checked above.
  for (IBehaviour* c = vm.child()->next(); c; c = c->next()) EXPECT_EQ(c->vm(), &vm) << c->name();
  for (IBehaviour* c = fixed->child(); c; c = c->next()) EXPECT_EQ(c->vm(), &vm) << c->name();
  EXPECT_EQ(vm.resources->assetBundleManager, vm.assetBundles);
  EXPECT_EQ(vm.renderingManager->parent(), &vm);

  // The frame walk runs the VM's children only; a fixed step runs those of "FixedUpdater" only.
  auto times = [](const IBehaviour& root) {
    // A node's state time grows with each update by its dt, so comparing these lists before and
    // after a step shows which nodes were run.
    std::vector<float> out;
    for (IBehaviour* c = root.child(); c; c = c->next()) out.push_back(c->state().info().time);
    return out;
  };
  h.host.Frame();  // the objects made in Setup's last frame start
  const std::vector<float> vmBefore = times(vm), fixedBefore = times(*fixed);
  h.host.FixedSteps(1);
  // Exact equality is right here: a node that was not updated has had nothing added to its time.
  EXPECT_EQ(times(vm), vmBefore);
  const std::vector<float> fixedAfter = times(*fixed);
  // One fixed step adds 0.02 seconds to each node; the tolerance covers the rounding of the float
  // subtraction.
  for (size_t i = 0; i < fixedAfter.size(); ++i) EXPECT_NEAR(fixedAfter[i] - fixedBefore[i], 0.02f, 1e-5f) << i;

  const int frame = eng::Time::frameCount();
  h.host.Frame(0.001);  // shorter than a fixed step: no fixed step runs
  EXPECT_EQ(eng::Time::frameCount(), frame + 1);
  EXPECT_EQ(times(*fixed), fixedAfter);
  const std::vector<float> vmAfter = times(vm);
  for (size_t i = 0; i < vmAfter.size(); ++i) EXPECT_GT(vmAfter[i], vmBefore[i]) << ChildNames(vm)[i];
}

TEST(VMTest, PoolCanvasIsUnseenAndLetsHitsThrough) {
  VMHarness h;
  ASSERT_TRUE(h.RunSetup());
  eng::SceneObject* pool = h.host.Find("VM1/PoolCanvas");
  ASSERT_NE(pool, nullptr);
  EXPECT_NE(pool->GetComponent<eng::ui::Canvas>(), nullptr);
  auto* group = pool->GetComponent<eng::ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->blocksRaycasts);
  // The card pool manager refers to the transform of this hidden canvas, so the two have to be
  // changed together.
  EXPECT_EQ(h.vm->cardPoolManager->refTransform(), &pool->transform());
  EXPECT_NE(h.host.Find("VM1/RenderingManager"), nullptr);
  EXPECT_NE(h.host.Find("VM1/FixedUpdater"), nullptr);
}

TEST(VMTest, StoredSettingsTakeEffectAtOnce) {
  VMHarness h;
  ASSERT_TRUE(h.RunSetup());
  // Both handlers ran during Setup with the first-start records: 60 frames, 60 % of the lines above 960.
  EXPECT_EQ(eng::Application::targetFrameRate(), 60);
  // The lines are 960 + 0.6 * (2160 - 960) = 1680, and the width keeps the aspect ratio: 1080 *
  // 1680 / 2160 = 840.
  EXPECT_EQ(eng::Screen::width(), 840);
  EXPECT_EQ(eng::Screen::height(), 1680);
  ASSERT_EQ(h.vm->soundManager->volumeUpdates.size(), 1u);
  // Compares pointers: the sound manager got the stored record itself.
  EXPECT_EQ(h.vm->soundManager->volumeUpdates[0], h.vm->playerLocalData->m_SoundConfig);
  // The first request must be the initialisation, ahead of whatever else Setup asks of the sound
  // manager.
  EXPECT_EQ(h.vm->soundManager->requests.front(), "Initialize");
  EXPECT_TRUE(h.host.log().Contains("システム設定更新"));
}

TEST(VMTest, SystemHandlerTable) {
  VMHarness h;  // a 1080 x 2160 device
  ASSERT_TRUE(h.RunSetup());
  struct Row {
    int power;
    bool instant;
    int targetDPI;
    bool useHD;
    int fps;
    int width, height;  // 0: unchanged
    const char* definition;
  };
  // The height is 960 + targetDPI % of the 1200 lines above it, so 20 gives 1200 x 600. Values
  // outside 0 to 100 are held at the ends: -50 gives 960 lines and 250 the full 2160. Resolution
  // and definition change only when instant is set, the frame rate in either case. Power 2 leaves
  // the frame rate and the vertical sync as they were.
  const Row rows[] = {
      {0, false, 100, true, 30, 0, 0, "xx"},   {1, false, 100, true, 60, 0, 0, "xx"},
      {2, false, 100, true, 45, 0, 0, "xx"},   {0, true, 100, true, 30, 1080, 2160, "hd"},
      {1, true, 20, false, 60, 600, 1200, "sd"}, {2, true, 20, true, 45, 600, 1200, "hd"},
      {1, true, 0, false, 60, 480, 960, "sd"},  {1, true, -50, false, 60, 480, 960, "sd"},
      {1, true, 250, false, 60, 1080, 2160, "sd"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "power " << row.power << " instant " << row.instant << " dpi "
                                    << row.targetDPI);
    // These starting values match no result a row sets, so a setting the handler did not touch can
    // be told from one it wrote. The 700 x 1400 window also shows that sizes are worked out from
    // the device and not from the current resolution.
    eng::Application::SetTargetFrameRate(45);
    eng::Application::SetVSyncCount(1);
    eng::Screen::SetResolution(700, 1400, false);
    Vantor::PathUtility::definition = "xx";
    // Starts as the opposite of the value in the record, so that a change is visible for both
    // settings of useHD.
    Vantor::CardLoadAsyncJob::usePremiumCardEffect = !row.useHD;

    auto config = std::make_shared<Vantor::PlayerLocalData::SystemConfig>();
    config->power = row.power;
    config->targetDPI = row.targetDPI;
    config->useHD = row.useHD;
    config->premiumCardEffect = row.useHD;
    h.vm->subscription->Notify(config, row.instant);

    EXPECT_EQ(eng::Application::targetFrameRate(), row.fps);
    EXPECT_EQ(eng::Application::vSyncCount(), row.power == 2 ? 1 : 0);
    EXPECT_EQ(Vantor::PathUtility::definition, row.definition);
    EXPECT_EQ(Vantor::CardLoadAsyncJob::usePremiumCardEffect, row.instant ? row.useHD : !row.useHD);
    if (row.width == 0) {
      EXPECT_EQ(eng::Screen::width(), 700);
      EXPECT_EQ(eng::Screen::height(), 1400);
      EXPECT_FALSE(eng::Screen::fullScreen());
    } else {
      EXPECT_EQ(eng::Screen::width(), row.width);
      EXPECT_EQ(eng::Screen::height(), row.height);
      // Starting from a window, a change of resolution also turns full screen on.
      EXPECT_TRUE(eng::Screen::fullScreen());
    }
  }
}

TEST(VMTest, BattleMessageManagerReplacedKillsTheFirst) {
  VMHarness h;
  ASSERT_TRUE(h.RunSetup());
  Vantor::VM& vm = *h.vm;
  auto first = Vantor::MakeNode<Vantor::BattleMessageManager>(vm, &vm.transform());
  auto second = Vantor::MakeNode<Vantor::BattleMessageManager>(vm, &vm.transform());
  vm.SetBattleMessageManager(first);
  vm.SetBattleMessageManager(first);  // the same node again stays alive
  EXPECT_FALSE(first.killed());
  vm.SetBattleMessageManager(second);
  EXPECT_TRUE(first.killed());
  // Killing and destroying are two stages: the handle still tests true after the kill and turns
  // false once the late pass of the next frame has run.
  ASSERT_TRUE(first);  // destroyed in the late pass, not at once
  EXPECT_EQ(vm.battleMessageManager(), second);
  h.host.Frame();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_FALSE(second.killed());
}

TEST(VMTest, ResetPersistentManagerAppendsNewNodesLast) {
  VMHarness h;
  ASSERT_TRUE(h.RunSetup());
  Vantor::VM& vm = *h.vm;
  // Copies of the handles, since the VM's own members point to the new nodes after the reset.
  auto oldPersistent = vm.persistent;
  auto oldPreloader = vm.battlePreloader;
  vm.ResetPersistentManager();
  EXPECT_TRUE(oldPersistent.killed());
  EXPECT_TRUE(oldPreloader.killed());
  ASSERT_TRUE(vm.persistent);
  ASSERT_TRUE(vm.battlePreloader);
  EXPECT_FALSE(vm.persistent == oldPersistent);
  // The persistent manager is made first and the preloader after it, so they end up as the last
  // two children in that order.
  EXPECT_EQ(vm.tail(), vm.battlePreloader.get());
  EXPECT_EQ(vm.tail()->prev(), vm.persistent.get());
  EXPECT_EQ(vm.persistent->refTransform(), &vm.transform());
  h.host.Frame();
  EXPECT_FALSE(oldPersistent);
  EXPECT_FALSE(oldPreloader);
  const std::vector<std::string> names = ChildNames(vm);
  // Guards the index below, as size() - 2 would wrap around for a shorter list.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], "Vantor.PersistentManager");
  EXPECT_EQ(names.back(), "Vantor.BattlePreloader");
  // The same number as after Setup: two old nodes have left the list and two new ones were
  // appended.
  EXPECT_EQ(names.size(), 12u);
}

TEST(VMTest, LowMemoryNoticeUntilTheVMIsDestroyedAndKeptAcrossLoads) {
  VMHarness h;
  // The VM's object lives in the scene that is kept when others are loaded. Setup is not run in
  // this test, so the low-memory handler has to be in place without it.
  EXPECT_EQ(&h.vm->sceneObject().scene(), &h.host.engine().world().dontDestroyOnLoadScene());
  auto& store = eng::Resources::store();
  // The counter is read first and compared relative to this value, so earlier collections do not
  // matter.
  const int before = store.gcCollectCount;
  h.host.engine().NotifyLowMemory();
  EXPECT_EQ(store.gcCollectCount, before + 1);

  eng::Destroy(h.vm->sceneObject());
  h.host.Frame();
  h.host.engine().NotifyLowMemory();
  EXPECT_EQ(store.gcCollectCount, before + 1);
}

TEST(VMTest, AVMDestroyedWhileTheLocalisationLoadsEndsSetupQuietly) {
  VMHarness h;
  h.host.DelayLoads(3);
  h.StartSetup();
  eng::Destroy(h.vm->sceneObject());
  // Six frames outlast the delay of three, so the load would have ended within them and Setup
  // would have gone on if it were still running.
  h.host.Frames(6);
  EXPECT_EQ(h.finished, 0);
  EXPECT_EQ(h.lines.size(), 3u);  // up to the start of the localisation
  EXPECT_EQ(h.host.log().Count("", eng::LogType::Exception), 0u);
}

TEST(VMTest, SettingsHandlersAreKeyedOnTheVMAndGoWithIt) {
  VMHarness h;
  ASSERT_TRUE(h.RunSetup());
  // Held apart from the VM so that the handler counts can still be read after the VM has been
  // destroyed.
  auto hub = h.vm->subscription;
  EXPECT_EQ(hub->onChangeSystemConfig.count(), 1);
  EXPECT_EQ(hub->onChangeSoundConfig.count(), 1);
  // The sound handler hands each record to the sound manager.
  auto sound = std::make_shared<Vantor::PlayerLocalData::SoundConfig>();
  hub->Notify(sound);
  // One update came from Setup and one from the Notify above.
  ASSERT_EQ(h.vm->soundManager->volumeUpdates.size(), 2u);
  EXPECT_EQ(h.vm->soundManager->volumeUpdates.back(), sound);

  eng::Destroy(h.vm->sceneObject());
  // The destruction takes effect within this frame; only then are the VM's handlers off the lists.
  h.host.Frame();
  EXPECT_EQ(hub->onChangeSystemConfig.count(), 0);
  EXPECT_EQ(hub->onChangeSoundConfig.count(), 0);
  hub->Notify(sound);  // nobody left to call
}

}  // namespace
