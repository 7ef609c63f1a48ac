#pragma once
// Selectables: button, toggle (+ group), slider and input field.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"

namespace eng::ui {

struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1;
};

// Interactable when its own flag is set and every canvas group above allows interaction. The colour tint goes
// to targetGraphic's canvas-renderer colour (the mesh keeps the graphic's own colour).
class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Ref<Graphic> targetGraphic;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void OnWake() override;
  void OnEnabled() override { ApplyState(); }
  void OnDisabled() override;
  void OnLatePass() override { ApplyState(); }  // canvas groups change without notice
  void ApplyState();

 private:
  bool interactable_ = true;
  Transient<bool> pressed_, hovered_;
};

class Button : public ComponentT<Button, Selectable>, public PointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEventData& e) override;
};

class ToggleGroup;

class Toggle : public ComponentT<Toggle, Selectable>, public PointerClickHandler {
 public:
  Ref<Graphic> graphic;  // shown while on
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* g);
  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

// At most one toggle on; with allowSwitchOff false the last one cannot be switched off by a click.
class ToggleGroup : public ComponentT<ToggleGroup, Behaviour> {
 public:
  bool allowSwitchOff = false;
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  void RegisterToggle(Toggle& t);
  void UnregisterToggle(Toggle& t);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  Transient<std::vector<Ref<Toggle>>> toggles_;
};

class Slider : public ComponentT<Slider, Selectable>, public DragHandler, public InitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  Event<float> onValueChanged;

  float minValue() const { return min_; }
  void SetMinValue(float v);
  float maxValue() const { return max_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool w);
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * Mathf::Clamp01(n)); }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 protected:
  void OnEnabled() override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  void UpdateFromPointer(const PointerEventData& e);
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

// A single-line text field. Typing comes from the host (or a window): characters pass the content type's
// check, then every onValidateInput hook in order (each gets the previous hook's result; 0 refuses), then
// characterLimit. Password and PIN fields show one asterisk per character in their text component.
class InputField : public ComponentT<InputField, Selectable>, public PointerClickHandler {
 public:
  enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
                           Password, Pin, Custom };
  using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

  // Per-character hooks; Add returns a token for Remove.
  class ValidateChain {
   public:
    int Add(Validator v);
    void Remove(int token);
    void Clear() { hooks_.clear(); }
    bool empty() const { return hooks_.empty(); }
    char32_t Run(const std::string& text, int charIndex, char32_t c) const;

   private:
    std::vector<std::pair<int, Validator>> hooks_;
    int last_ = 0;
  };

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  ValidateChain onValidateInput;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  bool readOnly = false;

  const std::string& text() const { return text_; }
  // Applies the character limit (not the character checks); notifies when it changed.
  void SetText(std::string t);
  void SetTextWithoutNotify(std::string t);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int n);  // 0: none
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType t);
  bool hidesText() const { return contentType_ == ContentType::Password || contentType_ == ContentType::Pin; }
  bool isFocused() const { return *focused_; }

  void ActivateInputField();
  // Ends editing: onEndEdit with the text.
  void DeactivateInputField();
  // Typing: each code point is checked and appended (a line break ends editing); ignored unless focused and
  // editable.
  void AppendText(std::string_view utf8);
  // Removes the last character.
  void Backspace();
  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnEnabled() override;

 private:
  bool Accepts(const std::string& current, char32_t c) const;
  void Apply(std::string t, bool notify);
  void UpdateLabel();
  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  Transient<bool> focused_;
};

}  // namespace eng::ui
