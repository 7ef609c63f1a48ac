#pragma once
// The view of the first name input: the sub text with the length limit, the name field and the decide and
// cancel buttons. A name that holds a listed word is shown masked but never taken.

#include <optional>
#include <string>

#include "core/korvet/nsInputFieldView.h"
#include "features/home/MenuChangeUserNameViewModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

// A name field's end of editing, for both name inputs: masked, cut to the model's max_length and written back
// to the field; taken into `inputName` only when clean.
void TakeEditedUserName(std::string text, const MenuChangeUserNameViewModel& model, Korvet::nsInputFieldView* field,
                        std::optional<std::string>& inputName);

class UserNameRegisterView : public eng::ComponentT<UserNameRegisterView, ViewBase> {
 public:
  MenuChangeUserNameViewModel model;
  // The last name accepted; none until one without a listed word has been typed.
  std::optional<std::string> inputName;
  eng::Ref<eng::ui::Text> m_SubText;
  eng::Ref<Korvet::nsInputFieldView> m_nameChangeInputFieldView;
  eng::ui::Event<std::string> m_OnPressDecide;
  eng::ui::Event<> m_OnPressCancel;

  void Setup(const MenuChangeUserNameViewModel& viewModel);
  // Bound to the field's end of editing: masked, cut to max_length, written back; taken only when clean.
  void OnEndEditName(std::string text);
  // Bound to the buttons. Decide hands over the accepted name (empty when none).
  void OnPressDecide() { m_OnPressDecide.Invoke(inputName.value_or(std::string())); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }
};

}  // namespace Vantor
