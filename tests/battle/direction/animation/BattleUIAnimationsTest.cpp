/*
 * Runs the battle UI animations in 10 ms frames and checks positions, scales, alphas and callbacks
 * just before and just after each expected change. Larger panels are built as prefabs through
 * Make, while small cases put objects together by hand. A phase that goes through an animation's
 * queue needs one StartFrame after Play, In or Out before Advance starts counting; calls that
 * begin at once go straight to Advance. Successive Advance calls add up, so a later check depends
 * on every frame spent before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "battle/direction/animation/BattleAvaterAnimation.h"
#include "battle/direction/animation/BattleCardFlipAnimations.h"
#include "battle/direction/animation/BattleDeckCardSetAnimation.h"
#include "battle/direction/animation/BattleDecorations.h"
#include "battle/direction/animation/BattleManaGaugeIcon.h"
#include "battle/direction/animation/BattleMinionAnimations.h"
#include "battle/direction/animation/BattleUIAnimationLayouts.h"
#include "battle/direction/animation/BattleWindowAnimations.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"
#include "platform/tween/Tween.h"
#include "ui/common/CameraManager.h"

namespace Vantor::Tests {
namespace {

constexpr double kStep = 0.01;

// Tweens off autoplay as at start-up, 10 ms frames, and the fixture layouts under test paths.
class BattleUIAnimationsTest : public ::testing::Test {
 protected:
  eng::testing::Host host;
  // Members initialise in declaration order, so host is constructed before this lookup through the
  // current engine runs.
  eng::PrefabRegistry& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();

  void SetUp() override {
    tw::settings().autoPlay = false;
    RegisterBattleUIAnimationLayouts(registry);
  }
  // Registers the layout under its name on first use and instantiates it. A second call with the
  // same name in one test reuses the first layout and ignores the new build function. The lambda
  // captures both arguments by copy, so it holds no reference into this call.
  template <class Build>
  eng::SceneObject& Make(const std::string& name, Build build) {
    const std::string path = "test/" + name;
    if (!registry.Contains(path)) registry.Add(path, [name, build](eng::PrefabBuilder& b) { build(b.Root(name)); });
    return eng::Instantiate(*registry.Get(path));
  }
  // The frame that takes a queued phase and starts it; times count from here.
  void StartFrame() { host.Frame(kStep); }
  void Advance(double seconds) {
    // Rounds because the binary quotient can land just below a whole number, and truncation would
    // then lose a frame. 0.11 s gives 11 frames; less than half a step gives none.
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) host.Frame(kStep);
  }
  static float LocalY(eng::SceneObject* o) { return o->transform().localPosition().y; }
  static float LocalX(eng::SceneObject* o) { return o->transform().localPosition().x; }
};

// The toughness change is held in the icon's own queue until Play. Taking 8 from 3 would give -5,
// and the label has to stop at 0.
TEST_F(BattleUIAnimationsTest, TheToughnessIconNeverShowsANegativeCountAndTakesTheDamageLook) {
  eng::SceneObject& panel = Make("Avater", [](eng::PrefabNode r) { BuildAvaterPanel(r, true); });
  auto* icon = panel.transform().Find("Parent/CommonIconBaseToughness")->sceneObject().GetComponent<CommonIconBaseToughnessAnimation>();
  ASSERT_NE(icon, nullptr);
  icon->Damage(3, 8);
  EXPECT_EQ(icon->toughnessText->text(), "20");  // queued only: nothing until the icon's queue runs
  host.Frames(5);
  EXPECT_EQ(icon->toughnessText->text(), "20");
  icon->Play();
  StartFrame();
  // The text and colours are read after a second frame, so the times below count from two frames
  // after Play.
  StartFrame();
  EXPECT_EQ(icon->toughnessText->text(), "0");
  EXPECT_EQ(icon->toughnessGradient->color1(), eng::Color(1, 0, 0, 1));
  EXPECT_EQ(icon->toughnessGradient->color2(), eng::Color(133 / 255.0f, 16 / 255.0f, 16 / 255.0f, 1));
  EXPECT_EQ(icon->toughnessOutline->color(), eng::Color::white);
  // Samples the scale twice: 0.5 at 0.3 s, then 0.3 at 0.6 s.
  Advance(0.3);
  EXPECT_NEAR(icon->transform().localScale().x, 0.5f, 1e-3f);
  Advance(0.3);
  EXPECT_NEAR(icon->transform().localScale().x, 0.3f, 1e-3f);
}

TEST_F(BattleUIAnimationsTest, TheAvatarDipsAndComesBackAndALoopingDipNeverCompletesSoItsQueueHolds) {
  eng::SceneObject& panel = Make("Avater", [](eng::PrefabNode r) { BuildAvaterPanel(r, true); });
  auto& avater = *panel.GetComponent<BattleAvaterAnimation>();
  eng::SceneObject* parent = &avater.parent->sceneObject();
  avater.Play();
  StartFrame();
  // Stops one frame short of the hit at 0.1 s, then steps to 0.11 s, which shows that the panel
  // queues the hit at that moment and not when Play is called.
  Advance(0.09);
  EXPECT_EQ(avater.commonIconBaseToughness->queuedCount(), 0);
  Advance(0.02);
  // The icon's hit is queued at 0.1 s, the damage number plays at 0.2 s.
  EXPECT_EQ(avater.commonIconBaseToughness->queuedCount(), 1);
  Advance(0.1);
  EXPECT_NEAR(LocalY(parent), -40, 1e-3f);
  EXPECT_TRUE(avater.battleDamageCount->IsPlaying());
  // Total 0.72 s: the parent is back at 0 and the phase has ended by itself, so the looping part
  // starts from rest.
  Advance(0.51);
  EXPECT_NEAR(LocalY(parent), 0, 1e-3f);
  EXPECT_FALSE(avater.IsPlaying());

  avater.SetLoop(true);
  bool done = false;
  bool behind = false;
  avater.Play([&] { done = true; });
  // This entry waits for the dip ahead of it to complete. A looping dip has no completion, so
  // after 5 s the entry is still queued and neither callback has run.
  avater.Enqueue(tw::NewSequence().OnComplete([&] { behind = true; }), AnimationBase::WaitMode::WAIT);
  StartFrame();
  Advance(5.0);
  EXPECT_FALSE(done);
  EXPECT_FALSE(behind);
  EXPECT_TRUE(avater.IsPlaying());
  EXPECT_EQ(avater.queuedCount(), 1);
  avater.SetPlayer(false);  // the opponent's panel dips up
  // The loop has no end of its own, so it is ended here before a single dip is played. The parent
  // is then at +40 at 0.2 s, where the first run had -40.
  avater.Stop();
  avater.kill();
  Advance(0.1);
  avater.SetLoop(false);
  avater.Play();
  StartFrame();
  Advance(0.2);
  EXPECT_NEAR(LocalY(parent), 40, 1e-3f);
}

TEST_F(BattleUIAnimationsTest, TheDamageNumberShowsTheValueAndReportsCompletionAt0_9) {
  eng::SceneObject& panel = Make("Avater", [](eng::PrefabNode r) { BuildAvaterPanel(r, true); });
  auto& count = *panel.transform().Find("BattleDamageCount")->sceneObject().GetComponent<BattleDamageCountAnimation>();
  // The number waits at alpha 0. SetDamage changes the text straight away, but only the started
  // phase brings the alpha to 1.
  EXPECT_FLOAT_EQ(count.GetComponent<eng::ui::CanvasGroup>()->alpha, 0);
  count.SetDamage(7);
  EXPECT_EQ(count.countText->text(), "7");
  bool done = false;
  count.Play([&] { done = true; });
  StartFrame();
  EXPECT_FLOAT_EQ(count.GetComponent<eng::ui::CanvasGroup>()->alpha, 1);
  Advance(0.2);
  EXPECT_NEAR(count.transform().localScale().x, 0.05f, 1e-4f);
  // Brings the time to 0.88 s, and the next step to 0.91 s, so the callback must fall between
  // them.
  Advance(0.68);
  EXPECT_FALSE(done);
  Advance(0.03);
  EXPECT_TRUE(done);
  EXPECT_NEAR(count.countObject->transform().localPosition().y, 40, 1e-3f);
  EXPECT_NEAR(count.GetComponent<eng::ui::CanvasGroup>()->alpha, 0, 1e-4f);
}

TEST_F(BattleUIAnimationsTest, TheDeckStackPilesFliesInOneAfterAnotherAndPlaysOnlyACardItHas) {
  // A fixed seed makes each run draw the same random values. The x checks below still test the
  // range and not particular numbers.
  eng::Random::InitState(7);
  eng::SceneObject& stack = Make("Deck", [](eng::PrefabNode r) { BuildDeckStack(r); });
  auto& deck = *stack.GetComponent<BattleDeckCardSetAnimation>();
  ASSERT_EQ(deck.cardList.size(), 30u);
  for (int i : {0, 29}) {
    eng::SceneObject* card = deck.cardList[static_cast<size_t>(i)].get();
    // Each card lies ten units below the one before: card 0 at 30, card 29 at 30 - 290 = -260. The
    // fly-in must bring card 29 back to that same -260.
    EXPECT_FLOAT_EQ(LocalY(card), 30.0f - 10.0f * static_cast<float>(i));
    EXPECT_EQ(card->rectTransform()->sizeDelta(), eng::Vector2(205, 287));
  }
  bool done = false;
  deck.In([&] { done = true; });
  // Every card is set below at once, each at its own x in [-1000, 999].
  for (const auto& card : deck.cardList) {
    EXPECT_FLOAT_EQ(LocalY(card.get()), -3000);
    EXPECT_GE(LocalX(card.get()), -1000);
    EXPECT_LT(LocalX(card.get()), 1000);
  }
  StartFrame();
  eng::SceneObject* last = deck.cardList[29].get();
  Advance(0.86);
  EXPECT_FLOAT_EQ(LocalY(last), -3000);  // copy 29 starts at 0.001 · 29 · 30 = 0.87 s
  Advance(0.03);
  EXPECT_GT(LocalY(last), -3000);
  Advance(1.0);
  EXPECT_NEAR(LocalY(last), -260, 1e-2f);
  // At 1.89 s the last card is in place, yet the callback has not run, so its landing must not be
  // taken as the end of In.
  EXPECT_FALSE(done);

  // Number 0 plays the last entry of the list, index 29, and not the first. The card leaves
  // upwards to 2300 while its image fades out.
  deck.cardPlayNum = 0;
  deck.Play();
  StartFrame();
  Advance(0.51);
  EXPECT_NEAR(LocalY(last), 2300, 1e-2f);
  EXPECT_NEAR(last->GetComponent<eng::ui::Image>()->color().a, 0, 1e-4f);

  eng::testing::LogCapture log;
  // With thirty cards the valid numbers are 0 to 29, so 30 is the first without a card. Play must
  // log an error and leave card 0 at its resting height with full alpha.
  deck.cardPlayNum = 30;
  eng::SceneObject* first = deck.cardList[0].get();
  deck.Play();
  StartFrame();
  Advance(0.5);
  EXPECT_TRUE(log.Contains("no card to play", eng::LogType::Error));
  EXPECT_NEAR(LocalY(first), 30, 1e-3f);
  EXPECT_FLOAT_EQ(first->GetComponent<eng::ui::Image>()->color().a, 1);
}

TEST_F(BattleUIAnimationsTest, TheMenuMovesFirstAt1_0AndThePopUpAt1_2) {
  eng::SceneObject& back = Make("CommonBgBlack", [](eng::PrefabNode r) { BuildCommonBgBlack(r); });
  // The same 1280 comes back as the backdrop's start offset of -1280. The size is set before In
  // because In applies its start values immediately.
  back.rectTransform()->SetSizeDelta({720, 1280});
  eng::SceneObject& menuObject = Make("Menu", [](eng::PrefabNode r) { BuildBattleMenu(r); });
  auto& menu = *menuObject.GetComponent<BattleMenuAnimation>();
  EXPECT_EQ(menu.commonBgBlack.get(), &back);
  menu.In();
  // The from values are set at once.
  EXPECT_FLOAT_EQ(LocalY(&back), -1280);
  EXPECT_FLOAT_EQ(LocalX(menu.playerAvater.get()), -300);
  EXPECT_FLOAT_EQ(LocalY(menu.popUpMenu.get()), -150);
  StartFrame();
  // The samples fall at 1.00, 1.02, 1.22 and 1.92 s. The backdrop moves after the first, the
  // avatar is still at -300 at the second and has left it by the third, and all are in place at
  // the last.
  Advance(1.0);
  EXPECT_FLOAT_EQ(LocalY(&back), -1280);
  Advance(0.02);
  EXPECT_GT(LocalY(&back), -1280);
  EXPECT_FLOAT_EQ(LocalX(menu.playerAvater.get()), -300);
  Advance(0.2);
  EXPECT_GT(LocalX(menu.playerAvater.get()), -300);
  Advance(0.7);
  EXPECT_NEAR(LocalY(&back), 0, 1e-2f);
  EXPECT_NEAR(LocalX(menu.enemyDetail.get()), 200, 1e-2f);
  EXPECT_NEAR(menu.popUpMenu->GetComponent<eng::ui::CanvasGroup>()->alpha, 1, 1e-4f);

  eng::SceneObject& popUpObject = Make("PopUp", [](eng::PrefabNode r) { BuildPopUp(r); });
  auto& popUp = *popUpObject.GetComponent<CommonBasePopUpAnimation>();
  eng::ui::CanvasGroup& backGroup = *back.GetComponent<eng::ui::CanvasGroup>();
  // The menu and the pop-up share this backdrop. Clearing its alpha by hand means the 1 read at
  // 1.01 s has to come from the pop-up's own In.
  backGroup.alpha = 0;
  popUp.In();
  EXPECT_FLOAT_EQ(popUpObject.transform().position().y, -300);
  StartFrame();
  Advance(1.01);
  EXPECT_FLOAT_EQ(backGroup.alpha, 1);
  // Reaches 1.19 s, just before the pop-up's start at 1.2 s; the next step reaches 1.22 s, just
  // after it.
  Advance(0.18);
  EXPECT_FLOAT_EQ(popUpObject.transform().position().y, -300);
  Advance(0.03);
  EXPECT_GT(popUpObject.transform().position().y, -300);
  Advance(0.5);
  EXPECT_NEAR(popUpObject.transform().position().y, 0, 1e-2f);

  bool out = false;
  popUp.Out([&] { out = true; });
  StartFrame();
  // At 1.48 s the backdrop is already transparent but Out has not reported. The callback comes by
  // 1.51 s, with the pop-up back at its start height.
  Advance(1.48);
  EXPECT_FALSE(out);
  EXPECT_FLOAT_EQ(backGroup.alpha, 0);
  Advance(0.03);
  EXPECT_TRUE(out);
  EXPECT_NEAR(popUpObject.transform().position().y, -300, 1e-2f);
}

TEST_F(BattleUIAnimationsTest, AResultInCompletesAt1_5EvenWithNothingWaitingOnTheQueue) {
  eng::SceneObject& screen = Make("Result", [](eng::PrefabNode r) { BuildBattleResult(r); });
  auto& result = *screen.GetComponent<UIBattleResultAnimation>();
  EXPECT_FLOAT_EQ(result.contents->alpha, 0);
  // The queue is busy with an endless entry, so only the self-start can play the In.
  result.Enqueue(tw::NewSequence().AppendInterval(1).SetLoops(-1), AnimationBase::WaitMode::WAIT);
  result.Play(true);
  StartFrame();
  bool in = false;
  result.In([&] { in = true; });
  EXPECT_FLOAT_EQ(result.resultTransform->localPosition().y, 70);
  // No StartFrame comes first, because In does not wait for the queue: its time runs from the
  // call, and 1.49 s and 1.51 s enclose the completion.
  Advance(1.49);
  EXPECT_FALSE(in);
  Advance(0.02);
  EXPECT_TRUE(in);
  EXPECT_NEAR(result.contents->alpha, 1, 1e-4f);
  bool play = false;
  result.Play([&] { play = true; });
  // The endless entry has not been removed, so this Play also has to complete without its turn in
  // the queue.
  Advance(0.31);
  EXPECT_TRUE(play);
  EXPECT_NEAR(result.retryButton->alpha, 1, 1e-4f);
}

TEST_F(BattleUIAnimationsTest, TheManaIconsBurstsAreBuiltInInstancesAtScale50ThatGoAfterTheirDuration) {
  eng::SceneObject& iconObject = Make("Mana", [](eng::PrefabNode r) { BuildManaGaugeIcon(r); });
  auto& icon = *iconObject.GetComponent<BattleManaGaugeIcon>();
  ASSERT_TRUE(icon.activeEffect);
  EXPECT_EQ(icon.activeEffect->transform().localScale(), eng::Vector3(50, 50, 50));
  EXPECT_FALSE(icon.img->activeSelf());
  EXPECT_FALSE(icon.use->activeSelf());
  icon.In();
  EXPECT_TRUE(icon.img->activeSelf());
  ASSERT_EQ(iconObject.transform().childCount(), 4);
  // The burst is appended behind the three children already there, so it sits at index 3. The Ref
  // turns false once its object is destroyed, which makes the check at 0.52 s possible.
  eng::Ref<eng::SceneObject> burst = &iconObject.transform().GetChild(3).sceneObject();
  EXPECT_EQ(burst->name(), "ManaGaugeIconSetting");
  StartFrame();
  EXPECT_TRUE(burst->GetComponent<eng::anim::ParticleSystem>()->isPlaying());
  Advance(0.52);
  EXPECT_FALSE(burst);
  icon.Out();
  EXPECT_FALSE(icon.img->activeSelf());
  // Index 3 again, because the first burst has gone and the new one takes the free place at the
  // end.
  EXPECT_EQ(iconObject.transform().GetChild(3).sceneObject().name(), "ManaGaugeIconUse");
  icon.SetUse(true);
  EXPECT_TRUE(icon.use->activeSelf());
}

TEST_F(BattleUIAnimationsTest, AnAppearingMinionRisesThenShakesTheBattleCameraAt1_0) {
  eng::SceneObject& games = eng::CreateObject("Games");
  auto& cameras = games.AddComponent<CameraManager>();
  eng::SceneObject& cameraObject = eng::CreateObject("BattleMainCamera");
  // The test hands no camera to the minion animation, so the one that shakes is the one registered
  // here as BattleMainCamera. It must be registered before the shake at 1.0 s.
  cameras.RegisterCamera(CameraParam::Type::BattleMainCamera, &cameraObject.AddComponent<eng::Camera>());
  eng::SceneObject& unit = eng::CreateObject("Unit");
  eng::SceneObject& figure = eng::CreateObject("Figure", &unit.transform());
  figure.transform().SetPosition({0, 2, 0});
  auto& appear = unit.AddComponent<BattleMinionAppear>();
  appear.skelObject = &figure.transform();
  appear.Play();
  StartFrame();
  Advance(0.5);
  // The rise is relative to where the figure stands: 2 + 1.2 = 3.2.
  EXPECT_NEAR(figure.transform().position().y, 3.2f, 1e-4f);
  Advance(0.49);
  EXPECT_EQ(cameraObject.transform().position(), eng::Vector3(0, 0, 0));
  Advance(0.03);
  Advance(0.1);
  EXPECT_NE(cameraObject.transform().position(), eng::Vector3(0, 0, 0));  // shaking
  // The camera is still moving at 1.12 s while the animation already reports its end, so the shake
  // outlasts the phase that set it off.
  EXPECT_FALSE(appear.IsPlaying());
}

TEST_F(BattleUIAnimationsTest, CardsFlipInAndAway) {
  eng::SceneObject& face = eng::CreateObject("Card", nullptr, true);
  // The object stays inactive while the component is added and its references are filled in, so it
  // does not start with empty fields.
  face.SetActive(false);
  auto& card = face.AddComponent<CommonBaseCardSetAnimation>();
  card.charCard = &eng::CreateObject("Chara", &face.transform(), true);
  card.mana = &eng::CreateObject("Mana", &face.transform(), true);
  card.luminous = &eng::CreateObject("Glow", &face.transform(), true).AddComponent<eng::ui::Image>();
  face.SetActive(true);
  host.Frame(kStep);  // starts: the glow is hidden
  EXPECT_FALSE(card.luminous->sceneObject().activeSelf());
  // Mana is hidden at once and returns between 0.10 and 0.21 s, during the turn. By 0.41 s the
  // card faces front again at 0 degrees.
  card.RightTurn();
  EXPECT_FALSE(card.mana->activeSelf());
  Advance(0.1);
  EXPECT_FALSE(card.mana->activeSelf());
  Advance(0.11);
  EXPECT_TRUE(card.mana->activeSelf());
  Advance(0.2);
  EXPECT_NEAR(face.transform().localEulerAngles().y, 0, 1e-2f);
  // One cycle takes 2 s: in the first the glow grows to 1.08 with alpha 0.3, in the next it
  // shrinks back to 1.
  card.PlayBorderAnimation(true);
  Advance(1.0);
  EXPECT_NEAR(card.luminous->transform().localScale().x, 1.08f, 1e-3f);
  EXPECT_NEAR(card.luminous->color().a, 0.3f, 1e-3f);
  Advance(1.0);
  EXPECT_NEAR(card.luminous->transform().localScale().x, 1.0f, 1e-3f);  // and back

  eng::SceneObject& backObject = eng::CreateObject("Back");
  auto& back = backObject.AddComponent<CommonCardBackAnimation>();
  back.Close();
  // IsOpen turns true with the call itself, holds at 0.40 s and is false by 0.51 s, when the
  // rotation is identity again.
  back.SlideIn(0.3f);
  EXPECT_TRUE(back.IsOpen());
  Advance(0.4);
  EXPECT_TRUE(back.IsOpen());
  Advance(0.11);
  EXPECT_FALSE(back.IsOpen());
  EXPECT_EQ(backObject.transform().localRotation(), eng::Quaternion::identity);
}

TEST_F(BattleUIAnimationsTest, ALoopingTargetEffectStaysAndAnotherGoesAfterItsLongestLifetime) {
  auto effect = [](bool anyLoop) -> eng::SceneObject& {
    eng::SceneObject& root = eng::CreateObject("TargetEffect");
    // Inactive until both children and the component exist, so activation finds the complete
    // effect.
    root.SetActive(false);
    for (float lifetime : {0.3f, 0.8f}) {
      auto& system = eng::CreateObject("Burst", &root.transform()).AddComponent<eng::anim::ParticleSystem>();
      system.duration = 0.2f;
      system.startLifetime = lifetime;
      // Only the 0.8 s system can loop, so one looping child among two is enough to keep the whole
      // effect.
      system.loop = anyLoop && lifetime > 0.5f;
      system.playOnAwake = false;
    }
    root.AddComponent<TargetEffectAnimation>();
    root.SetActive(true);
    return root;
  };
  eng::Ref<eng::SceneObject> looping = &effect(true);
  eng::Ref<eng::SceneObject> once = &effect(false);
  looping->GetComponent<TargetEffectAnimation>()->Play();
  once->GetComponent<TargetEffectAnimation>()->Play();
  EXPECT_FLOAT_EQ(once->GetComponent<TargetEffectAnimation>()->lifetime, 0.8f);
  // The lifetime is the larger of 0.3 and 0.8 s; the 0.2 s emission duration does not shorten it.
  // The effect is there at 0.78 s and gone at 0.82 s.
  Advance(0.78);
  EXPECT_TRUE(once);
  Advance(0.04);
  EXPECT_FALSE(once);
  Advance(5);
  EXPECT_TRUE(looping);
}

TEST_F(BattleUIAnimationsTest, AMissingChildIsSkippedWithOneWarning) {
  // The capture has to exist before AddComponent, which is where the warning is raised.
  eng::testing::LogCapture log;
  eng::SceneObject& bare = eng::CreateObject("Bare", nullptr, true);
  auto& avater = bare.AddComponent<BattleAvaterAnimation>();
  EXPECT_EQ(log.Count("\"Parent\" is missing below \"Bare\"", eng::LogType::Warning), 1u);
  avater.Play();
  StartFrame();
  Advance(1.0);  // nothing to move, nothing breaks
  EXPECT_FALSE(avater.IsPlaying());
}

TEST_F(BattleUIAnimationsTest, TheDataCountMovesBetweenItsTwoPlacesAndTheTargetCursorSwingsWithoutEnd) {
  eng::SceneObject& countObject = eng::CreateObject("BattleDataCount");
  countObject.SetActive(false);
  // The height is set before activation because the component takes its small position, 120, from
  // where the object stands.
  countObject.transform().SetLocalPosition({0, 120, 0});
  auto& count = countObject.AddComponent<BattleDataCountAnimation>();
  countObject.SetActive(true);
  EXPECT_FLOAT_EQ(count.battleDataCountSmallPositionY, 120);
  // Move only adds to the sequence it is given. With autoplay off the caller has to play it.
  tw::Sequence toNormal = tw::NewSequence();
  count.Move(toNormal, false);
  toNormal.Play();
  Advance(0.51);
  EXPECT_NEAR(LocalY(&countObject), 290, 1e-2f);
  tw::Sequence toSmall = tw::NewSequence();
  count.Move(toSmall, true);
  toSmall.Play();
  Advance(0.51);
  EXPECT_NEAR(LocalY(&countObject), 120, 1e-2f);

  eng::SceneObject& cursorObject = eng::CreateObject("TargetCoursor");
  auto& cursor = cursorObject.AddComponent<BattleTargetCoursor>();
  host.Frame(kStep);  // starts
  ASSERT_TRUE(cursor.rotation);
  Advance(2.0);
  // The cursor swings to 80 degrees in 2 s and back in another 2 s. The half-degree tolerance
  // allows for sampling a frame away from the turning point.
  EXPECT_NEAR(cursorObject.transform().localEulerAngles().z, 80, 0.5f);
  Advance(2.0);
  EXPECT_NEAR(cursorObject.transform().localEulerAngles().z, 0, 0.5f);
  Advance(10.0);
  EXPECT_TRUE(cursor.rotation->IsPlaying());
}

}  // namespace
}  // namespace Vantor::Tests
