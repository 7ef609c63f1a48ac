#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "features/story/scene/StoryBgImageEffect.h"
#include "features/story/scene/StorySceneObjects.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "ui/PresenterHarness.h"

namespace {

namespace Orn = Vantor::Orn;
using Vantor::NodeRef;

constexpr float kEps = 1e-3f;

void ExpectColor(eng::Color c, float r, float g, float b, float a) {
  EXPECT_NEAR(c.r, r, kEps);
  EXPECT_NEAR(c.g, g, kEps);
  EXPECT_NEAR(c.b, b, kEps);
  EXPECT_NEAR(c.a, a, kEps);
}

void ExpectVec(eng::Vector3 v, float x, float y, float z) {
  EXPECT_NEAR(v.x, x, kEps);
  EXPECT_NEAR(v.y, y, kEps);
  EXPECT_NEAR(v.z, z, kEps);
}

// Templates of one character, one effect with an inactive particle child, one background and the stage.
struct SceneWorld : ::testing::Test {
  SceneWorld() {
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    registry.Add("character/stand/storyprefab/storystandhero", [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root("storystandhero").Rect(eng::Anchor::MiddleCenter, {0, 0}, {400, 800});
      root.Child("Body").Rect(eng::Anchor::StretchAll).Add<eng::ui::Image>();
    });
    registry.Add("story/talkeffect/prefabs/talkeffect3", [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root("talkeffect3");
      root.Add<Vantor::StoryTalkEffect>().m_Duration = 0.5f;
      root.Child("Sparks").Active(false).Add<eng::anim::ParticleSystem>();
    });
    registry.Add("story/bg/prefabs/itemstorybgforest", [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root("itemstorybgforest").Rect(eng::Anchor::StretchAll);
      auto& item = root.Add<Vantor::StoryTalkBackGroundViewItem>();
      item.m_Image = &root.Child("Image").Rect(eng::Anchor::StretchAll).Add<eng::ui::Image>();
    });
    registry.Add("story/bg/prefabs/itemstorybgbase", [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root("itemstorybgbase");
      auto& view = root.Add<Vantor::StoryBgView>();
      view.m_BgLayer = &root.Child("BgLayer").transform();
    });
  }

  NodeRef<Vantor::Character> LoadedCharacter() {
    auto chara = Vantor::MakeNode<Vantor::Character>(*h.vm, &stage.transform(), std::string("hero"));
    h.Frames(3);
    EXPECT_NE(chara->image(), nullptr);
    return chara;
  }

