#pragma once
// Filters each typed character of the input field on the same object by one fixed rule. Characters reach the
// rule as single UTF-16 code units, so both halves of a surrogate pair are checked (and refused) separately.
// The toolkit has one kind of input field, so the hook always goes to eng::ui::InputField.

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace eng::ui {
class InputField;
}

namespace Korvet {

class nsInputValidator : public eng::ComponentT<nsInputValidator, eng::Behaviour> {
 public:
  enum class CustomValidation {
    None = 0,
    UserName = 1,
    RejectSurrogate = 2,
    HarwickPassword = 3,
    ChatInput = 4,
    DeckName = 5,
    LetterNumberOnly = 6
  };

  CustomValidation m_CustomValidation = CustomValidation::None;

  // The character to insert, or 0 to refuse it; `text` is the content before the insertion.
  char32_t Validate(const std::string& text, int charIndex, char32_t addedChar) const;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override { OnDisabled(); }

 private:
  // Whether the field's label font can draw the character; false without a field.
  bool HasCharacter(char32_t added) const;

  eng::Transient<eng::Ref<eng::ui::InputField>> hooked_;
  eng::Transient<int> token_;
};

}  // namespace Korvet
