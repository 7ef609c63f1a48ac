#include <gtest/gtest.h>

#include <string>

#include "battle/direction/cutin/BattleCutInLayouts.h"
#include "battle/direction/cutin/BattleCutInVSAnimation.h"
#include "battle/direction/cutin/BattleCutInVSDetail.h"
#include "battle/direction/cutin/BattleCutInVSTween.h"
#include "battle/direction/cutin/BattleVSElectroLine.h"
#include "battle/flow/Player.h"
#include "cards/DeckDetailWidgets.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/anim/Timeline.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "assets/PathUtility.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "ui/items/ItemWorld.h"

namespace {

using namespace Vantor;
using eng::Vector3;

eng::SceneObject& Child(eng::SceneObject& parent, const std::string& path) {
  eng::SceneObject* at = &parent;
  size_t begin = 0;
  while (begin <= path.size()) {
    const size_t end = path.find('/', begin);
    const std::string name = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    eng::Transform* found = at->transform().Find(name);
    at = found ? &found->sceneObject() : &eng::CreateObject(name, &at->transform());
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return *at;
}

float Alpha(eng::SceneObject& root, const std::string& path) {
  eng::Transform* t = path.empty() ? &root.transform() : root.transform().Find(path);
  return t->sceneObject().GetComponent<eng::ui::CanvasGroup>()->alpha;
}

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct VersusWorld : items_test::ItemWorld {
  eng::SceneObject& view = eng::CreateObject("BattleCutInVS");
  eng::SceneObject& player = Child(view, "CharacterSet/CharacterAnchorPlayer");
  eng::SceneObject& enemy = Child(view, "CharacterSet/CharacterAnchorEnemy");

  VersusWorld() {
    for (const char* path :
         {"CharacterSet/CharacterAnchorPlayer/LocalProperty/Rote/Anchor",
          "CharacterSet/CharacterAnchorEnemy/LocalProperty/Rote/Anchor", "BattleEffVS/BattleEffVS01",
          "BattleEffVS/BattleEffVS02", "DetalLayer/Player/VSDetailArea", "DetalLayer/Enemy/VSDetailArea",
          "AttackChoice/CardSetPlayer/LocalProperty/Turn", "AttackChoice/CardSetPlayer/LocalProperty/TurnEnd",
          "AttackChoice/CardSetEnemy/LocalProperty/Turn", "AttackChoice/CardSetEnemy/LocalProperty/TurnEnd",
          "AttackChoice/CardSetEnemy/LocalProperty/CardBlack", "Black"})
      Child(view, path);
  }
  eng::Transform& At(const std::string& path) { return *view.transform().Find(path); }
};

// ---- the play phase and the markers

struct VersusAnimationTest : ::testing::Test {
  VersusWorld w;
  eng::anim::TimelinePlayer& director = Child(w.view, "Director").AddComponent<eng::anim::TimelinePlayer>();
  BattleCutInVSAnimation* anim = nullptr;
  eng::SceneObject* markers[4] = {};

  void SetUp() override {
    director.playOnAwake = false;
    auto asset = eng::anim::TimelineAsset::Create("vs");
    asset->AddTrack<eng::anim::ActivationTrack>("pause").AddClip(0, 0.5);
    director.SetAsset(asset);
    // Fields are set before the component wakes, as a view asset would have them.
    eng::SceneObject& holder = eng::CreateObject("Holder", &w.view.transform());
    holder.SetActive(false);
    anim = &holder.AddComponent<BattleCutInVSAnimation>();
    anim->playableDirector = &director;
    anim->playerCharacter = &w.player;
    anim->enemyCharacter = &w.enemy;
    anim->characterPostionVecter3 = {5, 6, 7};
    const char* names[] = {"PlayerFirst", "PlayerSecond", "EnemyFirst", "EnemySecond"};
    for (int i = 0; i < 4; ++i) markers[i] = &Child(w.view, names[i]);
    anim->playerFirstImg = markers[0];
    anim->playerSecondImg = markers[1];
    anim->enemyFirstImg = markers[2];
    anim->enemySecondImg = markers[3];
    holder.SetActive(true);
  }
  std::string Shown() const {
    std::string s;
    for (eng::SceneObject* m : markers) s += m->activeSelf() ? "1" : "0";
    return s;
  }
};

TEST_F(VersusAnimationTest, CreationPlacesBothCharactersAndTheFlagPicksTheMarkers) {
  ExpectNear(w.player.transform().Find("LocalProperty")->localPosition(), {5, 6, 7});
  ExpectNear(w.enemy.transform().Find("LocalProperty")->localPosition(), {5, 6, 7});
  anim->SetAttackFirst(true);
  EXPECT_EQ(Shown(), "1001");
  anim->SetAttackFirst(false);
  EXPECT_EQ(Shown(), "0110");

  // Play applies the stored choice again, even over markers changed meanwhile.
  markers[0]->SetActive(true);
  int done = 0;
  anim->Play([&] { ++done; });
  EXPECT_EQ(Shown(), "0110");
  EXPECT_EQ(w.host.log().Count("BattleCutInVSAnimation SetupPlayAnimation"), 1u);
  w.host.Frames(3);
  EXPECT_TRUE(director.isPlaying());
  EXPECT_EQ(done, 0);
}

TEST_F(VersusAnimationTest, CompletionIsTheTimelinePlayersStopHeardOnlyWhileEnabled) {
  int done = 0;
  anim->Play([&] { ++done; });
  w.host.Frames(2);
  ASSERT_TRUE(director.isPlaying());
  director.Stop();
  EXPECT_EQ(done, 1);

  anim->SetEnabled(false);
  director.Play();
  director.Stop();
  EXPECT_EQ(done, 1);
  anim->SetEnabled(true);
  director.Play();
  director.Stop();
  EXPECT_EQ(done, 2);

  // A stop with no handler stored does nothing.
  anim->onComplete = nullptr;
  director.Play();
  director.Stop();
  EXPECT_EQ(done, 2);
}

// ---- the detail panels

BattleCutInVSDetail& MakeDetail(eng::SceneObject& area, bool withParts) {
  auto& detail = area.AddComponent<BattleCutInVSDetail>();
  if (!withParts) return detail;
  detail.nameText = &Child(area, "Name").AddComponent<eng::ui::Text>();
  detail.battlePointText = &Child(area, "Point").AddComponent<eng::ui::Text>();
  detail.m_Rank.m_Image = &Child(area, "Rank").AddComponent<eng::ui::Image>();
  detail.titleAnchor = &Child(area, "Title").transform();
  return detail;
}

TEST(VersusDetailTest, ShowsThePlayerAndHidesARankOrTitleWithAssetZero) {
  VersusWorld w;
  w.AddPrefab("interface/prefab/itemtitlename3");
  w.host.AddTestAsset("interface/textures/item_icon_rank_9",
                      eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2)));
  auto& shown = MakeDetail(w.At("DetalLayer/Player/VSDetailArea").sceneObject(), true);
  auto& hidden = MakeDetail(w.At("DetalLayer/Enemy/VSDetailArea").sceneObject(), true);
  auto& bare = MakeDetail(Child(w.view, "Bare"), false);