  presenter_test::Harness h;
  eng::SceneObject& stage = eng::CreateObject("Stage");
};

Orn::CharacterMove Move(Orn::EnterExitType enter, Orn::CharaPosition position, bool fade, float duration,
                        Orn::CharaColor color = Orn::CharaColor::Default) {
  Orn::CharacterMove move;
  move.enter = enter;
  move.position = position;
  move.fade = fade;
  move.duration = duration;
  move.color = color;
  return move;
}

TEST_F(SceneWorld, EnterFromTheRightWithFadeSlidesInFromTransparent) {
  auto chara = LoadedCharacter();
  auto player = chara->CreateMoveSequence(Move(Orn::EnterExitType::Enter, Orn::CharaPosition::Right, true, 1.0f));
  ExpectVec(chara->instance()->transform().localPosition(), 200, 0, 0);
  ExpectColor(chara->image()->color(), 1, 1, 1, 0);
  EXPECT_FALSE(player->IsDone());
  h.host.Seconds(1.1);
  ExpectVec(chara->instance()->transform().localPosition(), 0, 0, 0);
  ExpectColor(chara->image()->color(), 1, 1, 1, 1);
  EXPECT_TRUE(player->IsDone());
  player->Dispose();
}

TEST_F(SceneWorld, ExitWithFadeTurnsWhiteThenFadesWithTheLineColour) {
  auto chara = LoadedCharacter();
  chara->image()->SetColor(eng::Color(0.2f, 0.3f, 0.4f, 0.6f));
  auto player =
      chara->CreateMoveSequence(Move(Orn::EnterExitType::Exit, Orn::CharaPosition::Left, true, 1.0f, Orn::CharaColor::Gray));
  ExpectColor(chara->image()->color(), 1, 1, 1, 1);
  h.host.Seconds(0.5);
  const eng::Color mid = chara->image()->color();
  ExpectColor(eng::Color(mid.r, mid.g, mid.b, 0), 0.5f, 0.5f, 0.5f, 0);
  EXPECT_GT(mid.a, 0.05f);
  EXPECT_LT(mid.a, 0.95f);
  h.host.Seconds(0.6);
  ExpectColor(chara->image()->color(), 0.5f, 0.5f, 0.5f, 0);
  ExpectVec(chara->instance()->transform().localPosition(), -200, 0, 0);
  EXPECT_TRUE(player->IsDone());
}

TEST_F(SceneWorld, MovesOutsideTheTablesAddOnlyTheTimingTween) {
  auto chara = LoadedCharacter();
  eng::Transform& t = chara->instance()->transform();
  const auto outside = static_cast<Orn::CharaPosition>(9);

  t.SetLocalPosition(eng::Vector3(40, 50, 0));
  auto exit = chara->CreateMoveSequence(Move(Orn::EnterExitType::Exit, outside, false, 0.5f, Orn::CharaColor::Black));
  ExpectVec(t.localPosition(), 0, 0, 0);
  ExpectColor(chara->image()->color(), 0, 0, 0, 1);
  h.host.Seconds(0.6);
  ExpectVec(t.localPosition(), 0, 0, 0);
  EXPECT_TRUE(exit->IsDone());

  t.SetLocalPosition(eng::Vector3(40, 50, 0));
  auto enter = chara->CreateMoveSequence(Move(Orn::EnterExitType::Enter, outside, false, 0.5f));
  ExpectVec(t.localPosition(), 40, 50, 0);  // left where it is, then slides to its anchor
  h.host.Seconds(0.6);
  ExpectVec(t.localPosition(), 0, 0, 0);

  t.SetLocalPosition(eng::Vector3(40, 50, 0));
  auto odd = chara->CreateMoveSequence(Move(static_cast<Orn::EnterExitType>(5), Orn::CharaPosition::Right, true, 0.5f));
  EXPECT_NEAR(odd->sequence().Duration(), 0.5f, kEps);
  h.host.Seconds(0.6);
  ExpectVec(t.localPosition(), 40, 50, 0);
  EXPECT_TRUE(odd->IsDone());
}

TEST_F(SceneWorld, BuildAnimationFollowsItsTable) {
  struct Row {
    Orn::CharaAnimation animation;
    float duration;
    float at;  // a sample time
    eng::Vector2 position;  // anchored position at `at`
    float scale;            // uniform scale at `at`
  };
  using A = Orn::CharaAnimation;
  // Samples sit in the middle of a member, so each checks that member's ease and distance.
  const Row rows[] = {
      {A::Puzzled, 0.4f, 0.05f, {50 * 0.75f, 0}, 1},    // out-quad
      {A::Puzzled, 0.4f, 0.2f, {0, 0}, 1},              // in-out-quad half-way through -100
      {A::Refuse, 0.4f, 0.05f, {100 * 0.75f, 0}, 1},
      {A::Refuse, 0.4f, 0.35f, {-100 + 100 * 0.5f, 0}, 1},
      {A::Delight, 0.4f, 0.1f, {0, 200 * 0.75f}, 1},
      {A::Delight, 0.4f, 0.3f, {0, 200 - 200 * 0.25f}, 1},  // in-quad
      {A::Nods, 0.3f, 0.075f, {0, -100 * 0.75f}, 1},
      {A::Nods, 0.3f, 0.225f, {0, -100 + 100 * 0.25f}, 1},
      {A::Spark, 0.4f, 0.1f, {0, 0}, 1 + 0.2f * 0.75f},
      {A::Spark, 0.4f, 0.3f, {0, 0}, 1.2f - 0.2f * 0.25f},
      {A::Fear, 0.4f, 0.1f, {0, 0}, 1 - 0.2f * 0.75f},
      {A::Joy, 0.6f, 0.6f, {0, 0}, 1},
      {A::Surprised, 0.4f, 0.4f, {0, 0}, 1},
      {A::Shake, 0.5f, 0.5f, {0, 0}, 1},
      {A::Damage, 0.3f, 0.3f, {0, 0}, 1},
  };
  auto chara = LoadedCharacter();
  eng::RectTransform* rect = chara->instance()->rectTransform();
  ASSERT_NE(rect, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.animation));
    SCOPED_TRACE(row.at);
    rect->SetAnchoredPosition({0, 0});
    rect->SetLocalScale({1, 1, 1});
    tw::Sequence sequence = chara->BuildAnimation(row.animation, tw::NewSequence());
    EXPECT_NEAR(sequence.Duration(), row.duration, kEps);
    sequence.Goto(row.at);
    EXPECT_NEAR(rect->anchoredPosition().x, row.position.x, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition().y, row.position.y, 0.01f);
    EXPECT_NEAR(rect->localScale().x, row.scale, kEps);
    EXPECT_NEAR(rect->localScale().z, row.scale, kEps);
    sequence.Kill();
  }

  // A jump rises on the way; a shake leaves its place on the way.
  for (A animation : {A::Joy, A::Shake}) {
    rect->SetAnchoredPosition({0, 0});
    tw::Sequence sequence = chara->BuildAnimation(animation, tw::NewSequence());
    sequence.Goto(0.2f);
    const eng::Vector2 p = rect->anchoredPosition();
    EXPECT_GT(std::abs(p.x) + std::abs(p.y), 1.0f) << static_cast<int>(animation);
    sequence.Kill();
  }

  for (int none : {0, 11, -1}) {
    tw::Sequence sequence = chara->BuildAnimation(static_cast<A>(none), tw::NewSequence());
    EXPECT_NEAR(sequence.Duration(), 0, kEps) << none;
    sequence.Kill();
  }
}

