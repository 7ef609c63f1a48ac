/*
 * Copies a SystemDialogViewModel into the widgets of the dialog layout and turns button presses
 * into menu events. Setup runs the three buttons through one helper, so visibility, caption
 * fallback and picture follow the same rule. The press handlers only raise an event; the listeners
 * of m_OnPressSystemDialogMenu decide what happens next.
 */
#include "ui/dialog/SystemDialogView.h"

#include "assets/T.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Assets.h"
#include "ui/dialog/SystemDialogViewModel.h"

namespace Vantor {

namespace {

// Shown exactly when the row names a sprite; the named sprite replaces the layout's image when it loads.
void SetupButton(CommonButtonViewItem* button, const SpriteName& sprite, const std::string& label,
                 const char* defaultKey) {
  if (!button) return;
  const bool shown = !sprite.empty();
  button->sceneObject().SetActive(shown);
  // A hidden button keeps its old caption and picture, since nothing past this point runs for it.
  if (!shown) return;
  // An empty label falls back to the translated default: for the cancel button, "" gives the text
  // of Common_No.
  button->Setup(label.empty() ? UI::T::_(defaultKey) : label, ButtonColor::Type::Default);
  if (eng::ui::Image* image = button->ButtonImage())
    if (auto loaded = eng::Resources::Load<eng::Sprite>(sprite)) image->SetSprite(loaded);
}

}  // namespace

void SystemDialogView::Setup(const SystemDialogViewModel& model) {
  if (m_titleText) m_titleText->SetText(model.titleLabel);
  if (m_messageText) m_messageText->SetText(model.messageLabel);
  // With an empty extra message the widget is left untouched, in whatever state it already had.
  if (m_extraMessageText && !model.extraMessageLabel.empty()) {
    m_extraMessageText->sceneObject().SetActive(true);
    m_extraMessageText->SetText(model.extraMessageLabel);
  }
  SetupButton(m_select01Button.get(), model.selectButtonSprite, model.selectButtonLabel, "Common_Yes");
  SetupButton(m_select02Button.get(), model.select2ButtonSprite, model.select2ButtonLabel, "Common_Yes");
  SetupButton(m_cancelButton.get(), model.cancelButtonSprite, model.cancelButtonLabel, "Common_No");
  // The area is a separate object from the button, so it repeats the sprite test to come and go
  // with it.
  if (m_cancelButtonArea) m_cancelButtonArea->SetActive(!model.cancelButtonSprite.empty());
  if (m_ClickArea) m_ClickArea->SetEnabled(model.enableClickArea);
}

void SystemDialogView::OnPressSelect01() {
  eng::Log::Info("OnPressSelect01");
  m_OnPressSystemDialogMenu.Invoke(SystemDialogMenuEvent::Select01);
}

void SystemDialogView::OnPressSelect02() {
  eng::Log::Info("OnPressSelect02");
  m_OnPressSystemDialogMenu.Invoke(SystemDialogMenuEvent::Select02);
}

void SystemDialogView::OnPressCancel() { m_OnPressSystemDialogMenu.Invoke(SystemDialogMenuEvent::Cancel); }

}  // namespace Vantor
