/*
 * Connects UI buttons to callbacks and updates their label, colour and interactable state. Most
 * entry points first go through Present, which logs a warning for an absent button and lets the
 * caller stop. Click listeners read the shared s_onPreClickAction at click time, so replacing the
 * hook also affects buttons bound earlier.
 */
#include "core/korvet/ext/nsButtonExtensions.h"

#include <memory>
#include <string>

#include "core/korvet/BackButtonController.h"
#include "core/korvet/ext/nsTextExtensions.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"

namespace Korvet {

namespace {
std::string NullLine(std::string_view operation) {
  return "[nsButtonExtensions::" + std::string(operation) + "] The object was null.";
}
}  // namespace

bool nsButtonExtensions::Present(const eng::Ref<eng::ui::Button>& self, std::string_view operation) {
  if (self) return true;
  Debug::LogWarning(NullLine(operation));
  return false;
}

void nsButtonExtensions::Bind(eng::ui::Button& button, std::function<void()> run, bool isPlaySE) {
  // Clearing first keeps repeated binds from stacking up: after two binds, one click runs only the
  // second action.
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener([run = std::move(run), isPlaySE] {
    if (isPlaySE && s_onPreClickAction) s_onPreClickAction();
    // Called unchecked, and an empty std::function would throw here; SetClickAction therefore
    // passes a lambda that tests the caller's action itself.
    run();
  });
}

void nsButtonExtensions::SetInteractable(eng::Ref<eng::ui::Button> self, bool _isInteractable) {
  if (!self) {
    Debug::Log(NullLine("SetInteractable"));
    return;
  }
  self->SetInteractable(_isInteractable);
}

void nsButtonExtensions::SetButtonImageColor(eng::Ref<eng::ui::Button> self, eng::Color _color) {
  if (!Present(self, "SetButtonImageColor")) return;
  // Without a target graphic the colour is dropped silently.
  if (eng::ui::Graphic* g = self->targetGraphic.get()) g->SetColor(_color);
}

namespace {
eng::ui::Text* FirstLabel(eng::ui::Button& button) {
  return button.sceneObject().GetComponentInChildren<eng::ui::Text>(false);
}
}  // namespace

void nsButtonExtensions::SetText(eng::Ref<eng::ui::Button> self, int32_t _text) {
  if (!Present(self, "SetText")) return;
  if (auto* t = FirstLabel(*self)) nsTextExtensions::SetText(*t, _text);
}

void nsButtonExtensions::SetText(eng::Ref<eng::ui::Button> self, float _text) {
  if (!Present(self, "SetText")) return;
  if (auto* t = FirstLabel(*self)) nsTextExtensions::SetText(*t, _text);
}

void nsButtonExtensions::SetText(eng::Ref<eng::ui::Button> self, std::string_view _text) {
  if (!Present(self, "SetText")) return;
  if (auto* t = FirstLabel(*self)) nsTextExtensions::SetText(*t, _text);
}

void nsButtonExtensions::ClearAction(eng::Ref<eng::ui::Button> self) {
  if (self) self->onClick.RemoveAllListeners();
}

int32_t nsButtonExtensions::SetClickActionWithBackButtonAction(eng::Ref<eng::ui::Button> self,
                                                               std::function<void()> _onAction,
                                                               std::function<bool()> _whereFunc) {
  if (!Present(self, "SetClickActionWithBackButtonAction")) return -1;
  eng::Ref<eng::ui::Button> button = self;
  // The entry invokes onClick rather than _onAction, so the back key meets the same condition,
  // hook and removal as a click, and also runs the button's other listeners.
  const int32_t id = nsBackButtonControllerUtility::AddAction(
      BackButtonAction(self.get(), [button] {
        if (button) button->onClick.Invoke();
      }),
      false);
  // The entry is removed once; the id then reads -1, which RemoveAction ignores.
  auto entry = std::make_shared<int32_t>(id);
  // Added beside the existing listeners, unlike Bind. The id sits behind a shared_ptr because the
  // lambda's own captures are const and copies of the listener must all see the same removal.
  self->onClick.AddListener([action = std::move(_onAction), where = std::move(_whereFunc), entry] {
    // A refused click leaves the entry in place, so a later click or back key can still go
    // through.
    if (where && !where()) return;
    if (s_onPreClickAction) s_onPreClickAction();
    if (action) action();
    // The exchange stores -1 before RemoveAction runs: with id 7, the first accepted click removes
    // 7 and the next one passes -1.
    nsBackButtonControllerUtility::RemoveAction(std::exchange(*entry, -1));
  });
  return id;
}

void nsButtonExtensions::SetKeepPressAction(eng::Ref<eng::ui::Button> self, std::function<void()> /*_onKeepAction*/,
                                            std::function<void()> /*_onReleaseAction*/) {
  Present(self, "SetKeepPressAction");
}

}  // namespace Korvet