TEST_F(SceneWorld, ALineSetsDirectionAndColourAndWithoutAnimationIsDoneAtOnce) {
  auto chara = LoadedCharacter();
  eng::Transform& t = chara->instance()->transform();
  t.SetLocalScale(eng::Vector3(1, 2, 3));
  Orn::CharacterSerif serif;
  serif.dir = Orn::CharaDir::Left;
  serif.color = Orn::CharaColor::Gray;
  serif.animation = Orn::CharaAnimation::None;
  auto player = chara->CreateSerifSequence(serif);
  ExpectVec(t.localScale(), -1, 2, 3);
  ExpectColor(chara->image()->color(), 0.5f, 0.5f, 0.5f, 1);
  h.Frames(1);
  EXPECT_TRUE(player->IsDone());

  serif.dir = Orn::CharaDir::Right;
  serif.animation = Orn::CharaAnimation::Nods;
  auto nods = chara->CreateSerifSequence(serif);
  ExpectVec(t.localScale(), 1, 2, 3);
  chara->SetDir(static_cast<Orn::CharaDir>(7));
  ExpectVec(t.localScale(), 1, 2, 3);
  h.Frames(1);
  EXPECT_FALSE(nods->IsDone());
  h.host.Seconds(0.4);
  EXPECT_TRUE(nods->IsDone());
  ExpectColor(Vantor::Character::GetColor(static_cast<Orn::CharaColor>(5)), 1, 1, 1, 1);
}

