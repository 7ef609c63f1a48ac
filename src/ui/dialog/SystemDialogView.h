/*
 * Declares the dialog's widget references and the event through which presses leave the view. The
 * layout fills the references and binds the buttons to the handlers; Setup then writes a model
 * into the widgets, and each handler raises the event with its own value.
 */
#pragma once

#include <cstdint>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

class SystemDialogViewModel;

class SystemDialogView : public eng::ComponentT<SystemDialogView, ViewBase> {
 public:
  enum class SystemDialogMenuEvent : int32_t { Select01 = 0, Select02 = 1, Cancel = 2 };
  class OnPressSystemDialogMenu : public eng::ui::Event<SystemDialogMenuEvent> {
   public:
    OnPressSystemDialogMenu() = default;
  };

  // Writes only to the parts the layout supplies.
  void Setup(const SystemDialogViewModel& model);

  // Bound to the buttons by the layout.
  void OnPressSelect01();
  void OnPressSelect02();
  void OnPressCancel();

  eng::Ref<eng::ui::Text> m_titleText;
  eng::Ref<eng::ui::Text> m_messageText;
  eng::Ref<eng::ui::Text> m_extraMessageText;
  eng::Ref<CommonButtonViewItem> m_select01Button;
  eng::Ref<CommonButtonViewItem> m_select02Button;
  eng::Ref<CommonButtonViewItem> m_cancelButton;
  eng::Ref<eng::SceneObject> m_cancelButtonArea;
  // Follows the model's enableClickArea and not the sprite rule of the three buttons.
  eng::Ref<eng::ui::Button> m_ClickArea;
  // Subscribe here to learn which button was pressed; the view does not close the dialog itself.
  OnPressSystemDialogMenu m_OnPressSystemDialogMenu;
};

}  // namespace Vantor
