/*
 * Runs the start scene in a test host and follows what it builds: the shared objects that outlive
 * scene changes, the singletons, one VM, and the first sequence up to the title. The fixture
 * registers the layouts first, because the built-in objects are made from those templates; a test
 * then builds the start scene and advances frames until the state it needs is reached. Requests
 * are read back from the fake transport, and object counts taken before and after a second start
 * show that nothing is built twice. The last tests create cameras and the camera manager directly,
 * without the start scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/PlayerNotifyActionNoAuth.h"
#include "assets/PathUtility.h"
#include "cards/CardPoolManager.h"
#include "core/app/ApplicationManager.h"
#include "core/app/ClearFrameBuffer.h"
#include "core/app/Core.h"
#include "core/app/Main.h"
#include "core/app/SharedObject.h"
#include "core/app/SystemCamera.h"
#include "core/app/VM.h"
#include "core/korvet/BackButtonController.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Http.h"
#include "core/korvet/nsSceneLoader.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/player/PlayerDataManager.h"
#include "net/HttpManager.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"
#include "ui/common/BackGroundCamera.h"
#include "ui/common/BackGroundController.h"
#include "ui/common/CameraManager.h"
#include "ui/common/CanvasBase.h"
#include "ui/layouts/ScreenLayouts.h"
#include "ui/layouts/StartupLayouts.h"
#include "ui/screens/UICamera.h"
#include "ui/screens/UIController.h"

namespace startup_test {

using Vantor::Main;
using Vantor::SharedObject;

// Active objects of that name in the loaded scenes (the kept-alive ones included; the inactive template
// store is not counted).
int CountNamed(const std::string& name, bool includeInactive = false) {
  int n = 0;
  eng::CurrentWorld().ForEachComponent(
      [&](eng::Component& c) {
        // Each object has exactly one Transform, so counting those counts objects; without the
        // check an object would be counted once per component.
        if (dynamic_cast<eng::Transform*>(&c) && c.sceneObject().name() == name) ++n;
      },
      includeInactive);
  return n;
}

// Lists direct children only, in sibling order, so a test can check the order of creation as well
// as the names.
std::vector<std::string> ChildNames(const eng::SceneObject& object) {
  std::vector<std::string> out;
  for (int i = 0; i < object.transform().childCount(); ++i) out.push_back(object.transform().GetChild(i).sceneObject().name());
  return out;
}

// The start-up reports of "loading finished" that reached the transport: each without the token.
int LoadFinishedReports(eng::testing::Host& host) {
  int n = 0;
  for (const auto& sent : host.web().requests()) {
    const auto fields = sent.FormFields();
    std::map<std::string, std::string> form(fields.begin(), fields.end());
    if (form["method"] != "player/notify_action_no_auth") continue;
    // With exceptions turned off, malformed JSON gives a discarded value, which is skipped below
    // instead of ending the test.
    const auto params = nlohmann::json::parse(form["params"], nullptr, false);
    const int loadFinished = static_cast<int>(Vantor::PlayerActionType::LoadFinished);
    if (params.is_discarded() || params.value("action_type", -1) != loadFinished) continue;
    // These checks sit inside the counter, so each call repeats them for all matching requests
    // sent so far.
    EXPECT_EQ(sent.url, "http://127.0.0.1:8080/no_auth_rpc");
    EXPECT_FALSE(sent.headers.Has("X-TOKEN"));
    EXPECT_EQ(params.value("extra", "?"), "");
    ++n;
  }
  return n;
}

class MainTest : public ::testing::Test {
 public:
  // The settings are static and the templates are looked up by name at run time, so all of this
  // has to be in place before a test builds the start scene.
  MainTest() {
    Vantor::PathUtility::definition = "sd";
    Vantor::CardLoadAsyncJob::usePremiumCardEffect = false;
    auto& templates = host.engine().Service<eng::PrefabRegistry>();
    Vantor::layouts::RegisterScreenLayouts(templates);
    Vantor::layouts::RegisterStartupLayouts(templates);
    Vantor::layouts::RegisterStartScene(host.engine().Service<eng::SceneManager>());
  }
  // The core is held in a static and would otherwise carry over into the next test. The destructor
  // body runs before the members are destroyed, so the host still exists while the core goes away.
  ~MainTest() override { Main::core.reset(); }

  Vantor::VM* vm() const { return Vantor::Core::vm(); }
  // The VM is tested first because it may not exist yet during the early frames.
  bool SetupFinished() const { return vm() && vm()->uiController && vm()->backGroundController; }

  eng::testing::Host host;
};

TEST_F(MainTest, StartBuildsTheSharedObjectsTheSingletonsAndOneVM) {
  Vantor::layouts::BuildStartScene(host.engine().world().startScene());
  host.Frame();
  EXPECT_TRUE(host.log().Contains("VM Start: "));

  eng::SceneObject* shared = SharedObject::rootObject.get();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->name(), "SharedObject");
  // Living in this scene is what lets the shared objects survive the loading of another scene.
  EXPECT_EQ(&shared->scene(), &host.engine().world().dontDestroyOnLoadScene());
  // The order counts too: children 0 and 4 are fetched by index below as Systems and Games.
  EXPECT_EQ(ChildNames(*shared),
            (std::vector<std::string>{"Systems", "ClearFrameBuffer", "UICamera", "BackGroundCamera", "Games"}));
  eng::SceneObject& systems = shared->transform().GetChild(0).sceneObject();
  EXPECT_EQ(ChildNames(systems), (std::vector<std::string>{"BackButtonController", "nsSceneLoader", "Http"}));
  EXPECT_NE(Korvet::BackButtonController::Instance(), nullptr);
  EXPECT_NE(Korvet::nsSceneLoader::Instance(), nullptr);
  EXPECT_NE(Korvet::Network::Http::Http::Instance(), nullptr);
  eng::SceneObject& games = shared->transform().GetChild(4).sceneObject();
  EXPECT_EQ(ChildNames(games), (std::vector<std::string>{"ApplicationManager", "CameraManager"}));
  EXPECT_NE(Vantor::ApplicationManager::Instance(), nullptr);
  EXPECT_NE(Vantor::CameraManager::Instance(), nullptr);
  EXPECT_NE(SharedObject::clearFrameBuffer.get(), nullptr);
  EXPECT_NE(SharedObject::uiCamera.get(), nullptr);
  EXPECT_NE(SharedObject::backGroundCamera.get(), nullptr);
  // The system camera is not among the objects made at start.
  EXPECT_EQ(SharedObject::systemCamera.get(), nullptr);
  EXPECT_TRUE(host.log().Contains("Instantiate Systems."));
  EXPECT_TRUE(host.log().Contains("Instantiate Games."));

  EXPECT_NE(CoroutineObject::Instance(), nullptr);
  EXPECT_NE(Vantor::MasterDataManager::Instance(), nullptr);
  EXPECT_NE(Vantor::PlayerDataManager::Instance(), nullptr);
  ASSERT_NE(Main::core, nullptr);
  ASSERT_NE(vm(), nullptr);
  EXPECT_EQ(vm()->sceneObject().name(), "VM1");
  auto* main = eng::FindObjectOfType<Main>();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(vm()->transform().parent(), &main->transform());
}

TEST_F(MainTest, StartBackgroundStaysUntilBothDisplaysExistThenLoadFinishedOnce) {
  Vantor::layouts::BuildStartScene(host.engine().world().startScene());
  auto* main = eng::FindObjectOfType<Main>();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(main->baseBgCanvas);
  eng::ui::Canvas* canvas = main->baseBgCanvas->GetCanvas();
  ASSERT_NE(canvas, nullptr);

  int frames = 0;
  // The limit of 120 frames turns a set-up that never finishes into a failed assertion instead of
  // an endless loop.
  while (!SetupFinished() && frames < 120) {
    host.Frame();
    ++frames;
    // Asked again after the frame, since that frame may have completed the set-up, and from then
    // on the background is expected to be off.
    if (!SetupFinished()) {
      EXPECT_TRUE(canvas->enabled()) << "frame " << frames;
      if (vm()) {
        EXPECT_EQ(LoadFinishedReports(host), 0);
      }
    }
  }
  ASSERT_TRUE(SetupFinished());
  EXPECT_FALSE(canvas->enabled());
  // Handed to the facade as setup ends; the transport sees it from the next frame on.
  EXPECT_TRUE(host.RunUntil([&] { return LoadFinishedReports(host) == 1; }, 5));
  EXPECT_EQ(vm()->backGroundController->m_BackGroundCamera.get(), SharedObject::backGroundCamera.get());
  eng::Transform* system = vm()->uiController->systemTransform();
  ASSERT_NE(system, nullptr);
  ASSERT_GE(system->childCount(), 1);
  EXPECT_EQ(CountNamed("TapEffect"), 1);

  // The first sequence runs through Startup to Title.
  auto atTitle = [&] {
    // The sequence object may still be missing while this is polled, so each step is checked for
    // null.
    auto* current = vm()->sequence ? vm()->sequence->currentSequence().get() : nullptr;
    return current && current->sequenceType == Vantor::SequenceType::Title;
  };
  EXPECT_TRUE(host.RunUntil(atTitle, 300));
  // A few more frames give a repeated report time to reach the transport before the count is
  // checked again.
  host.Frames(5);
  EXPECT_EQ(LoadFinishedReports(host), 1);
}

TEST_F(MainTest, SecondStartOfTheStartSceneBuildsNothingTwice) {
  Vantor::layouts::BuildStartScene(host.engine().world().startScene());
  ASSERT_TRUE(host.RunUntil([&] { return SetupFinished(); }, 120));
  // Kept only to compare addresses: the second start must leave the same core in place.
  Vantor::Core* first = Main::core.get();
  // Counted with inactive objects too: the background camera is off while a screen without background is
  // in front.
  const std::vector<std::string> names = {"SharedObject", "Systems", "Games", "VM1", "CoroutineObject",
                                          "MasterDataManager", "PlayerDataManager", "ApplicationManager", "Http",
                                          "UICamera", "BackGroundCamera"};
  // Counts are compared with those from before the second start, and each must be at least 1;
  // otherwise a misspelt name would pass with 0 on both sides.
  std::map<std::string, int> before;
  for (const std::string& name : names) before[name] = CountNamed(name, true);

  eng::SceneManager::Current().LoadSceneAsync(Vantor::layouts::kStartSceneIndex);
  host.Frames(5);
  // Two log lines prove that the start code really ran again. Without that, the unchanged counts
  // below would show nothing.
  EXPECT_EQ(host.log().Count("VM Start: "), 2u);
  EXPECT_EQ(Main::core.get(), first);
  for (const std::string& name : names) {
    EXPECT_GE(before[name], 1) << name;
    EXPECT_EQ(CountNamed(name, true), before[name]) << name;
  }
  EXPECT_EQ(host.log().Count("Instantiate Systems."), 1u);
  EXPECT_EQ(LoadFinishedReports(host), 1);
}

TEST_F(MainTest, ExistingSharedObjectIsKeptAndNothingSharedIsBuilt) {
  // Made before the start scene, so start-up finds an object with this name already there. It
  // adopts that object and skips the whole shared build, leaving it without children.
  eng::SceneObject& existing = eng::CreateObject("SharedObject");
  Vantor::layouts::BuildStartScene(host.engine().world().startScene());
  host.Frame();
  EXPECT_EQ(SharedObject::rootObject.get(), &existing);
  EXPECT_EQ(existing.transform().childCount(), 0);
  EXPECT_EQ(CountNamed("SharedObject"), 1);
  EXPECT_EQ(CountNamed("Systems"), 0);
  EXPECT_EQ(CountNamed("Games"), 0);
  EXPECT_FALSE(host.log().Contains("Instantiate Systems."));
  EXPECT_NE(Main::core, nullptr);  // the VM is still made
}

TEST(BackGroundCameraTest, OrthographicSizeSpansHalfTheScreenWidth) {
  eng::testing::HostOptions options;
  options.screen = {720, 1280};
  eng::testing::Host host(options);
  Vantor::layouts::RegisterStartupLayouts(host.engine().Service<eng::PrefabRegistry>());
  Vantor::BackGroundCamera* camera = Vantor::BackGroundCamera::Create(nullptr);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->sceneObject().name(), "BackGroundCamera");
  host.Frame();
  // The orthographic size is half the visible height, so half the width of 6.4 is multiplied by
  // height over width: 6.4 * 1280 / 720 is about 11.38. With 3.2 it is about 5.69.
  EXPECT_NEAR(camera->camera()->orthographicSize, 6.4f * 1280.0f / 720.0f, 1e-4);
  camera->SetSize(3.2f);
  host.Frame();
  EXPECT_NEAR(camera->camera()->orthographicSize, 3.2f * 1280.0f / 720.0f, 1e-4);
}

TEST(BuiltInCamerasTest, CreateRenamesTheCopyUnderTheParent) {
  eng::testing::Host host;
  Vantor::layouts::RegisterStartupLayouts(host.engine().Service<eng::PrefabRegistry>());
  eng::SceneObject& parent = eng::CreateObject("Parent");
  Vantor::ClearFrameBuffer* clear = Vantor::ClearFrameBuffer::Create(&parent.transform());
  Vantor::SystemCamera* system = Vantor::SystemCamera::Create(&parent.transform());
  ASSERT_NE(clear, nullptr);
  ASSERT_NE(system, nullptr);
  // The copies must carry exactly these names, in the order they were created.
  EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"ClearFrameBuffer", "SystemCamera"}));
  EXPECT_NE(clear->camera(), nullptr);
}

TEST(BuiltInCamerasTest, MissingTemplateGivesNullAndAnError) {
  eng::testing::Host host;
  // No layouts are registered in this test, so the template can't be found. Create reports that by
  // returning null and logging an error, so callers have to expect a null result.
  EXPECT_EQ(Vantor::SystemCamera::Create(nullptr), nullptr);
  EXPECT_TRUE(host.log().Contains("built-in resource missing: Camera/SystemCamera", eng::LogType::Error));
}

TEST(CameraManagerTest, ShakeMovesOnlyARegisteredCameraForAPositiveDuration) {
  eng::testing::Host host;
  auto& manager = eng::CreateObject("CameraManager").AddComponent<Vantor::CameraManager>();
  auto& camera = eng::CreateObject("Battle").AddComponent<eng::Camera>();
  // Nothing is registered for this type yet, so the call must simply do nothing. The zero duration
  // below is the second case without effect, and the one position check after it covers both.
  manager.ShakeCamera(Vantor::CameraParam::Type::BattleMainCamera, 1.0f, 1.0f, 10, 90);  // none registered
  manager.RegisterCamera(Vantor::CameraParam::Type::BattleMainCamera, &camera);
  manager.ShakeCamera(Vantor::CameraParam::Type::BattleMainCamera, 0.0f, 1.0f, 10, 90);
  host.Frames(5);
  EXPECT_EQ(camera.transform().localPosition(), eng::Vector3(0, 0, 0));
  // The same registered camera with a positive duration: only the duration differs from the call
  // that moved nothing.
  manager.ShakeCamera(Vantor::CameraParam::Type::BattleMainCamera, 1.0f, 1.0f, 10, 90);
  host.Frames(5);
  EXPECT_NE(camera.transform().localPosition(), eng::Vector3(0, 0, 0));
}

}  // namespace startup_test