TEST_F(SceneWorld, OperationsBeforeTheLoadDoNothingAndTheirStepIsDone) {
  auto chara = Vantor::MakeNode<Vantor::Character>(*h.vm, &stage.transform(), std::string("hero"));
  auto missing = Vantor::MakeNode<Vantor::Character>(*h.vm, &stage.transform(), std::string("nobody"));
  auto effect = Vantor::MakeNode<Vantor::Effect>(*h.vm, &stage.transform(), std::string("3"));
  auto bg = Vantor::MakeNode<Vantor::BackGround>(*h.vm, &stage.transform(), std::string("story/bg/prefabs/none"));
  EXPECT_TRUE(chara->CreateMoveSequence(Move(Orn::EnterExitType::Enter, Orn::CharaPosition::Right, true, 1))->IsDone());
  EXPECT_TRUE(chara->CreateSerifSequence(Orn::CharacterSerif{})->IsDone());
  EXPECT_TRUE(effect->CreateSequence()->IsDone());
  EXPECT_FALSE(effect->IsLoop());
  effect->Play();
  chara->PlayEffect(effect.get());
  h.Frames(3);
  EXPECT_FALSE(effect->talkEffectPrefab().instance()->activeSelf());  // the early Play did nothing
  EXPECT_TRUE(missing->CreateMoveSequence(Move(Orn::EnterExitType::Exit, Orn::CharaPosition::Left, true, 1))->IsDone());
  Orn::BackGroundColorFade fade;
  fade.duration = 1;
  EXPECT_TRUE(bg->CreateColorFadeSequence(fade)->IsDone());
  EXPECT_TRUE(bg->CreateTimelinePlayer()->IsDone());
}

TEST_F(SceneWorld, AnEffectIsOffUntilPlayedAndItsStepSwitchesItOff) {
  auto effect = Vantor::MakeNode<Vantor::Effect>(*h.vm, &stage.transform(), std::string("3"));
  h.Frames(3);
  eng::SceneObject* made = effect->talkEffectPrefab().instance();
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->activeSelf());

  auto step = effect->CreateSequence();
  EXPECT_TRUE(made->activeSelf());
  auto* particles = made->GetComponentInChildren<eng::anim::ParticleSystem>(true);
  ASSERT_NE(particles, nullptr);
  EXPECT_TRUE(particles->sceneObject().activeSelf());
  EXPECT_TRUE(particles->isPlaying());
  h.host.Seconds(0.25);
  EXPECT_FALSE(step->IsDone());
  step->Dispose();  // mid-way: the end value and the effect off
  EXPECT_TRUE(step->IsDone());
  EXPECT_NEAR(effect->dummy, 1, kEps);
  EXPECT_FALSE(made->activeSelf());

  auto full = effect->CreateSequence();
  h.host.Seconds(0.6);
  EXPECT_TRUE(full->IsDone());
  full->Dispose();
  EXPECT_FALSE(made->activeSelf());

  // A character keeps the reference to the effect it stopped.
  auto chara = LoadedCharacter();
  chara->PlayEffect(effect.get());
  EXPECT_TRUE(made->activeSelf());
  chara->StopEffect();
  EXPECT_FALSE(made->activeSelf());
  EXPECT_EQ(chara->effect(), effect.get());
}

TEST_F(SceneWorld, ABackgroundStartsInvisibleAndFadesAllFourChannels) {
  auto bg = Vantor::MakeNode<Vantor::BackGround>(*h.vm, &stage.transform(),
                                                 std::string("story/bg/prefabs/itemstorybgforest"));
  h.Frames(3);
  ASSERT_NE(bg->item(), nullptr);
  ExpectColor(bg->item()->m_Image->color(), 1, 1, 1, 0);
  Orn::BackGroundColorFade fade;
  fade.toColor = eng::Color(0.2f, 0.4f, 0.6f, 1);
  fade.duration = 1;
  auto step = bg->CreateColorFadeSequence(fade);
  h.host.Seconds(0.5);
  const eng::Color mid = bg->item()->m_Image->color();
  EXPECT_GT(mid.r, 0.25f);
  EXPECT_LT(mid.r, 0.95f);
  EXPECT_GT(mid.a, 0.05f);
  h.host.Seconds(0.6);
  ExpectColor(bg->item()->m_Image->color(), 0.2f, 0.4f, 0.6f, 1);
  EXPECT_TRUE(step->IsDone());
  EXPECT_TRUE(bg->CreateTimelinePlayer()->IsDone());  // no timeline: done at the first poll
}

