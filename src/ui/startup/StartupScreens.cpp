/*
 * Supplies the two things the splash screen is built from, the factory row for its presenter and
 * the prefab for its view. The prefab is registered under the same path that
 * SplashPresenter::Setup loads, so the name has to change in both places together.
 */
#include "ui/startup/StartupScreens.h"

#include "assets/PathUtility.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/startup/SplashPresenter.h"

namespace Vantor {

void RegisterStartupScreens() { UIPresenterFactory::Register<SplashPresenter>(UIType::Splash_Screen); }

void RegisterSplashLayout(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetLocalUIPrefabPath("UISplash"), [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = layouts::WindowRoot(b, "UISplash");
    root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
    auto& view = root.Add<SplashView>();
    eng::PrefabNode screen = root.Child("Screen");
    screen.Rect(eng::Anchor::StretchAll);
    screen.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 1));
    // The listener is bound to the view added to the root above, so that component must exist
    // first.
    screen.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &SplashView::OnPressScreen);
  });
}

}  // namespace Vantor
