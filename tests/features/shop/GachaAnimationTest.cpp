/*
 * Plays the gacha opening on a copy of its prefab at three levels: the box timeline, the master's
 * movements of the whole scene, and the turn of single cards. The fixture builds the copy anew for
 * each test, and parts are looked up by their path below the root. The timeline is posed with
 * SetTime, whereas the other animations are started and then given host time. Positions, scales,
 * alphas and active flags are compared afterwards, so the seconds passed to Run decide which
 * moment is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/shop/gacha/GachaLayouts.h"
#include "features/shop/gacha/GachaPresenter.h"
#include "features/shop/gacha/UIGachaAnimationTween.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"

namespace {

using namespace Vantor;
using eng::Vector3;

// The pack opening's template copied on its own, with tweens that wait for Play as in the game.
struct GachaLayoutTest : ::testing::Test {
  // Exists before SetUp runs, which needs a current engine. The pointers below own nothing; they
  // refer to the instantiated copy and its components.
  eng::testing::Host host;
  eng::SceneObject* root = nullptr;
  GachaView* view = nullptr;
  UIGachaAnimationMaster* master = nullptr;
  UIGachaAnimationTween* box = nullptr;

  void SetUp() override {
    // Set before Instantiate, so that it already holds for a tween built while the prefab is
    // copied.
    tw::settings().autoPlay = false;
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    RegisterGachaLayouts(registry);
    auto prefab = registry.Get(GachaPresenter::kDefaultViewPath);
    ASSERT_NE(prefab, nullptr);
    root = &eng::Instantiate(*prefab);
    view = root->GetComponent<GachaView>();
    master = root->GetComponent<UIGachaAnimationMaster>();
    box = root->GetComponent<UIGachaAnimationTween>();
    ASSERT_TRUE(view && master && box);
    // The tests index slots 0 to 6 without a check of their own, so a layout with another count
    // has to stop here.
    ASSERT_EQ(view->m_GachaCardItems.size(), 7u);
  }
  eng::Transform& At(const std::string& path) const {
    eng::Transform* t = root->transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return *t;
  }
  float Alpha(const std::string& path) const {
    return At(path).sceneObject().GetComponent<eng::ui::Image>()->color().a;
  }
  UIGachaCardSetButtonAnimation& Anim(size_t i) const { return *view->m_GachaCardItems[i]->m_GachaCardAnimation; }
  // The master places a card by moving this parent, while the bob moves the animation's own node.
  // Reading the parent therefore gives a steady position even when the bob is running.
  eng::Transform& SlotParent(size_t i) const { return *view->m_GachaCardItems[i]->transform().parent(); }
  void Run(double seconds) { host.Seconds(seconds); }
};

void ExpectNear(Vector3 got, Vector3 want, float eps = 0.05f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

// ---- the box timeline

TEST_F(GachaLayoutTest, TheBoxTimelineIsOnlySoughtAndItsPartsStartWhereTheLastEnded) {
  box->SetTime(0);
  ASSERT_TRUE(box->sequence().has_value());
  EXPECT_NEAR(box->sequence()->Duration(), UIGachaAnimationTween::kLength, 1e-3f);
  // A second of host time must leave the box as it was, because SetTime poses the sequence without
  // starting it.
  Run(1.0);
  EXPECT_FALSE(box->sequence()->IsPlaying());
  ExpectNear(At("Anchor").localScale(), Vector3::one);

  const char* jewel = "Anchor/Box/Key/Bord/Mask/CenterJewelry";
  struct Case {
    float time;
    float anchorScale;
    float jewelAngle;  // read back in [0, 360)
    float lidY;
  };
  // Each part's start shows what the one before left: A ends on scale 2, B turns the jewel by -70 and ends on
  // 2.2, C by -50 more and ends on 2.5, D lifts the lid by 20 and turns the jewel by -60, E flies it off.
  const std::vector<Case> cases = {{1.8f, 2.0f, 0, 160},  {2.4f, 2.2f, 290, 160}, {2.9f, 2.5f, 240, 160},
                                   {5.2f, 2.5f, 180, 180}, {6.4f, 1.2f, 180, 1780}};
  // The turns add up and are read back as positive angles: -70 reads 290, -70 - 50 = -120 reads
  // 240, and another -60 makes -180, read as 180. The lid goes from 160 to 180 in D, then 1600
  // further up to 1780 in E.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    box->SetTime(c.time);
    EXPECT_NEAR(At("Anchor").localScale().x, c.anchorScale, 1e-3f);
    EXPECT_NEAR(At(jewel).localEulerAngles().z, c.jewelAngle, 0.05f);
    EXPECT_NEAR(At("Anchor/Box/BoxTop").localPosition().y, c.lidY, 0.05f);
  }
  // The time is still 6.4 here, the last row of the table: the lid has not only flown off but
  // faded out too.
  EXPECT_NEAR(Alpha("Anchor/Box/BoxTop"), 0, 1e-4f);
  // The outer circles turned a whole turn in C.
  EXPECT_NEAR(At("Anchor/Box/Key/Bord/OutCircleSet").localEulerAngles().z, 290, 0.05f);

  box->SetTime(7.7f);
  EXPECT_NEAR(At("Anchor").localPosition().y, -2800, 0.05f);
  EXPECT_NEAR(At("Anchor/Box/Inner/CardPositionFront/Anchor5").localScale().x, 1, 1e-3f);

  // Seeking back from the end must bring back the start pose, including parts that were moved or
  // faded out on the way. The checks below cover the lid, both ring tops, the four corner jewels
  // and the first card.
  box->SetTime(0);
  ExpectNear(At("Anchor").localPosition(), {0, -170, 0});
  // The same angle as at 6.4 seconds. A whole turn does not show in the angle, so this value alone
  // cannot tell whether the circles have turned.
  EXPECT_NEAR(At("Anchor/Box/Key/Bord/OutCircleSet").localEulerAngles().z, 290, 0.05f);
  ExpectNear(At("Anchor/Box/BoxTop").localPosition(), {4, 160, 0});
  EXPECT_NEAR(Alpha("Anchor/Box/BoxTop"), 1, 1e-4f);
  for (const char* top : {"Anchor/Box/Key/RingWrapBack/Top", "Anchor/Box/Key/RingWrapFront/Top"}) {
    ExpectNear(At(top).localPosition(), {0, 0, 0});
    EXPECT_NEAR(Alpha(top), 1, 1e-4f);
  }
  for (int n = 1; n <= 4; ++n) {
    const std::string jewelImage = "Anchor/Box/Key/CornerJewelrySet/CornerJewelry" + std::to_string(n) + "/Image";
    EXPECT_NEAR(At(jewelImage).localPosition().y, 70, 0.05f);
    EXPECT_NEAR(Alpha(jewelImage), 1, 1e-4f);
  }
  ExpectNear(At("Anchor/Box/Inner/CardPositionBack/Anchor1").localPosition(), {-225, 130, 0});
  ExpectNear(At("Anchor/Box/Inner/CardPositionBack/Anchor1").localScale(), {0.45f, 0.45f, 1}, 1e-4f);
}

TEST_F(GachaLayoutTest, EachBuildDrawsItsOwnCardPathsFromTheSameStartPose) {
  // Seeks close to the end and collects the x of the seven card anchors; 1 to 4 sit under the back
  // group, 5 to 7 under the front one.
  auto cardsAtEnd = [&] {
    box->SetTime(7.7f);
    std::vector<float> xs;
    for (int n = 1; n <= 7; ++n)
      xs.push_back(At(std::string("Anchor/Box/Inner/") + (n <= 4 ? "CardPositionBack" : "CardPositionFront") +
                      "/Anchor" + std::to_string(n))
                       .localPosition()
                       .x);
    return xs;
  };
  // A fixed seed makes the draws repeatable, so whether the two builds differ does not depend on
  // the run.
  eng::Random::InitState(7);
  box->SetupAction();
  const auto first = cardsAtEnd();
  box->SetupAction();  // rewinds the old build first
  // Checked between the two builds: had the second one begun where the first left the cards, its
  // paths would start from the wrong pose.
  ExpectNear(At("Anchor/Box/Inner/CardPositionBack/Anchor1").localPosition(), {-225, 130, 0});
  const auto second = cardsAtEnd();
  EXPECT_NE(first, second);
  // The x targets are the fixed spread plus one of the small offsets.
  const float spread[] = {-400, 0, 400, 400, 0, -400, 0};
  // The limit is an offset of 60 plus a little for rounding; the first card, with a spread of
  // -400, may end between about -460 and -340.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_LE(std::abs(first[i] - spread[i]), 60.01f) << i;
}

// ---- the master's movements

std::shared_ptr<GachaViewModel> Pack(int cards, bool cutIn = false, bool desk = false, bool keyRare = false) {
  auto model = std::make_shared<GachaViewModel>();
  // Equal to the number of cards pushed below, so the model holds exactly one pack.
  model->m_CardNumByPack = cards;
  model->m_NaviCharacterCutInLegendary = cutIn;
  model->m_DeskObjRare = desk;
  model->m_KeyCenterImageRare = keyRare;
  for (int i = 0; i < cards; ++i) {
    GachaCard card;
    card.m_Rare = 1;
    model->m_GachaCards.push_back(card);
  }
  return model;
}

TEST_F(GachaLayoutTest, TheOpeningShowsTheNavigatorOnlyWithACutInAndThePromptAfterTheFadeIn) {
  // Both passes use the same view and master. Play(true) hides the navigator and the prompt in the
  // first pass, so Setup and In have to bring the scene back to its opening state for the second.
  for (bool cutIn : {false, true}) {
    SCOPED_TRACE(cutIn);
    view->Setup(Pack(5, cutIn, true, false));
    master->In();
    // Two moments are sampled: at 0.2 seconds the prompt is still hidden, and at about 1.7 it is
    // fully opaque with its touch loop running.
    Run(0.2);
    EXPECT_EQ(At("TopCharacter").sceneObject().activeSelf(), cutIn);
    EXPECT_FALSE(At("PanelButton").sceneObject().activeSelf());
    Run(1.5);
    EXPECT_TRUE(At("PanelButton").sceneObject().activeSelf());
    EXPECT_NEAR(At("PanelButton").sceneObject().GetComponent<eng::ui::CanvasGroup>()->alpha, 1, 1e-3f);
    ASSERT_TRUE(master->touchLoopSequence.has_value());
    EXPECT_TRUE(master->touchLoopSequence->IsPlaying());

    master->Play(true);
    Run(0.1);
    EXPECT_FALSE(At("TopCharacter").sceneObject().activeSelf());
    EXPECT_FALSE(At("PanelButton").sceneObject().activeSelf());
    EXPECT_TRUE(At("StayObject").sceneObject().activeSelf());
    EXPECT_FALSE(At("Anchor/Box/Key/Bord/CenterBack/Rare").sceneObject().activeSelf());
    EXPECT_TRUE(At("SkipButton").sceneObject().activeSelf());
    EXPECT_TRUE(master->playableDirector()->isPlaying());
    // All seven slots are checked although the pack has five cards: right after Play each one sits
    // at its place in the box lists, shrunk to 0.16.
    for (size_t i = 0; i < 7; ++i) {
      ExpectNear(SlotParent(i).localPosition(), {master->cardposBoxXList[i], master->cardposBoxYList[i], 0});
      ExpectNear(SlotParent(i).localScale(), Vector3::one * 0.16f, 1e-4f);
    }
    Run(1.1);
    EXPECT_FALSE(At("BlackFilter").sceneObject().activeSelf());
    // Stopped at the end of a pass so that the director is not still playing when the next one
    // starts.
    master->playableDirector()->Stop();
  }
}

TEST_F(GachaLayoutTest, CardsRiseToTheirPlacesAndOnlyTheFirstPackDarkensTheBackground) {
  // Three cards fill slots 0 to 2, which leaves slot 5 hidden.
  view->Setup(Pack(3));
  // Hidden slots are placed by their index all the same.
  EXPECT_FALSE(view->m_GachaCardItems[5]->sceneObject().activeSelf());
  master->SetupCardMoveTopAnimation();
  Run(2.0);
  // The cover has darkened to 0.6 and the box anchor has moved far below the screen's centre by
  // the time the cards reach their places.
  EXPECT_NEAR(master->m_BgCover->color().a, 0.6f, 1e-3f);
  EXPECT_NEAR(At("Anchor").localPosition().y, -3070, 0.05f);
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(SlotParent(i).localPosition(), {master->cardposXList[i], master->cardposYList[i], 0});
    ExpectNear(SlotParent(i).localScale(), Vector3::one * 1.3f, 1e-3f);
    // Every slot, hidden ones included, has its bob running once the rise is over.
    ASSERT_TRUE(Anim(i).loopSequence.has_value());
    EXPECT_TRUE(Anim(i).loopSequence->IsPlaying());
  }
  EXPECT_TRUE(master->flag.HasFlag(UIGachaAnimationMaster::Flag::CardAnimationEnd));

  // Cleared by hand first, so that any darkening by Play2 would show up in the alpha; it has to
  // stay at 0 while the cards again reach the same places.
  master->m_BgCover->SetColor({0, 0, 0, 0});
  master->Play2(true);
  Run(2.0);
  EXPECT_NEAR(master->m_BgCover->color().a, 0, 1e-4f);
  ExpectNear(SlotParent(0).localPosition(), {master->cardposXList[0], master->cardposYList[0], 0});
}

// ---- the card turn

TEST_F(GachaLayoutTest, ACardTurnsByItsRankAndOpensOnlyAfterThePop) {
  struct Case {
    const char* name;
    int32_t rare;
    bool isNew;
    float peak, rebound, pop;  // multipliers of the resting scale, seconds
    const char* frontEffect;   // the new-card effect played at the peak; null for none
    const char* rankEffect;    // the rank effect played at the peak; null for none
    bool border;
    eng::Color borderColor;
  };
  // The rank alone decides scales and timing; being new adds the border, the icon and, for the
  // known ranks listed, a front effect. Rank 7 takes the same 1.1, 1.05 and 0.8 as the common card
  // but plays no effect. The border colour of the owned card is never compared, since that card
  // shows no border.
  const std::vector<Case> cases = {
      {"new legend", 4, true, 1.5f, 1.4f, 1.2f, "NewFrontLegend", "LegendRank", true, {1, 0, 0.8f, 0.5f}},
      {"owned rare", 3, false, 1.3f, 1.2f, 1.0f, nullptr, "RareRank", false, {1, 1, 1, 0.5f}},
      {"new common", 1, true, 1.1f, 1.05f, 0.8f, "NewFrontDefault", nullptr, true, {1, 1, 1, 0.5f}},
      {"new, of no known rank", 7, true, 1.1f, 1.05f, 0.8f, nullptr, nullptr, true, {1, 1, 1, 0.5f}},
  };
  // Each row turns a card in a slot of its own, so nothing left over from an earlier turn can
  // affect it.
  for (size_t slot = 0; slot < cases.size(); ++slot) {
    const Case& c = cases[slot];
    SCOPED_TRACE(c.name);
    UIGachaCardSetButtonAnimation& anim = Anim(slot);
    // Read before Play, because the peak, the rebound and the final scale are all expected
    // relative to it.
    const float rest = anim.scaleNum;
    anim.m_Rare = c.rare;
    anim.m_IsNew = c.isNew;
    anim.Play(true);
    host.Frame();
    EXPECT_NEAR(anim.ScaleToNum, c.peak * rest, 1e-4f);
    EXPECT_NEAR(anim.ScaleToNumSecond, c.rebound * rest, 1e-4f);
    // Stops about 0.1 seconds before the pop, and the later Run(0.2) ends about 0.1 after it. The
    // new legend, with its pop at 1.2, is thus checked near 1.1 while still closed and near 1.3
    // when open.
    Run(c.pop - 0.1);
    EXPECT_FALSE(anim.m_IsOpen);
    eng::Transform& effects = view->m_GachaCardItems[slot]->transform();
    // All four effects are looked at for each card, so one that plays without being expected is
    // caught as well.
    for (const char* name : {"NewFrontLegend", "NewFrontDefault", "LegendRank", "RareRank"}) {
      // The null tests must come first: comparing a string with a null character pointer is
      // undefined.
      const bool played = (c.frontEffect && std::string(name) == c.frontEffect) ||
                          (c.rankEffect && std::string(name) == c.rankEffect);
      auto* particles = effects.Find(std::string("EffectSet/") + name)->sceneObject().GetComponent<eng::anim::ParticleSystem>();
      EXPECT_EQ(particles->isPlaying(), played) << name;
    }
    Run(0.2);
    EXPECT_TRUE(anim.m_IsOpen);
    // After the peak and the rebound the card is back at its resting scale.
    ExpectNear(anim.m_ObjSet->transform().localScale(), Vector3::one * rest, 1e-3f);
    EXPECT_EQ(anim.m_CardBorder->activeSelf(), c.border);
    EXPECT_EQ(anim.m_NewIcon->activeSelf(), c.isNew);
    EXPECT_TRUE(anim.m_EndEffectSet->activeSelf());
    if (c.border) {
      const eng::Color got = anim.m_CardBorder->GetComponent<eng::ui::Image>()->color();
      EXPECT_NEAR(got.r, c.borderColor.r, 1e-4f);
      EXPECT_NEAR(got.g, c.borderColor.g, 1e-4f);
      EXPECT_NEAR(got.b, c.borderColor.b, 1e-4f);
      EXPECT_TRUE(anim.effectLoopSequence && anim.effectLoopSequence->IsPlaying());
    }
    anim.Reset();
    EXPECT_FALSE(anim.m_CardBorder->activeSelf());
    EXPECT_FALSE(anim.m_NewIcon->activeSelf());
    // The sequence may be gone or merely inactive after Reset; both mean that the effect loop has
    // ended.
    EXPECT_FALSE(anim.effectLoopSequence && anim.effectLoopSequence->IsActive());
  }
}

TEST_F(GachaLayoutTest, AnAutomaticCardTurnsAsSoonAsItsBobStarts) {
  UIGachaCardSetButtonAnimation& anim = Anim(0);
  anim.m_Rare = 2;
  // Set before SetupCardSetting, which here leads to the turn without a call to Play. The 10
  // passed to it is the depth of the bob, so y must stay between 0 and -20.
  anim.m_IsAuto = true;
  anim.SetupCardSetting(10);
  Run(1.0);
  EXPECT_TRUE(anim.m_IsOpen);
  // The bob keeps going after the turn, between 0 and twice the depth below.
  EXPECT_TRUE(anim.loopSequence && anim.loopSequence->IsPlaying());
  // Sampled at one moment of a running loop, hence a range instead of an exact value, widened by
  // 0.01 for rounding.
  const float y = anim.transform().localPosition().y;
  EXPECT_LE(y, 0.01f);
  EXPECT_GE(y, -20.01f);
}

}  // namespace