TEST_F(SceneWorld, TheStageLoadsItsBaseTemplateThenStays) {
  auto controller = Vantor::MakeNode<Vantor::StoryBgController>(*h.vm, &stage.transform());
  EXPECT_EQ(controller->view(), nullptr);
  h.Frames(4);
  EXPECT_EQ(controller->state().GetState(), 1);
  ASSERT_NE(controller->view(), nullptr);
  EXPECT_EQ(controller->view()->sceneObject().transform().parent(), &stage.transform());
  h.Frames(2);
  EXPECT_EQ(controller->state().GetState(), 1);
}

TEST_F(SceneWorld, TheFilterRunsExactlyWhileAFilterIsApplied) {
  eng::SceneObject& camera = eng::CreateObject("StoryCamera");
  auto& effect = camera.AddComponent<Vantor::StoryBgImageEffect>();
  effect.m_ImageEffect = eng::Material::Create("Story/Filter");
  auto& controller = camera.AddComponent<Vantor::StoryBgImageEffectController>();
  h.Frames(1);
  EXPECT_FALSE(effect.enabled());  // both 0 when the controller is enabled
  controller.set_grayScale(0.5f);
  EXPECT_TRUE(effect.enabled());
  EXPECT_FLOAT_EQ(effect.m_ImageEffect->GetFloat("grayscaleRate"), 0.5f);
  EXPECT_TRUE(effect.m_ImageEffect->HasProperty("sepiaRate"));
  EXPECT_FLOAT_EQ(effect.m_ImageEffect->GetFloat("sepiaRate"), 0);
  controller.set_grayScale(0);
  EXPECT_FALSE(effect.enabled());
  controller.set_sepia(-0.0f);  // zero in the sense of IsZero
  EXPECT_FALSE(effect.enabled());
  controller.set_sepia(0.3f);
  EXPECT_TRUE(effect.enabled());
  EXPECT_FLOAT_EQ(effect.m_ImageEffect->GetFloat("sepiaRate"), 0.3f);

  Vantor::Story::CameraTarget target;
  EXPECT_FLOAT_EQ(target.size(), 3);
}

TEST_F(SceneWorld, ColourFadeStepsAndDisposal) {
  eng::SceneObject& holder = eng::CreateObject("Filter");
  auto& image = holder.AddComponent<eng::ui::Image>();
  image.SetColor(eng::Color(0, 0, 0, 0.2f));
  auto instant = Vantor::Story::SequencePlayer::CreateColorFadeSequence(&image, eng::Color(1, 0, 0, 1), 0);
  EXPECT_TRUE(instant->IsDone());
  ExpectColor(image.color(), 1, 0, 0, 1);

  image.SetColor(eng::Color(0, 0, 0, 0.2f));
  auto fade = Vantor::Story::SequencePlayer::CreateColorFadeSequence(&image, eng::Color(0, 1, 0, 1), 1);
  ExpectColor(image.color(), 0, 1, 0, 0.2f);
  h.host.Seconds(0.5);
  EXPECT_GT(image.color().a, 0.25f);
  EXPECT_LT(image.color().a, 0.99f);
  EXPECT_NEAR(image.color().g, 1, kEps);
  fade->Dispose();
  ExpectColor(image.color(), 0, 1, 0, 1);
  EXPECT_TRUE(fade->IsDone());
  EXPECT_TRUE(Vantor::Story::SequencePlayer::CreateColorFadeSequence(nullptr, eng::Color(0, 0, 0, 0), 1)->IsDone());
}

}  // namespace
