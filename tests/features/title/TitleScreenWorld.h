/*
 * Sets up a world in which a title presenter can be created, driven and inspected on its own. The
 * constructor writes the settings asset, fills the layout registry and the presenter factory, and
 * clears stored player values. A test then opens the screen with Open or OpenToSelect, runs frames
 * through the inherited host, and reads animator layers or open screens. The factory and the
 * player prefs are reached through static calls, so the destructor undoes both to keep one test
 * from affecting the next.
 */
#pragma once
// The title screen alone over a screen controller: the title and pending screens registered, the texts the
// view model asks for, an event hub, and the default animation ids written for the test (or left out).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/TitleScreen.h"
#include "assets/PathUtility.h"
#include "core/app/SubscriptionManager.h"
#include "data/player/PlayerPrefsController.h"
#include "features/title/TitlePresenter.h"
#include "features/title/TitleScreens.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/screens/UIPresenterFactory.h"

namespace title_screen_test {

using Result = Vantor::ConnectionDatas::TitleScreen::Result;
using Vantor::TitlePresenter;
using Vantor::TitleView;
using Vantor::UIType;
using State = TitlePresenter::State;

// Title(1) leaves both optionals empty, which is not the same as passing empty strings.
inline Result Title(int32_t type, std::optional<std::string> asset = std::nullopt,
                    std::optional<std::string> animIds = std::nullopt) {
  Result r;
  r.title_type = type;
  r.asset_path = std::move(asset);
  r.anim_ids = std::move(animIds);
  return r;
}

struct TitleScreenWorld : dialog_test::DialogWorld {
  // `defaultIds`: the ids of "Settings/DefaultTitleScreenSettings"; none leaves the asset out.
  explicit TitleScreenWorld(std::optional<std::string> defaultIds = "[1, 2, 3]") {
    // The ids are pasted in as raw JSON, so the argument must bring its own brackets: the default
    // gives {"animIdList": [1, 2, 3]}. The stream is a temporary, so the file is closed when the
    // statement ends, before any screen can read it.
    if (defaultIds)
      std::ofstream(dir / "Settings" / "DefaultTitleScreenSettings.json") << R"({"animIdList": )" + *defaultIds + "}";
    vm->subscription = std::make_shared<Vantor::SubscriptionManager>();
    Vantor::RegisterTitleLayouts(registry());
    Vantor::RegisterTitleScreens();
    texts->texts["Title_ApplicationVersion"] = "Ver.{0}";
    texts->texts["Title_AssetVersion"] = "Asset {0}";
    texts->texts["Title_UserId"] = "ID:{0}";
    host.engine().application().version = "2.4.1";
    // Cleared here against leftovers of an earlier test, and again in the destructor so that
    // nothing is left for a later one.
    Vantor::PlayerPrefsController::ClearAssetBundleVersion();
    Vantor::PlayerPrefsController::DeletePlayerDisplayId();
  }
  ~TitleScreenWorld() {
    Vantor::UIPresenterFactory::Unregister(UIType::Title);
    Vantor::UIPresenterFactory::Unregister(UIType::StartUp);
    for (UIType type : {UIType::WebView, UIType::Maintenance, UIType::Announcement, UIType::CustomerSupport,
                          UIType::UserPolicy, UIType::Language})
      Vantor::UIPresenterFactory::Unregister(type);
    for (UIType type : Vantor::TitlePendingScreenTypes()) Vantor::UIPresenterFactory::Unregister(type);
    Vantor::PlayerPrefsController::ClearAssetBundleVersion();
    Vantor::PlayerPrefsController::DeletePlayerDisplayId();
  }

  // Looked up on the current engine at each call, so the static AddLayout also needs an engine to
  // be running.
  static eng::PrefabRegistry& registry() { return eng::Engine::Current().Service<eng::PrefabRegistry>(); }

  // A server title layout at the local UI path of `name` (any string: the path is registered as given).
  static void AddLayout(const std::string& name) {
    registry().Add(Vantor::PathUtility::GetLocalUIPrefabPath(name), [](eng::PrefabBuilder& b) {
      auto root = b.Root("ServerTitle");
      root.Rect(eng::Anchor::StretchAll);
      root.Add<TitleView>();
    });
  }

  // Runs no frames, so the caller gets the presenter as Setup left it and must advance the host
  // itself.
  TitlePresenter& Open(std::optional<Result> data = std::nullopt) {
    auto* presenter = dynamic_cast<TitlePresenter*>(controller->Create(UIType::Title));
    EXPECT_NE(presenter, nullptr);
    presenter->Setup(std::move(data));
    return *presenter;
  }
  // Opened and interactive, with the opening transition still running.
  TitlePresenter& OpenToSelect(std::optional<Result> data = std::nullopt) {
    TitlePresenter& p = Open(std::move(data));
    EXPECT_TRUE(UntilSelect(p));
    host.Frame();
    return p;
  }
  bool RunToLoaded(TitlePresenter& p) {
    // The reference is tested before use on each check, so a screen that goes away during the wait
    // reads as not loaded instead of being reached through a stale pointer.
    Vantor::NodeRef<TitlePresenter> ref(&p);
    return host.RunUntil([ref] { return ref && ref->IsLoadingDone(); }, 30);
  }

  static eng::anim::Animator& AnimatorOf(TitlePresenter& p) { return *p.view()->m_Animator; }
  // The enum value is used directly as the animator's layer index, so the order of AnimLayer must
  // match the layers of the animator.
  static bool LayerIn(TitlePresenter& p, TitleView::AnimLayer layer, const char* state) {
    return AnimatorOf(p).GetCurrentStateInfo(static_cast<int>(layer)).IsName(state);
  }
  static int32_t Select(TitlePresenter& p) { return p.selectStateValue(); }

  // Open screens of a type.
  std::vector<Vantor::IUIPresenter*> Screens(UIType type) const {
    std::vector<Vantor::IUIPresenter*> out;
    // A screen stops counting as soon as it starts to close: with one title open and another
    // closing, the result holds one entry.
    for (const Vantor::UIPresenterRef& p : controller->presenters())
      if (p && !p.killed() && !p->IsClosing() && p->uiType() == type) out.push_back(p.get());
    return out;
  }
};

// Works on a copy, so the caller's vector keeps its order. Duplicates stay: {3, 1, 3} becomes {1,
// 3, 3}.
inline std::vector<int32_t> Sorted(std::vector<int32_t> v) {
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace title_screen_test
