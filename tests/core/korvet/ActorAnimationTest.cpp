#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/ActorColorType.h"
#include "core/korvet/Actor.h"
#include "core/korvet/ActorAnimation.h"
#include "core/korvet/ActorAnimeType.h"
#include "battle/rules/ActorColor.h"
#include "core/korvet/SkelColor.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace actor_animation_test {

using Vantor::ActorAnimation;

std::shared_ptr<kit::skel::SkeletonData> Data(std::vector<kit::skel::Animation> animations) {
  auto d = std::make_shared<kit::skel::SkeletonData>("unit");
  d->animations = std::move(animations);
  return d;
}

std::shared_ptr<kit::skel::SkeletonData> FullData() {
  std::vector<kit::skel::Animation> all;
  for (int i = 0; i <= 10; ++i) all.push_back({ActorAnimeTypeExtension::GetName(static_cast<ActorAnimeType>(i)), 1.0f});
  return Data(all);
}

struct Completions : Vantor::ICompleteAnimationHandler {
  int count = 0;
  void OnComplete() override { ++count; }
};

struct Unit {
  eng::SceneObject& obj;
  kit::skel::SkeletonAnimation& skel;
  kit::skel::SkeletonAnimation* shadow = nullptr;
  ActorAnimation* anim = nullptr;

  explicit Unit(std::shared_ptr<kit::skel::SkeletonData> data, bool withShadow = false)
      : obj(eng::CreateObject("Unit")), skel(obj.AddComponent<kit::skel::SkeletonAnimation>()) {
    skel.skeletonDataAsset = data;
    skel.Initialize(true);
    if (withShadow) {
      auto& s = eng::CreateObject("Shadow").AddComponent<kit::skel::SkeletonAnimation>();
      s.skeletonDataAsset = data;
      s.Initialize(true);
      shadow = &s;
    }
    anim = &obj.AddComponent<ActorAnimation>();
    anim->m_ShadowSkeletonAnimation = shadow;
  }
  std::string Current(kit::skel::SkeletonAnimation& s) const {
    auto e = s.state()->GetCurrent(0);
    return e ? e->name : "";
  }
  bool CurrentLoops() const {
    auto e = skel.state()->GetCurrent(0);
    return e && e->loop;
  }
};

TEST(ActorAnimeTypeExtensionTest, Tables) {
  EXPECT_EQ(ActorAnimeTypeExtension::GetName(ActorAnimeType::NegativeR), "06-negative-r");
  EXPECT_EQ(ActorAnimeTypeExtension::GetByName("04-attack-r"), ActorAnimeType::AttackR);
  EXPECT_EQ(ActorAnimeTypeExtension::GetByName("99-none"), ActorAnimeType::Idling);
  ActorAnimeType r = ActorAnimeType::Idling;
  EXPECT_TRUE(ActorAnimeTypeExtension::TryGetReverseAnime(ActorAnimeType::PositiveR, r));
  EXPECT_EQ(r, ActorAnimeType::Positive);
  EXPECT_FALSE(ActorAnimeTypeExtension::TryGetReverseAnime(ActorAnimeType::Moving, r));
  EXPECT_EQ(r, ActorAnimeType::Moving);
  EXPECT_EQ(ActorAnimeTypeExtension::GetNextForDetail(ActorAnimeType::Special), ActorAnimeType::Idling);
  EXPECT_EQ(ActorAnimeTypeExtension::GetNextForDetail(ActorAnimeType::Negative), ActorAnimeType::Special);
  EXPECT_EQ(ActorAnimeTypeExtension::GetNextForDetail(ActorAnimeType::IdlingR), ActorAnimeType::IdlingR);
}

TEST(ActorAnimationTest, SetupPutsTheUnitOnCharaAndIdles) {
  eng::testing::Host host;
  Unit u(FullData(), true);
  Completions c;
  u.anim->Setup(&c);
  EXPECT_EQ(u.skel.sortingLayerName(), "Chara");
  EXPECT_EQ(u.skel.sortingOrder(), 1);
  EXPECT_EQ(u.Current(u.skel), "01-idling");
  EXPECT_EQ(u.Current(*u.shadow), "01-idling");
  EXPECT_TRUE(u.anim->IsLoopAnimation());
  host.Seconds(2.5);
  EXPECT_EQ(c.count, 0);  // looping motions never report
}

TEST(ActorAnimationTest, AMirroredUnitPlaysTheDominantHandVariants) {
  eng::testing::Host host;
  struct Case {
    ActorAnimeType asked;
    const char* played;
  };
  const Case cases[] = {
      {ActorAnimeType::Attack, "04-attack-r"},
      {ActorAnimeType::Moving, "03-moving"},
      {ActorAnimeType::AttackR, "04-attack"},
  };
  Unit u(FullData(), true);
  u.anim->SetHasDominantHandAnim(true);
  u.obj.transform().SetLocalScale({-1, 1, 1});
  for (const auto& c : cases) {
    u.anim->SetAnimation(c.asked, false);
    EXPECT_EQ(u.Current(u.skel), c.played);
    EXPECT_EQ(u.Current(*u.shadow), c.played);
  }
  u.obj.transform().SetLocalScale({1, 1, 1});  // not mirrored: as asked
  u.anim->SetAnimation(ActorAnimeType::Attack, false);
  EXPECT_EQ(u.Current(u.skel), "04-attack");
}