  Player me;
  me.Name = "ハル";
  me.RatingPoint = 1520;
  me.RankId = 80;
  me.TitleId = 60;
  me.Orgs = std::vector<int32_t>{1, 3, 0};
  Player other;
  other.Name = "Rival";
  other.RankId = 12345;  // unknown: the placeholder with asset 0
  other.TitleId = 999;

  w.holder->SetActive(true);
  auto& anim = Child(w.view, "Anim").AddComponent<BattleCutInVSAnimation>();
  anim.playerDetail = &shown;
  anim.enemyDetail = &hidden;
  anim.SetDetail(w.owner.get(), me, other);
  bare.Setup(w.owner.get(), other);  // nothing to fill: nothing breaks
  w.host.Frames(3);

  EXPECT_EQ(shown.parent(), w.owner.get());
  EXPECT_EQ(hidden.parent(), w.owner.get());
  EXPECT_EQ(shown.nameText->text(), "ハル");
  EXPECT_EQ(shown.battlePointText->text(), "1520");
  EXPECT_TRUE(shown.m_Rank.m_Image->sceneObject().activeSelf());
  EXPECT_NE(shown.m_Rank.m_Image->sprite(), nullptr);
  EXPECT_TRUE(shown.titleAnchor->sceneObject().activeSelf());
  EXPECT_EQ(shown.titleAnchor->childCount(), 1);

