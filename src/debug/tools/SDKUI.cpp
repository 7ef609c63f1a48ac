/*
 * Binds the debug panel's buttons to named actions and switches between the panel and the button
 * that opens it. SetUpUI comes first, since it connects that button to OpenUI; Cancel reverses
 * what OpenUI shows and hides.
 */
#include "debug/tools/SDKUI.h"

#include "core/korvet/Debug.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

void SDKUI::SetUpUI(const ActionTable& actions) {
  if (eng::ui::Button* open = openDebug.get()) {
    eng::Ref<SDKUI> self(this);
    open->onClick.AddListener(eng::WeakListener(self, &SDKUI::OpenUI));
    // isDebug is read here once for the button's visibility, so it must be set before SetUpUI
    // runs.
    open->sceneObject().SetActive(isDebug);
  }
  for (const eng::Ref<eng::ui::Button>& ref : debugButtons) {
    eng::ui::Button* button = ref.get();
    if (!button) continue;
    const std::string& name = button->sceneObject().name();
    const auto it = actions.find(name);
    if (it == actions.end()) {
      Debug::LogWarning("SDKUI: no test action named " + name);
      // An unknown name skips only this button; the remaining ones are still bound.
      continue;
    }
    button->onClick.AddListener(it->second);
  }
}

void SDKUI::OpenUI() {
  // Checked again at the click, so turning isDebug off after set-up keeps the panel closed.
  if (!isDebug) return;
  if (eng::SceneObject* ui = UI.get()) ui->SetActive(true);
  if (eng::ui::Button* open = openDebug.get()) open->sceneObject().SetActive(false);
}

void SDKUI::Cancel() {
  if (eng::SceneObject* ui = UI.get()) ui->SetActive(false);
  if (eng::ui::Button* open = openDebug.get()) open->sceneObject().SetActive(true);
}

void SDKUI::WriteDebugOnUI(const std::string& message) {
  if (eng::ui::Text* text = txtDebugLog.get()) text->SetText(text->text() + "\n" + message);
}

}  // namespace Vantor
