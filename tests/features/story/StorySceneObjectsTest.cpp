/*
 * Runs the story scene's characters, effects, backgrounds, bubbles and stage inside a test host
 * and checks places, colours and completion at chosen times. SceneWorld registers the templates
 * before a test makes its nodes; a node has no instance until some frames have run, so most tests
 * let it load first. The Create calls return steps that the tests poll with IsDone and end with
 * Dispose, while h.Frames and h.host.Seconds move time on. The later tests make assets from named
 * builders with JSON parameters and follow those parameters into the loaded objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "battle/rules/StoryBgImageEffect.h"
#include "features/story/scene/StorySceneLayouts.h"
#include "features/story/scene/StorySceneObjects.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/skel/SkeletonAnimation.h"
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

// Tolerance for colours, scales and places reached by float tweens. The animation table uses a
// wider 0.01 for anchored positions, where distances run up to 200.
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

// Templates of one character, one effect with an inactive particle child and one background; the story
// scene's own (the stage, the talk character, the builders by name).
struct SceneWorld : ::testing::Test {
  // The members h and stage are built before this body runs, so the harness is up when the
  // registry is fetched from the current engine.
  SceneWorld() {
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    registry.Add("character/stand/storyprefab/storystandhero", [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root("storystandhero").Rect(eng::Anchor::MiddleCenter, {0, 0}, {400, 800});
      root.Child("Body").Rect(eng::Anchor::StretchAll).Add<eng::ui::Image>();
    });
    registry.Add("story/talkeffect/prefabs/talkeffect3", [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root("talkeffect3");
      // Half a second leaves room for the tests to look at the effect mid-way, at 0.25, and past
      // its end, at 0.6.
      root.Add<Vantor::StoryTalkEffect>().m_Duration = 0.5f;
      root.Child("Sparks").Active(false).Add<eng::anim::ParticleSystem>();
    });
    registry.Add("story/bg/prefabs/itemstorybgforest", [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root("itemstorybgforest").Rect(eng::Anchor::StretchAll);
      auto& item = root.Add<Vantor::StoryTalkBackGroundViewItem>();
      item.m_Image = &root.Child("Image").Rect(eng::Anchor::StretchAll).Add<eng::ui::Image>();
    });
    Vantor::RegisterStorySceneLayouts(registry);
  }

  // A per-name asset as a bundle's template entry makes it: a builder named with its parameters.
  void AddNamed(const std::string& path, std::string_view builder, const nlohmann::json& params) {
    // The template is named after the last part of its path: "story/talkbubble/prefabs/loud" gives
    // "loud". A path without a slash would be used whole, since npos + 1 wraps to 0. If the
    // builder refuses the parameters, the assertion leaves this helper before the asset is added.
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    std::string error;
    auto made = registry.Build(builder, params, path.substr(path.rfind('/') + 1), &error);
    ASSERT_NE(made, nullptr) << error;
    h.host.AddTestAsset(path, made);
  }

  // Three frames let the template load and the instance appear. The check is an EXPECT because an
  // ASSERT returns without a value and cannot be used in a function that returns one.
  NodeRef<Vantor::Character> LoadedCharacter() {
    auto chara = Vantor::MakeNode<Vantor::Character>(*h.vm, &stage.transform(), std::string("hero"));
    h.Frames(3);
    EXPECT_NE(chara->image(), nullptr);
    return chara;
  }

  // Has to stay ahead of stage: members are built in declaration order, and the stage object is
  // created in the world the harness sets up.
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
  // Checked before any time passes, because creating the step must already put the character at
  // its start. Otherwise it would show for one frame at its anchor, fully opaque.
  ExpectVec(chara->instance()->transform().localPosition(), 200, 0, 0);
  ExpectColor(chara->image()->color(), 1, 1, 1, 0);
  EXPECT_FALSE(player->IsDone());
  // A tenth of a second more than the tween's length, so that rounding to whole frames cannot
  // leave it unfinished.
  h.host.Seconds(1.1);
  ExpectVec(chara->instance()->transform().localPosition(), 0, 0, 0);
  ExpectColor(chara->image()->color(), 1, 1, 1, 1);
  EXPECT_TRUE(player->IsDone());
  player->Dispose();
}

TEST_F(SceneWorld, ExitWithFadeTurnsWhiteThenFadesWithTheLineColour) {
  auto chara = LoadedCharacter();
  // A tint unlike both white and gray, so the white expected right after the call can only come
  // from the exit step itself.
  chara->image()->SetColor(eng::Color(0.2f, 0.3f, 0.4f, 0.6f));
  auto player =
      chara->CreateMoveSequence(Move(Orn::EnterExitType::Exit, Orn::CharaPosition::Left, true, 1.0f, Orn::CharaColor::Gray));
  ExpectColor(chara->image()->color(), 1, 1, 1, 1);
  h.host.Seconds(0.5);
  // Alpha is replaced by 0 in the comparison so that only red, green and blue are matched exactly.
  // They already hold the line's gray half-way through, while alpha is still falling and is
  // checked as a range, without fixing its ease.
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

  // A place away from the anchor makes a snap to zero visible. The exit snaps there as the step is
  // created, and as position 9 has no target it then stays for the whole 0.5 seconds. Without a
  // fade the line's black is set at once with full alpha.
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

  // A move kind that is neither enter nor exit ignores even a valid position and the fade. Its
  // step still lasts the full 0.5 seconds, so whoever waits for it waits as long as the line says.
  t.SetLocalPosition(eng::Vector3(40, 50, 0));
  auto odd = chara->CreateMoveSequence(Move(static_cast<Orn::EnterExitType>(5), Orn::CharaPosition::Right, true, 0.5f));
  EXPECT_NEAR(odd->sequence().Duration(), 0.5f, kEps);
  h.host.Seconds(0.6);
  ExpectVec(t.localPosition(), 40, 50, 0);
  EXPECT_TRUE(odd->IsDone());
}

TEST_F(SceneWorld, BuildAnimationFollowsItsTable) {
  // The factors in the expected values are eases at half time: out-quad gives 1 - 0.5 * 0.5 = 0.75
  // and in-quad gives 0.5 * 0.5 = 0.25. Delight, for example, rises 200 in its first 0.2 seconds
  // and falls back in the next 0.2, so it stands at 150 both at 0.1 and at 0.3.
  struct Row {
    Orn::CharaAnimation animation;
    float duration;
    // For Joy, Surprised, Shake and Damage this is the full duration, so those rows check only the
    // length and the return to rest.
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
    // Place and scale are reset for each row because the sequence before was killed at its sample
    // time, which leaves the character displaced.
    rect->SetAnchoredPosition({0, 0});
    rect->SetLocalScale({1, 1, 1});
    // The animation is added to the sequence passed in, and Goto then moves it straight to the
    // sample time. No frames run, so the sample does not depend on the frame length.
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
    // Only some displacement is asked for, not an exact point. The sample time of 0.2 lies inside
    // both animations, which last 0.6 and 0.5 seconds.
    EXPECT_GT(std::abs(p.x) + std::abs(p.y), 1.0f) << static_cast<int>(animation);
    sequence.Kill();
  }

  // Numbers without an animation add nothing, so the sequence keeps length 0 and a line using one
  // does not wait.
  for (int none : {0, 11, -1}) {
    tw::Sequence sequence = chara->BuildAnimation(static_cast<A>(none), tw::NewSequence());
    EXPECT_NEAR(sequence.Duration(), 0, kEps) << none;
    sequence.Kill();
  }
}

TEST_F(SceneWorld, ALineSetsDirectionAndColourAndWithoutAnimationIsDoneAtOnce) {
  auto chara = LoadedCharacter();
  eng::Transform& t = chara->instance()->transform();
  // Three different factors show that turning left changes only the sign of x: (1, 2, 3) becomes
  // (-1, 2, 3), and turning right restores it.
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
  // An unknown direction keeps the scale as it is, whereas an unknown colour, checked at the end
  // of this test, falls back to opaque white.
  chara->SetDir(static_cast<Orn::CharaDir>(7));
  ExpectVec(t.localScale(), 1, 2, 3);
  // The line without an animation was done after one frame; this one gets the same single frame
  // and must still be running, since Nods lasts 0.3 seconds.
  h.Frames(1);
  EXPECT_FALSE(nods->IsDone());
  h.host.Seconds(0.4);
  EXPECT_TRUE(nods->IsDone());
  ExpectColor(Vantor::Character::GetColor(static_cast<Orn::CharaColor>(5)), 1, 1, 1, 1);
}

TEST_F(SceneWorld, OperationsBeforeTheLoadDoNothingAndTheirStepIsDone) {
  auto chara = Vantor::MakeNode<Vantor::Character>(*h.vm, &stage.transform(), std::string("hero"));
  // No template is registered for this name or for the background's path, so these two stay
  // without an instance even after the frames below, while the hero and the effect are merely not
  // loaded yet.
  auto missing = Vantor::MakeNode<Vantor::Character>(*h.vm, &stage.transform(), std::string("nobody"));
  auto effect = Vantor::MakeNode<Vantor::Effect>(*h.vm, &stage.transform(), std::string("3"));
  auto bg = Vantor::MakeNode<Vantor::BackGround>(*h.vm, &stage.transform(), std::string("story/bg/prefabs/none"));
  // Each call hands back a finished step and not null, so the code that plays a script can poll it
  // as usual and move on.
  EXPECT_TRUE(chara->CreateMoveSequence(Move(Orn::EnterExitType::Enter, Orn::CharaPosition::Right, true, 1))->IsDone());
  EXPECT_TRUE(chara->CreateSerifSequence(Orn::CharacterSerif{})->IsDone());
  EXPECT_TRUE(effect->CreateSequence()->IsDone());
  EXPECT_FALSE(effect->IsLoop());
  effect->Play();
  chara->PlayEffect(effect.get());
  h.Frames(3);
  EXPECT_FALSE(effect->talkEffectPrefab().instance()->activeSelf());  // the early Play did nothing
  // Frames have run by now, so this shows that a load which finds nothing behaves like one still
  // under way.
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

  // Creating the step is enough to switch the effect on; no separate Play is needed.
  auto step = effect->CreateSequence();
  EXPECT_TRUE(made->activeSelf());
  // The search includes inactive objects because the template holds Sparks switched off. Should
  // playing fail to activate it, the next checks report that instead of a missing component.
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
  // This time the step reaches its own end before it is disposed, and the effect must be off
  // afterwards just as after the early disposal.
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
  // White with no alpha is the starting point: the background stays unseen until a fade step runs,
  // and the fade has a known colour to start from.
  ExpectColor(bg->item()->m_Image->color(), 1, 1, 1, 0);
  Orn::BackGroundColorFade fade;
  fade.toColor = eng::Color(0.2f, 0.4f, 0.6f, 1);
  fade.duration = 1;
  auto step = bg->CreateColorFadeSequence(fade);
  h.host.Seconds(0.5);
  const eng::Color mid = bg->item()->m_Image->color();
  // Red is on its way from 1 down to 0.2 while alpha rises from 0 to 1, so all channels travel
  // together. The ranges are wide to leave the ease open. The plain image fade tested further down
  // differs: it sets red, green and blue at once and moves only alpha.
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
  // State 1 is where the controller rests once its view is made. The same check after two more
  // frames shows that it does not move on from there.
  EXPECT_EQ(controller->state().GetState(), 1);
  ASSERT_NE(controller->view(), nullptr);
  EXPECT_EQ(controller->view()->sceneObject().transform().parent(), &stage.transform());
  h.Frames(2);
  EXPECT_EQ(controller->state().GetState(), 1);

  // The built-in stage: every layer, and its camera's filter off until a rate is set.
  Vantor::StoryBgView& view = *controller->view();
  EXPECT_NE(view.m_BgLayer.get(), nullptr);
  EXPECT_NE(view.m_CharacterAnchor.get(), nullptr);
  EXPECT_NE(view.m_EffectLayer.get(), nullptr);
  ASSERT_NE(view.m_BgFilter.get(), nullptr);
  EXPECT_NEAR(view.m_BgFilter->color().a, 0, kEps);
  ASSERT_NE(view.m_Camera.get(), nullptr);
  auto* filter = view.m_Camera->GetComponent<Vantor::StoryBgImageEffectController>();
  auto* effect = view.m_Camera->GetComponent<Vantor::StoryBgImageEffect>();
  ASSERT_NE(filter, nullptr);
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->enabled());
  // Setting a rate has two effects that belong together: it switches the image effect on and
  // writes the rate into the effect's material.
  filter->set_sepia(1);
  EXPECT_TRUE(effect->enabled());
  ASSERT_NE(effect->imageEffect(), nullptr);
  EXPECT_FLOAT_EQ(effect->imageEffect()->GetFloat("sepiaRate"), 1);
}

// The colour painted in a picture's sprite.
eng::Color PictureColour(const eng::ui::Image* image) {
  // Any missing link gives transparent black. The tests expect an alpha of 1 from this helper, so
  // an absent picture fails the comparison and does not crash.
  if (!image || !image->sprite() || !image->sprite()->texture()) return eng::Color(0, 0, 0, 0);
  return image->sprite()->texture()->GetPixel(0, 0);
}

std::string LabelOf(const eng::SceneObject* made) {
  const eng::ui::Text* text = made ? made->GetComponentInChildren<eng::ui::Text>(true) : nullptr;
  return text ? text->text() : std::string("<none>");
}

TEST_F(SceneWorld, PerNameAssetsMadeByTheBuildersLoadAndCarryTheirParameters) {
  using nlohmann::json;
  AddNamed("story/talkeffect/prefabs/talkeffectspark", Vantor::kStoryTalkEffectBuilder,
           {{"color", {{"r", 1}, {"g", 0.6}, {"b", 0}}}, {"label", "spark"}, {"duration", 1.5}, {"loop", true}});
  // An empty parameter object brings out the builder's defaults, checked below: no loop, a
  // duration of 0.5 seconds and no label.
  AddNamed("story/talkeffect/prefabs/talkeffectplain", Vantor::kStoryTalkEffectBuilder, json::object());
  AddNamed("character/stand/storyprefab/storystandaria", Vantor::kStoryCharacterBuilder,
           {{"color", {{"r", 0.2}, {"g", 0.4}, {"b", 0.6}, {"a", 1}}}, {"label", "Aria"}, {"speed", 3}});
  AddNamed("story/talkbubble/prefabs/loud", Vantor::kStoryBubbleBuilder, {{"label", "!"}});
  // The nodes get the short name and find the asset under their kind's path: "spark" loads
  // story/talkeffect/prefabs/talkeffectspark and "aria" loads
  // character/stand/storyprefab/storystandaria.
  auto spark = Vantor::MakeNode<Vantor::Effect>(*h.vm, &stage.transform(), std::string("spark"));
  auto plain = Vantor::MakeNode<Vantor::Effect>(*h.vm, &stage.transform(), std::string("plain"));
  auto aria = Vantor::MakeNode<Vantor::Character>(*h.vm, &stage.transform(), std::string("aria"));
  auto bubble = Vantor::MakeNode<Vantor::Bubble>(*h.vm, &stage.transform(), std::string("loud"));
  h.Frames(3);

  ASSERT_NE(spark->talkEffect(), nullptr);
  EXPECT_TRUE(spark->IsLoop());
  EXPECT_FLOAT_EQ(spark->talkEffect()->duration(), 1.5f);
  eng::SceneObject* sparkMade = spark->talkEffectPrefab().instance();
  EXPECT_FALSE(sparkMade->activeSelf());
  EXPECT_EQ(LabelOf(sparkMade), "spark");
  ExpectColor(PictureColour(sparkMade->GetComponentInChildren<eng::ui::Image>(true)), 1, 0.6f, 0, 1);  // opaque
  auto step = spark->CreateSequence();
  EXPECT_NEAR(step->sequence().Duration(), 1.5f, kEps);
  auto* particles = sparkMade->GetComponentInChildren<eng::anim::ParticleSystem>(true);
  ASSERT_NE(particles, nullptr);
  EXPECT_TRUE(particles->isPlaying());
  // The loop parameter has to reach the particles as well as the effect itself, or they would run
  // out while the effect goes on.
  EXPECT_TRUE(particles->loop);
  step->Dispose();
  EXPECT_FALSE(sparkMade->activeSelf());

  ASSERT_NE(plain->talkEffect(), nullptr);
  EXPECT_FALSE(plain->IsLoop());
  EXPECT_FLOAT_EQ(plain->talkEffect()->duration(), 0.5f);
  EXPECT_EQ(LabelOf(plain->talkEffectPrefab().instance()), "<none>");

  // The stand's colour is in its picture, so the moves' colours multiply it.
  ASSERT_NE(aria->image(), nullptr);
  ExpectColor(PictureColour(aria->image()), 0.2f, 0.4f, 0.6f, 1);
  EXPECT_EQ(LabelOf(aria->instance()), "Aria");
  auto enter = aria->CreateMoveSequence(Move(Orn::EnterExitType::Enter, Orn::CharaPosition::Left, true, 0.5f));
  ExpectVec(aria->instance()->transform().localPosition(), -200, 0, 0);
  // The image's own tint is plain white although the stand is blue, because the blue lies in the
  // picture and the move only fades alpha.
  ExpectColor(aria->image()->color(), 1, 1, 1, 0);
  h.host.Seconds(0.6);
  EXPECT_TRUE(enter->IsDone());

  ASSERT_NE(bubble->bubblePrefab().instance(), nullptr);
  EXPECT_EQ(LabelOf(bubble->bubblePrefab().instance()), "!");
}

TEST_F(SceneWorld, ABuilderRefusesAParameterOfTheWrongKindAndClampsColours) {
  using nlohmann::json;
  // The key is what the error must quote, and a channel inside a colour is named with its parent,
  // as in "color.r". Nothing is converted: 1 is no flag for loop, "1" is no number for red, and an
  // array is no colour. A duration of -1 has the right type but is refused as negative.
  struct Case {
    std::string_view builder;
    json params;
    const char* key;
  };
  const Case cases[] = {
      {Vantor::kStoryTalkEffectBuilder, {{"duration", "long"}}, "duration"},
      {Vantor::kStoryBackGroundBuilder, {{"duration", -1}}, "duration"},
      {Vantor::kStoryTalkEffectBuilder, {{"loop", 1}}, "loop"},
      {Vantor::kStoryCharacterBuilder, {{"color", "red"}}, "color"},
      {Vantor::kStoryCharacterBuilder, {{"color", {{"r", "1"}}}}, "color.r"},
      {Vantor::kStoryBubbleBuilder, {{"label", 3}}, "label"},
      {Vantor::kStoryBgStageBuilder, {{"color", json::array({0, 0, 0})}}, "color"},
  };
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params.dump());
    std::string error;
    EXPECT_EQ(registry.Build(c.builder, c.params, "bad", &error), nullptr);
    // The key is looked for with its quotes, so that a word of the message that happens to contain
    // it does not count.
    EXPECT_NE(error.find(std::string("\"") + c.key + "\""), std::string::npos) << error;
    EXPECT_NE(error.find(std::string(c.builder)), std::string::npos) << error;
  }

  std::string error;
  // Numbers out of range are clamped to 0 and 1, not refused: red 2 becomes 1, green -1 becomes 0
  // and alpha 3 becomes 1.
  auto bright = registry.Build(Vantor::kStoryBubbleBuilder, {{"color", {{"r", 2}, {"g", -1}, {"b", 0.4}, {"a", 3}}}},
                               "bright", &error);
  ASSERT_NE(bright, nullptr) << error;
  ExpectColor(PictureColour(bright->root()->GetComponent<eng::ui::Image>()), 1, 0, 0.4f, 1);
  // This colour has no alpha, and the camera must still get 1, the value used when the channel is
  // left out.
  auto stage = registry.Build(Vantor::kStoryBgStageBuilder, {{"color", {{"r", 0.1}, {"g", 0.2}, {"b", 0.3}}}}, "stage",
                              &error);
  ASSERT_NE(stage, nullptr) << error;
  const auto* camera = stage->root()->GetComponentInChildren<eng::Camera>(true);
  ASSERT_NE(camera, nullptr);
  ExpectColor(camera->backgroundColor, 0.1f, 0.2f, 0.3f, 1);
}

TEST_F(SceneWorld, ABackgroundTimelinePlaysToItsEndOrLoopsUntilDisposed) {
  AddNamed("story/bg/prefabs/itemstorybgsea", Vantor::kStoryBackGroundBuilder,
           {{"color", {{"r", 0}, {"g", 0.4}, {"b", 0.8}}}, {"label", "sea"}, {"duration", 1.0}});
  AddNamed("story/bg/prefabs/itemstorybgrain", Vantor::kStoryBackGroundBuilder, {{"duration", 0.5}, {"loop", true}});
  auto sea = Vantor::MakeNode<Vantor::BackGround>(*h.vm, &stage.transform(), std::string("story/bg/prefabs/itemstorybgsea"));
  auto rain =
      Vantor::MakeNode<Vantor::BackGround>(*h.vm, &stage.transform(), std::string("story/bg/prefabs/itemstorybgrain"));
  h.Frames(3);
  ASSERT_NE(sea->item(), nullptr);
  ExpectColor(sea->item()->m_Image->color(), 1, 1, 1, 0);  // invisible until faded in; the picture keeps its hue
  ExpectColor(PictureColour(sea->item()->m_Image.get()), 0, 0.4f, 0.8f, 1);
  EXPECT_EQ(LabelOf(&sea->item()->sceneObject()), "sea");
  eng::anim::TimelinePlayer* director = sea->item()->m_Timeline.get();
  ASSERT_NE(director, nullptr);
  EXPECT_FALSE(director->isPlaying());  // the step starts it

  auto step = sea->CreateTimelinePlayer();
  EXPECT_TRUE(director->isPlaying());
  EXPECT_FALSE(step->IsDone());
  h.host.Seconds(0.5);
  EXPECT_FALSE(step->IsDone());
  // The limit lies well under the 0.5 seconds that have passed, which leaves room for a late first
  // frame but still proves that the timeline moves.
  EXPECT_GT(director->time(), 0.3);
  h.host.Seconds(0.6);
  EXPECT_TRUE(step->IsDone());
  step->Dispose();

  ASSERT_NE(rain->item(), nullptr);
  auto looping = rain->CreateTimelinePlayer();
  h.host.Seconds(1.3);
  EXPECT_FALSE(looping->IsDone());  // wrapped twice, still playing
  // A looping timeline has no end of its own, so disposal must both finish the step and stop the
  // player. Otherwise the rain would go on after its step is over.
  looping->Dispose();
  EXPECT_TRUE(looping->IsDone());
  EXPECT_FALSE(rain->item()->m_Timeline->isPlaying());
}

TEST_F(SceneWorld, TheTalkCharacterFindsItsSkeletonAmongItsChildrenOnce) {
  auto made = eng::Engine::Current().Service<eng::PrefabRegistry>().Get(Vantor::kStoryTalkCharacterPath);
  ASSERT_NE(made, nullptr);
  eng::SceneObject& copy = eng::Instantiate(*made, &stage.transform());
  auto* item = copy.GetComponent<Vantor::StoryTalkCharacterViewItem>();
  ASSERT_NE(item, nullptr);
  // The field is empty in the copy until the first call of skeletonGraphic, which searches the
  // children and stores what it finds there.
  EXPECT_EQ(item->m_SkeletonGraphic.get(), nullptr);
  kit::skel::SkeletonGraphic* found = item->skeletonGraphic();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->sceneObject().transform().parent(), &copy.transform());  // the copy's, not the template's
  EXPECT_EQ(item->m_SkeletonGraphic.get(), found);

  // The graphic found first is still a child of the copy, so getting this second one back shows
  // that a filled field is used without a new search.
  eng::SceneObject& other = eng::CreateObject("OtherSkeleton", &copy.transform());
  auto& own = other.AddComponent<kit::skel::SkeletonGraphic>();
  item->m_SkeletonGraphic = &own;
  EXPECT_EQ(item->skeletonGraphic(), &own);  // a graphic set in the asset is used as it is
}

TEST_F(SceneWorld, TheFilterRunsExactlyWhileAFilterIsApplied) {
  eng::SceneObject& camera = eng::CreateObject("StoryCamera");
  auto& effect = camera.AddComponent<Vantor::StoryBgImageEffect>();
  effect.m_ImageEffect = eng::Material::Create("Story/Filter");
  auto& controller = camera.AddComponent<Vantor::StoryBgImageEffectController>();
  // One frame lets the controller start up, and with both rates at 0 it then switches the effect
  // off.
  h.Frames(1);
  EXPECT_FALSE(effect.enabled());  // both 0 when the controller is enabled
  controller.set_grayScale(0.5f);
  EXPECT_TRUE(effect.enabled());
  EXPECT_FLOAT_EQ(effect.m_ImageEffect->GetFloat("grayscaleRate"), 0.5f);
  // Setting one rate writes both. GetFloat returning 0 would not prove that by itself, so
  // HasProperty checks that the sepia rate was really written to the material.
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
  // With a duration of 0 the whole colour, alpha included, is set during the call, and no frame
  // has to run before the step is done.
  auto instant = Vantor::Story::SequencePlayer::CreateColorFadeSequence(&image, eng::Color(1, 0, 0, 1), 0);
  EXPECT_TRUE(instant->IsDone());
  ExpectColor(image.color(), 1, 0, 0, 1);

  image.SetColor(eng::Color(0, 0, 0, 0.2f));
  auto fade = Vantor::Story::SequencePlayer::CreateColorFadeSequence(&image, eng::Color(0, 1, 0, 1), 1);
  // Red, green and blue take the target at once and alpha keeps its old 0.2, from where it rises
  // to 1 over the second.
  ExpectColor(image.color(), 0, 1, 0, 0.2f);
  h.host.Seconds(0.5);
  EXPECT_GT(image.color().a, 0.25f);
  EXPECT_LT(image.color().a, 0.99f);
  EXPECT_NEAR(image.color().g, 1, kEps);
  // Disposal mid-way jumps to the end value and does not leave a half-faded image, so skipping a
  // line gives the same picture as waiting for it.
  fade->Dispose();
  ExpectColor(image.color(), 0, 1, 0, 1);
  EXPECT_TRUE(fade->IsDone());
  // Without an image there is nothing to fade, and the one-second duration is not waited out
  // either.
  EXPECT_TRUE(Vantor::Story::SequencePlayer::CreateColorFadeSequence(nullptr, eng::Color(0, 0, 0, 0), 1)->IsDone());
}

}  // namespace