  EXPECT_EQ(hidden.nameText->text(), "Rival");
  EXPECT_EQ(hidden.battlePointText->text(), "0");
  EXPECT_FALSE(hidden.m_Rank.m_Image->sceneObject().activeSelf());
  EXPECT_FALSE(hidden.titleAnchor->sceneObject().activeSelf());
  EXPECT_EQ(hidden.titleAnchor->childCount(), 0);
  EXPECT_EQ(bare.parent(), w.owner.get());
}

TEST(VersusDetailTest, TheFactionViewShowsTheFirstThreeOrgs) {
  VersusWorld w;
  layouts::RegisterDeckWidgetLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
  eng::PrefabRegistry& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  (void)registry;
  eng::SceneObject& area = w.At("DetalLayer/Player/VSDetailArea").sceneObject();
  auto& detail = MakeDetail(area, false);
  auto& orgs = Child(area, "Orgs").AddComponent<DeckDetailOrgViewItem>();
  for (auto* slot : {&orgs.m_Main, &orgs.m_Sub, &orgs.m_Sub2}) *slot = &Child(area, "Slot" + std::to_string(slot - &orgs.m_Main));
  orgs.m_MainIcon = &orgs.m_Main->transform();
  orgs.m_SubIcon = &orgs.m_Sub->transform();
  orgs.m_Sub2Icon = &orgs.m_Sub2->transform();
  detail.m_OrgViewItem = &orgs;
  Player me;
  me.Orgs = std::vector<int32_t>{1, 3, 0, 2};
  detail.Setup(w.owner.get(), me);
  w.host.Frames(3);
  EXPECT_EQ(orgs.parent(), &detail);
  EXPECT_TRUE(orgs.m_Main->activeSelf());
  EXPECT_TRUE(orgs.m_Sub->activeSelf());
  EXPECT_FALSE(orgs.m_Sub2->activeSelf());
}

// ---- the choreography, scrubbed

struct VersusTweenTest : ::testing::Test {
  VersusWorld w;
  BattleCutInVSTween& tween = w.view.AddComponent<BattleCutInVSTween>();
  void Scrub(double t) {
    tween.SetTime(t);
    tween.SetTime(t);
  }
  eng::Transform& PlayerCard() { return w.At("AttackChoice/CardSetPlayer"); }
  eng::Transform& EnemyCard() { return w.At("AttackChoice/CardSetEnemy"); }
};

TEST_F(VersusTweenTest, SetUpValuesThenTheFromValuesAtTheStart) {
  w.At("AttackChoice/CardSetPlayer").SetLocalScale({3, 3, 3});
  tween.SetTime(0);  // builds
  ASSERT_TRUE(tween.sequence().has_value());
  EXPECT_NEAR(tween.sequence()->Duration(), BattleCutInVSTween::kLength, 1e-4f);
  ExpectNear(PlayerCard().localScale(), {1, 1, 1});
  ExpectNear(PlayerCard().localPosition(), {-1000, 0, 0});
  ExpectNear(EnemyCard().localPosition(), {1000, 0, 0});
  // "from" tweens show their from value as soon as the sequence is built
  ExpectNear(w.At("CharacterSet/CharacterAnchorPlayer/LocalProperty/Rote/Anchor").localPosition(), {735, 195, 0});
  ExpectNear(w.At("CharacterSet/CharacterAnchorEnemy/LocalProperty/Rote/Anchor").localPosition(), {-735, -50, 0});
  EXPECT_NEAR(w.At("DetalLayer/Player/VSDetailArea").localPosition().x, 500, 1e-3f);
  EXPECT_FLOAT_EQ(Alpha(w.view, "DetalLayer/Enemy/VSDetailArea"), 0);
  ExpectNear(w.At("BattleEffVS/BattleEffVS01").localScale(), {3, 3, 3});
  EXPECT_FLOAT_EQ(Alpha(w.view, "Black"), 1);
  EXPECT_FLOAT_EQ(Alpha(w.view, "AttackChoice/CardSetEnemy/LocalProperty/CardBlack"), 0);

  Scrub(0.7);
  ExpectNear(w.At("CharacterSet/CharacterAnchorPlayer/LocalProperty/Rote/Anchor").localPosition(), {25 - 0.5f, 195, 0},
             0.05f);
  EXPECT_FLOAT_EQ(Alpha(w.view, "Black"), 0);
  EXPECT_FLOAT_EQ(Alpha(w.view, "DetalLayer/Enemy/VSDetailArea"), 1);
}

