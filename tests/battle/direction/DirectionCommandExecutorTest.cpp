/*
 * Runs single direction records through DirectionCommandExecutor against an opened HUD and a
 * loaded field, and checks what they leave in the interpreter, on the units, in the battle log and
 * in the host's log. DirectionWorld builds that scene, wraps skill effect records in proxies it
 * owns, and collects the results from the node tree and the logs. Its interpreter is shared by all
 * runs within a test, so lists such as summons, actions and destroyFieldObjects grow from run to
 * run unless a test clears them. Effects that take time show up after the test advances the host
 * clock, while positions, toughness and logs are checked right after the run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/direction/DirectionActionFactory.h"
#include "battle/direction/DirectionCommandExecutor.h"
#include "battle/direction/FieldObjectProxy.h"
#include "battle/direction/Interpreter.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "battle/rules/BattleFieldStatusView.h"
#include "battle/rules/CameraTarget.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldBuffOwner.h"
#include "battle/rules/StoryBgImageEffect.h"
#include "battle/screen/BattleLogManager.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattlePlayerView.h"
#include "battle/screen/BattleUIView.h"
#include "battle/screen/DetailWorld.h"
#include "battle/screen/hud/BattleDamagePresenter.h"
#include "core/app/RenderingManager.h"
#include "platform/engine/core/World.h"

namespace Vantor::Tests {
namespace direction_executor {

using namespace DirectionCommand;

// An action that runs until the test says it is done.
class StandInAction : public IDirectionAction {
 public:
  bool IsCompleted() const override { return done; }
  bool done = false;
};

// The HUD on the real field with an interpreter set up by hand: its own node, the field's managers, the
// battle log and a rendering manager; records run one at a time through an executor over a factory whose
// slots the test fills.
struct DirectionWorld : DetailWorld {
  // The HUD and the field come first because the lines below read the presenters and managers they
  // provide into the interpreter. The EXPECT checks here do not stop the constructor, so a failed
  // setup is reported and then carried on with. The player starts at 5 of 6 mana, the figures the
  // mana test counts from. Clearing the host log last keeps setup messages out of the counts the
  // tests make.
  DirectionWorld() : log(&battle) {
    EXPECT_NE(OpenHud(), nullptr);
    EXPECT_TRUE(LoadField({{0, 0}, {4, 6}}));
    runNode = MakeNode<NUIBehaviour>(*vm, &vm->transform());
    rendering = &eng::CreateObject("Rendering").AddComponent<RenderingManager>();
    vm->renderingManager = rendering;
    in.node = NodeRef<IBehaviour>(runNode.get());
    in.fieldManager = fieldManager.get();
    in.fieldObjectManager = fieldManager->fieldObjectManager();
    in.dataManager = &data;
    in.uiPresenter = &hud();
    in.playerPresenter = hud().playerPresenter;
    in.opponentPresenter = hud().opponentPresenter;
    in.logManager = &log;
    PlayerStatus own;
    own.PlayerId = kOwnId;
    own.Mana = 5;
    own.MaxMana = 6;
    data.playerBattleData.UpdatePlayerStatus(own);
    host.log().Clear();
  }
  // Runs before the members and the DetailWorld base are destroyed, so the view model's reference
  // to the rendering manager is dropped and the run node killed while the rest of the scene still
  // exists.
  ~DirectionWorld() {
    vm->renderingManager = eng::Ref<RenderingManager>();
    if (runNode) runNode->Kill();
  }

  // A new executor is made for each record, so whatever must last from one record to the next has
  // to live in the interpreter or the factory. The test with the repeated empty slot depends on
  // this: its second run still knows the slot was reported.
  void Run(IDirectionCommand& record) { DirectionCommandExecutor(in, factory).Execute(record); }
  template <class R>
  void Run(std::unique_ptr<R> record) {
    // The record is owned by this call and destroyed when it returns. Tweens and actions that go
    // on afterwards therefore run without it, and a test that needs a record again must use the
    // overload taking a reference.
    Run(*record);
  }

  // Summons a unit and advances the host until its setup is done, with a limit of 120 on the wait.
  // A timeout is reported but the pointer is still returned, so callers assert on it for null
  // only.
  FieldPermanent* Unit(int32_t uid, int32_t x, int32_t y, bool opponent = false, int32_t cardId = kGolemId) {
    FieldPermanent* unit = Summon(cardId, uid, x, y, opponent);
    // The wait looks at the unit through a NodeRef and tests the reference first, so a unit that
    // goes away meanwhile makes the condition false instead of being read through a stale pointer.
    NodeRef<FieldPermanent> held(unit);
    EXPECT_TRUE(host.RunUntil([held] { return held && held->IsSetupDone(); }, 120));
    return unit;
  }
  FieldAvatar* Avatar(bool opponent) {
    return fieldManager->GetFieldAvatarByID(opponent ? kOpponentId : kOwnId);
  }
  // The skill effect record on the unit, as the player data would make it.
  std::unique_ptr<SkillEffect> Effect(IFieldObject* unit, std::shared_ptr<ISkillEffectCommand> effect) {
    // The record stores a bare pointer to its proxy, so the world keeps the proxy for the rest of
    // the test. The list holds base pointers, and the cast back two lines down is valid because
    // the entry just added has exactly that type.
    proxies.push_back(std::make_unique<FieldSkillEffectProxy>(&in, unit, std::move(effect)));
    auto record = std::make_unique<SkillEffect>();
    record->effect = static_cast<FieldSkillEffectProxy*>(proxies.back().get());
    return record;
  }
  std::unique_ptr<DirectionCommand::Other> OtherEffect(std::shared_ptr<ISkillEffectCommand> effect) {
    // Same ownership as in Effect, but the proxy takes no unit: these effects concern a player or
    // several units, which the executor has to find from the record.
    proxies.push_back(std::make_unique<FieldOtherEffectProxy>(&in, std::move(effect)));
    auto record = std::make_unique<DirectionCommand::Other>();
    record->effect = static_cast<FieldOtherEffectProxy*>(proxies.back().get());
    return record;
  }
  // Builds a skill record from JSON and then sets its type by hand, since the type chooses the
  // branch that runs. Tests can also pair a type with a record class that does not belong to it,
  // as the failing-record test does without this helper.
  template <class T>
  static std::shared_ptr<T> Typed(SkillType type, nlohmann::json json = nlohmann::json::object()) {
    auto record = std::make_shared<T>(json);
    record->SetType(type);
    return record;
  }

  // Collects the damage numbers among the run node's direct children, in sibling order. Tests
  // index the result, taking entry 0 for the first hit and entry 1 for the second.
  std::vector<BattleDamagePresenter*> Numbers() const {
    std::vector<BattleDamagePresenter*> out;
    for (IBehaviour* c = runNode->child(); c; c = c->next())
      if (auto* n = dynamic_cast<BattleDamagePresenter*>(c)) out.push_back(n);
    return out;
  }
  // Walks the direct children of the field object manager and keeps the effect players. Units and
  // other nodes there are filtered out by the cast, and callers take the last entry as the newest
  // effect.
  std::vector<FieldEffectPlayer*> Effects() const {
    std::vector<FieldEffectPlayer*> out;
    for (IBehaviour* c = in.fieldObjectManager->child(); c; c = c->next())
      if (auto* e = dynamic_cast<FieldEffectPlayer*>(c)) out.push_back(e);
    return out;
  }
  // Returns borrowed pointers in log order. It reads the world's own log, not the one the
  // interpreter points to, so it still works after a test has set the interpreter's log manager to
  // null.
  std::vector<const BattleLog*> Logs() const {
    std::vector<const BattleLog*> out;
    for (const auto& entry : log.logList())
      if (auto* l = dynamic_cast<const BattleLog*>(entry.get())) out.push_back(l);
    return out;
  }
  // The key and the type are looked up separately and both must be found. A unit without a buff
  // owner counts as not buffed.
  static bool Buffed(IFieldObject& unit, int32_t key, FieldBuffType type) {
    const IFieldBuffOwner* owner = unit.GetBuffOwner();
    return owner && owner->HasBuff(key) && owner->HasBuff(type);
  }
  // Counts error entries that contain the executor's "Direction command" text. Errors worded
  // otherwise need their own count, which is why some tests also search for a specific message.
  size_t Errors() { return host.log().Count("Direction command", eng::LogType::Error); }

  // Declared before the interpreter, which holds a pointer to it. Members are destroyed in reverse
  // order, so the interpreter goes first and the log is still there at that point.
  BattleLogManager log;
  NodeRef<NUIBehaviour> runNode;
  RenderingManager* rendering = nullptr;
  DirectionActionFactory factory;
  std::vector<std::unique_ptr<FieldObjectProxy>> proxies;
  Interpreter in;
};

// A stand-in unit that keeps the playback speed it is given.
class ScaledUnit : public FakeFieldObject {
 public:
  // Starts at a scale of 1, so a value of 0 after a run shows that the record froze the unit.
  ScaledUnit() : FakeFieldObject(FieldType::Minion, false, DirectionWorld::kOwnId, MasterCard(kGolemId, "Golem")) {}
  void SetTimeScale(float scale) override { timeScale = scale; }
  float GetTimeScale() const override { return timeScale; }
  float timeScale = 1.0f;
};

class DirectionCommandExecutorTest : public ::testing::Test {
 protected:
  // Stand-ins outlive the world: its last frames still run the tweens that reach them.
  std::vector<std::unique_ptr<ScaledUnit>> standIns;
  DirectionWorld w;
};

TEST_F(DirectionCommandExecutorTest, BlendsTweenTheirTargetsToTheRateInHalfASecond) {
  CameraTarget* rig = w.fieldManager->field()->GetCameraTarget();
  // The lambdas below go through this pointer without checking it, so the test has to stop here if
  // the rig or its effect controller is missing.
  ASSERT_TRUE(rig && rig->imageEffectController());
  struct Case {
    const char* name;
    std::function<void()> run;
    std::function<float()> value;
    std::function<std::optional<tw::Tween>()> held;
  };
  const Case cases[] = {
      {"Ambient",
       [&] {
         auto r = std::make_unique<AmbientLight>();
         r->rate = 0.25f;
         r->targetType = RenderingManager::ColorTargetType::Flame;
         w.Run(std::move(r));
       },
       [&] { return w.rendering->ambientIntensity(); }, [&] { return w.in.ambientTween; }},
      {"Light",
       [&] {
         // The light blend offers no tween handle to inspect, so its last entry returns an empty
         // optional. That skips the duration check below and leaves the values at the middle and
         // the end as the proof.
         auto r = std::make_unique<DirectionCommand::Light>();
         r->rate = 0.25f;
         w.Run(std::move(r));
       },
       [&] { return w.in.intensity; }, [] { return std::optional<tw::Tween>(); }},
      {"GrayScale",
       [&] {
         auto r = std::make_unique<DirectionCommand::GrayScale>();
         r->rate = 0.25f;
         w.Run(std::move(r));
       },
       [&] { return rig->imageEffectController()->grayScale(); }, [&] { return w.in.grayScaleTween; }},
  };
  for (const Case& c : cases) {
    const float before = c.value();
    c.run();
    if (auto tween = c.held()) {
      EXPECT_TRUE(tween->IsPlaying()) << c.name;
      EXPECT_FLOAT_EQ(tween->Duration(), 0.5f) << c.name;
    }
    // Half of the 0.5 second blend. Together with the 0.35 seconds further down this makes 0.6,
    // enough to pass the end of the blend.
    w.host.Seconds(0.25);
    const float mid = c.value();
    // The product is negative only when the middle value lies strictly between the start and the
    // target. With a start of 1 and a middle of 0.6, (0.6 - 1) * (0.6 - 0.25) is -0.14 and passes;
    // a value still at the start or already at 0.25 gives 0 and fails.
    EXPECT_TRUE(mid != before && (mid - before) * (mid - 0.25f) < 0) << c.name << " " << before << " " << mid;
    w.host.Seconds(0.35);
    EXPECT_FLOAT_EQ(c.value(), 0.25f) << c.name;
  }
  // Set by the first case and checked after the last, so this also shows that the light and grey
  // blends leave the ambient target type alone.
  EXPECT_EQ(w.rendering->colorTargetType, RenderingManager::ColorTargetType::Flame);
}

TEST_F(DirectionCommandExecutorTest, ANewAmbientOrGreyScaleKillsTheRunningOne) {
  for (bool grey : {false, true}) {
    auto first = std::make_unique<AmbientLight>();
    first->rate = 0.0f;
    auto firstGrey = std::make_unique<DirectionCommand::GrayScale>();
    firstGrey->rate = 1.0f;
    // Both pairs of records are built on each pass, but just the pair picked by the flag is run.
    if (grey) w.Run(*firstGrey); else w.Run(*first);
    // Copied before the second record starts, because the interpreter's slot is then taken over by
    // the new tween. The copy still refers to the first one, so IsActive below tells what became
    // of it.
    std::optional<tw::Tween> running = grey ? w.in.grayScaleTween : w.in.ambientTween;
    ASSERT_TRUE(running) << grey;
    auto second = std::make_unique<AmbientLight>();
    second->rate = 0.5f;
    auto secondGrey = std::make_unique<DirectionCommand::GrayScale>();
    secondGrey->rate = 0.5f;
    if (grey) w.Run(*secondGrey); else w.Run(*second);
    EXPECT_FALSE(running->IsActive()) << grey;
    // Longer than the 0.5 second blend. The first targets are 0 and 1 and the second is 0.5, so
    // ending on exactly 0.5 shows that the earlier tween had no say in the final value.
    w.host.Seconds(0.6);
    const float value = grey ? w.fieldManager->field()->GetCameraTarget()->imageEffectController()->grayScale()
                             : w.rendering->ambientIntensity();
    EXPECT_FLOAT_EQ(value, 0.5f) << grey;
  }
}

TEST_F(DirectionCommandExecutorTest, ShakeMovesTheCameraRigAcrossTheViewForItsDuration) {
  CameraTarget* rig = w.fieldManager->field()->GetCameraTarget();
  auto r = std::make_unique<DirectionCommand::Shake>();
  r->strengh = 0.5f;
  r->vibrato = 20;
  r->duration = 0.4f;
  w.Run(std::move(r));
  float moved = 0.0f;
  // Ten steps of 0.03 seconds sample 0.3 of the 0.4 second shake. The largest displacement is kept
  // because a single sample may fall where the rig passes through its rest position.
  for (int i = 0; i < 10; ++i) {
    w.host.Seconds(0.03);
    moved = std::max(moved, std::abs(rig->m_Actor.offset.x) + std::abs(rig->m_Actor.offset.y));
    EXPECT_FLOAT_EQ(rig->m_Actor.offset.z, 0.0f);
  }
  EXPECT_GT(moved, 0.0f);
  // With a strength of 0.5 each axis may be off by at most 0.5, so the sum over x and y stays
  // within 1. The small extra allows for float rounding.
  EXPECT_LE(moved, 1.0f + 1e-4f);
  // Brings the total to 0.6 seconds, past the 0.4 second duration, when the rig must be back at
  // exactly zero rather than near it.
  w.host.Seconds(0.3);
  EXPECT_EQ(rig->m_Actor.offset, (eng::Vector3{0, 0, 0}));
}

TEST_F(DirectionCommandExecutorTest, SoundsAndDueCutInsAndUnknownTypesPlayOrDoNothing) {
  auto se = std::make_unique<DirectionCommand::PlaySE>();
  se->name = "Impact";
  w.Run(std::move(se));
  EXPECT_TRUE(w.host.log().Contains("[Sound] PlaySE:Impact"));

  auto cutIn = std::make_unique<CutIn>();
  cutIn->path = "cutin01";
  w.Run(std::move(cutIn));
  struct Unknown : IDirectionCommand {
    // The cast produces a command type the executor has no case for. Such a record must be passed
    // over quietly, without an action, a damage number or a logged error.
    CommandType type() const override { return static_cast<CommandType>(99); }
  } unknown;
  w.Run(unknown);
  EXPECT_TRUE(w.in.actions.empty());
  EXPECT_TRUE(w.Numbers().empty());
  EXPECT_EQ(w.Errors(), 0u);
}

TEST_F(DirectionCommandExecutorTest, SpecialOpensTheCutInUnderTheSpecialAnchorAndRunsUntilKilled) {
  // The layout has to be registered under the same name as the record's path before the run, since
  // the presenter is opened from it.
  RegisterBattleUltimateLayout(eng::Engine::Current().Service<eng::PrefabRegistry>(), "ultimate07");
  auto r = std::make_unique<DirectionCommand::Special>();
  r->path = "ultimate07";
  w.Run(std::move(r));
  ASSERT_EQ(w.in.actions.size(), 1u);
  auto* special = dynamic_cast<BattleUltimatePresenter*>(w.in.actions[0].get());
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->parent(), &w.hud());
  // The presenter is a child of the HUD in the node tree, yet its transform is that of the special
  // anchor. The two relations are separate, so both are checked.
  EXPECT_EQ(special->refTransform(), w.hud().view()->m_SpecialAnchor.get());
  EXPECT_FALSE(special->IsCompleted());
  special->Close(true);
  // Closing may either empty the reference in the action list or leave a completed action there.
  // The null test comes first so that an emptied entry ends the wait instead of being
  // dereferenced.
  EXPECT_TRUE(w.host.RunUntil([&] { return !w.in.actions[0] || w.in.actions[0]->IsCompleted(); }, 120));
}

TEST_F(DirectionCommandExecutorTest, UIEffectsPlayAtTheirScreenAnchors) {
  using To = DirectionCommand::CreateUIEffect::To;
  BattlePlayerView* own = w.hud().playerPresenter->view();
  BattlePlayerView* rival = w.hud().opponentPresenter->view();
  ASSERT_TRUE(own && rival);
  const eng::Vector3 offset{1, 2, 0};
  struct Case {
    To to;
    bool isOpponent;
    eng::Transform* anchor;
    bool local;
  };
  // Hand and Cemetery follow isOpponent to the matching player's view, while TurnEnd uses the own
  // view's anchor even with isOpponent set. TurnEnd and Mana are placed in world space and the
  // others relative to their anchor. An empty cemetery list yields null here, which the ASSERT in
  // the loop catches before anything is read through it.
  const Case cases[] = {
      {To::Center, true, w.hud().uiAnchor, true},
      {To::Hand, false, own->m_HandViewAnchor.get(), true},
      {To::Hand, true, rival->m_HandViewAnchor.get(), true},
      {To::TurnEnd, true, own->m_TurnEndAnchor.get(), false},
      {To::Mana, false, own->m_ManaDisplayAnchor.get(), false},
      {To::Cemetery, true, rival->m_CemeteryAnchors.empty() ? nullptr : rival->m_CemeteryAnchors[0].get(), true},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.anchor, nullptr) << static_cast<int>(c.to);
    auto r = std::make_unique<DirectionCommand::CreateUIEffect>();
    r->path = "g_eff_spark";
    r->to = c.to;
    r->isOpponent = c.isOpponent;
    r->offset = offset;
    w.Run(std::move(r));
    std::vector<FieldEffectPlayer*> made = w.Effects();
    ASSERT_FALSE(made.empty()) << static_cast<int>(c.to);
    FieldEffectPlayer* effect = made.back();
    EXPECT_EQ(effect->refTransform(), c.anchor) << static_cast<int>(c.to);
    EXPECT_EQ(effect->param.isLocalPosition, c.local) << static_cast<int>(c.to);
    // A local effect starts at the bare offset. A world-space one has the anchor's position added:
    // an anchor at (3, 4, 0) with the offset (1, 2, 0) gives (4, 6, 0).
    const eng::Vector3 expected = c.local ? offset : c.anchor->position() + offset;
    EXPECT_EQ(effect->param.initPosition, expected) << static_cast<int>(c.to);
    // Ended before the next case, since the lookup simply takes the last effect player among the
    // children.
    effect->Kill();
  }

  // The opponent's mana: its avatar's status view, and nothing once the avatar has none.
  FieldAvatar* rivalAvatar = w.Avatar(true);
  ASSERT_NE(rivalAvatar, nullptr);
  // The avatar's status view is not relied on to exist from the start, so the test waits for it
  // before asking for an effect anchored to it.
  ASSERT_TRUE(w.host.RunUntil([&] { return rivalAvatar->statusView() != nullptr; }, 120));
  auto mana = [&] {
    auto r = std::make_unique<DirectionCommand::CreateUIEffect>();
    r->path = "g_eff_spark";
    r->to = To::Mana;
    r->isOpponent = true;
    return r;
  };
  w.Run(mana());
  ASSERT_FALSE(w.Effects().empty());
  EXPECT_EQ(w.Effects().back()->refTransform(), rivalAvatar->statusView()->m_ManaDisplayAnchor.get());
  // Destroyed at once rather than at the end of a frame, so the avatar already reports no status
  // view on the next line.
  eng::DestroyImmediate(rivalAvatar->statusView()->sceneObject());
  ASSERT_EQ(rivalAvatar->statusView(), nullptr);
  // The effect from the run above may still be alive, so the test compares counts instead of
  // expecting an empty list.
  const size_t before = w.Effects().size();
  w.Run(mana());
  EXPECT_EQ(w.Effects().size(), before);
}

TEST_F(DirectionCommandExecutorTest, SummonRegistersOnceAndARefusedOneLeavesNothing) {
  ActionCommand result;
  result.resultData = nlohmann::json{{"o", {{"u", 7}, {"c", 0}, {"r", kGolemId}, {"o", 2}, {"v", 1}, {"l", 3}, {"m", 3},
                                            {"t", 1}, {"x", 2}, {"y", 2}, {"p", DirectionWorld::kOwnId}, {"a", 0},
                                            {"n", false}, {"s", nlohmann::json::array()}}},
                                     {"c", 1},
                                     {"t", 0}};
  FieldSummonProxy proxy(&w.in, SummonCommand(result));
  // The proxy's unit fields are written by hand after construction, so they are what the summon
  // goes by here. The refused case further down changes the same fields.
  proxy.fieldObject.UID = 7;
  proxy.fieldObject.CardUid = 1007;
  proxy.fieldObject.CardId = kGolemId;
  proxy.fieldObject.XPos = 2;
  proxy.fieldObject.YPos = 2;
  proxy.fieldObject.Life = proxy.fieldObject.MaxLife = 3;
  proxy.fieldObject.PlayerID = DirectionWorld::kOwnId;
  auto summon = [&] {
    auto r = std::make_unique<DirectionCommand::Summon>();
    r->summon = &proxy;
    return r;
  };
  w.Run(summon());
  ASSERT_EQ(w.in.summons.size(), 1u);
  FieldPermanent* made = w.in.summons[0].get();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetUID(), 7);
  // The proxy resolves to the new unit once it is summoned, which lets later records that share
  // the proxy reach it.
  EXPECT_EQ(proxy.target(), made);
  // A second record over the same proxy finds unit 7 already there. Neither the interpreter's list
  // nor the manager's permanents may grow.
  w.Run(summon());
  EXPECT_EQ(w.in.summons.size(), 1u);
  EXPECT_EQ(w.fieldManager->fieldObjectManager()->permanents().size(), 1u);

  // A card the master lacks is refused by the field manager: nothing comes back, nothing is registered.
  proxy.fieldObject.UID = 8;
  // The UID changes to 8 together with the card, so the check for an existing unit 7 cannot be
  // what turns this summon down.
  proxy.fieldObject.CardId = 4242;
  w.Run(summon());
  EXPECT_EQ(w.in.summons.size(), 1u);
  EXPECT_FALSE(w.fieldManager->fieldObjectManager()->permanents().Contains(8));
}

TEST_F(DirectionCommandExecutorTest, HitsShowTheNumberShakeAndFreezeOnlyADestroyingDamage) {
  FieldPermanent* damaged = w.Unit(1, 1, 3);
  FieldPermanent* attacked = w.Unit(2, 3, 3, true);
  FieldPermanent* attacker = w.Unit(3, 2, 2);
  ASSERT_TRUE(damaged && attacked && attacker);

  FieldDamageProxy damage(&w.in, damaged, std::make_shared<DamageSkillCommand>(TargetType::FieldObject, 1, 2, true));
  auto hit = std::make_unique<DirectionCommand::Damage>();
  hit->damage = &damage;
  hit->speed = 1.5f;
  hit->randomEffect = true;
  w.Run(std::move(hit));
  DamageResult result{nlohmann::json{{"f", 3}, {"t", 2}, {"d", 3}}};
  // Assigned after construction, so the damage is 3 whatever the constructor took from the JSON.
  result.damage = 3;
  FieldAttackProxy attack(&w.in, attacker, attacked, result, true);
  auto strike = std::make_unique<DirectionCommand::Attack>();
  strike->attack = &attack;
  w.Run(std::move(strike));

  std::vector<BattleDamagePresenter*> numbers = w.Numbers();
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_EQ(numbers[0]->damage, 2);
  EXPECT_FLOAT_EQ(numbers[0]->animSpeed, 1.5f);
  EXPECT_TRUE(numbers[0]->randEffect);
  EXPECT_EQ(numbers[0]->refTransform(), damaged->GetCanvas());
  EXPECT_EQ(numbers[1]->damage, 3);
  // The attack record sets neither speed nor random effect, so its number appears with the plain
  // values, unlike the damage record's 1.5 and true.
  EXPECT_FLOAT_EQ(numbers[1]->animSpeed, 1.0f);
  EXPECT_FALSE(numbers[1]->randEffect);
  EXPECT_EQ(numbers[1]->refTransform(), attacked->GetCanvas());

  // 3 toughness less 2 damage leaves 1, yet the unit is still queued for destruction below: the
  // flag in the command decides that, not the remaining toughness. The attacked unit goes from 3
  // to 0.
  EXPECT_EQ(damaged->GetToughness(), 1);
  EXPECT_EQ(attacked->GetToughness(), 0);
  ASSERT_EQ(w.in.destroyFieldObjects.size(), 2u);
  EXPECT_TRUE(w.in.destroyFieldObjects[0].Is(damaged));
  EXPECT_TRUE(w.in.destroyFieldObjects[1].Is(attacked));

  // Both figures shake sideways (the Damage shake) and come back.
  w.host.Seconds(0.1);
  EXPECT_NE(damaged->GetActor()->offset.x, 0.0f);
  EXPECT_FLOAT_EQ(damaged->GetActor()->offset.y, 0.0f);
  EXPECT_NE(attacked->GetActor()->offset.x, 0.0f);
  w.host.Seconds(0.6);
  // Just the attacked unit is checked for its return to zero. A destroying damage sets its unit's
  // time scale to 0, as the freeze test shows, while a destroying attack does not.
  EXPECT_FLOAT_EQ(attacked->GetActor()->offset.x, 0.0f);

  const std::vector<const BattleLog*> logs = w.Logs();
  // Each hit writes its damage entry and then its destroy entry, both carrying the amount. Entries
  // 0 and 1 therefore say 2, and entries 2 and 3 say 3.
  ASSERT_EQ(logs.size(), 4u);
  const BattleLogType types[] = {BattleLogType::Sub_Damage, BattleLogType::Sub_Destroy, BattleLogType::Sub_Damage,
                                 BattleLogType::Sub_Destroy};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(logs[i]->LogType, types[i]) << i;
    EXPECT_EQ(logs[i]->CardID, kGolemId) << i;
    EXPECT_EQ(logs[i]->MessageList, (std::vector<std::string>{"Golem", i < 2 ? "2" : "3"})) << i;
  }
  // The entry is filed under the player who owns the unit that was struck, not under the
  // attacker's.
  EXPECT_EQ(logs[2]->PlayerID, DirectionWorld::kOpponentId);
}

TEST_F(DirectionCommandExecutorTest, OnlyDestroyingDamageAndEffectsFreezeTheirUnitUntilThePostPhase) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<IDirectionCommand>(ScaledUnit&)> record;
    bool destroyed;
    bool frozen;
  };
  // Keeps the damage and attack proxies alive for the whole test, because the records refer to
  // them by bare pointer.
  std::vector<std::unique_ptr<FieldObjectProxy>> held;
  auto damage = [&](bool destroying) {
    // The flag is captured by value since the returned closure outlives this call's parameter. The
    // world and the proxy list outlive the closure, so references do for them.
    return [&, destroying](ScaledUnit& unit) -> std::unique_ptr<IDirectionCommand> {
      held.push_back(std::make_unique<FieldDamageProxy>(
          &w.in, &unit, std::make_shared<DamageSkillCommand>(TargetType::FieldObject, 1, 2, destroying)));
      auto r = std::make_unique<DirectionCommand::Damage>();
      r->damage = static_cast<FieldDamageProxy*>(held.back().get());
      return r;
    };
  };
  // The vector owns its units through pointers, so this reference stays valid when later cases add
  // more units and the vector reallocates.
  ScaledUnit& attacker = *standIns.emplace_back(std::make_unique<ScaledUnit>());
  const Case cases[] = {
      {"destroying damage", damage(true), true, true},
      {"damage", damage(false), false, false},
      {"destroying attack",
       [&](ScaledUnit& unit) -> std::unique_ptr<IDirectionCommand> {
         held.push_back(std::make_unique<FieldAttackProxy>(&w.in, &attacker, &unit,
                                                           DamageResult{nlohmann::json{{"f", 3}, {"t", 1}, {"d", 3}}}, true));
         auto r = std::make_unique<DirectionCommand::Attack>();
         r->attack = static_cast<FieldAttackProxy*>(held.back().get());
         return r;
       },
       true, false},
      {"destructing debuff",
       [&](ScaledUnit& unit) -> std::unique_ptr<IDirectionCommand> {
         return w.Effect(&unit, DirectionWorld::Typed<DebuffSkillCommand>(
                                    SkillType::Debuff,
                                    {{"s", 2}, {"u", 1}, {"h", -5}, {"p", 0}, {"e", 5}, {"f", 3}, {"i", true}}));
       },
       true, true},
      {"destroy",
       [&](ScaledUnit& unit) -> std::unique_ptr<IDirectionCommand> {
         auto destroy = std::make_shared<DestroySkillCommand>(1);
         destroy->SetType(SkillType::Destroy);
         return w.Effect(&unit, destroy);
       },
       true, true},
  };
  for (const Case& c : cases) {
    ScaledUnit& unit = *standIns.emplace_back(std::make_unique<ScaledUnit>());
    // The temporary record lives until the end of the full statement, so it outlasts the run that
    // uses it.
    w.Run(*c.record(unit));
    EXPECT_EQ(unit.timeScale, c.frozen ? 0.0f : 1.0f) << c.name;
    EXPECT_EQ(w.in.destroyFieldObjects.size(), c.destroyed ? 1u : 0u) << c.name;
    // Emptied so that the next case's expected 0 or 1 counts its own unit alone.
    w.in.destroyFieldObjects.clear();
  }
  EXPECT_EQ(w.Errors(), 0u);
}

TEST_F(DirectionCommandExecutorTest, AvatarsAndHealsLogUnderThePlayerAndHealsDoNotShake) {
  FieldAvatar* rival = w.Avatar(true);
  FieldPermanent* unit = w.Unit(1, 1, 3);
  ASSERT_TRUE(rival && unit);
  FieldPlayerAttackProxy attack(&w.in, unit, rival, 4);
  auto r = std::make_unique<DirectionCommand::PlayerAttack>();
  r->attack = &attack;
  w.Run(std::move(r));

  // Brings the unit from 3 to 1 before the heal of 1, so the toughness below must be 2.
  unit->Damage(2);
  auto healRecord = std::make_shared<HealSkillCommand>(nlohmann::json{{"t", 2}, {"u", 1}, {"h", 1}, {"e", 1}});
  healRecord->heal = 1;
  FieldHealProxy heal(&w.in, unit, healRecord);
  auto h = std::make_unique<DirectionCommand::Heal>();
  h->heal = &heal;
  w.Run(std::move(h));
  // The same moment at which the hit test finds damaged figures displaced, so an offset of zero
  // here means that the heal started no shake.
  w.host.Seconds(0.1);
  EXPECT_FLOAT_EQ(unit->GetActor()->offset.x, 0.0f);
  EXPECT_EQ(unit->GetToughness(), 2);

  std::vector<BattleDamagePresenter*> numbers = w.Numbers();
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_EQ(numbers[0]->damage, 4);
  EXPECT_EQ(numbers[1]->damage, 1);
  const std::vector<const BattleLog*> logs = w.Logs();
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0]->LogType, BattleLogType::Sub_Damage);
  EXPECT_EQ(logs[0]->PlayerID, DirectionWorld::kOpponentId);
  // An avatar is not a card, so its entry has card 0 and uses the player's name where a unit's
  // entry has the card's name.
  EXPECT_EQ(logs[0]->CardID, 0);
  EXPECT_EQ(logs[0]->MessageList, (std::vector<std::string>{"Rival", "4"}));
  EXPECT_EQ(logs[1]->LogType, BattleLogType::Sub_Recovery);
  EXPECT_EQ(logs[1]->MessageList, (std::vector<std::string>{"Golem", "1"}));
  EXPECT_TRUE(w.in.destroyFieldObjects.empty());
}

TEST_F(DirectionCommandExecutorTest, BuffEffectsGiveTheirBuffUnderTheRecordsKey) {
  FieldPermanent* unit = w.Unit(1, 1, 3);
  ASSERT_NE(unit, nullptr);
  const nlohmann::json sidUid{{"s", 40}, {"u", 1}};
  struct Case {
    std::shared_ptr<ISkillEffectCommand> record;
    FieldBuffType buff;
    int32_t key;
  };
  const Case cases[] = {
      {DirectionWorld::Typed<PreventSkillCommand>(SkillType::Prevent, sidUid), FieldBuffType::DamageReduction, 40},
      {DirectionWorld::Typed<ProtectionSkillCommand>(SkillType::Protection, {{"s", 41}, {"u", 1}}),
       FieldBuffType::Protection, 41},
      {DirectionWorld::Typed<TauntSkillCommand>(SkillType::Taunt, {{"s", 42}, {"u", 1}}), FieldBuffType::Taunt, 42},
      {DirectionWorld::Typed<MarkSkillCommand>(SkillType::Mark, {{"s", 43}, {"u", 1}}), FieldBuffType::EyeTarget, 43},
      // Keyed by the unit, not by the effect instance.
      {DirectionWorld::Typed<NoActionSkillCommand>(SkillType::NoAction, {{"s", 44}, {"u", 1}}), FieldBuffType::NoAction,
       1},
      {DirectionWorld::Typed<HidingSkillCommand>(SkillType::Hiding, {{"s", 45}, {"u", 1}}), FieldBuffType::Hide, 45},
  };
  for (const Case& c : cases) {
    w.Run(w.Effect(unit, c.record));
    EXPECT_TRUE(DirectionWorld::Buffed(*unit, c.key, c.buff)) << static_cast<int>(c.buff);
  }
  // Only an opponent's hidden unit waits for the post phase to hide it.
  EXPECT_TRUE(w.in.hideFieldObjects.empty());
  FieldPermanent* rival = w.Unit(2, 3, 3, true);
  // Run twice with the same record data to show that a rival unit already waiting to be hidden is
  // not queued again.
  for (int i = 0; i < 2; ++i)
    w.Run(w.Effect(rival, DirectionWorld::Typed<HidingSkillCommand>(SkillType::Hiding, {{"s", 46}, {"u", 2}})));
  ASSERT_EQ(w.in.hideFieldObjects.size(), 1u);
  EXPECT_TRUE(w.in.hideFieldObjects[0].Is(rival));
  EXPECT_EQ(w.Errors(), 0u);
}

TEST_F(DirectionCommandExecutorTest, CountDownReplacesItsBuffAndACountWithoutOneAddsNothing) {
  FieldPermanent* unit = w.Unit(1, 1, 3);
  ASSERT_NE(unit, nullptr);
  // Both counts run under the same key 9, so a later count has to take the place of the earlier
  // buff.
  auto countDown = [&](int32_t count) {
    auto record = DirectionWorld::Typed<CountDownSkillCommand>(SkillType::CountDown, {{"s", 9}, {"u", 1}, {"c", count}});
    record->count = count;
    return w.Effect(unit, record);
  };
  const IFieldBuffOwner* owner = unit->GetBuffOwner();
  ASSERT_NE(owner, nullptr);
  w.Run(countDown(3));
  // The buff's number is one above the count: 3 gives CountDown4 and 2 gives CountDown3.
  EXPECT_TRUE(DirectionWorld::Buffed(*unit, 9, FieldBuffType::CountDown4));
  w.Run(countDown(2));
  EXPECT_TRUE(DirectionWorld::Buffed(*unit, 9, FieldBuffType::CountDown3));
  EXPECT_FALSE(owner->HasBuff(FieldBuffType::CountDown4));
  // Exactly one id is left after two runs, so the new buff replaced the old one and was not
  // stacked beside it.
  EXPECT_EQ(static_cast<const FieldBuffOwner*>(owner)->GetBuffIds(), (std::vector<int32_t>{9}));

  w.Run(countDown(7));
  // A count of 7 has no matching buff. The earlier one is removed all the same, so the unit ends
  // with none, and one error names the count.
  EXPECT_FALSE(owner->HasBuff(9));
  EXPECT_EQ(w.host.log().Count("no countdown buff for count 7", eng::LogType::Error), 1u);
}

TEST_F(DirectionCommandExecutorTest, ParameterAndDestroyEffectsMarkEachUnitOnceAndKillARelicAtOnce) {
  FieldPermanent* unit = w.Unit(1, 1, 3);
  FieldPermanent* relic = w.Unit(2, 0, 0, false, kObeliskId);
  ASSERT_TRUE(unit && relic);
  auto buff = DirectionWorld::Typed<BuffSkillCommand>(SkillType::Buff, {{"s", 1}, {"u", 1}, {"h", 2}, {"p", 1}, {"e", 3}, {"f", 2}});
  // Set directly, so these values hold whatever the constructor took from the JSON. They raise
  // toughness from 3 to 5 and power from 2 to 3.
  buff->hp = 2;
  buff->power = 1;
  w.Run(w.Effect(unit, buff));
  EXPECT_EQ(unit->GetToughness(), 5);
  EXPECT_EQ(unit->GetPower(), 3);

  auto debuff = DirectionWorld::Typed<DebuffSkillCommand>(SkillType::Debuff, {{"s", 2}, {"u", 1}, {"h", -5}, {"p", 0}, {"e", 5}, {"f", 3}, {"i", true}});
  debuff->hp = -5;
  debuff->power = 0;
  debuff->isDestructed = true;
  w.Run(w.Effect(unit, debuff));
  auto destroy = std::make_shared<DestroySkillCommand>(1);
  destroy->SetType(SkillType::Destroy);
  w.Run(w.Effect(unit, destroy));
  // Both the destructing debuff and the destroy effect name this unit, but it may stand in the
  // list just once.
  ASSERT_EQ(w.in.destroyFieldObjects.size(), 1u);
  w.host.Seconds(0.1);
  EXPECT_NE(unit->GetActor()->offset.x, 0.0f);  // the Negative shake

  auto destroyRelic = std::make_shared<DestroySkillCommand>(2);
  destroyRelic->SetType(SkillType::Destroy);
  w.Run(w.Effect(relic, destroyRelic));
  // The relic skips the list the post phase works through, so the size stays at 1, and it is found
  // in the mortuary right after the run.
  EXPECT_EQ(w.in.destroyFieldObjects.size(), 1u);
  EXPECT_TRUE(w.fieldManager->fieldObjectManager()->mortuary().Contains(2));

  std::vector<BattleLogType> types;
  for (const BattleLog* l : w.Logs()) types.push_back(l->LogType);
  EXPECT_EQ(types, (std::vector<BattleLogType>{BattleLogType::Sub_ParamBuff, BattleLogType::Sub_ParamBuff,
                                               BattleLogType::Sub_Destroy, BattleLogType::Sub_Destroy}));
  // Power is written before toughness, each with its sign: power +1, then hp +2.
  EXPECT_EQ(w.Logs()[0]->MessageList, (std::vector<std::string>{"Golem", "+1", "+2"}));
}

TEST_F(DirectionCommandExecutorTest, SkillSummonsRevealsAndMovesPlaceTheirUnits) {
  auto unitJson = [](int32_t uid, int32_t x, int32_t y) {
    return nlohmann::json{{"u", uid}, {"c", uid + 1000}, {"r", kGolemId}, {"o", 2}, {"v", 1}, {"l", 3}, {"m", 3},
                          {"t", 1},   {"x", x},          {"y", y},        {"p", DirectionWorld::kOwnId},
                          {"a", 0},   {"n", false},      {"s", nlohmann::json::array()}};
  };
  auto summon = DirectionWorld::Typed<SummonSkillCommand>(SkillType::Summon, unitJson(5, 2, 2));
  // No unit is passed because it does not exist until the record runs. The summon and the reveal
  // are each run twice, and the repeat must add neither a unit nor a log entry.
  w.Run(w.Effect(nullptr, summon));
  w.Run(w.Effect(nullptr, summon));
  auto reveal = DirectionWorld::Typed<RevealMinionSkillCommand>(SkillType::Reveal, unitJson(6, 3, 3));
  w.Run(w.Effect(nullptr, reveal));
  w.Run(w.Effect(nullptr, reveal));
  ASSERT_EQ(w.in.summons.size(), 2u);
  FieldPermanent* summoned = w.in.summons[0].get();
  FieldPermanent* revealed = w.in.summons[1].get();
  ASSERT_TRUE(summoned && revealed);
  EXPECT_EQ(summoned->GetUID(), 5);
  EXPECT_EQ(revealed->GetUID(), 6);
  // Two units were placed but there is one entry: a skill summon is logged and a reveal is not.
  ASSERT_EQ(w.Logs().size(), 1u);
  EXPECT_EQ(w.Logs()[0]->LogType, BattleLogType::Sub_Summon);
  EXPECT_EQ(w.Logs()[0]->MessageList, (std::vector<std::string>{"Golem"}));
  ASSERT_TRUE(w.host.RunUntil([&] { return summoned->IsSetupDone() && revealed->IsSetupDone(); }, 120));
  w.host.Seconds(1.5);

  // A transpose moves with the proxy's move type and logs; a swap warps both; a knock-back starts its action.
  auto transpose = DirectionWorld::Typed<TransposeSkillCommand>(SkillType::Transpose, {{"u", 5}, {"x", 1}, {"y", 5}});
  w.Run(w.Effect(summoned, transpose));
  // Checked without letting time pass. The unit's field position changes during the run itself,
  // while the figure may still be travelling.
  EXPECT_TRUE(summoned->IsPosition(1, 5));
  ASSERT_EQ(w.Logs().size(), 2u);
  EXPECT_EQ(w.Logs()[1]->LogType, BattleLogType::Sub_Move);
  w.host.Seconds(1.5);
  auto swap = DirectionWorld::Typed<SwapPositionCommand>(
      SkillType::SwapPosition, {{"u1", 5}, {"x1", 3}, {"y1", 1}, {"u2", 6}, {"x2", 2}, {"y2", 4}});
  w.Run(w.OtherEffect(swap));
  EXPECT_TRUE(summoned->IsPosition(3, 1));
  EXPECT_TRUE(revealed->IsPosition(2, 4));
  w.host.Seconds(1.5);
  int knockBacks = 0;
  // The slot's creator counts the request and returns an empty reference. The unit must reach its
  // new position even so, which shows that the move does not wait for the action.
  w.factory.Set(DirectionActionFactory::Slot::NockBack, [&](const DirectionActionFactory::Request&) {
    ++knockBacks;
    return InterfaceRef<IDirectionAction>();
  });
  auto knock = DirectionWorld::Typed<KnockBackSkillCommand>(SkillType::KnockBack, {{"u", 6}, {"x", 1}, {"y", 3}});
  w.Run(w.Effect(revealed, knock));
  EXPECT_EQ(knockBacks, 1);
  EXPECT_TRUE(revealed->IsPosition(1, 3));

  auto range = DirectionWorld::Typed<ChangeAttackRangeSkillCommand>(SkillType::Range, {{"s", 12}, {"u", 5}, {"r", 3}});
  w.Run(w.Effect(summoned, range));
  EXPECT_EQ(summoned->GetNormalAttackRange(), 3);
  EXPECT_TRUE(DirectionWorld::Buffed(*summoned, 12, FieldBuffType::Range));
  EXPECT_EQ(w.Errors(), 0u);
}

TEST_F(DirectionCommandExecutorTest, ManaChangesTakeAbsoluteAmountsAndLogSignedTexts) {
  FieldAvatar* own = w.Avatar(false);
  ASSERT_NE(own, nullptr);
  auto loss = DirectionWorld::Typed<ManaLostSkillCommand>(SkillType::ManaLoss, {{"p", 10}, {"m", -2}, {"x", 0}, {"b", 5}, {"e", 6}});
  loss->playerId = DirectionWorld::kOwnId;
  loss->mana = -2;
  loss->maxMana = 0;
  w.Run(w.OtherEffect(loss));
  // The player data and the avatar each hold a mana value, and both must follow. The loss of 2
  // takes 5 to 3 and leaves the maximum at 6; the ramp then takes 3 to 4 and 6 to 7.
  EXPECT_EQ(w.data.playerBattleData.GetMana(), 3);
  EXPECT_EQ(w.data.playerBattleData.MaxMana(), 6);
  EXPECT_EQ(own->GetMana(), 3);
  EXPECT_TRUE(w.host.log().Contains("PlayManaDownEffect"));

  auto ramp = DirectionWorld::Typed<ManaRampSkillCommand>(SkillType::ManaRamp, {{"p", 10}, {"m", 1}, {"x", 1}, {"b", 3}, {"e", 6}, {"s", 3}});
  ramp->playerId = DirectionWorld::kOwnId;
  ramp->mana = 1;
  ramp->maxMana = 1;
  w.Run(w.OtherEffect(ramp));
  EXPECT_EQ(w.data.playerBattleData.GetMana(), 4);
  EXPECT_EQ(w.data.playerBattleData.MaxMana(), 7);
  EXPECT_EQ(own->GetMana(), 4);

  const std::vector<const BattleLog*> logs = w.Logs();
  // The loss leaves the maximum unchanged and writes one entry. The ramp changes both values and
  // writes two, the current mana before the maximum.
  ASSERT_EQ(logs.size(), 3u);
  EXPECT_EQ(logs[0]->LogType, BattleLogType::Sub_ManaBuff);
  EXPECT_EQ(logs[0]->MessageList, (std::vector<std::string>{"Own", "-2"}));
  EXPECT_EQ(logs[1]->LogType, BattleLogType::Sub_ManaBuff);
  EXPECT_EQ(logs[1]->MessageList, (std::vector<std::string>{"Own", "+1"}));
  EXPECT_EQ(logs[2]->LogType, BattleLogType::Sub_ManaMaxBuff);
  EXPECT_EQ(logs[2]->MessageList, (std::vector<std::string>{"Own", "+1"}));
  for (const BattleLog* l : logs) EXPECT_EQ(l->CardID, 0);

  // Without a battle log nothing is written, and play goes on.
  w.in.logManager = nullptr;
  w.Run(w.OtherEffect(ramp));
  EXPECT_EQ(w.Logs().size(), 3u);
}

TEST_F(DirectionCommandExecutorTest, ActionsStartInTheirSlotsAndAnEmptySlotIsReportedOnce) {
  std::vector<std::shared_ptr<StandInAction>> made;
  std::vector<DirectionActionFactory::Slot> asked;
  auto creator = [&](DirectionActionFactory::Slot slot) {
    // The slot is captured by value because this closure is stored in the factory after the outer
    // call has returned. The request must refer to the test's own interpreter, not to a copy.
    return [&, slot](const DirectionActionFactory::Request& request) -> InterfaceRef<IDirectionAction> {
      EXPECT_EQ(&request.interpreter, &w.in);
      asked.push_back(slot);
      made.push_back(std::make_shared<StandInAction>());
      // The reference is made from a bare pointer, so the made list is what keeps the action alive
      // while the interpreter refers to it.
      return InterfaceRef<IDirectionAction>(made.back().get());
    };
  };
  using Slot = DirectionActionFactory::Slot;
  for (Slot slot : {Slot::RevealHand, Slot::DrawOpponent, Slot::DeckOut}) w.factory.Set(slot, creator(slot));

  auto reveal = [&](int32_t playerId) {
    auto r = DirectionWorld::Typed<RevealHandSkillCommand>(SkillType::RevealHand, {{"s", 1}, {"p", playerId}});
    r->playerId = playerId;
    return w.OtherEffect(r);
  };
  w.Run(reveal(DirectionWorld::kOwnId));
  // Revealing the own hand needs no action, so the slot is not even asked. The same record for the
  // opponent does ask it.
  EXPECT_TRUE(asked.empty());
  w.Run(reveal(DirectionWorld::kOpponentId));
  auto draw = DirectionWorld::Typed<DrawSkillCommand>(SkillType::Draw, {{"p", 20}, {"u", 5}, {"s", 1}, {"f", 0}});
  draw->playerId = DirectionWorld::kOpponentId;
  w.Run(w.OtherEffect(draw));
  auto deckOut = std::make_unique<DeckOut>();
  deckOut->playerId = DirectionWorld::kOwnId;
  w.Run(std::move(deckOut));
  EXPECT_EQ(asked, (std::vector<Slot>{Slot::RevealHand, Slot::DrawOpponent, Slot::DeckOut}));
  ASSERT_EQ(w.in.actions.size(), 3u);
  EXPECT_EQ(w.in.actions[1].get(), made[1].get());

  // The own draw's slot is empty: nothing runs, and the missing action is reported once.
  draw->playerId = DirectionWorld::kOwnId;
  // The player id alone moves the draw from the opponent's slot to the own one, which was left
  // unset. The action list stays at three.
  w.Run(w.OtherEffect(draw));
  w.Run(w.OtherEffect(draw));
  EXPECT_EQ(w.in.actions.size(), 3u);
  EXPECT_EQ(w.host.log().Count("DirectionDraw is not available"), 1u);
}

TEST_F(DirectionCommandExecutorTest, AFailingRecordIsLoggedAndTheNextOneStillRuns) {
  FieldPermanent* unit = w.Unit(1, 1, 3);
  ASSERT_NE(unit, nullptr);
  // The record's content does not matter here, since its type picks the branch. As Restrict it
  // reaches an effect that is not implemented, and the one typed Buff below fails because its
  // class does not match.
  auto restrict = std::make_shared<FailedSkillCommand>();
  restrict->SetType(SkillType::Restrict);
  std::vector<std::unique_ptr<IDirectionCommand>> queue;
  queue.push_back(w.Effect(unit, restrict));
  // A record of the wrong kind for its effect type is an argument error of the same policy.
  auto wrongKind = std::make_shared<FailedSkillCommand>();
  wrongKind->SetType(SkillType::Buff);
  queue.push_back(w.Effect(unit, wrongKind));
  auto cost = DirectionWorld::Typed<CostChangeSkillCommand>(SkillType::Cost, {{"s", 1}, {"t", 1}, {"u", 1}, {"c", 2}, {"k", 0}, {"p", 10}});
  // Directs the cost change at a player, a target the executor reports as unsupported.
  cost->targetType = TargetType::Player;
  queue.push_back(w.OtherEffect(cost));
  auto se = std::make_unique<DirectionCommand::PlaySE>();
  se->name = "After";
  queue.push_back(std::move(se));
  // The records run in order through separate calls. A failure has to be caught and logged inside
  // the executor, or the sound at the end of the queue would never play.
  for (auto& record : queue) EXPECT_NO_THROW(w.Run(*record));

  // One error for each of the three failing records. The lines below check that the text names
  // both the record and its effect, so a failure can be traced to its source.
  EXPECT_EQ(w.Errors(), 3u);
  EXPECT_EQ(w.host.log().Count("Restrictは未実装", eng::LogType::Error), 1u);
  EXPECT_EQ(w.host.log().Count("SkillEffect (effect Restrict)", eng::LogType::Error), 1u);
  EXPECT_EQ(w.host.log().Count("Other (effect Cost)", eng::LogType::Error), 1u);
  EXPECT_EQ(w.host.log().Count("CostPlayer:未対応", eng::LogType::Error), 1u);
  EXPECT_TRUE(w.host.log().Contains("[Sound] PlaySE:After"));
}

TEST_F(DirectionCommandExecutorTest, UnitRecordsActOnTheirUnitAndDropOneThatIsGone) {
  FieldPermanent* unit = w.Unit(1, 1, 3);
  ASSERT_NE(unit, nullptr);
  auto attack = std::make_unique<MinionAttack>();
  attack->minion = InterfaceRef<IFieldObject>(unit);
  w.Run(std::move(attack));
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Attack));

  auto move = std::make_unique<DirectionCommand::Move>();
  move->target = InterfaceRef<IFieldObject>(unit);
  move->moveType = MoveType::Warp;
  move->x = 1;
  move->y = 5;
  w.Run(std::move(move));
  EXPECT_TRUE(unit->IsPosition(1, 5));
  ASSERT_EQ(w.Logs().size(), 1u);
  EXPECT_EQ(w.Logs()[0]->LogType, BattleLogType::Sub_Move);
  EXPECT_EQ(w.Logs()[0]->MessageList, (std::vector<std::string>{"Golem"}));

  auto fake = std::make_unique<FakeDamage>();
  fake->minion = InterfaceRef<IFieldObject>(unit);
  w.Run(std::move(fake));
  w.host.Seconds(0.1);
  EXPECT_NE(unit->GetActor()->offset.x, 0.0f);
  // A fake damage gives the shake alone: toughness stays at 3 and no number appears.
  EXPECT_EQ(unit->GetToughness(), 3);
  EXPECT_TRUE(w.Numbers().empty());

  auto gone = std::make_unique<MinionVoice>();
  // The reference is taken while the unit lives. After the kill and one frame the executor finds
  // it empty and drops the record with a warning, so the error count stays at zero.
  gone->minion = InterfaceRef<IFieldObject>(unit);
  unit->Kill();
  w.host.Frame();
  w.Run(std::move(gone));
  EXPECT_EQ(w.host.log().Count("MinionVoice dropped, its unit is gone", eng::LogType::Warning), 1u);
  EXPECT_EQ(w.Errors(), 0u);
}

TEST_F(DirectionCommandExecutorTest, CostUpdatesTheUnitsSkillOrReportsAMissingTarget) {
  FieldPermanent* unit = w.Unit(1, 1, 3);
  ASSERT_TRUE(unit && unit->GetBattleCardData());
  // Searches the skills of the unit's card data by id and returns a borrowed pointer, or null when
  // there is no match, which the assertion below catches.
  auto skillOf = [&](int32_t id) -> CardSkill* {
    for (const auto& s : unit->GetBattleCardData()->skillList())
      if (s->GetSkillID() == id) return s.get();
    return nullptr;
  };
  CardSkill* aura = skillOf(201);
  ASSERT_NE(aura, nullptr);
  auto cost = DirectionWorld::Typed<CostChangeSkillCommand>(SkillType::Cost, {{"s", 1}, {"t", 2}, {"u", 1}, {"c", 1}, {"k", 201}, {"p", 10}});
  w.Run(w.OtherEffect(cost));
    // The skill now costs 1, so 0 mana is refused and 1 is enough. Checking both sides of the
    // limit pins the exact cost.
    EXPECT_FALSE(aura->CanPlayCost(0));
  EXPECT_TRUE(aura->CanPlayCost(1));

  // The same record is reused with changed fields, since each new proxy shares it. Neither an id
  // that matches no unit nor a hand card target counts as a failed direction command.
  cost->uid = 99;
  w.Run(w.OtherEffect(cost));
  cost->targetType = TargetType::HandCard;
  w.Run(w.OtherEffect(cost));
  EXPECT_EQ(w.Errors(), 0u);
}

}  // namespace direction_executor
}  // namespace Vantor::Tests
