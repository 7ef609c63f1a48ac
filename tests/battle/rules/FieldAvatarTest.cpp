/*
 * Runs two player avatars, one for each side, on a loaded field and checks what they show and
 * when. The fixture feeds both sides' battle data to one controller, creates the avatars through
 * the registry and leaves them loading, so a test first waits for Ready before it uses them. After
 * that, model changes, targeting events and state changes are sent straight to an avatar, and the
 * results are read from its status view, its colour sequence, its buff flags or the host log. Time
 * moves only when a test steps the host by frames or seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/rules/AttackTarget.h"
#include "battle/rules/BattleData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldAvatarFacade.h"
#include "battle/rules/FieldBuffOwner.h"
#include "battle/rules/FieldObjectColorChanger.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldWorld.h"
#include "battle/rules/HexGeometry.h"
#include "battle/rules/SkillTarget.h"
#include "battle/rules/TargetSelectInfo.h"
#include "platform/engine/ui/Canvas.h"
#include "battle/screen/BattlePlayerModel.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "data/MasterDataSetFixture.h"
#include "data/master/MasterDataManager.h"
#include "platform/engine/ui/Text.h"
#include "platform/testing/LogCapture.h"
#include "platform/engine/anim/Renderer.h"
#include "ui/layouts/ScreenCameraLayers.h"

namespace Vantor::Tests {
namespace {

constexpr int32_t kAvatarOwn = 10;
constexpr int32_t kAvatarOpp = 20;

// A unit whose normal attack reaches two tiles.
class LongRangeUnit : public FakeFieldObject {
 public:
  using FakeFieldObject::FakeFieldObject;
  // Two is the value the range test leans on: distances 1 and 2 are within reach and 3 is the
  // first one beyond it.
  int32_t GetNormalAttackRange() const override { return 2; }
};

class FieldAvatarTest : public ::testing::Test {
 protected:
  // The order matters: battle data is filled first, then the controller is pointed at it, then the
  // registry is set up, and only then are avatars made, because Make hands out pointers to all of
  // these.
  void SetUp() override {
    ASSERT_TRUE(world.Load());
    data.SetTPlayerId(kAvatarOwn);
    auto avatar = std::make_shared<MasterData::MAvatar>();
    avatar->id = 5;
    avatar->asset_id = 3;
    avatar->voice_id = 77;
    // Both sides share one avatar record and differ only in player id and in who is active. The
    // own side starts as the active one, so a test that needs the opponent's turn has to switch
    // it.
    for (auto [side, id] : {std::pair{&data.playerBattleData, kAvatarOwn}, std::pair{&data.opponentBattleData, kAvatarOpp}}) {
      side->Initialize(avatar);
      PlayerBase base;
      base.Id = id;
      base.Active = id == kAvatarOwn;
      side->UpdatePlayerBase(base);
    }
    controller.battleDataManager = &data;
    controller.subscription = &world.hub;
    registry = MakeNode<FieldObjectManager>(*world.root, &world.anchor->transform());
    registry->Setup(world.field.get(), nullptr);
    own = Make(kAvatarOwn, false);
    opponent = Make(kAvatarOpp, true);
  }

  // Returns as soon as Setup has been called, while the avatar's parts may still be loading. The
  // battle data passed in is a pointer into the fixture's data member, so that member must outlive
  // the avatar.
  FieldAvatar* Make(int32_t id, bool isOpponent) {
    PlayerParam param;
    param.PlayerID = id;
    param.IsPlayer = !isOpponent;
    param.HP = 20;
    param.Mana = 0;
    auto model = std::make_shared<BattlePlayerModel>(param);
    FieldAvatar* avatar = registry->CreateAvatar(id);
    avatar->Setup(&controller, model, &data.GetPlayerByID(id), world.field->GetFieldAvatarFacade(isOpponent));
    return avatar;
  }

  // Both avatars must be done, since many tests touch the two of them. The wait is bounded, so
  // parts that never arrive give false and a failed assertion instead of an endless loop.
  bool Ready() {
    return world.w.host.RunUntil([&] { return own->IsSetupDone() && opponent->IsSetupDone(); }, 200);
  }
  // Counts since the host started logging, not since the last call, so callers compare it with a
  // running total.
  std::size_t ManaSounds() { return world.w.host.log().Count("PlaySE:mana"); }

  FieldWorld world;
  BattleDataManager data;
  BattleController controller;
  NodeRef<FieldObjectManager> registry;
  FieldAvatar* own = nullptr;
  FieldAvatar* opponent = nullptr;
  // Declared last on purpose: members are destroyed in reverse order, so this one goes before the
  // registry, the controller, the data and the world that the nodes refer to.
  FieldNodesFirst nodesFirst{world};
};

TEST_F(FieldAvatarTest, SetsUpItsStandAndStatusAndShowsEveryModelChange) {
  // Set-up has not finished here, so the change is refused with a log line and the state stays
  // Init. This has to come before Ready, or the refusal could not be seen.
  opponent->ChangeState(FieldPermanentState::Attack);
  EXPECT_TRUE(world.w.host.log().Contains("セットアップが完了するまでステートを変更できない"));
  EXPECT_TRUE(opponent->IsState(FieldPermanentState::Init));
  // The voice bank 77 does not exist: the avatar does not wait for it.
  ASSERT_TRUE(Ready());

  for (FieldAvatar* avatar : {own, opponent}) {
    SCOPED_TRACE(avatar->IsOpponent() ? "opponent" : "own");
    FieldAvatarFacade* place = avatar->facade();
    ASSERT_NE(avatar->stand(), nullptr);
    EXPECT_EQ(avatar->stand()->transform().parent(), place->avatarAnchor());
    // The opponent's stand is mirrored by a negative y scale, the own stand is not; the comparison
    // covers both sides in one line.
    EXPECT_EQ(avatar->stand()->transform().localScale().y < 0, avatar->IsOpponent());
    ASSERT_NE(avatar->statusView(), nullptr);
    EXPECT_EQ(avatar->statusView()->transform().parent(), place->uiLayer());
    // The avatars stand at the two ends of column 2: the opponent in row 0, the own one in row 6.
    EXPECT_EQ(avatar->GetTile(), world.field->GetTile(2, avatar->IsOpponent() ? 0 : 6));
    // On the board both are the field camera's alone: the stand's pictures and the status panel's world
    // canvas lie on a layer the flat screen cameras cull (the stand template itself also serves screens).
    const int screens = layouts::ScreenCameraCullingMask();
    // The mask holds one bit per layer, so a picture on layer n is out of the screen cameras'
    // sight when bit n is clear. For layer 3 the tested bit is 1 << 3 = 8.
    for (auto* picture : avatar->stand()->GetComponentsInChildren<eng::anim::SpriteRenderer>(true))
      EXPECT_EQ(screens & (1 << picture->sceneObject().layer), 0) << picture->sceneObject().name();
    auto* canvas = avatar->statusView()->sceneObject().GetComponentInParent<eng::ui::Canvas>();
    ASSERT_NE(canvas, nullptr) << "the status panel is drawn through a canvas";
    EXPECT_EQ(canvas->renderMode, eng::ui::RenderMode::WorldSpace);
    EXPECT_EQ(screens & (1 << canvas->sceneObject().layer), 0);
  }

  BattleFieldStatusView& view = *opponent->statusView();
  EXPECT_EQ(view.hpText->text(), "20");
  // 20 - 30 would be -10; the model stops at 0 and the text shows the stopped value, not the raw
  // one.
  opponent->Damage(30);
  EXPECT_EQ(opponent->GetHP(), 0) << "hit points never go below 0";
  EXPECT_EQ(view.hpText->text(), "0");
  opponent->SetManaAndMaxMana(4, 6);
  EXPECT_EQ(view.manaText->text(), "4");
  EXPECT_EQ(view.manaMaxText->text(), "6");
  opponent->SetSecretCount(1);
  EXPECT_TRUE(view.m_SecretAnchor->sceneObject().activeSelf());

  // After set-up the same kind of call is accepted. Damaged is a passing state: it still holds
  // after 0.5 s and has gone back to Idle by itself when 1.2 s are over.
  opponent->ChangeState(FieldPermanentState::Damaged);
  world.w.host.Seconds(0.5);
  EXPECT_TRUE(opponent->IsState(FieldPermanentState::Damaged));
  world.w.host.Seconds(0.7);
  EXPECT_TRUE(opponent->IsState(FieldPermanentState::Idle));
}

// The sound needs several things at once: the own side active, mana equal to the maximum, a real
// change, and no earlier update in the same turn. Each row below takes away one of these, and the
// last row shows that the sound comes back.
TEST_F(FieldAvatarTest, PlaysTheManaSoundOnlyAtTheFirstUpdateOfATurnThatFillsTheMana) {
  ASSERT_TRUE(Ready());
  struct Step {
    int32_t turn;
    bool ownActive;
    int32_t mana, maxMana;
    bool sound;
  };
  const std::vector<Step> steps = {
      {1, true, 1, 1, true},    // fills at the first update of turn 1
      {1, true, 2, 2, false},   // a second update in the same turn
      {2, true, 1, 2, false},   // turn 2 starts without filling...
      {2, true, 2, 2, false},   // ...so the filling second update is silent
      {3, true, 2, 2, false},   // unchanged and equal
      {4, false, 3, 3, false},  // the opponent's turn
      {5, true, 4, 4, true},
  };
  std::size_t expected = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.turn) + ": " + std::to_string(step.mana) + "/" + std::to_string(step.maxMana));
    // Turn and active side are set before the mana, because the mana update is the moment at which
    // the sound is decided.
    data.SetTurnCount(step.turn);
    data.UpdatePlayerActive(step.ownActive ? kAvatarOwn : kAvatarOpp);
    own->SetManaAndMaxMana(step.mana, step.maxMana);
    // A running total, so a sound that comes in the wrong row fails at that row.
    expected += step.sound ? 1 : 0;
    EXPECT_EQ(ManaSounds(), expected);
    EXPECT_EQ(own->GetMana(), step.mana);
    // The turn is remembered on silent updates too. That is why turn 2 stays silent: its first
    // update, 1/2, already uses up the turn before 2/2 arrives.
    EXPECT_EQ(own->manaSETurnCount(), step.turn);
  }
  data.SetTurnCount(9);
  // A new turn and full mana, yet no sound, because the avatar belongs to the opponent while the
  // own side is active.
  opponent->SetManaAndMaxMana(9, 9);
  EXPECT_EQ(ManaSounds(), expected);
}

TEST_F(FieldAvatarTest, AnAttackerFocusesTheAvatarWithinItsRangeAndDimsItBeyond) {
  ASSERT_TRUE(Ready());
  struct Case {
    int32_t x, y;
    DisplayType expected;
  };
  // The opponent's avatar stands at (2, 0).
  const std::vector<Case> cases = {{1, 1, DisplayType::Focus}, {2, 4, DisplayType::Focus}, {1, 5, DisplayType::OutFocus}};
  // The cases are listed by growing distance, so the counter checks that they lie 1, 2 and 3 tiles
  // away. Adding or moving a row means keeping that sequence.
  int32_t distance = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(HexGeometry::GetDistance(2, 0, c.x, c.y), ++distance);
    // The attacker lives for one pass of the loop while the tile keeps a plain pointer to it, so
    // the tile must be emptied at the end of the pass.
    LongRangeUnit attacker(FieldType::Minion, false, kAvatarOwn, MasterCard(1, "Archer"), c.x, c.y);
    BattleTile* tile = world.field->GetTile(c.x, c.y);
    ASSERT_NE(tile, nullptr);
    tile->SetFieldObject(&attacker);
    AttackTarget target;
    target.attacker = &attacker;
    opponent->OnAttackTarget(target);
    ASSERT_NE(opponent->colorSequence(), nullptr);
    EXPECT_EQ(opponent->colorSequence()->displayType(), c.expected);
    // The buffs follow the avatar: the Hide flag is set when the avatar is dimmed at distance 3
    // and is not set when it is focused at 1 or 2.
    EXPECT_EQ(opponent->buffOwner()->flags.HasFlag(FieldBuffOwner::Flag::Hide), c.expected == DisplayType::OutFocus);
    world.w.host.Frame();
    tile->SetFieldObject(nullptr);
  }
}

TEST_F(FieldAvatarTest, TheOutFocusFadeGreysTheAvatarAndItsStatusAndIsNotRestartedWhileItRuns) {
  ASSERT_TRUE(Ready());
  opponent->SetDisplayType(DisplayType::OutFocus, BattleTileAnimationType::SkillTarget, true);
  // Kept only to compare identity: the same pointer later means the running fade was left alone, a
  // different one means a new fade was started.
  FieldObjectColorChanger* fade = opponent->colorSequence();
  world.w.host.Seconds(0.05);
  // The same request comes 0.05 s into the fade. Restarting here would begin the fade anew each
  // time a targeting event repeats.
  opponent->SetDisplayType(DisplayType::OutFocus, BattleTileAnimationType::SkillTarget, true);
  EXPECT_EQ(opponent->colorSequence(), fade);
  EXPECT_TRUE(opponent->buffOwner()->flags.HasFlag(FieldBuffOwner::Flag::Hide));
  // By now 0.35 s have passed in all, enough for both the avatar's colour and the status panel's
  // alpha to reach their end values.
  world.w.host.Seconds(0.3);
  EXPECT_EQ(opponent->facade()->avatarColor()->avatarColor(), FieldObjectColorChanger::kOutFocusColor);
  EXPECT_NEAR(opponent->statusView()->canvasGroup()->alpha, FieldObjectColorChanger::kOutFocusAlpha, 1e-4);
  // A different display type does replace the sequence, and it brings the colour back to white.
  opponent->SetDisplayType(DisplayType::Default, BattleTileAnimationType::None, true);
  EXPECT_NE(opponent->colorSequence(), fade);
  world.w.host.Seconds(0.3);
  EXPECT_EQ(opponent->facade()->avatarColor()->avatarColor(), eng::Color::white);
}

TEST_F(FieldAvatarTest, TheOpponentsHpIsHiddenOnlyInStoryStagesThatSaySo) {
  auto doc = LoadMiniMaster();
  // Story stage 7 hides the hit points and 9 shows them, while event stage 9 hides them. The same
  // id 9 with opposite answers tells which table was asked.
  doc["m_stage_battle_list"] = {{{"i", 7}, {"h", true}}, {{"i", 9}, {"h", false}}};
  doc["m_event_stage_battle_list"] = {{{"i", 9}, {"h", true}}};
  MasterDataManager::Create();
  // The master data set is shared by the whole process, so it is taken back at the end of the test
  // to keep it from reaching other tests.
  MasterDataManager::SetMasterDataSet(ReadySet(doc));
  struct Case {
    const char* name;
    std::optional<BattleConstDefines::BattleType> type;
    int32_t eventId, stageBattleId;
    bool hidden;
  };
  using T = BattleConstDefines::BattleType;
  // The order counts: the first row needs an empty cache, and once a later row has stored a match
  // nothing removes it again. With an event id of 1 the event table is asked first and the story
  // table is used only when the stage is absent there, as with stage 7.
  const std::vector<Case> cases = {
      {"no cache", std::nullopt, 0, 7, false},
      {"free battle", T::Free, 0, 7, false},
      {"story stage that hides", T::Story, 0, 7, true},
      {"story stage that shows", T::Story, 0, 9, false},
      {"event stage decides", T::Story, 1, 9, true},
      {"event stage missing: the story stage", T::Story, 1, 7, true},
      {"nothing in the master", T::Story, 1, 8, false},
  };
  VM& vm = *world.w.vm;
  vm.cache = std::make_shared<CacheManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.type) {
      auto cache = std::make_shared<BattleMatchCache>();
      cache->battleType = *c.type;
      cache->eventId = c.eventId;
      cache->stageBattleId = c.stageBattleId;
      vm.cache->Set(CacheKey::BattleMatch, cache);
    }
    EXPECT_EQ(opponent->IsHiddenHp(), c.hidden);
    // The own hit points stay visible in every row, also where the stage hides the opponent's.
    EXPECT_FALSE(own->IsHiddenHp());
  }
  MasterDataManager::SetMasterDataSet(nullptr);
}

// An avatar whose parts will never come fails the battle instead of holding its set-up for ever: a stand
// with no template at once, parts still loading only once 30 s of battle time have passed; once each.
TEST_F(FieldAvatarTest, AnAvatarWhosePartsNeverComeFailsTheBattleOnceByTheClock) {
  ASSERT_TRUE(Ready());
  ASSERT_FALSE(controller.HasFailed());
  struct Case {
    const char* name;
    int32_t assetId;
    bool stalled;
  };
  for (const Case& c : {Case{"no stand template", 999, false}, Case{"parts that never load", 4, true}}) {
    SCOPED_TRACE(c.name);
    // A controller of its own for each case, so that the failure can be told apart from the
    // fixture's controller, which has to stay unfailed.
    BattleController failing;
    failing.battleDataManager = &data;
    failing.subscription = &world.hub;
    auto avatar = std::make_shared<MasterData::MAvatar>();
    avatar->id = 6;
    avatar->asset_id = c.assetId;
    BattleData side;
    side.Initialize(avatar);
    // Starts before Setup so that errors logged during set-up are caught as well, and ends with
    // the pass, so each case counts only its own lines.
    eng::testing::LogCapture logs;
    // Has to come before Setup, which is what asks for the parts; the huge delay keeps them
    // loading for the whole case.
    if (c.stalled) world.w.host.DelayLoads(1000000);
    PlayerParam param;
    param.PlayerID = 40;
    param.HP = 20;
    FieldAvatar* late = registry->CreateAvatar(40);
    late->Setup(&failing, std::make_shared<BattlePlayerModel>(param), &side, world.field->GetFieldAvatarFacade(true));
    const char* line = "FieldAvatar: no template for the avatar of player 40";
    if (c.stalled) {
      // 29.5 s is just short of the 30 s limit and the further 1.0 s brings it to 30.5 s, so the
      // two checks enclose the limit.
      world.w.host.Seconds(29.5);
      EXPECT_FALSE(failing.HasFailed()) << "parts still loading are waited for";
      EXPECT_TRUE(late->IsState(FieldPermanentState::Init));
      world.w.host.Seconds(1.0);
    } else {
      world.w.host.Seconds(2.0);
    }
    EXPECT_TRUE(failing.HasFailed());
    EXPECT_TRUE(logs.Contains(line, eng::LogType::Error));
    EXPECT_TRUE(logs.Contains("The battle cannot go on: an avatar's template is missing", eng::LogType::Error));
    EXPECT_FALSE(late->IsSetupDone());
    // Waits longer than another whole limit, so a second failure from a clock that started again
    // would show up in the counts.
    world.w.host.Seconds(31.0);
    EXPECT_EQ(logs.Count(line, eng::LogType::Error), 1u) << "the failure is taken once";
    EXPECT_EQ(logs.Count("The battle cannot go on", eng::LogType::Error), 1u);
    EXPECT_FALSE(controller.HasFailed()) << "the avatars that loaded leave their own battle alone";
    // The avatar still holds pointers to this pass's controller and battle data, so it is killed
    // before they go out of scope. The load delay is put back as well.
    late->Kill();
    world.w.host.DelayLoads(1);
    world.w.host.Frame();
  }
}

// This overload takes the side from its last argument and not from the place: the avatar is put on
// the own side's place and still reports itself as the opponent. With no battle data, the model
// starts with 20 hit points, 3 of 10 mana and an empty hand.
TEST_F(FieldAvatarTest, TheSecondSetUpMakesAFreshModelWithoutBattleData) {
  FieldAvatar* spare = registry->CreateAvatar(30);
  spare->Setup(world.field->GetFieldAvatarFacade(false), nullptr, 30, true);
  ASSERT_TRUE(world.w.host.RunUntil([&] { return spare->IsSetupDone(); }, 200));
  EXPECT_TRUE(spare->IsOpponent());
  EXPECT_EQ(spare->GetUID(), 30);
  EXPECT_EQ(spare->GetHP(), 20);
  EXPECT_EQ(spare->GetMana(), 3);
  EXPECT_EQ(spare->model()->maxMana.Value(), 10);
  EXPECT_EQ(spare->GetHandNum(), 0);
  ASSERT_NE(spare->statusView(), nullptr);
  EXPECT_EQ(spare->statusView()->hpText->text(), "20");
}

}  // namespace
}  // namespace Vantor::Tests

namespace Vantor::Tests {
namespace {

TEST_F(FieldAvatarTest, ASkillChoiceFocusesTheAvatarsItAcceptsAndDimsTheOthers) {
  ASSERT_TRUE(Ready());
  FakeFieldObject invoker(FieldType::Minion, false, kAvatarOwn, MasterCard(1, "Mage"), 2, 4);
  // The rule accepts only players of the opposing side as seen from the invoker, who belongs to
  // the own side. The opponent's avatar fits, the own avatar fails on the side alone.
  TargetSelectInfo rule;
  rule.legion = MasterData::MTarget::Legion::Opponent;
  rule.type = MasterData::MTarget::TargetType::Player;
  SkillTarget choice;
  choice.invoker = &invoker;
  choice.infos = {rule};
  choice.selectType = MasterData::SkillSelectType::Single;
  choice.isDisplayCursor = true;
  // An avatar that has had no colour change yet may have no sequence, which counts as Default.
  auto shown = [](FieldAvatar* a) { return a->colorSequence() ? a->colorSequence()->displayType() : DisplayType::Default; };

  own->OnBeginSkillTarget(choice);
  opponent->OnBeginSkillTarget(choice);
  EXPECT_EQ(shown(opponent), DisplayType::Focus);
  EXPECT_EQ(shown(own), DisplayType::OutFocus);

  // A tile list that leaves the opponent's tile out dims it too.
  choice.tiles = {world.field->GetTile(2, 2)};
  // The opponent stands at (2, 0) and the list holds only (2, 2), so the tile list overrules a
  // rule that the avatar still meets.
  opponent->OnSkillTarget(choice);
  EXPECT_EQ(shown(opponent), DisplayType::OutFocus);

  // Ending the choice clears both looks, focused and dimmed, so neither avatar keeps a mark from
  // the last choice.
  opponent->OnEndSkillTarget(choice);
  own->OnEndSkillTarget(choice);
  EXPECT_EQ(shown(opponent), DisplayType::Default);
  EXPECT_EQ(shown(own), DisplayType::Default);
}

TEST_F(FieldAvatarTest, TheFacadeIsReadyOnceTheEnterAnimationHasLandedAndHandsTheCameraOn) {
  ASSERT_TRUE(Ready());
  FieldAvatarFacade* place = opponent->facade();
  eng::Camera* camera = world.field->GetCamera();
  place->SetCamera(camera);
  // The field camera must reach the canvases below the place, the status panel's among them, as a
  // world space canvas is drawn and hit-tested through its camera.
  for (eng::ui::Canvas* canvas : place->GetComponentsInChildren<eng::ui::Canvas>(true))
    EXPECT_EQ(canvas->worldCamera.get(), camera);
  bool shown = false;
  place->avatarAnimation()->PlayEnterAnimation([&] { shown = true; });
  world.w.host.Frames(3);
  EXPECT_FALSE(place->AvatarReady()) << "still dropping in";
  // The callback and the ready flag are awaited one after the other, so the test does not demand
  // that both change in the same frame.
  EXPECT_TRUE(world.w.host.RunUntil([&] { return shown; }, 200));
  EXPECT_TRUE(world.w.host.RunUntil([&] { return place->AvatarReady(); }, 200));
}

}  // namespace
}  // namespace Vantor::Tests