TEST_F(VersusTweenTest, ScrubbedThroughTheCardsAndTheExit) {
  Scrub(1.7);
  EXPECT_NEAR(PlayerCard().localEulerAngles().z, 0, 1e-2f);
  Scrub(2.2);
  EXPECT_FLOAT_EQ(Alpha(w.view, "AttackChoice/CardSetPlayer/LocalProperty/Turn"), 0);
  EXPECT_FLOAT_EQ(Alpha(w.view, "AttackChoice/CardSetEnemy/LocalProperty/Turn"), 0);
  Scrub(4.1);
  ExpectNear(PlayerCard().localPosition(), {260, -638, 0}, 0.5f);
  ExpectNear(EnemyCard().localPosition(), {-260, 627, 0}, 0.5f);
  EXPECT_NEAR(PlayerCard().localScale().x, 1, 1e-3f);
  EXPECT_NEAR(w.At("AttackChoice").localEulerAngles().z, 0, 1e-2f);  // two full turns

  Scrub(5.4);
  for (eng::Transform* card : {&PlayerCard(), &EnemyCard()}) {
    EXPECT_GE(card->localScale().x, 1.0f - 1e-3f);
    EXPECT_NEAR(card->localScale().x, card->localScale().y, 1e-3f);
  }
  EXPECT_FLOAT_EQ(Alpha(w.view, "AttackChoice/CardSetPlayer/LocalProperty/TurnEnd"), 1);
  EXPECT_FLOAT_EQ(Alpha(w.view, "AttackChoice/CardSetEnemy/LocalProperty/TurnEnd"), 1);
  EXPECT_FLOAT_EQ(Alpha(w.view, "AttackChoice/CardSetEnemy/LocalProperty/CardBlack"), 0.7f);
  Scrub(5.7);
  ExpectNear(PlayerCard().localScale(), {1, 1, 1});
  ExpectNear(EnemyCard().localScale(), {1, 1, 1});
  ExpectNear(w.At("BattleEffVS").localScale(), {1, 1, 1});

  Scrub(6.8);
  EXPECT_FLOAT_EQ(Alpha(w.view, ""), 0);
  EXPECT_FLOAT_EQ(Alpha(w.view, "BattleEffVS"), 0);
  ExpectNear(PlayerCard().localPosition(), {1010, -638, 0}, 0.5f);
  ExpectNear(w.At("DetalLayer/Enemy/VSDetailArea").localPosition(), {-1010, 0, 0}, 0.5f);
  ExpectNear(w.At("CharacterSet/CharacterAnchorEnemy/LocalProperty/Rote/Anchor").localPosition(), {750, -50, 0}, 0.5f);

  // Back again: the cards return.
  Scrub(1.0);
  ExpectNear(PlayerCard().localPosition(), {-1000, 0, 0});
}

TEST_F(VersusTweenTest, ViewWithoutItsPartsStillBuildsAndScrubs) {
  eng::SceneObject& empty = eng::CreateObject("Empty");
  auto& bare = empty.AddComponent<BattleCutInVSTween>();
  bare.SetTime(0);
  bare.SetTime(3.0);
  bare.SetTime(6.8);
  EXPECT_FLOAT_EQ(Alpha(empty, ""), 0);
  EXPECT_EQ(w.host.log().Count("", eng::LogType::Exception), 0u);
}

TEST_F(VersusTweenTest, TheTimelinesControlTrackDrivesIt) {
  auto asset = eng::anim::TimelineAsset::Create("vs");
  asset->AddTrack<eng::anim::ControlTrack>("control").AddClip(0, BattleCutInVSTween::kLength, tween);
  auto& director = Child(w.view, "Director").AddComponent<eng::anim::TimelinePlayer>();
  director.playOnAwake = false;
  director.SetAsset(asset);
  for (double t : {0.0, 5.4}) {
    director.SetTime(t);
    director.Evaluate();
  }
  EXPECT_FLOAT_EQ(Alpha(w.view, "AttackChoice/CardSetEnemy/LocalProperty/CardBlack"), 0.7f);
}

