/*
 * Wraps the input field on the same object and forwards its change and end-of-edit events to the
 * actions set by the owner. OnWake finds the field and subscribes, and OnDestroyed undoes this
 * with the stored tokens. The handlers write a log line first and then pass the field itself, not
 * the text, to the action. What the log may show is decided in Describe, so new log lines should
 * go through it as well.
 */
#include "core/korvet/nsInputFieldView.h"

#include "core/korvet/Format.h"
#include "core/korvet/nsInputValidator.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"

namespace Korvet {

void nsInputFieldView::OnWake() {
  InputField = GetComponent<eng::ui::InputField>();
  // A Placeholder that is already set is kept; otherwise the field's own is taken, provided it is
  // a Text.
  if (!Placeholder && InputField)
    if (auto* text = dynamic_cast<eng::ui::Text*>(InputField->placeholder.get())) Placeholder = text;
  if (InputField) {
    // The listeners live in the field, so they test this reference in case the view is gone first.
    eng::Ref<nsInputFieldView> self(this);
    *changedToken_ = InputField->onValueChanged.AddListener([self](std::string text) {
      if (self) self->OnValueChanged(text);
    });
    *endToken_ = InputField->onEndEdit.AddListener([self](std::string text) {
      if (self) self->OnEndEdit(text);
    });
    *subscribed_ = InputField;
  }
  SetPlaceholderText("DUMMY_テキスト");
}

void nsInputFieldView::OnDestroyed() {
  // Uses the field remembered at subscription, not InputField, because the tokens belong to that
  // one even if InputField has since changed.
  if (eng::ui::InputField* field = (*subscribed_).get()) {
    field->onValueChanged.RemoveListener(*changedToken_);
    field->onEndEdit.RemoveListener(*endToken_);
  }
  *subscribed_ = {};
}

void nsInputFieldView::SetPlaceholderText(const std::string& text) {
  if (Placeholder) Placeholder->SetText(text);
}

void nsInputFieldView::Setup(const std::string& placeholder, int characterLimit,
                             eng::ui::InputField::ContentType contentType) {
  // The old text goes before the new content type and limit are applied.
  Clear();
  if (InputField) {
    InputField->SetContentType(contentType);
    InputField->SetCharacterLimit(characterLimit);
  }
  SetPlaceholderText(placeholder);
}

void nsInputFieldView::Clear() {
  if (InputField) InputField->SetText(std::string());
}

void nsInputFieldView::Readonly() {
  if (InputField) InputField->readOnly = true;
}

void nsInputFieldView::SetInputFieldText(const std::string& text) {
  if (InputField) InputField->SetText(text);
}

std::string nsInputFieldView::GetInputFieldText() const { return InputField ? InputField->text() : std::string(); }

// Either sign is enough: the field hides its text, or a validator on the same object is set to the
// password rule.
bool nsInputFieldView::IsSecret() const {
  if (InputField && InputField->hidesText()) return true;
  for (const nsInputValidator* v : sceneObject().GetComponents<nsInputValidator>())
    if (v->m_CustomValidation == nsInputValidator::CustomValidation::HarwickPassword) return true;
  return false;
}

// Gives the log a length such as "[5 characters]" and never the text; for a secret field even the
// length is left out.
std::string nsInputFieldView::Describe() const {
  if (!InputField || IsSecret()) return {};
  return Format("[{0} characters]", static_cast<int64_t>(Utf16Length(InputField->text())));
}

void nsInputFieldView::OnValueChanged(const std::string& /*text*/) {
  eng::Log::Info(Format("OnValueChanged() {0}", Describe()));
  if (valueChangedAction && InputField) valueChangedAction(*InputField);
}

void nsInputFieldView::OnEndEdit(const std::string& /*text*/) {
  eng::Log::Info(Format("OnEndEdit() {0}", Describe()));
  if (endEditAction && InputField) endEditAction(*InputField);
}

void nsInputFieldView::ResetEndEdit() {
  Clear();
  // Calls the handler directly, so endEditAction runs with the emptied field although no edit took
  // place.
  OnEndEdit(GetInputFieldText());
}

void nsInputFieldView::OnApply() {
  eng::Log::Info(Format("InputFieldView.OnApply() {0}", Describe()));
  if (appliedAction && InputField) appliedAction(*InputField);
}

}  // namespace Korvet
