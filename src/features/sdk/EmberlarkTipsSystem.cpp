/*
 * Shows a tip box, fills its two texts and hides it again when its button is pressed. Show sets
 * the shown flag and may attach a close action; Close clears the flag, runs what is attached and
 * then detaches it. The flag and the close event are static, so they outlive any one box and have
 * to be reset when the box is destroyed.
 */
#include "features/sdk/EmberlarkTipsSystem.h"

#include <utility>

#include "platform/engine/core/WeakListener.h"

namespace Vantor {

void EmberlarkTipsSystem::Awake() {
  if (CheckInstance()) BindButton();
}

void EmberlarkTipsSystem::OnStart() {
  // A box wired after it was made binds its button now.
  if (IsThisInstance()) BindButton();
  if (eng::SceneObject* box = tipsUI.get()) box->SetActive(false);
}

// Awake and OnStart may both get here. A token other than 0 marks the button as bound, so Close is
// attached once and one press does not run it twice.
void EmberlarkTipsSystem::BindButton() {
  eng::ui::Button* button = btn_confirm.get();
  if (!button || m_ButtonToken != 0) return;
  eng::Ref<EmberlarkTipsSystem> self(this);
  m_ButtonToken = button->onClick.AddListener(eng::WeakListener(self, &EmberlarkTipsSystem::Close));
}

void EmberlarkTipsSystem::OnDestroyed() {
  // A duplicate being destroyed must not touch the static flag and event, which belong to the
  // instance in use.
  if (!IsThisInstance()) return;
  if (eng::ui::Button* button = btn_confirm.get()) button->onClick.RemoveListener(m_ButtonToken);
  // A box that is gone shows nothing, so the next one may show a tip.
  isShown = false;
  // Close actions still waiting are dropped here without being run.
  onClose.RemoveAllListeners();
}

void EmberlarkTipsSystem::Show(const std::string& contentText, const std::string& buttonLabel) {
  Show(nullptr, contentText, buttonLabel);
}

void EmberlarkTipsSystem::Show(std::function<void()> closeAction, const std::string& contentText,
                               const std::string& buttonLabel) {
  // Leaving before the listener is added keeps a refused call's action from running when the tip
  // already on screen closes.
  if (isShown) return;
  if (eng::ui::Text* text = content.get(); text && !contentText.empty()) text->SetText(contentText);
  if (eng::ui::Text* text = buttonText.get(); text && !buttonLabel.empty()) text->SetText(buttonLabel);
  if (eng::SceneObject* box = tipsUI.get()) box->SetActive(true);
  isShown = true;
  if (closeAction) onClose.AddListener(std::move(closeAction));
}

void EmberlarkTipsSystem::Close() {
  if (eng::SceneObject* box = tipsUI.get()) box->SetActive(false);
  isShown = false;
  // The listeners go after they have run; left in place, this tip's action would run again when
  // the next tip closes.
  onClose.Invoke();
  onClose.RemoveAllListeners();
}

}  // namespace Vantor
