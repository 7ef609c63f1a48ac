/*
 * Drives a story map controller by sending it events, letting simulated time pass, and reading
 * back state, flags, camera, pins and pending animation triggers. A command first sets flags and
 * stores its data; a following frame turns the flags into a state change, so a test must run a
 * frame between sending and checking the result. The flag table skips that frame on purpose and
 * calls the controller directly. Tests of the map's behaviour first wait for the world view,
 * because selections made while loading leave the state alone. Blur weights, the pin delay clock
 * and pin lookup are checked at their own level, with little or no controller traffic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "ui/effects/MapImageEffectGaussianController.h"
#include "features/story/map/MapView.h"
#include "features/story/MapWorld.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"

namespace {

using map_test::Event;
using map_test::MapWorld;
using MapFlag = map_test::MapController::Flag;
using MapState = map_test::MapController::State;
using Vantor::MapImageEffectGaussianController;
using Vantor::Story::PinAnimation;

// Absolute tolerance for positions, sizes and blur read after timed moves. The weight sums further
// down use tighter bounds because they involve no clock.
constexpr float kMapEps = 1e-3f;

TEST(MapControllData, TextFormAndTheLogLineOfACommand) {
  Vantor::MapControllData data{Event::OnSelectStage, 1, 2, 3};
  EXPECT_EQ(data.ToString(), "<color=yellow>[MapControll]</color>  World:1, Area:2, stage:3");
  // No wait for the world view here: the command is logged and stored by the send itself, with no
  // frame run in between.
  MapWorld w;
  auto& controller = w.MakeController();
  w.Send(Event::OnSelectStage, 1, 2, 3);
  EXPECT_TRUE(w.host.log().Contains("OnChanged:<color=yellow>[MapControll]</color>  World:1, Area:2, stage:3"));
  EXPECT_EQ(controller.mapControllData, data);
}

// Checks the flags straight after the command, before a frame can consume them.
TEST(MapController, CommandsSetFlagsByState) {
  struct Case {
    const char* name;
    MapState state;
    Vantor::MapControllData stored;
    Vantor::MapControllData command;
    uint32_t flags;
  };
  // Written as plain numbers, so renumbering the controller's flags fails here. Each is a separate
  // bit and rows combine them: a first selection gives 2 | 4 | 8 = 14.
  const uint32_t focusIn = 2, focusOut = 1, area = 4, stage = 8, detail = 16;
  const Vantor::MapControllData none{};
  const Vantor::MapControllData at112{Event::OnSelectStage, 1, 1, 2};
  // The area and stage flags come from comparing the command with the stored data. From 1-1-2,
  // selecting 1-2-2 in PinView raises area alone, as the stage index 2 is unchanged, and 2-1-2
  // raises nothing because the world is not compared. StageDetail differs: the same 1-2-2 raises
  // stage and not area. Focus-in belongs to WorldView, so a selection while loading lacks it.
  const Case cases[] = {
      {"first selection after a return", MapState::WorldView, none, {Event::OnSelectStage, 1, 1, 1}, focusIn | area | stage},
      {"same stage in WorldView", MapState::WorldView, at112, {Event::OnSelectStage, 1, 1, 2}, focusIn},
      {"another stage of the area", MapState::PinView, at112, {Event::OnSelectStage, 1, 1, 3}, stage},
      {"the same stage again", MapState::PinView, at112, {Event::OnSelectStage, 1, 1, 2}, 0},
      {"another area, same index", MapState::PinView, at112, {Event::OnSelectStage, 1, 2, 2}, area},
      {"another world only", MapState::PinView, at112, {Event::OnSelectStage, 2, 1, 2}, 0},
      {"any selection in StageDetail", MapState::StageDetail, at112, {Event::OnSelectStage, 1, 2, 2}, stage},
      {"selection while loading", MapState::Load, none, {Event::OnSelectStage, 1, 1, 1}, area | stage},
      {"detail in PinView", MapState::PinView, at112, {Event::OnSelectStageDetail, 1, 1, 2}, detail},
      {"detail in StageDetail", MapState::StageDetail, at112, {Event::OnSelectStageDetail, 1, 1, 2}, 0},
      {"return in PinView", MapState::PinView, at112, {Event::ReturnWorldSelect, 0, 0, 0}, focusOut},
      {"return in StageDetail", MapState::StageDetail, at112, {Event::ReturnWorldSelect, 0, 0, 0}, focusOut},
      {"return in WorldView", MapState::WorldView, at112, {Event::ReturnWorldSelect, 0, 0, 0}, 0},
  };
  MapWorld w;
  auto& controller = w.MakeController();
  for (const Case& c : cases) {
    controller.state().SetState(static_cast<int>(c.state));
    controller.mapControllData = c.stored;
    // One controller serves the whole table, so bits left by the previous row would show up in
    // this one.
    controller.flag().ResetFlag();
    controller.OnChangeMapState(c.command);
    EXPECT_EQ(controller.flag().flag, c.flags) << c.name;
    // The command is stored even when it raises no flag, so the next comparison is against the
    // last command received, not the last one that had an effect.
    EXPECT_EQ(controller.mapControllData, c.command) << c.name;
  }
}

TEST(MapController, LoadsTheMapOntoTheWholeMapAndFocusesTheSelectedPin) {
  MapWorld w;
  auto& controller = w.MakeController();
  w.Send(Event::OnSelectStage, 1, 1, 1);  // while loading: flags only
  ASSERT_TRUE(w.UntilWorldView());
  w.host.Frame();
  EXPECT_EQ(w.State(), MapState::WorldView);  // only a selection made in WorldView leaves it
  EXPECT_NEAR(w.Camera().orthographicSize, 10.0f, kMapEps);

  // The stage equals the stored one, but in WorldView a selection still raises focus-in, and that
  // is what moves the state to PinView on the next frame.
  w.Send(Event::OnSelectStage, 1, 1, 1);
  w.host.Frame();
  ASSERT_EQ(w.State(), MapState::PinView);
  auto pins = w.Pins(1);
  ASSERT_EQ(pins.size(), 2u);
  ASSERT_EQ(controller.focusPins().size(), 2u);
  EXPECT_EQ(controller.focusPin(), pins[0]);
  for (auto* pin : pins) EXPECT_TRUE(MapWorld::Pending(*pin, "Appear"));
  EXPECT_TRUE(MapWorld::Pending(*pins[0], "FocusIn"));
  EXPECT_FALSE(MapWorld::Pending(*pins[1], "FocusIn"));
  EXPECT_EQ(pins[0]->stageName()->text(), "Stage 1-1");

  // Timing is checked from both sides: after 0.14 s the camera has not left its start, and about
  // 0.69 s after the command it must have arrived.
  w.host.Seconds(0.14);  // the pause
  EXPECT_NEAR(w.Camera().transform().position().x, 0.0f, kMapEps);
  w.host.Seconds(0.55);
  EXPECT_NEAR(w.Camera().transform().position().x, 2.0f, kMapEps);
  EXPECT_NEAR(w.Camera().orthographicSize, 3.0f, kMapEps);
  EXPECT_NEAR(w.Deviation(), 0.0f, kMapEps);

  // The enemy beside the pin, grown from nothing to 0.8 over 0.4 s, drawn on the default layer.
  eng::SceneObject* enemy = controller.enemyModel();
  ASSERT_TRUE(enemy);
  // A backward search from position 0 can match only at the start, so this is a prefix test and
  // tolerates anything appended to the name.
  EXPECT_EQ(enemy->name().rfind("Enemy7011", 0), 0u);
  const eng::Vector3 at = enemy->transform().position() - pins[0]->transform().position();
  EXPECT_NEAR(at.x, 0.1f, kMapEps);
  EXPECT_NEAR(at.y, 0.56f, kMapEps);
  EXPECT_NEAR(at.z, -0.1f, kMapEps);
  EXPECT_NEAR(enemy->transform().localScale().x, 0.8f, kMapEps);
  EXPECT_EQ(enemy->GetComponent<eng::anim::MeshRenderer>()->sortingLayerName, "Default");
}

// Two pins serve three stages here: 1 and 2 share the first pin, 3 has the second. Focus therefore
// passes between existing pins by triggers, and the old one must not receive Disappear.
TEST(MapController, AnotherStageOfTheAreaMovesTheFocusWithoutRebuildingThePins) {
  MapWorld w;
  auto& controller = w.MakeController();
  ASSERT_TRUE(w.UntilWorldView());
  w.Send(Event::OnSelectStage, 1, 1, 1);
  // Long enough for the first focus move to finish. The later check that the camera waits at x 2.0
  // depends on it being at rest there.
  w.host.Seconds(1.0);
  auto pins = w.Pins(1);
  Vantor::Story::PinView* first = pins[0];
  Vantor::Story::PinView* second = pins[1];

  w.Send(Event::OnSelectStage, 1, 1, 3);
  w.host.Frame();
  EXPECT_EQ(w.State(), MapState::PinView);
  EXPECT_EQ(controller.focusPin(), second);
  EXPECT_TRUE(MapWorld::Pending(*first, "FocusOut"));
  EXPECT_FALSE(MapWorld::Pending(*first, "Disappear"));
  EXPECT_TRUE(MapWorld::Pending(*second, "FocusIn"));
  EXPECT_EQ(second->stageName()->text(), "Stage 1-3");
  EXPECT_FALSE(controller.enemyModel());  // stage 3 has no opponent
  w.host.Seconds(0.14);
  EXPECT_NEAR(w.Camera().transform().position().x, 2.0f, kMapEps);
  w.host.Seconds(0.55);
  EXPECT_NEAR(w.Camera().transform().position().x, 5.0f, kMapEps);
  EXPECT_NEAR(w.Camera().transform().position().y, 1.0f, kMapEps);
  EXPECT_NEAR(w.Camera().orthographicSize, 4.0f, kMapEps);

  // Stage 2 stands on the first pin again: only the label and the enemy change. Its enemy idles in a loop.
  w.Send(Event::OnSelectStage, 1, 1, 2);
  w.host.Seconds(0.1);
  EXPECT_EQ(controller.focusPin(), first);
  EXPECT_EQ(first->stageName()->text(), "Stage 1-2");
  eng::SceneObject* enemy = controller.enemyModel();
  ASSERT_TRUE(enemy);
  // This enemy is checked through a skeleton component, where the one of stage 1 was checked
  // through a mesh renderer. Both kinds must end up on the Default layer.
  auto* skeleton = enemy->GetComponent<kit::skel::SkeletonAnimation>();
  ASSERT_TRUE(skeleton && skeleton->state());
  auto track = skeleton->state()->GetCurrent(0);
  ASSERT_TRUE(track);
  EXPECT_EQ(track->name, "01-idling");
  EXPECT_TRUE(track->loop);
  EXPECT_EQ(skeleton->sortingLayerName(), "Default");
}

TEST(MapController, AnotherAreaMakesTheOldPinsDisappearAndTheNewOnesAppear) {
  MapWorld w;
  auto& controller = w.MakeController();
  ASSERT_TRUE(w.UntilWorldView());
  w.Send(Event::OnSelectStage, 1, 1, 1);
  w.host.Seconds(1.0);
  auto oldPins = w.Pins(1);
  for (auto* pin : oldPins) pin->pinAnimation()->OnWait();  // as the pins' clips clear their triggers

  w.Send(Event::OnSelectStage, 1, 2, 1);
  w.host.Frame();
  for (auto* pin : oldPins) {
    EXPECT_TRUE(MapWorld::Pending(*pin, "FocusOut"));
    EXPECT_TRUE(MapWorld::Pending(*pin, "Disappear"));
  }
  auto newPins = w.Pins(2);
  ASSERT_EQ(controller.focusPins().size(), 1u);
  EXPECT_EQ(controller.focusPins()[0].get(), newPins[0]);
  EXPECT_TRUE(MapWorld::Pending(*newPins[0], "Appear"));
  EXPECT_EQ(controller.focusPin(), newPins[0]);
  // The frame that swaps the pins also consumes the area flag, so it does not stay set for later
  // frames.
  EXPECT_FALSE(controller.flag().HasFlag(MapFlag::OnChangeArea));
}

TEST(MapController, AStageNoPinHoldsLeavesFocusAndCamera) {
  MapWorld w;
  auto& controller = w.MakeController();
  ASSERT_TRUE(w.UntilWorldView());
  w.Send(Event::OnSelectStage, 1, 1, 1);
  w.host.Seconds(1.0);
  // Area 1 is unchanged, so the pin list stays. With no pin for stage 9, the previous focus is
  // kept instead of being cleared.
  w.Send(Event::OnSelectStage, 1, 1, 9);
  w.host.Seconds(1.0);
  EXPECT_EQ(controller.focusPin(), w.Pins(1)[0]);
  EXPECT_NEAR(w.Camera().transform().position().x, 2.0f, kMapEps);
  // Area 3 differs from the stored 1, so the list is rebuilt and comes out empty. Changing the
  // world alone would not raise the area flag.
  w.Send(Event::OnSelectStage, 7, 3, 1);  // no such views: no pins
  w.host.Frame();
  EXPECT_TRUE(controller.focusPins().empty());
}

TEST(MapController, DetailsBlurTheMapAndReselectingClearsItWithoutMovingTheCamera) {
  MapWorld w;
  auto& controller = w.MakeController();
  ASSERT_TRUE(w.UntilWorldView());
  w.Send(Event::OnSelectStage, 1, 1, 1);
  w.host.Seconds(1.0);
  w.Send(Event::OnSelectStageDetail, 1, 1, 1);
  w.host.Frame();
  ASSERT_EQ(w.State(), MapState::StageDetail);
  w.host.Seconds(0.35);
  EXPECT_NEAR(w.Deviation(), 7.0f, kMapEps);

  w.Send(Event::OnSelectStageDetail, 1, 1, 1);  // ignored in StageDetail
  EXPECT_FALSE(controller.flag().HasFlag(MapFlag::OnStageDetail));
  // In StageDetail even the same stage raises the stage flag, which is the way back to PinView.
  // The focused pin does not change, so no camera sequence starts and only the blur is animated.
  w.Send(Event::OnSelectStage, 1, 1, 1);
  w.host.Frame();
  EXPECT_EQ(w.State(), MapState::PinView);
  EXPECT_FALSE(controller.cameraSequence.IsPlaying());
  w.host.Seconds(0.14);
  EXPECT_NEAR(w.Deviation(), 7.0f, kMapEps);
  w.host.Seconds(0.2);
  EXPECT_NEAR(w.Deviation(), 0.0f, kMapEps);
  EXPECT_NEAR(w.Camera().transform().position().x, 2.0f, kMapEps);
  EXPECT_EQ(controller.focusPin(), w.Pins(1)[0]);
}

TEST(MapController, ReturningBlursAndZoomsOutOverTheWholeMapAndReleasesTheEnemy) {
  MapWorld w;
  auto& controller = w.MakeController();
  ASSERT_TRUE(w.UntilWorldView());
  w.Send(Event::OnSelectStage, 1, 1, 1);
  w.host.Seconds(1.0);
  ASSERT_TRUE(controller.enemyModel());
  auto pins = w.Pins(1);
  // OnWait clears pending triggers, so the FocusOut and Disappear found below must come from the
  // return.
  for (auto* pin : pins) pin->pinAnimation()->OnWait();

  w.Send(Event::ReturnWorldSelect, 0, 0, 0);
  w.host.Frame();
  EXPECT_EQ(w.State(), MapState::WorldView);
  EXPECT_FALSE(controller.enemyModel());
  EXPECT_EQ(controller.focusPin(), nullptr);
  for (auto* pin : pins) {
    EXPECT_TRUE(MapWorld::Pending(*pin, "FocusOut"));
    EXPECT_TRUE(MapWorld::Pending(*pin, "Disappear"));
  }
  // Halfway through, the size must lie strictly between the pin's 3 and the whole map's 10, which
  // tells a gradual zoom from a jump.
  w.host.Seconds(0.5);
  EXPECT_GT(w.Camera().orthographicSize, 3.0f);
  EXPECT_LT(w.Camera().orthographicSize, 10.0f);
  w.host.Seconds(0.5);
  EXPECT_NEAR(w.Camera().orthographicSize, 10.0f, kMapEps);
  EXPECT_NEAR(w.Camera().transform().position().x, 0.0f, kMapEps);
  EXPECT_NEAR(w.Deviation(), 7.0f, kMapEps);

  w.Send(Event::ReturnWorldSelect, 0, 0, 0);  // ignored in WorldView
  EXPECT_EQ(controller.flag().flag, 0u);
}

TEST(MapController, KillStopsTheRunningMoves) {
  MapWorld w;
  auto& controller = w.MakeController();
  ASSERT_TRUE(w.UntilWorldView());
  w.Send(Event::OnSelectStage, 1, 1, 1);
  w.host.Frame();
  // Both sequences must be running first, or the inactive checks after Kill would pass without
  // proving anything.
  ASSERT_TRUE(controller.cameraSequence.IsPlaying());
  ASSERT_TRUE(controller.gaussSequence.IsPlaying());
  // Taken before Kill and tested afterwards, since the camera may be gone by then.
  eng::Ref<eng::Camera> camera(&w.Camera());
  const float size = camera->orthographicSize;
  controller.Kill();
  EXPECT_FALSE(controller.cameraSequence.IsActive());
  EXPECT_FALSE(controller.gaussSequence.IsActive());
  w.host.Seconds(0.3);
  // The map went with the node, or at least no longer moves.
  if (camera) EXPECT_NEAR(camera->orthographicSize, size, kMapEps);
}

TEST(MapImageEffectGaussian, WeightsFallOffOverTheOddOffsetsAndSumToAHalf) {
  const auto seven = MapImageEffectGaussianController::GetWeightList(7.0f);
  ASSERT_EQ(seven.size(), 8u);
  EXPECT_NEAR(std::accumulate(seven.begin(), seven.end(), 0.0f), 0.5f, 1e-5f);
  for (size_t i = 1; i < seven.size(); ++i) EXPECT_LT(seven[i], seven[i - 1]);
  // The ratio of neighbours is the Gaussian's: exp(-(x1² - x0²) / 2s²).
  EXPECT_NEAR(seven[1] / seven[0], std::exp(-(9.0f - 1.0f) / 98.0f), 1e-4f);

  // Zero would divide by zero in the Gaussian, so it gives the same list as 0.1. There the second
  // weight is exp(-400) of the first, nothing in a float, which leaves the whole half on the first
  // entry.
  EXPECT_EQ(MapImageEffectGaussianController::GetWeightList(0.0f), MapImageEffectGaussianController::GetWeightList(0.1f));
  const auto zero = MapImageEffectGaussianController::GetWeightList(0.0f);
  EXPECT_NEAR(zero[0], 0.5f, 1e-6f);
  EXPECT_NEAR(std::accumulate(zero.begin(), zero.end(), 0.0f), 0.5f, 1e-6f);
}

TEST(MapImageEffectGaussian, TheBlurRunsOnlyWhileTheDeviationBlurs) {
  eng::testing::Host host;
  eng::SceneObject& object = eng::CreateObject("Camera");
  auto& effect = object.AddComponent<Vantor::MapImageEffectGaussian>();
  // The material must be in place before the controller is added, because enabling the controller
  // already writes the screen size into it.
  effect.m_ImageEffect = eng::Material::Create("ImageEffect/Gaussian");
  auto& controller = object.AddComponent<MapImageEffectGaussianController>();
  EXPECT_FLOAT_EQ(controller.deviation(), 7.0f);  // enabled with its default: blurred
  EXPECT_TRUE(effect.enabled());
  EXPECT_FLOAT_EQ(effect.m_ImageEffect->GetFloat("_Width"), static_cast<float>(eng::Screen::width()));
  EXPECT_FLOAT_EQ(effect.m_ImageEffect->GetFloat("_Height"), static_cast<float>(eng::Screen::height()));
  struct Case {
    float deviation;
    bool on;
  };
  // The switch lies between 0.05 and 0.1 and goes by magnitude, so -0.2 blurs as well. Weights are
  // written even when the effect ends up disabled.
  for (const Case c : {Case{0.0f, false}, Case{0.05f, false}, Case{0.1f, true}, Case{-0.2f, true}, Case{3.0f, true}}) {
    controller.SetDeviation(c.deviation);
    EXPECT_EQ(effect.enabled(), c.on) << c.deviation;
    EXPECT_EQ(effect.m_ImageEffect->GetFloatArray("_Weight"), MapImageEffectGaussianController::GetWeightList(c.deviation))
        << c.deviation;
  }
  effect.m_ImageEffect.reset();  // without a material nothing changes
  // The loop ended at 3.0 with the effect on. Deviation 0 would normally turn it off, so staying
  // on shows that the call did nothing.
  controller.SetDeviation(0.0f);
  EXPECT_TRUE(effect.enabled());
}

TEST(PinAnimation, TheDelayClockRunsFromAppearAndAZeroDelayShowsAtOnce) {
  MapWorld w;
  w.MakeController();
  ASSERT_TRUE(w.UntilWorldView());
  auto pins = w.Pins(1);
  PinAnimation& delayed = *pins[0]->pinAnimation();  // 0.5 s
  PinAnimation& instant = *pins[1]->pinAnimation();  // 0 s
  // Delay holds progress from 0 to 1, not seconds. A pin without a delay starts at 1, so no
  // division by its zero delay is needed.
  EXPECT_FLOAT_EQ(instant.animator()->GetFloat("Delay"), 1.0f);
  EXPECT_FLOAT_EQ(delayed.animator()->GetFloat("Delay"), 0.0f);
  // Set so that Appear has an older trigger to clear.
  delayed.animator()->SetTrigger("FocusIn");
  delayed.Appear();
  EXPECT_FALSE(MapWorld::Pending(*pins[0], "FocusIn"));  // every trigger cleared first
  EXPECT_TRUE(MapWorld::Pending(*pins[0], "Appear"));
  EXPECT_TRUE(delayed.action);
  w.host.Seconds(0.25);
  // 0.25 s of a 0.5 s delay is 0.5. The tolerance of 0.05 equals 0.025 s on the clock.
  EXPECT_NEAR(delayed.animator()->GetFloat("Delay"), 0.5f, 0.05f);
  // At 0.55 s in total the delay has passed: the clock stops and its time returns to 0, while
  // Delay keeps its final value.
  w.host.Seconds(0.3);
  EXPECT_FALSE(delayed.action);
  EXPECT_GE(delayed.animator()->GetFloat("Delay"), 1.0f);
  EXPECT_FLOAT_EQ(delayed.time, 0.0f);
  // The event finds its handler by name, so renaming OnWait would break this link without a
  // compile error.
  EXPECT_TRUE(pins[0]->sceneObject().SendMessage("OnWait"));  // the clips' event
  EXPECT_FALSE(MapWorld::Pending(*pins[0], "Appear"));
  instant.Appear();
  w.host.Frame();
  EXPECT_FLOAT_EQ(instant.animator()->GetFloat("Delay"), 1.0f);
  EXPECT_FALSE(instant.action);
}

TEST(MapView, FindPinViewsTakesActivePinsOfTheFirstActiveMatchingViews) {
  MapWorld w;
  auto& controller = w.MakeController();
  ASSERT_TRUE(w.UntilWorldView());
  Vantor::Story::MapView& map = *controller.mapView();
  auto pins = map.FindPinViews(1, 1);
  ASSERT_EQ(pins.size(), 2u);
  EXPECT_EQ(pins[0]->sceneObject().name(), "Pin1");
  EXPECT_EQ(pins[1]->sceneObject().name(), "Pin2");
  pins[0]->sceneObject().SetActive(false);
  ASSERT_EQ(map.FindPinViews(1, 1).size(), 1u);
  EXPECT_EQ(map.FindPinViews(1, 1)[0], pins[1]);
  EXPECT_TRUE(map.FindPinViews(1, 3).empty());
  EXPECT_TRUE(map.FindPinViews(2, 1).empty());
  // The second pin is still active itself and was found until now, so an empty result shows that
  // an inactive view hides its pins.
  pins[1]->transform().parent()->parent()->sceneObject().SetActive(false);  // the world view
  EXPECT_TRUE(map.FindPinViews(1, 1).empty());
}

TEST(MapView, LabelsRenderThroughTheMapCameraWhichSortsAlongItsAxis) {
  MapWorld w;
  auto& controller = w.MakeController();
  ASSERT_TRUE(w.UntilWorldView());
  Vantor::Story::MapView& map = *controller.mapView();
  auto* canvas = w.Pins(1)[0]->stageName()->sceneObject().GetComponentInParent<eng::ui::Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->worldCamera.get(), map.camera());
  auto* sorter = map.camera()->GetComponent<Vantor::Story::MapCamera>();
  ASSERT_TRUE(sorter);
  EXPECT_EQ(sorter->target.get(), map.camera());
  ASSERT_TRUE(sorter->appliedAxis());
  // The sorter holds its target only while enabled; disabling it must let go of the camera.
  sorter->SetEnabled(false);
  EXPECT_FALSE(sorter->target);
}

}  // namespace