TEST(ActorAnimationTest, MissingMotionsFallBackToIdlingOrKeepTheCurrentOne) {
  eng::testing::Host host;
  Unit withIdle(Data({{"01-idling", 1}, {"04-attack", 1}}));
  withIdle.anim->SetAnimation(ActorAnimeType::Attack, false);
  withIdle.anim->SetAnimation(ActorAnimeType::Special, false);
  EXPECT_EQ(withIdle.Current(withIdle.skel), "01-idling");
  EXPECT_TRUE(withIdle.CurrentLoops());
  EXPECT_FALSE(withIdle.anim->HasAnimationType(ActorAnimeType::Special));
  EXPECT_TRUE(withIdle.anim->HasAnimationType(ActorAnimeType::Attack));

  Unit bare(Data({{"04-attack", 1}}));
  bare.anim->SetAnimation(ActorAnimeType::Attack, true);
  bare.anim->SetTimeScale(3);
  bare.anim->SetAnimation(ActorAnimeType::Special, false);
  EXPECT_EQ(bare.Current(bare.skel), "04-attack");
  EXPECT_FLOAT_EQ(bare.anim->GetTimeScale(), 1.0f);
}

TEST(ActorAnimationTest, EveryMotionStartsAtNormalSpeed) {
  eng::testing::Host host;
  Unit u(FullData(), true);
  u.anim->SetTimeScale(2);
  EXPECT_FLOAT_EQ(u.anim->GetTimeScale(), 2.0f);
  EXPECT_FLOAT_EQ(u.shadow->timeScale, 2.0f);
  u.anim->SetAnimation(ActorAnimeType::Positive, false);
  EXPECT_FLOAT_EQ(u.anim->GetTimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(u.shadow->timeScale, 1.0f);
}

TEST(ActorAnimationTest, ANonLoopingMotionReportsOnceWhenItCompletes) {
  eng::testing::Host host;
  Unit u(FullData(), true);
  Completions c;
  u.anim->SetupCompleteHandler(&c);
  u.anim->SetAnimation(ActorAnimeType::Attack, false);
  EXPECT_FALSE(u.anim->IsLoopAnimation());
  host.Seconds(0.5);
  EXPECT_EQ(c.count, 0);
  host.Seconds(2.0);
  EXPECT_EQ(c.count, 1);  // the shadow reports nothing
  u.anim->SetEnabled(false);
  u.anim->SetEnabled(true);
  u.anim->SetAnimation(ActorAnimeType::Attack, false);
  host.Seconds(1.5);
  EXPECT_EQ(c.count, 2);  // re-subscribed once, not twice
}

TEST(ActorAnimationTest, WithoutARendererNothingHappens) {
  eng::testing::Host host;
  auto& a = eng::CreateObject("Empty").AddComponent<ActorAnimation>();
  a.SetAnimation(ActorAnimeType::Attack, false);
  a.SetTimeScale(2);
  EXPECT_FLOAT_EQ(a.GetTimeScale(), 0.0f);
  EXPECT_FALSE(a.IsLoopAnimation());
  EXPECT_FALSE(a.HasAnimationType(ActorAnimeType::Idling));
}

TEST(ActorColorTest, TintsWithTheProductOfBothColoursInTheLatePass) {
  eng::testing::Host host;
  Unit u(FullData());
  auto& color = u.obj.AddComponent<Vantor::ActorColor>();
  host.Frame();
  EXPECT_EQ(u.skel.skeleton()->GetColor(), eng::Color::white);
  color.SetColor(Vantor::ActorColorType::Dead);
  host.Frame();
  EXPECT_EQ(u.skel.skeleton()->GetColor(), eng::Color(0.7f, 0, 0, 1));
  color.SetColor2(Vantor::ActorColorType::Drag);
  color.SetAlpha(0.5f);
  host.Frame();
  // The product blend weights by the second colour's alpha: (0.7, 0, 0, 0.5) by (0.8, 0.8, 0.8, 0.8).
  EXPECT_EQ(u.skel.skeleton()->GetColor(), eng::Color(0.448f, 0, 0, 0.32f));
  color.ResetColor();
  host.Frame();
  EXPECT_EQ(u.skel.skeleton()->GetColor(), eng::Color::white);
}

TEST(ActorColorTypeTest, ColoursAndTheNotImplementedError) {
  EXPECT_EQ(Vantor::ActorColorTypeExtension::GetColor(Vantor::ActorColorType::Appear), eng::Color(1, 1, 1, 1));
  EXPECT_EQ(Vantor::ActorColorTypeExtension::GetColor(Vantor::ActorColorType::Drag), eng::Color(0.8f, 0.8f, 0.8f, 0.8f));
  try {
    Vantor::ActorColorTypeExtension::GetColor(static_cast<Vantor::ActorColorType>(7));
    FAIL() << "no error";
  } catch (const Vantor::NotImplementedError& e) {
    EXPECT_STREQ(e.what(), "未実装");
  }
}

TEST(SkelColorTest, StartsOpaqueAndFadesOnRequest) {
  eng::testing::Host host;
  Unit u(FullData());
  auto& sc = u.obj.AddComponent<SkelColor>();
  host.Frame();
  EXPECT_FLOAT_EQ(sc.skelAlpha, 1.0f);
  EXPECT_FLOAT_EQ(u.skel.skeleton()->GetColor().a, 1.0f);
  sc.OnChangeAlpha(0.25f);
  EXPECT_EQ(u.skel.skeleton()->GetColor(), eng::Color(1, 1, 1, 0.25f));
  EXPECT_FLOAT_EQ(sc.nowAlpha, 0.25f);
}

TEST(ActorTest, Defaults) {
  Vantor::Actor a;
  EXPECT_EQ(a.scale, eng::Vector3(1, 1, 1));
  EXPECT_EQ(a.dir, Vantor::ActorDirection::Right);
  EXPECT_EQ(a.anime, ActorAnimeType::Idling);
  EXPECT_TRUE(a.isLoop);
}

}  // namespace actor_animation_test
