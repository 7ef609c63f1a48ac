/*
 * Steps simulated time to check the background display's blur and camera switch, the background
 * camera's size, the setting names and the camera shake. In BackGroundWorld a request to the
 * display reaches the Gaussian controller on the camera object, and tests read the resulting
 * deviation back from it. An animated request first pauses, then fades to 7; the chosen times fall
 * inside the pause, inside the fade or after its end, so changing those durations means changing
 * the tests. The shake test builds its own host and objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/SharedObject.h"
#include "core/app/VM.h"
#include "ui/effects/MapImageEffectGaussianController.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Camera.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"
#include "ui/common/BackGroundCamera.h"
#include "ui/common/BackGroundController.h"
#include "ui/common/CameraManager.h"

namespace {

using Vantor::BackGroundController;

// A VM, a background camera with its blur effect as "SharedObject" holds it, and a background display.
struct BackGroundWorld {
  BackGroundWorld() {
    tw::settings().autoPlay = false;
    vm = &host_vm();
    eng::SceneObject& camObject = eng::CreateObject("BackGroundCamera");
    camObject.AddComponent<eng::Camera>();
    effect = &camObject.AddComponent<Vantor::MapImageEffectGaussian>();
    effect->m_ImageEffect = eng::Material::Create("ImageEffect/Gaussian");
    gauss = &camObject.AddComponent<Vantor::MapImageEffectGaussianController>();
    gauss->SetDeviation(0.0f);  // as the background camera's template has it
    camera = &camObject.AddComponent<Vantor::BackGroundCamera>();
    // Published before Init, which is given just the VM, so the display can reach the camera and
    // its blur through SharedObject.
    Vantor::SharedObject::backGroundCamera = camera;
    bg = &eng::CreateObject("BackGroundDisplay").AddComponent<BackGroundController>();
    bg->Init(*vm);
  }
  // The pointer is static and would otherwise outlive the camera, which goes with the host after
  // this body.
  ~BackGroundWorld() { Vantor::SharedObject::backGroundCamera = nullptr; }

  // Makes a new VM on each call, and the constructor calls it once. The VM is set as its own VM
  // because nothing stands above it.
  Vantor::VM& host_vm() {
    auto& made = eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    made.SetVm(&made);
    return made;
  }
  float value() const { return gauss->deviation(); }

  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  Vantor::MapImageEffectGaussian* effect = nullptr;
  Vantor::MapImageEffectGaussianController* gauss = nullptr;
  Vantor::BackGroundCamera* camera = nullptr;
  BackGroundController* bg = nullptr;
};

TEST(BackGroundBlur, AnimatedBlurWaitsThenFadesOverTheDuration) {
  BackGroundWorld w;
  EXPECT_EQ(w.bg->vm<Vantor::VM>(), w.vm);
  EXPECT_EQ(w.vm->backGroundController.get(), w.bg);
  EXPECT_EQ(w.bg->gaussController(), w.gauss);

  w.bg->SetEnableBlur(true, true);
  // Still inside the pause, so the strength has not moved from 0.
  w.host.Seconds(0.14);
  EXPECT_FLOAT_EQ(w.value(), 0.0f);
  w.host.Seconds(0.12);  // 0.26 s: inside the fade
  EXPECT_GT(w.value(), 0.0f);
  EXPECT_LT(w.value(), 7.0f);
  // 0.46 s in total, past the end of the fade, so the full strength must be reached exactly.
  w.host.Seconds(0.2);
  EXPECT_FLOAT_EQ(w.value(), 7.0f);
  // Compares the material's weights too, which shows that the strength gets as far as the effect
  // and is not just stored in the controller.
  EXPECT_EQ(w.effect->m_ImageEffect->GetFloatArray("_Weight"),
            Vantor::MapImageEffectGaussianController::GetWeightList(7.0f));
  EXPECT_TRUE(w.effect->enabled());
}

TEST(BackGroundBlur, ASecondRequestMidFadeRestartsFromTheValueReached) {
  BackGroundWorld w;
  w.bg->SetEnableBlur(true, true);
  w.host.Seconds(0.27);
  // The value depends on frame steps, so it is measured rather than fixed; the asserts make sure
  // the fade is really under way, without which the restart would prove nothing.
  const float reached = w.value();
  ASSERT_GT(reached, 0.0f);
  ASSERT_LT(reached, 7.0f);
  w.bg->SetEnableBlur(true, true);
  w.host.Seconds(0.14);  // the pause again: the old fade no longer moves it
  EXPECT_FLOAT_EQ(w.value(), reached);
  // 0.44 s after the second request, enough for its pause and a whole fade from the reached value
  // up to 7.
  w.host.Seconds(0.3);
  EXPECT_FLOAT_EQ(w.value(), 7.0f);
}

TEST(BackGroundBlur, ARequestForTheCurrentStrengthStartsNothing) {
  BackGroundWorld w;
  // Without animation the strength is 7 at once, so the next request already finds its target met.
  w.bg->SetEnableBlur(true, false);
  ASSERT_FLOAT_EQ(w.value(), 7.0f);
  w.bg->SetEnableBlur(true, true);
  w.gauss->SetDeviation(2.0f);  // a fade, had one started, would take it back to 7
  w.host.Seconds(0.5);
  EXPECT_FLOAT_EQ(w.value(), 2.0f);
}

TEST(BackGroundBlur, ImmediateOffDuringAFadeStopsIt) {
  BackGroundWorld w;
  w.bg->SetEnableBlur(true, true);
  w.host.Seconds(0.3);
  w.bg->SetEnableBlur(false, false);
  EXPECT_FLOAT_EQ(w.value(), 0.0f);
  // A fade that was still running would lift the value above 0 during this half second.
  w.host.Seconds(0.5);
  EXPECT_FLOAT_EQ(w.value(), 0.0f);
}

TEST(BackGroundBlur, WithoutAnEffectNothingHappens) {
  BackGroundWorld w;
  eng::Destroy(*w.gauss);
  // Destruction takes effect with the frame, so the blur request below meets a display whose
  // effect is really gone.
  w.host.Frame();
  w.bg->SetEnableBlur(true, true);
  w.host.Seconds(0.5);
  EXPECT_EQ(w.bg->gaussController(), nullptr);
}

TEST(BackGroundController, CameraSwitchAndUnlinkOnDestroy) {
  BackGroundWorld w;
  w.bg->SetEnableCamera(false);
  // The switch acts on the camera's whole scene object, not just on the component.
  EXPECT_FALSE(w.camera->sceneObject().activeSelf());
  EXPECT_FALSE(w.bg->IsEnableCamera());
  w.bg->SetEnableCamera(true);
  EXPECT_TRUE(w.camera->sceneObject().activeSelf());

  eng::Destroy(w.bg->sceneObject());
  // The VM's link is checked after a frame, once the destroyed display is gone; it must then read
  // as null and not dangle.
  w.host.Frame();
  EXPECT_EQ(w.vm->backGroundController.get(), nullptr);
}

TEST(BackGroundCamera, SizeSpansHalfTheScreenWidth) {
  BackGroundWorld w;
  eng::Screen::SetResolution(720, 1280, false);
  w.host.Frame();
  // The size is half the visible height, so 6.4 times height over width keeps half the width at
  // 6.4 units: 6.4 * 1280 / 720 is about 11.378. The frame before lets the camera take up the new
  // resolution.
  EXPECT_NEAR(w.camera->camera()->orthographicSize, 6.4f * 1280.0f / 720.0f, 1e-4);
  EXPECT_NEAR(w.camera->camera()->orthographicSize, 11.38f, 0.01f);
}

TEST(BackGroundSettingTypeExtension, NamesFromTheTableElseTheNumber) {
  using T = Vantor::BackGroundSettingType;
  // The value 5 has no name in the table, so its number comes back as text.
  const std::pair<T, std::string> cases[] = {
      {T::Default, "Default"}, {T::Ignore, "Ignore"}, {T::Blur, "Blur"}, {T::Fallback, "Fallback"}, {T{5}, "5"}};
  for (const auto& [type, name] : cases) EXPECT_EQ(Vantor::BackGroundSettingTypeExtension::GetName(type), name);
}

TEST(CameraManager, ShakesOnlyARegisteredCameraForAPositiveDuration) {
  eng::testing::Host host;
  tw::settings().autoPlay = false;
  eng::SceneObject& camObject = eng::CreateObject("BattleCamera");
  auto& battle = camObject.AddComponent<eng::Camera>();
  eng::SceneObject& games = eng::CreateObject("Games");
  // The object is inactive while the manager is added, so its start-up waits until
  // battleMainCamera is set. The UI camera stays unset and gets no entry in cameraDic.
  games.SetActive(false);
  auto& manager = games.AddComponent<Vantor::CameraManager>();
  manager.battleMainCamera = &battle;
  games.SetActive(true);
  ASSERT_EQ(manager.cameraDic.count(Vantor::CameraParam::Type::BattleMainCamera), 1u);
  EXPECT_EQ(manager.cameraDic.count(Vantor::CameraParam::Type::UICamera), 0u);

  const eng::Vector3 start = battle.transform().localPosition();
  struct Case {
    Vantor::CameraParam::Type type;
    float duration;
    bool moves;
  };
  // The case that moves comes last: start is read just once, so a camera left displaced or still
  // shaking would spoil the cases after it.
  const Case cases[] = {{Vantor::CameraParam::Type::BattleMainCamera, 0.0f, false},
                        {Vantor::CameraParam::Type::BattleMainCamera, -1.0f, false},
                        {Vantor::CameraParam::Type::UICamera, 0.5f, false},
                        {Vantor::CameraParam::Type::BattleMainCamera, 0.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    manager.ShakeCamera(c.type, c.duration, 1.0f, 10, 90.0f);
    bool moved = false;
    // Looks after each frame and remembers any movement, since a shake can pass back through the
    // start position.
    for (int i = 0; i < 10; ++i) {
      host.Frame();
      moved = moved || !(battle.transform().localPosition() == start);
    }
    EXPECT_EQ(moved, c.moves);
  }
}

}  // namespace