// ---- the authored view

TEST(VersusViewTest, TheViewPlaysItsTimelineThroughTheChoreographyAndCompletesWithItsStop) {
  items_test::ItemWorld w;
  eng::PrefabRegistry& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  layouts::RegisterDeckWidgetLayouts(registry);
  layouts::RegisterBattleCutInVSLayout(registry);
  std::shared_ptr<eng::Prefab> prefab = registry.Get(PathUtility::GetUIPrefabPath("BattleCutInVS"));
  ASSERT_NE(prefab, nullptr);
  eng::SceneObject& view = eng::Instantiate(*prefab, &w.holder->transform());
  auto* anim = view.GetComponent<BattleCutInVSAnimation>();
  ASSERT_NE(anim, nullptr);
  for (const char* path : {"DetalLayer/Player/VSDetailArea", "DetalLayer/Enemy/VSDetailArea",
                           "AttackChoice/CardSetEnemy/LocalProperty/CardBlack", "BattleEffVS/BattleEffVS02",
                           "CharacterSet/CharacterAnchorEnemy/LocalProperty/Rote/Anchor", "Black"})
    EXPECT_NE(view.transform().Find(path), nullptr) << path;

  Player me;
  me.Name = "ハル";
  me.RankId = 80;
  Player other;
  other.Name = "Rival";
  anim->SetDetail(w.owner.get(), me, other);
  anim->SetAttackFirst(false);
  EXPECT_EQ(anim->playerDetail->nameText->text(), "ハル");
  EXPECT_EQ(anim->enemyDetail->nameText->text(), "Rival");

  int done = 0;
  anim->Play([&] { ++done; });
  ASSERT_TRUE(w.host.RunUntil([&] { return done > 0; }, 2000));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(anim->playableDirector->isPlaying());
  EXPECT_GE(anim->playableDirector->time(), 0.0);
  EXPECT_FALSE(anim->playerFirstImg->activeSelf());
  EXPECT_TRUE(anim->playerSecondImg->activeSelf());
  EXPECT_TRUE(anim->enemyFirstImg->activeSelf());
  // The control clip left past its end shows the last pose.
  EXPECT_FLOAT_EQ(Alpha(view, ""), 0);
  EXPECT_FLOAT_EQ(Alpha(view, "AttackChoice/CardSetEnemy/LocalProperty/CardBlack"), 0.7f);
  EXPECT_EQ(w.host.log().Count("", eng::LogType::Exception), 0u);
}

// ---- the electro line

struct ElectroLineTest : ::testing::Test {
  eng::testing::Host host;
  eng::SceneObject& object = eng::CreateObject("Line");
  eng::anim::LineRenderer& line = object.AddComponent<eng::anim::LineRenderer>();

  BattleVSElectroLine& Make(const std::function<void(BattleVSElectroLine&)>& set) {
    object.SetActive(false);
    auto& electro = object.AddComponent<BattleVSElectroLine>();
    set(electro);
    object.SetActive(true);
    host.Frame();
    return electro;
  }
};

TEST_F(ElectroLineTest, ARayWithNothingAheadOrNoSpacingDrawsNothing) {
  auto& ray = Make([](BattleVSElectroLine& e) {
    e.RayCast = true;
    e.EndPosition = {9, 9, 9};
  });
  EXPECT_EQ(ray.vertexCount(), 0);
  EXPECT_EQ(line.positionCount(), 0);
  ExpectNear(ray.EndPosition, {9, 9, 9});
  host.Frames(10);
  EXPECT_EQ(line.positionCount(), 0);

  eng::SceneObject& other = eng::CreateObject("Flat");
  auto& flatLine = other.AddComponent<eng::anim::LineRenderer>();
  other.SetActive(false);
  auto& flat = other.AddComponent<BattleVSElectroLine>();
  flat.DistancePerSegment = 0;
  flat.EndPosition = {0, 0, 5};
  other.SetActive(true);
  host.Frames(5);
  EXPECT_EQ(flatLine.positionCount(), 0);
  ExpectNear(flat.EndPosition, {0, 0, 5});
}

