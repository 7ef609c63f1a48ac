/*
 * Tests the small scene components used to try out single screens, and two motion samples.
 * AskedScreens replaces the screen factories with recorders, so most tests check which screen was
 * requested without building it. The battle result test instead runs the real start: core,
 * authentication, debug master data and then the presenter, all over a fake web route. The motion
 * tests compare a transform with the formula expected at a given time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "ApiPeer.h"
#include "cards/CardPoolManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "data/master/MasterDataManager.h"
#include "debug/tools/DebugToolsSetup.h"
#include "debug/tools/MotionSamples.h"
#include "debug/tools/TestScenes.h"
#include "features/entry/BattleResultPresenter.h"
#include "features/entry/BattleResultViewModel.h"
#include "net/HttpManager.h"
#include "net/Serializer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/testing/FakeWebTransport.h"
#include "support/ScriptedAuthClient.h"
#include "ui/layouts/ScreenLayouts.h"
#include "ui/layouts/StartupLayouts.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/screens/UIPresenterFactory.h"

namespace test_scenes_test {

using namespace Vantor;

// Records the screens asked for; builds none.
struct AskedScreens {
  explicit AskedScreens(std::vector<UIType> types) : types(std::move(types)) {
    // The parameter hides the member and has been moved from, so the loop has to name this->types.
    // The factories registered here capture this, so the object must stay where it is and outlive
    // their use.
    for (UIType type : this->types)
      UIPresenterFactory::Register(type, [this, type](IBehaviour&, eng::Transform*, const UISetting&) -> IUIPresenter* {
        asked.push_back(type);
        return nullptr;
      });
  }
  // Removes the factories before the object they point to is gone.
  ~AskedScreens() {
    for (UIType type : types) UIPresenterFactory::Unregister(type);
  }
  std::vector<UIType> types;
  std::vector<UIType> asked;
};

// Adds one component, runs the frame in which it starts and returns what was requested. The object
// stays in the scene, so a component that asked again later would show up in a following result.
template <class T>
std::vector<UIType> AskedBy(dialog_test::DialogWorld& w, AskedScreens& screens) {
  screens.asked.clear();
  eng::CreateObject("Test").AddComponent<T>();
  w.host.Frame();
  return screens.asked;
}

TEST(TestScenesTest, EachTestComponentOpensItsScreenOnceWhenItStarts) {
  dialog_test::DialogWorld w;
  AskedScreens screens({UIType::Shop, UIType::Header, UIType::Practice_Select, UIType::Multi_RoomSelect,
                        UIType::Lobby_InviteFriend});
  EXPECT_EQ(AskedBy<ShopTest>(w, screens), std::vector<UIType>{UIType::Shop});
  EXPECT_EQ(AskedBy<HeaderTest>(w, screens), std::vector<UIType>{UIType::Header});
  EXPECT_EQ(AskedBy<PracticeSelectTest>(w, screens), std::vector<UIType>{UIType::Practice_Select});
  EXPECT_EQ(AskedBy<BattleTest>(w, screens), std::vector<UIType>{UIType::Multi_RoomSelect});
  EXPECT_EQ(AskedBy<BattleLobbyInviteFriendTest>(w, screens), std::vector<UIType>{UIType::Lobby_InviteFriend});
  // FooterTest asks for none of the five recorded screens.
  EXPECT_TRUE(AskedBy<FooterTest>(w, screens).empty());
  w.host.Frames(3);
  // The last AskedBy call cleared the list, so this also covers the earlier components, which have
  // been alive through the extra frames.
  EXPECT_EQ(screens.asked.size(), 0u) << "a start runs once";
}

TEST(TestScenesTest, TheInvitationTestBuildsItsHundredSamplePlayers) {
  dialog_test::DialogWorld w;
  auto& test = eng::CreateObject("Invite").AddComponent<BattleLobbyInviteFriendTest>();
  w.host.Frame();
  ASSERT_EQ(test.samplePlayers.size(), 100u);
  const std::set<int32_t> icons = {100002, 100004, 100005, 100006};
  for (size_t i = 0; i < test.samplePlayers.size(); ++i) {
    const PlayerData::PlayerInfo& p = test.samplePlayers[i];
    // Ids and names count from 1: the entry at index 0 has id 1 and a name ending in 1, and the
    // last one ends in 100.
    EXPECT_EQ(p.player_id, static_cast<int64_t>(i + 1));
    EXPECT_EQ(p.name, "サンプル子" + std::to_string(i + 1));
    EXPECT_TRUE(icons.count(p.m_icon_id));
    // Title and rank are checked as inclusive ranges and the icon as one of four values, so the
    // test does not depend on which ones a player was given.
    EXPECT_GE(p.m_title_id, 1001001);
    EXPECT_LE(p.m_title_id, 1001021);
    EXPECT_GE(p.m_rank_id, 1);
    EXPECT_LE(p.m_rank_id, 5);
  }
}

TEST(BattleResultTestTest, StartsTheCoreInstallsTheDebugMasterDataLogsTheRanksAndOpensTheResult) {
  eng::testing::Host host;
  Serializer::RegistResolver();
  CardLoadAsyncJob::usePremiumCardEffect = false;
  auto& templates = host.engine().Service<eng::PrefabRegistry>();
  layouts::RegisterScreenLayouts(templates);
  layouts::RegisterStartupLayouts(templates);
  const std::string base = "http://127.0.0.1:8080/";
  // The URL, the authentication factory and the route all have to be ready before the component is
  // added, because its start leads to web requests.
  HttpManager::SetHostUrl(base);
  auto auth = std::make_shared<Testing::ScriptedAuthClient::Shared>();
  auth->autoToken = "tok";
  HttpManager::SetAuthClientFactory(Testing::ScriptedAuthClient::Factory(auth));
  const auto fixture = api_peer::ApiPeer::Fixture("master/data_set", "default");
  ASSERT_TRUE(fixture);
  const std::string body = api_peer::ApiPeer::Envelope("1", *fixture);
  std::vector<std::string> debugCalls;
  // One route catches all calls under the base URL. debug_rpc gets the master data fixture and is
  // counted; other paths get a plain envelope.
  host.web().Route("*", base + "*", [&](const plat::web::FakeRequest& request) {
    if (request.url == base + "debug_rpc") debugCalls.push_back(request.url);
    plat::web::FakeReply out =
        plat::web::FakeReply::Text(200, request.url == base + "debug_rpc" ? body : api_peer::ApiPeer::PlainEnvelope("1"));
    out.headers.Add("X-APP-STATUS", "10000");
    return out;
  });
  BattleResultPresenter* opened = nullptr;
  UIPresenterFactory::Register(UIType::Battle_Result,
                               [&](IBehaviour& parent, eng::Transform* transform, const UISetting& setting) -> IUIPresenter* {
                                 // The real presenter is built here, and its pointer is kept so
                                 // the test can see when it opened and which model it holds.
                                 opened = MakeNode<BattleResultPresenter>(parent, transform, setting).get();
                                 return opened;
                               });
  // Confirms that no core is running yet, so the one found later was started by the component.
  ASSERT_FALSE(Core::IsEnable());

  auto& test = eng::CreateObject("BattleResultTest").AddComponent<BattleResultTest>();
  auto model = std::make_shared<BattleResultViewModel>();
  // Assigned after AddComponent but before a frame has run, so the component has to read the model
  // later than its creation.
  test.result = model;
  ASSERT_TRUE(host.RunUntil([&] { return opened != nullptr; }, 400));
  ASSERT_TRUE(Core::IsEnable());
  ASSERT_NE(Core::vm(), nullptr);
  EXPECT_EQ(Core::vm()->sceneObject().name(), "VM1");
  EXPECT_TRUE(Core::vm()->uiController);
  // The debug master data must be fetched exactly once during the whole start.
  EXPECT_EQ(debugCalls.size(), 1u);
  EXPECT_EQ(MasterDataManager::GetVersion(), "debug-20171115");
  EXPECT_TRUE(host.log().Contains("id:1 asset_id:101 name:Bronze range_max:999"));
  EXPECT_TRUE(host.log().Contains("id:2 asset_id:102 name:Silver range_max:1999"));
  // The presenter must hold the very model that was given to the component, not an equal copy.
  EXPECT_EQ(opened->model, model);

  // The factory refers to a local variable of this test, so it must not stay registered after the
  // test returns.
  UIPresenterFactory::Unregister(UIType::Battle_Result);
  eng::Destroy(test.sceneObject());
  host.Frame();
  EXPECT_FALSE(Core::IsEnable()) << "the core it started goes with it";
  // The host URL and the card effect flag are static and are put back for later tests.
  HttpManager::SetHostUrl(std::nullopt);
  CardLoadAsyncJob::usePremiumCardEffect = true;
}

TEST(MotionSamplesTest, ThePendulumSwingsWithTheFixedTime) {
  eng::testing::Host host;
  auto& pendulum = eng::CreateObject("Pendulum").AddComponent<SimplePendulum>();
  host.FixedSteps(40);
  // The expected swing has an amplitude of 20 degrees and follows the sine of 0.8 times the fixed
  // time.
  const float expected = 20.0f * std::sin(eng::Time::fixedTime() * 0.8f);
  // Euler angles may be reported between 0 and 360, so values above 180 are brought back to
  // negative ones: 350 becomes -10.
  EXPECT_NEAR(pendulum.transform().localEulerAngles().z > 180 ? pendulum.transform().localEulerAngles().z - 360
                                                                : pendulum.transform().localEulerAngles().z,
              expected, 1e-3);
  // Makes sure the expected angle is well away from zero, as otherwise a pendulum that never moved
  // could pass.
  EXPECT_GT(expected, 5.0f);
}

TEST(MotionSamplesTest, TheTimeControlMovesToItsPlaceOnTheTimelinesClock) {
  eng::testing::Host host;
  auto& sample = eng::CreateObject("Sample").AddComponent<SampleTimeControl>();
  sample.ToMovePosision = eng::Vector3{4, 0, 0};
  sample.ToMoveDuration = 2.0f;
  // The times are absolute positions on the clock, not steps. Over a duration of 2, time 1 is half
  // way, so x is 4 * 0.5 = 2, and time 2 reaches the full 4.
  sample.SetTime(0.0);
  sample.SetTime(1.0);
  EXPECT_NEAR(sample.transform().localPosition().x, 2.0f, 1e-4) << "Linear: half way at half the time";
  sample.SetTime(2.0);
  EXPECT_NEAR(sample.transform().localPosition().x, 4.0f, 1e-4);
}

}  // namespace test_scenes_test
