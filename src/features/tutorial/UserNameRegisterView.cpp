#include "features/tutorial/UserNameRegisterView.h"

#include <utility>

#include "features/sdk/FilterSensitiveWords.h"
#include "ui/T.h"

namespace Vantor {

void UserNameRegisterView::Setup(const MenuChangeUserNameViewModel& viewModel) {
  model = viewModel;
  if (eng::ui::Text* sub = m_SubText.get())
    sub->SetText(UI::T::_("Tutorial_UserNameRegister_Sub", {static_cast<int64_t>(model.max_length)}));
  if (Korvet::nsInputFieldView* field = m_nameChangeInputFieldView.get())
    field->Setup(UI::T::_("Common_InputField_UserName"), 0, eng::ui::InputField::ContentType::Standard);
}

void UserNameRegisterView::OnEndEditName(std::string text) {
  const bool clean =
      FilterSensitiveWords::FilterTypedName(text, static_cast<std::size_t>(model.max_length < 0 ? 0 : model.max_length));
  if (Korvet::nsInputFieldView* field = m_nameChangeInputFieldView.get()) field->SetInputFieldText(text);
  if (clean) inputName = std::move(text);
}

}  // namespace Vantor
