#include "features/tutorial/UserNameRegisterView.h"

#include <utility>

#include "assets/T.h"
#include "features/sdk/FilterSensitiveWords.h"

namespace Vantor {

void UserNameRegisterView::Setup(const MenuChangeUserNameViewModel& viewModel) {
  model = viewModel;
  if (eng::ui::Text* sub = m_SubText.get())
    sub->SetText(UI::T::_("Tutorial_UserNameRegister_Sub", {static_cast<int64_t>(model.max_length)}));
  if (Korvet::nsInputFieldView* field = m_nameChangeInputFieldView.get())
    field->Setup(UI::T::_("Common_InputField_UserName"), 0, eng::ui::InputField::ContentType::Standard);
}

void TakeEditedUserName(std::string text, const MenuChangeUserNameViewModel& model, Korvet::nsInputFieldView* field,
                        std::optional<std::string>& inputName) {
  const bool clean =
      FilterSensitiveWords::FilterTypedName(text, static_cast<std::size_t>(model.max_length < 0 ? 0 : model.max_length));
  if (field) field->SetInputFieldText(text);
  if (clean) inputName = std::move(text);
}

void UserNameRegisterView::OnEndEditName(std::string text) {
  TakeEditedUserName(std::move(text), model, m_nameChangeInputFieldView.get(), inputName);
}

}  // namespace Vantor
