/*
 * Drives a field unit's visible and audible side through real frames and checks the result on
 * engine components. Requests on the facade are recorded first and applied by a later frame, so
 * most tests alternate a call with a run of the host and then read the skeleton track, the active
 * shadows, the colours or the alpha. The fade tests step through a 0.15 second change with sampled
 * times, and the voice tests count requests that reached the sound side. A shared world supplies
 * the host, root node and anchor, and it has to exist before any view or node is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/sound/SoundPlayBack.h"
#include "battle/direction/effects/Billboard.h"
#include "battle/rules/BattleFieldStatus.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/FieldObjectColorChanger.h"
#include "battle/rules/FieldPermanentFacade.h"
#include "battle/rules/FieldPermanentVoice.h"
#include "battle/rules/FieldWorld.h"
#include "data/master/MCard.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor::Tests {
namespace {

// Animations are registered under the names GetName gives for the enum values 0 to 10 inclusive,
// eleven in all, because playback is checked by those names. Each lasts one second, long enough
// for a non-looping one to be sampled part-way.
std::shared_ptr<kit::skel::SkeletonData> UnitSkeleton() {
  auto data = std::make_shared<kit::skel::SkeletonData>("unit");
  for (int i = 0; i <= 10; ++i)
    data->animations.push_back({ActorAnimeTypeExtension::GetName(static_cast<ActorAnimeType>(i)), 1.0f});
  return data;
}

// A unit's view as its asset has it: the figure with its skeleton, shadow skeleton and colours, a simple
// shadow, a canvas and a billboard.
struct UnitView {
  // The order matters to a reader changing it: both skeletons get their data before Initialize,
  // the shadow skeleton is handed over before Setup, and the facade's references are filled in
  // last from the finished objects.
  UnitView() {
    eng::SceneObject& root = eng::CreateObject("UnitView");
    eng::SceneObject& figure = eng::CreateObject("Figure", &root.transform());
    skel = &figure.AddComponent<kit::skel::SkeletonAnimation>();
    skel->skeletonDataAsset = UnitSkeleton();
    skel->Initialize(true);
    eng::SceneObject& shadowFigure = eng::CreateObject("ShadowFigure", &figure.transform());
    shadowSkel = &shadowFigure.AddComponent<kit::skel::SkeletonAnimation>();
    shadowSkel->skeletonDataAsset = UnitSkeleton();
    shadowSkel->Initialize(true);
    auto& anim = figure.AddComponent<ActorAnimation>();
    anim.m_ShadowSkeletonAnimation = shadowSkel;
    anim.Setup(nullptr);
    facade = &root.AddComponent<FieldPermanentFacade>();
    facade->m_ActorTransform = &figure.transform();
    facade->m_ActorAnimation = &anim;
    facade->m_ActorColor = &figure.AddComponent<ActorColor>();
    facade->m_ShadowObj = &eng::CreateObject("Shadow", &root.transform());
    eng::SceneObject& canvasObject = eng::CreateObject("Canvas", &root.transform());
    canvas = &canvasObject.AddComponent<eng::ui::Canvas>();
    facade->m_CanvasTransform = &canvasObject.transform();
    billboard = &eng::CreateObject("Mark", &canvasObject.transform()).AddComponent<Billboard>();
  }
  // Track 0 may be empty, in which case this is null; Playing turns that into an empty string so
  // that a comparison fails instead of crashing.
  std::shared_ptr<kit::skel::TrackEntry> Current() const { return skel->state()->GetCurrent(0); }
  std::string Playing() const { return Current() ? Current()->name : ""; }

  // These pointers refer to components of the created scene objects. The view has no destructor
  // and frees none of them.
  FieldPermanentFacade* facade = nullptr;
  kit::skel::SkeletonAnimation* skel = nullptr;
  kit::skel::SkeletonAnimation* shadowSkel = nullptr;
  eng::ui::Canvas* canvas = nullptr;
  Billboard* billboard = nullptr;
};

class FieldPresentationTest : public ::testing::Test {
 protected:
  // As a fixture member the world is built before the test body runs and outlives every local in
  // it, including the unit views.
  FieldWorld world;
};

TEST_F(FieldPresentationTest, TheSameAnimationIsNotRestartedAndMirroredTypesAreIgnored) {
  UnitView u;
  FieldPermanentFacade& f = *u.facade;
  world.w.host.Frame();
  const std::string attack = ActorAnimeTypeExtension::GetName(ActorAnimeType::Attack);
  // The call only marks the animation dirty. The next frame starts the entry and clears the flag,
  // which is why the flag is read on both sides of that frame.
  f.SetAnimation(ActorAnimeType::Attack);
  EXPECT_TRUE(f.flag.HasFlag(FieldPermanentFacade::Flag::AnimeDirty));
  world.w.host.Frame();
  EXPECT_FALSE(f.flag.HasFlag(FieldPermanentFacade::Flag::AnimeDirty));
  ASSERT_EQ(u.Playing(), attack);
  EXPECT_FALSE(u.Current()->loop);
  world.w.host.Frames(10);
  const float played = u.Current()->trackTime;
  EXPECT_GT(played, 0.1f);
  // Repeating the current type must not set the flag. If it did, the following frame would start a
  // new entry and its track time would fall back below the value in played.
  f.SetAnimation(ActorAnimeType::Attack);
  EXPECT_FALSE(f.flag.HasFlag(FieldPermanentFacade::Flag::AnimeDirty));
  world.w.host.Frame();
  EXPECT_GT(u.Current()->trackTime, played);  // the same entry went on

  // A mirrored type is refused outright: the actor keeps Attack and nothing becomes dirty, so
  // there is no frame to wait for here.
  f.SetAnimation(ActorAnimeType::IdlingR);
  EXPECT_EQ(f.actor().anime, ActorAnimeType::Attack);
  EXPECT_FALSE(f.flag.HasFlag(FieldPermanentFacade::Flag::AnimeDirty));
  f.SetAnimation(ActorAnimeType::Moving);
  world.w.host.Frame();
  EXPECT_EQ(u.Playing(), ActorAnimeTypeExtension::GetName(ActorAnimeType::Moving));
  EXPECT_TRUE(u.Current()->loop);
}

TEST_F(FieldPresentationTest, ShadowsFollowTheTypeAndTurningThemOnRequestsIdling) {
  UnitView u;
  FieldPermanentFacade& f = *u.facade;
  // Attack is put on first so that the Idling seen later can only come from turning the shadow on.
  f.SetAnimation(ActorAnimeType::Attack);
  world.w.host.Frame();
  f.SetShadowActive(true);
  world.w.host.Frame();
  EXPECT_EQ(u.Playing(), ActorAnimeTypeExtension::GetName(ActorAnimeType::Idling));
  EXPECT_TRUE(u.Current()->loop);
  // Exactly one of the two shadows shows at a time. Without the approximate type it is the shadow
  // skeleton, with it the simple object.
  EXPECT_TRUE(u.shadowSkel->sceneObject().activeSelf());
  EXPECT_FALSE(f.shadowObj()->activeSelf());

  f.SetShadowType(true);
  EXPECT_TRUE(f.isApproximate);
  EXPECT_FALSE(u.shadowSkel->sceneObject().activeSelf());
  EXPECT_TRUE(f.shadowObj()->activeSelf());
  // Switching off hides both shadows but leaves the chosen type alone, which the next call relies
  // on.
  f.SetShadowActive(false);
  EXPECT_FALSE(u.shadowSkel->sceneObject().activeSelf());
  EXPECT_FALSE(f.shadowObj()->activeSelf());
  f.SetShadowActive(true);  // back to the kept type
  EXPECT_TRUE(f.shadowObj()->activeSelf());
}

TEST_F(FieldPresentationTest, TheActorPlacesTheFigureAndATurnReplaysOnlyWithHandVariants) {
  UnitView u;
  FieldPermanentFacade& f = *u.facade;
  // The figure stands at position plus offset: (1, 0, 2) and (0, 0.5, 0) give (1, 0.5, 2) after
  // one frame.
  f.actor().position = {1, 0, 2};
  f.actor().offset = {0, 0.5f, 0};
  world.w.host.Frame();
  EXPECT_EQ(f.actorTransform()->position(), eng::Vector3(1, 0.5f, 2));
  world.w.host.Frames(5);
  // Holding the shared pointer keeps the entry alive, so a replacement could not take over its
  // address and pass the identity check below.
  std::shared_ptr<kit::skel::TrackEntry> before = u.Current();
  f.SetDir(ActorDirection::Right);  // unchanged
  EXPECT_FALSE(f.flag.HasFlag(FieldPermanentFacade::Flag::DirDirty));
  f.SetDir(ActorDirection::Left);
  world.w.host.Frame();
  EXPECT_EQ(u.Current(), before);  // no hand variants: nothing restarts
  // The turn to the left is not shown by flipping the figure's scale, so x stays at 1.
  EXPECT_EQ(f.actorTransform()->localScale().x, 1.0f);
  // With hand variants the same kind of turn has to restart the entry. An entry that merely went
  // on would have a larger track time than played after the extra frame, never a smaller one.
  f.actorAnimation()->SetHasDominantHandAnim(true);
  world.w.host.Frames(5);
  const float played = u.Current()->trackTime;
  f.SetDir(ActorDirection::Right);
  world.w.host.Frame();
  EXPECT_LT(u.Current()->trackTime, played);
}

TEST_F(FieldPresentationTest, TheCameraReachesBillboardsAndCanvasesAndPointerEventsAreRaised) {
  UnitView u;
  eng::Camera& camera = eng::CreateObject("FieldCamera").AddComponent<eng::Camera>();
  // One call on the facade has to reach both the canvas and the billboard nested under it, with no
  // frame in between.
  u.facade->SetCamera(&camera);
  EXPECT_EQ(u.billboard->targetCamera(), &camera);
  EXPECT_EQ(u.canvas->worldCamera.get(), &camera);
  std::vector<std::string> seen;
  u.facade->onPointerEnter().AddListener([&] { seen.push_back("enter"); });
  u.facade->onPointer().AddListener([&] { seen.push_back("over"); });
  u.facade->onPointerExit().AddListener([&] { seen.push_back("exit"); });
  // The calls go through the handler interface, and a single list collects all three events so
  // that their order is checked as well as their number.
  IFieldPointerEventHandler& handler = *u.facade;
  handler.OnPointerEnter();
  handler.OnPointer();
  handler.OnPointerExit();
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "over", "exit"}));
}

// Record and card agree on 3 and 3, and life equals its maximum, so the panel starts from an
// undamaged unit with unchanged values.
FieldPermanentStatus ThreeThree() {
  FieldObject record;
  record.Power = 3;
  record.Life = 3;
  record.MaxLife = 3;
  MasterData::MCard card;
  card.power = 3;
  card.toughness = 3;
  return FieldPermanentStatus(record, &card);
}

TEST_F(FieldPresentationTest, OutFocusGreysTheFigureAndFadesThePanelIn015Seconds) {
  UnitView u;
  eng::SceneObject& canvas = eng::CreateObject("UnitCanvas", &world.anchor->transform());
  NodeRef<BattleFieldStatus> status = MakeNode<BattleFieldStatus>(*world.root, &canvas.transform());
  status->Setup(ThreeThree(), SummonFrom::Hand);
  // The panel's view appears only some time after Setup. Waiting for it here is what makes the
  // dereference on the next line valid.
  ASSERT_TRUE(world.w.host.RunUntil([&] { return status->view() != nullptr; }, 30));
  eng::ui::CanvasGroup& panel = *status->view()->canvasGroup();
  ASSERT_FLOAT_EQ(panel.alpha, 1.0f);

  auto fade = FieldObjectColorChanger::Build(u.facade, status.get(), DisplayType::OutFocus, 0.15f);
  EXPECT_EQ(fade->displayType(), DisplayType::OutFocus);
  EXPECT_TRUE(fade->sequence().IsPlaying());
  // At 0.07 of 0.15 seconds the fade is under way, so the alpha must lie strictly between its
  // start of 1 and its end of 0.4. The further 0.1 seconds make 0.17 and carry it past the end.
  world.w.host.Seconds(0.07);
  EXPECT_FALSE(fade->done());
  EXPECT_LT(panel.alpha, 1.0f);
  EXPECT_GT(panel.alpha, 0.4f);
  world.w.host.Seconds(0.1);
  EXPECT_TRUE(fade->done());
  const eng::Color grey = u.facade->actorColor()->color2;
  EXPECT_FLOAT_EQ(grey.r, 0.5f);
  EXPECT_FLOAT_EQ(grey.g, 0.5f);
  EXPECT_FLOAT_EQ(grey.b, 0.5f);
  EXPECT_FLOAT_EQ(grey.a, 1.0f);
  EXPECT_FLOAT_EQ(panel.alpha, 0.4f);
  EXPECT_FLOAT_EQ(fade->alpha(), 0.4f);

  // Back to focus, disposed half-way: the colours stay where the fade left them.
  auto back = FieldObjectColorChanger::Build(u.facade, status.get(), DisplayType::Focus, 0.15f);
  world.w.host.Seconds(0.07);
  back->Dispose();
  const float left = panel.alpha;
  // This wait is longer than a whole fade, so a sequence that had survived Dispose would have
  // moved the alpha by now. A disposed fade also never counts as done.
  world.w.host.Seconds(0.2);
  EXPECT_FLOAT_EQ(panel.alpha, left);
  EXPECT_FALSE(back->done());
}

TEST_F(FieldPresentationTest, AFocusOnAUnitWithoutPanelTintsOnlyTheFigure) {
  UnitView u;
  u.facade->actorColor()->color2 = FieldObjectColorChanger::kOutFocusColor;
  // An unrelated panel with an odd alpha shows that a null status means no panel at all, not a
  // search for some other one. The fade then reports an alpha of 0.
  eng::ui::CanvasGroup& other = eng::CreateObject("OtherPanel").AddComponent<eng::ui::CanvasGroup>();
  other.alpha = 0.25f;
  auto fade = FieldObjectColorChanger::Build(u.facade, nullptr, DisplayType::Focus, 0.15f);
  EXPECT_FLOAT_EQ(fade->alpha(), 0.0f);
  world.w.host.Seconds(0.2);
  EXPECT_TRUE(fade->done());
  EXPECT_EQ(u.facade->actorColor()->color2, eng::Color::white);
  EXPECT_FLOAT_EQ(other.alpha, 0.25f);

  // The value 7 stands for a display type that Build does not handle. It still returns an object,
  // but with an inactive sequence that never becomes done.
  auto none = FieldObjectColorChanger::Build(u.facade, nullptr, static_cast<DisplayType>(7), 0.15f);
  EXPECT_FALSE(none->sequence().IsActive());
  world.w.host.Seconds(0.2);
  EXPECT_FALSE(none->done());
}

class FieldPermanentVoiceTest : public FieldPresentationTest {
 protected:
  // The cue file is written before any voice node can ask for it. The card's 7 leads to the Voice7
  // sheet whose requests Played counts, and the cue length of 1.0 sets the waits in the tests.
  FieldPermanentVoiceTest() {
    world.w.Write(world.w.localDir() / "Voice7.acb", sound_test::Cues({"Summon", "Damage", "Retreat", "Idle"}, 1.0));
    unit = MakeNode<NUIBehaviour>(*world.root, &world.anchor->transform());
    card = MasterCard(100, "Knight", 0, 7);
  }
  // Every node gets Summon as its first line, so whether it is spoken depends on the way of
  // arrival alone. The wait ends once the node reaches state 1. EXPECT is used because ASSERT
  // cannot return from a function with a result.
  NodeRef<FieldPermanentVoice> Voice(SummonFrom from) {
    NodeRef<FieldPermanentVoice> v = MakeNode<FieldPermanentVoice>(*world.root, unit.get(), card, from, ActorVoiceType::Summon);
    EXPECT_TRUE(world.w.host.RunUntil([&] { return v->state().IsState(1); }, 30));
    return v;
  }
  long Played(const std::string& cue) const {
    const auto& requests = world.w.sound->requests;
    return std::count(requests.begin(), requests.end(), "PlayVoice:Voice7:" + cue);
  }

  NodeRef<NUIBehaviour> unit;
  std::shared_ptr<MasterData::MCard> card;
};

TEST_F(FieldPermanentVoiceTest, OnlyArrivalsFromHandCemeteryDeckOrEventGreet) {
  const SummonFrom greeting[] = {SummonFrom::Hand, SummonFrom::Cemetery, SummonFrom::Deck, SummonFrom::Event};
  const SummonFrom silent[] = {SummonFrom::Ambush, SummonFrom::Field, SummonFrom::Reveal, SummonFrom::Reversion};
  for (SummonFrom from : greeting) EXPECT_TRUE(FieldPermanentVoice::GreetsOnArrival(from)) << static_cast<int>(from);
  for (SummonFrom from : silent) EXPECT_FALSE(FieldPermanentVoice::GreetsOnArrival(from)) << static_cast<int>(from);
  // The node repeats the static rule in practice: Ambush sends no request even after a frame,
  // while Hand sends exactly one.
  NodeRef<FieldPermanentVoice> ambush = Voice(SummonFrom::Ambush);
  world.w.host.Frame();
  EXPECT_EQ(Played("Summon"), 0);
  EXPECT_FALSE(ambush->IsPlaying());
  NodeRef<FieldPermanentVoice> hand = Voice(SummonFrom::Hand);
  world.w.host.Frame();
  EXPECT_EQ(Played("Summon"), 1);
  EXPECT_TRUE(hand->IsPlaying());
}

TEST_F(FieldPermanentVoiceTest, ALowerLineDuringAHigherOneIsDroppedAndTheNodeOutlivesItsUnitUntilTheLineEnds) {
  NodeRef<FieldPermanentVoice> voice = Voice(SummonFrom::Hand);
  world.w.host.Frame();
  ASSERT_TRUE(voice->IsPlaying());
  // Summon is still sounding, so the weaker Damage is dropped and not queued; otherwise it would
  // start after the 1.2 second wait and spoil the later count of one.
  voice->PlayVoice(ActorVoiceType::Damage);
  world.w.host.Frame();
  EXPECT_EQ(Played("Damage"), 0);
  EXPECT_EQ(voice->playVoice(), ActorVoiceType::Summon);
  world.w.host.Seconds(1.2);
  ASSERT_FALSE(voice->IsPlaying());
  voice->PlayVoice(ActorVoiceType::Damage);  // nothing plays now
  EXPECT_EQ(Played("Damage"), 1);

  voice->PlayVoice(ActorVoiceType::Retreat);  // higher: cuts the damage line
  world.w.host.Frame();
  EXPECT_EQ(Played("Retreat"), 1);
  // The unit dies early in the one-second Retreat line. Half a second later the voice node must
  // still live, and it is killed only when the line is over. The reference itself turns empty one
  // frame after that.
  unit->Kill();
  world.w.host.Seconds(0.5);
  EXPECT_FALSE(voice.killed());
  EXPECT_TRUE(world.w.host.RunUntil([&] { return voice.killed(); }, 60));
  world.w.host.Frame();
  EXPECT_FALSE(voice);
}

}  // namespace
}  // namespace Vantor::Tests
