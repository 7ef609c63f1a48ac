#pragma once
// One input field with three callbacks (value changed, edit ended, applied). Its log lines never carry the
// field's text: an ordinary field logs the length only, a secret one (password or PIN content, or a field
// whose validator takes passwords) not even that.

#include <functional>
#include <string>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"

namespace Korvet {

class nsInputFieldView : public eng::ComponentT<nsInputFieldView, BaseBehaviour> {
 public:
  using FieldAction = std::function<void(eng::ui::InputField&)>;

  eng::Ref<eng::ui::InputField> InputField;
  eng::Ref<eng::ui::Text> Placeholder;
  eng::Ref<eng::ui::Text> InputText;
  FieldAction valueChangedAction;
  FieldAction endEditAction;
  FieldAction appliedAction;

  void Setup(const std::string& placeholder, int characterLimit, eng::ui::InputField::ContentType contentType);
  void Clear();
  void Readonly();
  void SetInputFieldText(const std::string& text);
  std::string GetInputFieldText() const;
  void SetValueChangedAction(FieldAction action) { valueChangedAction = std::move(action); }
  void SetEndEditAction(FieldAction action) { endEditAction = std::move(action); }
  void SetAppliedAction(FieldAction action) { appliedAction = std::move(action); }

  void OnValueChanged(const std::string& text);
  void OnEndEdit(const std::string& text);
  void ResetEndEdit();
  void OnApply();

  // Whether the field's text must stay out of every log line entirely.
  bool IsSecret() const;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void SetPlaceholderText(const std::string& text);
  // The log line's tail: the text's length for an ordinary field, nothing for a secret one.
  std::string Describe() const;

  eng::Transient<eng::Ref<eng::ui::InputField>> subscribed_;
  eng::Transient<int> changedToken_, endToken_;
};

}  // namespace Korvet
