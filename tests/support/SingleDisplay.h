#pragma once
// The screen controller on its display object with the UI, system and screen-effect layers, set up with
// the shipped screen table over a VM: what a test needs before it opens screens.

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "ui/screens/UIController.h"
#include "ui/screens/UISettingDataAsset.h"

namespace Vantor::testkit {

struct SingleDisplay {
  eng::Transform* ui = nullptr;
  eng::Transform* system = nullptr;
  eng::Transform* effects = nullptr;
  UIController* controller = nullptr;
};

inline SingleDisplay MakeSingleDisplay(VM& vm) {
  SingleDisplay d;
  eng::SceneObject& display = eng::CreateObject("SingleDisplay");
  d.ui = &eng::CreateObject("UI").transform();
  d.system = &eng::CreateObject("System").transform();
  d.effects = &eng::CreateObject("ScreenEffect").transform();
  for (eng::Transform* layer : {d.ui, d.system, d.effects}) layer->SetParent(&display.transform(), false);
  d.controller = &display.AddComponent<UIController>();
  d.controller->m_UITransform = d.ui;
  d.controller->m_SystemTransform = d.system;
  d.controller->m_ScreenEffectTransform = d.effects;
  auto screens = std::make_shared<UISettingDataAsset>();
  screens->Setup();
  d.controller->SetData(screens);
  d.controller->Init(vm);
  return d;
}

}  // namespace Vantor::testkit