TEST_F(ElectroLineTest, ARayHitLaysTruncatedPointsUpToTheHit) {
  eng::SceneObject& wall = eng::CreateObject("Wall");
  wall.transform().SetPosition({0, 0, 2.3f});
  wall.AddComponent<eng::physics::BoxCollider>().size = {10, 10, 0.2f};
  auto& e = Make([](BattleVSElectroLine& l) {
    l.RayCast = true;
    l.Noise = 0;
  });
  ASSERT_EQ(e.vertexCount(), 4);  // 2.2 / 0.5
  ExpectNear(e.EndPosition, {0, 0, 1.5f});
  ExpectNear(line.GetPosition(1), {0, 0, 0.5f});
}

TEST_F(ElectroLineTest, NoNoiseNeverJittersAndBlendingKeepsTheEnds) {
  auto& calm = Make([](BattleVSElectroLine& e) {
    e.Noise = 0;
    e.EndPosition = {0, 0, 3};
  });
  ASSERT_EQ(calm.vertexCount(), 6);
  const std::vector<Vector3> laid = calm.basePoints();
  ExpectNear(laid.back(), {0, 0, 2.5f});
  ExpectNear(calm.EndPosition, {0, 0, 2.5f});  // without an end object the last point is the end
  host.Frames(30);
  EXPECT_EQ(line.GetPositions(), laid);

  eng::SceneObject& other = eng::CreateObject("Wild");
  auto& wildLine = other.AddComponent<eng::anim::LineRenderer>();
  eng::SceneObject& end = eng::CreateObject("End");
  end.transform().SetPosition({0, 0, 4});
  other.SetActive(false);
  auto& wild = other.AddComponent<BattleVSElectroLine>();
  wild.Noise = 0.5f;
  wild.EndObject = &end.transform();
  wild.EndPosition = {0, 0, 4};
  other.SetActive(true);
  eng::Random::InitState(3);
  bool moved = false;
  for (int i = 0; i < 30; ++i) {
    host.Frame();
    ASSERT_EQ(wildLine.positionCount(), 8);
    ExpectNear(wildLine.GetPosition(0), {0, 0, 0});
    ExpectNear(wildLine.GetPosition(7), {0, 0, 4});
    for (int p = 1; p < 7; ++p) {
      const Vector3 off = wildLine.GetPosition(p) - wild.basePoints()[static_cast<size_t>(p)];
      EXPECT_NEAR(off.z, 0, 1e-3f);  // right and up only
      EXPECT_LE(std::abs(off.x), 100.0f);
      if (off.sqrMagnitude() > 1) moved = true;
    }
  }
  EXPECT_TRUE(moved);
}

TEST_F(ElectroLineTest, KeepConnectFollowsTheEndsAndSpawnsTheEffectsThere) {
  eng::SceneObject& fx = eng::CreateObject("Spark");
  fx.SetActive(false);
  eng::SceneObject& start = eng::CreateObject("Start");
  eng::SceneObject& end = eng::CreateObject("End");
  end.transform().SetPosition({0, 0, 2});
  auto& e = Make([&](BattleVSElectroLine& l) {
    l.Noise = 0;
    l.KeepConnect = true;
    l.StartObject = &start.transform();
    l.EndObject = &end.transform();
    l.EndPosition = {0, 0, 2};
    l.FXStart = &fx;
    l.FXEnd = &fx;
  });
  ASSERT_NE(e.startEffect(), nullptr);
  ASSERT_NE(e.endEffect(), nullptr);
  EXPECT_EQ(e.endEffect()->transform().parent(), &object.transform());
  ExpectNear(e.endEffect()->transform().position(), {0, 0, 2});
  end.transform().SetPosition({2, 0, 0});
  host.Frame();
  ExpectNear(object.transform().forward(), {1, 0, 0});
  ExpectNear(e.basePoints()[1], {0.5f, 0, 0});
  ExpectNear(e.basePoints().back(), {2, 0, 0});
  ExpectNear(e.endEffect()->transform().position(), {2, 0, 0});
}

}  // namespace
