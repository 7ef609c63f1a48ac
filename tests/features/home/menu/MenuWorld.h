#pragma once
// The home world with the menu's screens and templates registered; the screens the menu opens are
// prompt stand-ins unless the test asks for the real class.

#include <memory>
#include <optional>
#include <string>

#include "core/korvet/CacheManager.h"
#include "core/korvet/Format.h"
#include "features/home/HomeWorld.h"
#include "features/home/menu/MenuCache.h"
#include "features/home/menu/MenuPresenter.h"
#include "features/home/menu/MenuScreens.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/toast/ToastPresenter.h"

namespace menu_test {

using Vantor::MenuPresenter;
using Vantor::UIType;

struct MenuWorld : home_test::HomeWorld {
  MenuWorld() {
    Vantor::RegisterMenuScreens();
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    Vantor::RegisterMenuLayouts(registry);
    Vantor::RegisterPendingLayouts(registry);
  }

  void CacheGuideTutorialBattle(bool on) {
    auto hint = std::make_shared<Vantor::MenuCache>();
    hint->isGuideTutorialBattle = on;
    vm->cache->Set(Vantor::CacheKey::Menu, hint);
  }

  MenuPresenter& Open() {
    menu = Vantor::MakeNode<MenuPresenter>(*ui, nullptr, Vantor::UISetting{});
    menu->Setup();
    EXPECT_TRUE(host.RunUntil([&] { return menu && menu->selectState() != nullptr; }));
    return *menu;
  }
  MenuPresenter::State State() const {
    return static_cast<MenuPresenter::State>(menu->selectState()->GetState());
  }
  // The open screen of the type answers and goes.
  void Answer(UIType type, Vantor::UIAnswerPtr answer = nullptr) {
    Vantor::IUIPresenter* screen = ui->Last(type);
    ASSERT_NE(screen, nullptr) << Korvet::EnumMemberName(type);
    home_test::HomeUIController::Answer(*screen, std::move(answer));
    host.Frames(2);
  }
  std::string ToastTitle() const {
    auto* toast = ui->Last<Vantor::ToastPresenter>(UIType::Toast);
    return toast && toast->data ? toast->data->titleText : std::string();
  }

  Vantor::NodeRef<MenuPresenter> menu;
};

}  // namespace menu_test
