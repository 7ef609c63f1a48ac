#include "core/korvet/nsInputValidator.h"

#include <algorithm>

#include "core/korvet/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/FontMetrics.h"
#include "platform/engine/ui/Text.h"

namespace Korvet {

namespace {

// A single code unit of a surrogate pair; a whole supplementary character counts too, should one arrive.
bool IsSurrogate(char32_t c) { return (c >= 0xD800 && c <= 0xDFFF) || c > 0xFFFF; }
bool IsSpace(char32_t c) { return c == 0x0020 || c == 0x3000; }

}  // namespace

void nsInputValidator::OnWake() {
  if (m_CustomValidation == CustomValidation::None) Debug::LogAssertion("Validationが未設定");
}

void nsInputValidator::OnEnabled() {
  auto* field = GetComponent<eng::ui::InputField>();
  if (!field || *hooked_) return;
  eng::Ref<nsInputValidator> self(this);
  *token_ = field->onValidateInput.Add([self](const std::string& text, int index, char32_t c) -> char32_t {
    return self ? self->Validate(text, index, c) : c;
  });
  *hooked_ = eng::Ref<eng::ui::InputField>(field);
}

void nsInputValidator::OnDisabled() {
  if (eng::ui::InputField* field = (*hooked_).get()) field->onValidateInput.Remove(*token_);
  *hooked_ = {};
  *token_ = 0;
}

bool nsInputValidator::HasCharacter(char32_t added) const {
  auto* field = GetComponent<eng::ui::InputField>();
  if (!field) return false;
  eng::ui::Text* label = field->textComponent.get();
  if (!label) return false;
  // A label without a font of its own is laid out with the default font, so that is the one asked.
  if (eng::Font* font = label->font()) return font->HasCharacter(added);
  return eng::DefaultFontMetrics().HasCharacter(added);
}

char32_t nsInputValidator::Validate(const std::string& text, int /*charIndex*/, char32_t addedChar) const {
  const char32_t c = addedChar;
  switch (m_CustomValidation) {
    case CustomValidation::None:
      return c;
    case CustomValidation::UserName:
      if (IsSurrogate(c) || IsSpace(c)) return 0;
      if (c < 0x0080) return c;
      if (HasCharacter(c)) return c;
      if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FD5) || (c >= 0xFF00 && c <= 0xFFEF)) return c;
      return 0;
    case CustomValidation::RejectSurrogate:
      return IsSurrogate(c) ? 0 : c;
    case CustomValidation::HarwickPassword:
      return (c >= 0x0021 && c <= 0x007E) ? c : 0;
    case CustomValidation::ChatInput:
      if (c != U'\n') return c;
      // At most three lines: a line feed only while the text holds at most one.
      return std::count(text.begin(), text.end(), '\n') <= 1 ? c : 0;
    case CustomValidation::DeckName:
      return (IsSurrogate(c) || IsSpace(c)) ? 0 : c;
    case CustomValidation::LetterNumberOnly:
      return ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) ? c : 0;
  }
  return 0;
}

}  // namespace Korvet
