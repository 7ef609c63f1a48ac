/*
 * Exercises debug tools for battles: a controller whose dropdowns draw or play cards, a login read
 * from the environment, two test nodes for skill targets and play commands, and a demo of an
 * attack's effects. Each test builds the scene objects it needs on a test host, then drives them
 * by setting dropdown values, calling methods or advancing frames. Results are read from public
 * fields, from the captured log or from a spy handler. The host has to exist before any object is
 * created and comes first wherever one is used.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/FieldEventSystem.h"
#include "support/TestRoot.h"
#include "debug/tools/BattleAttackEffectFlowDemo.h"
#include "debug/tools/DebugBattleController.h"
#include "debug/tools/TestBattleNodes.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"

namespace battle_tools_test {

using namespace Vantor;
using test_support::TestRoot;

// A master row with just the fields that the picker labels and the controller tests rely on.
std::shared_ptr<MasterData::MCard> Card(int32_t id, int32_t type, const char* name) {
  auto card = std::make_shared<MasterData::MCard>();
  card->id = id;
  card->card_type = type;
  card->name = name;
  return card;
}

// The letter follows the card type: 3 gives R, 2 gives S and 1 gives M. Type 0 also gets M, so a
// row without a known type still has a label.
TEST(DebugBattleControllerTest, PickerLabelsNameTheKindIdAndName) {
  struct Case {
    int32_t type;
    const char* label;
  };
  for (const Case& c : {Case{3, "[R]10030001_石碑"}, Case{2, "[S]10030001_石碑"}, Case{1, "[M]10030001_石碑"},
                        Case{0, "[M]10030001_石碑"}}) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(DebugBattleController::PickerLabel(*Card(10030001, c.type, "石碑")), c.label);
  }
}

// A controller wired to two dropdowns and three cards. The host is the first member, so it is
// ready when the constructor body creates objects. The raw pointers refer to components of scene
// objects and are not owned here.
struct ControllerWorld {
  ControllerWorld() {
    auto master = std::make_shared<MasterData::MasterDataSet>();
    // The order of the rows is the order of the dropdown entries, so entry 2 is the card with id
    // 3.
    master->m_card_list = MasterData::MasterRows<MasterData::MCard>{Card(10010331, 1, "Scout"), Card(2, 2, "Bolt"),
                                                                    Card(3, 3, "Totem")};
    controller = &eng::CreateObject("Debug").AddComponent<DebugBattleController>();
    draw = &eng::CreateObject("DropdownDrawCard").AddComponent<eng::ui::Dropdown>();
    enemy = &eng::CreateObject("DropdownEnemyPlayCard").AddComponent<eng::ui::Dropdown>();
    controller->DropdownDrawCard = draw;
    controller->DropdownEnemyPlayCard = enemy;
    controller->masterDataSet = master;
    // Comes last because it fills the dropdowns from the card list, and both have to be assigned
    // by then.
    controller->FillPickers();
  }
  eng::testing::Host host;
  DebugBattleController* controller = nullptr;
  eng::ui::Dropdown* draw = nullptr;
  eng::ui::Dropdown* enemy = nullptr;
};

// Both dropdowns take uids from one counter. The draw of entry 2 gets uid 1, the enemy's play of
// entry 1 gets uid 2, and choosing entry 0 uses none, so the counter ends at 3.
TEST(DebugBattleControllerTest, PicksDrawOrPlayTheCardWithTheNextUid) {
  ControllerWorld w;
  ASSERT_EQ(w.draw->options().size(), 3u);
  EXPECT_EQ(w.draw->options()[1].text, "[S]2_Bolt");
  EXPECT_EQ(w.enemy->options()[2].text, "[R]3_Totem");
  w.draw->SetValue(2);
  w.enemy->SetValue(1);
  w.draw->SetValue(0);  // entry 0 draws nothing
  // Maps the uid to the card id. A single pair also shows that choosing entry 0 added no card.
  EXPECT_EQ(w.controller->handCards, (std::map<int32_t, int32_t>{{1, 3}}));
  ASSERT_EQ(w.controller->enemyPlays.size(), 1u);
  const auto& play = w.controller->enemyPlays[0];
  EXPECT_EQ(play.uid, 2);
  EXPECT_EQ(play.cardId, 2);
  // The point is checked against a range on each axis, not against a fixed position.
  EXPECT_GE(play.screenPoint.x, -500.0f);
  EXPECT_LE(play.screenPoint.x, 500.0f);
  EXPECT_GE(play.screenPoint.y, 200.0f);
  EXPECT_LE(play.screenPoint.y, 600.0f);
  EXPECT_TRUE(w.host.log().Contains("DropdownValueChangedDrawCard result=2"));
  EXPECT_TRUE(w.host.log().Contains("DropdownValueChangedEnemyPlayCard result=1"));
  // The choice is logged even for entry 0, which draws nothing.
  EXPECT_TRUE(w.host.log().Contains("DropdownValueChangedDrawCard result=0"));
  EXPECT_EQ(w.controller->fieldUIDIndex, 3);
}

// With three effects, one step back from the first wraps to index 2. Two steps forward then go to
// 0 and on to 1.
TEST(DebugBattleControllerTest, EffectChoiceWrapsBothWaysAndAMissIsNoStamp) {
  ControllerWorld w;
  for (int i = 0; i < 3; ++i) w.controller->FxPrefabs.push_back(&eng::CreateObject("Fx" + std::to_string(i)));
  w.controller->ChooseEffect(-1);
  EXPECT_EQ(w.controller->index_fx, 2);
  w.controller->ChooseEffect(1);
  w.controller->ChooseEffect(1);
  EXPECT_EQ(w.controller->index_fx, 1);
  // Without a camera there is no ray to cast, so the call must return without logging a hit.
  w.controller->Stamp(eng::Vector2{10, 10});  // no camera
  EXPECT_FALSE(w.host.log().Contains("RayCastHit:"));
  EXPECT_TRUE(DebugBattleController::IsPlayer(1));
  EXPECT_FALSE(DebugBattleController::IsPlayer(2));
  // A uid that is not on the field gives null, which callers have to check for.
  EXPECT_EQ(w.controller->GetFieldObject(5), nullptr);
}

// The variables belong to the whole process, so they are cleared first, in case the developer's
// shell has them set, and again at the end for the tests that follow.
TEST(DebugBattleControllerTest, TheLoginComesFromTheDeveloperSettingOnly) {
  eng::testing::Host host;
  ::unsetenv("VANTOR_DEBUG_ACCOUNT");
  ::unsetenv("VANTOR_DEBUG_PASSWORD");
  EXPECT_FALSE(DebugLoginSetting::Load()) << "no setting, no login";
  ::setenv("VANTOR_DEBUG_ACCOUNT", "dev-account", 1);
  EXPECT_FALSE(DebugLoginSetting::Load()) << "an account alone is not a login";
  ::setenv("VANTOR_DEBUG_PASSWORD", "dev-secret", 1);
  const auto login = DebugLoginSetting::Load();
  ASSERT_TRUE(login);
  EXPECT_EQ(login->account, "dev-account");
  EXPECT_EQ(login->password, "dev-secret");
  // Creates a controller while a login is available, to make sure the password does not reach the
  // log.
  eng::CreateObject("Debug").AddComponent<DebugBattleController>();
  EXPECT_FALSE(host.log().Contains("dev-secret"));
  ::unsetenv("VANTOR_DEBUG_ACCOUNT");
  ::unsetenv("VANTOR_DEBUG_PASSWORD");
}

// Counts the target notices it gets.
struct TargetSpy : IFieldObjectEventHandler {
  void OnBeginSkillTarget(const SkillTarget&) override { trace.push_back("begin"); }
  void OnSkillTarget(const SkillTarget&) override { trace.push_back("update"); }
  void OnEndSkillTarget(const SkillTarget&) override { trace.push_back("end"); }
  // The interface requires the attack notices too. They are left empty so that the trace holds
  // skill notices only.
  void OnBeginAttackTarget(const AttackTarget&) override {}
  void OnAttackTarget(const AttackTarget&) override {}
  void OnEndAttackTarget(const AttackTarget&) override {}
  std::vector<std::string> trace;
};

// The least a skill needs as its source: uid 1 on the player's own side.
struct Invoker : ISkillInvoker {
  bool IsOpponent() const override { return false; }
  int32_t GetUID() const override { return 1; }
  FieldType GetFieldType() const override { return FieldType{}; }
};

// The node announces its target to the event system, which passes it on to the spy. Two frames
// give two updates, and the frame after Kill gives the end without a third update.
TEST(TestBattleWarpSkillTest, AnnouncesBeginEachUpdateAndEndOnKill) {
  eng::testing::Host host;
  auto& events = eng::CreateObject("FieldEventSystem").AddComponent<FieldEventSystem>();
  TargetSpy spy;
  events.Add(&spy);
  auto& root = eng::CreateObject("Root").AddComponent<TestRoot>();
  Invoker invoker;
  NodeRef<TestBattleWarpSkill> warp = MakeNode<TestBattleWarpSkill>(root, nullptr, &invoker);
  ASSERT_EQ(warp->skillTarget.infos.size(), 1u);
  EXPECT_EQ(warp->skillTarget.infos[0].type, MasterData::MTarget::TargetType::Tile);
  EXPECT_EQ(warp->skillTarget.selectType, MasterData::SkillSelectType::Area);
  EXPECT_TRUE(warp->skillTarget.isDisplayCursor);
  host.Frames(2);
  warp->Kill();
  host.Frame();
  EXPECT_EQ(spy.trace, (std::vector<std::string>{"begin", "update", "update", "end"}));
  // The event system was given a pointer to a local variable, and the spy is destroyed before the
  // host, so it has to be taken out first.
  events.Remove(&spy);
}

// Setup may be called again on the same node. The second call replaces the parsed value, so text
// that is not JSON leaves null and not the result of the first call.
TEST(TestBattleStatePlayTest, BuildsASummonThenAnAmbushAndKeepsBadJsonAsNull) {
  eng::testing::Host host;
  auto& root = eng::CreateObject("Root").AddComponent<TestRoot>();
  NodeRef<TestBattleStatePlay> play = MakeNode<TestBattleStatePlay>(root, &root.transform());
  play->Setup(nullptr, R"({"a":1})");
  EXPECT_EQ(play->parsed.at("a"), 1);
  play->Setup(nullptr, "{oops");
  EXPECT_TRUE(play->parsed.is_null());
  EXPECT_TRUE(host.log().Contains("TestBattleStatePlay: the text is not JSON", eng::LogType::Error));
  EXPECT_EQ(play->GetAmbushCommandTest(), "");
  ASSERT_EQ(play->commands.size(), 2u);
  // Fatal, because the lines below reach through this pointer.
  ASSERT_NE(play->summonCommand, nullptr);
  const FieldObject_& unit = *play->summonCommand->r->o;
  EXPECT_EQ(play->summonCommand->r->c, TestBattleStatePlay::card);
  EXPECT_EQ(unit.p, TestBattleStatePlay::player);
  EXPECT_EQ(unit.x, 2);
  EXPECT_EQ(unit.y, 2);
  EXPECT_EQ(unit.l, 10);
}

// Follows the demo along its timeline. At 0.3 s no counter is set, at 0.5 s the target shows its
// count, at 0.7 s the attacker does too while the demo is still running, and by 1.7 s it has
// called back.
TEST(BattleAttackEffectFlowDemoTest, HitsInTurnWithTheirCountsAndTheCameraComesBack) {
  eng::testing::Host host;
  auto& demo = eng::CreateObject("Demo").AddComponent<BattleAttackEffectFlowDemo>();
  auto& camera = eng::CreateObject("MainCamera").AddComponent<eng::Camera>();
  auto& targetCounter = eng::CreateObject("TargetCounter").AddComponent<eng::ui::Text>();
  auto& attackerCounter = eng::CreateObject("AttackerCounter").AddComponent<eng::ui::Text>();
  // The camera and both counters are handed over before Play, which moves the one and writes to
  // the others.
  demo.mainCamera = &camera;
  demo.targetCounter = &targetCounter;
  demo.attackerCounter = &attackerCounter;
  bool done = false;
  demo.Play([&] { done = true; });
  host.Seconds(0.3);
  EXPECT_EQ(targetCounter.text(), "") << "the target is hit 0.4 s in";
  host.Seconds(0.2);
  EXPECT_EQ(targetCounter.text(), "3");
  EXPECT_EQ(attackerCounter.text(), "");
  host.Seconds(0.2);
  EXPECT_EQ(attackerCounter.text(), "3");
  EXPECT_EQ(targetCounter.transform().localPosition(), (eng::Vector3{0, 360, 0}));
  EXPECT_EQ(attackerCounter.transform().localPosition(), (eng::Vector3{-280, 360, 0}));
  EXPECT_FALSE(done);
  host.Seconds(1.0);
  EXPECT_TRUE(done);
  // The test never places the camera, so this resting position comes from the demo. It is compared
  // with a small tolerance because the movement is computed in floating point.
  const eng::Vector3 rest = camera.transform().localPosition();
  EXPECT_NEAR(rest.x, 0.0f, 1e-4);
  EXPECT_NEAR(rest.y, 6.45f, 1e-4);
  EXPECT_NEAR(rest.z, -3.67f, 1e-4);
}

}  // namespace battle_tools_test
