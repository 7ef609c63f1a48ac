/*
 * Turns pointer events and typed text into control state, visuals and callbacks. Selectable
 * reduces its pressed, hovered and interactable flags to one state and tints the target graphic
 * from it; the other controls add a value on top. Value changes run through one function per
 * control, Set or Apply, which corrects the new value, stores it, refreshes the visuals and only
 * then notifies listeners, so a listener sees the finished state. Toggles in a group also consult
 * the group, which switches the others off.
 */
#include "platform/engine/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/TextLayout.h"

namespace eng::ui {

// ---- Selectable --------------------------------------------------------------------------------------------

void Selectable::OnWake() {
  // A graphic assigned beforehand is kept; the one on the same object is only a fallback.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  // Forgets a press in progress, so the control does not come back as pressed when it is turned on
  // again. Hover is kept, as the pointer may still be over it.
  if (!on) *pressed_ = false;
  ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::IsInteractable(sceneObject()); }

// The order of the tests is the priority: disabled beats pressed, and pressed beats hovered.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (*pressed_) return SelectionState::Pressed;
  if (*hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyState() {
  if (transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic.get();
  if (!g) return;
  Color c = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    default: break;
  }
  g->CrossFadeColor(c * colors.colorMultiplier);
}

// Both flags are cleared because the matching up and exit events may not arrive while the control
// is disabled.
void Selectable::OnDisabled() {
  *pressed_ = *hovered_ = false;
  ApplyState();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  *pressed_ = true;
  ApplyState();
}
// Not guarded by IsInteractable, unlike the press, so a control made inert in the middle of a
// press still lets go.
void Selectable::OnPointerUp(PointerEventData&) {
  *pressed_ = false;
  ApplyState();
}
// Hover is recorded even on an inert control, so that SetInteractable(true) can show the highlight
// at once.
void Selectable::OnPointerEnter(PointerEventData&) {
  *hovered_ = true;
  ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&) {
  *hovered_ = false;
  ApplyState();
}

// ---- Button ------------------------------------------------------------------------------------------------

void Button::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

// ---- Toggle ------------------------------------------------------------------------------------------------

void Toggle::SetGroup(ToggleGroup* g) {
  // Leaves the old group first, so the toggle is never listed in two. A disabled toggle only
  // stores the new group and joins it in OnEnabled.
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
  group_ = g;
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(*this);
    if (isOn_) g->NotifyToggleOn(*this);
  }
}

void Toggle::OnEnabled() {
  Selectable::OnEnabled();
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(*this);
    // Enabling a toggle that is on switches the others in the group off without their callbacks.
    if (isOn_) g->NotifyToggleOn(*this, false);
  }
  ShowGraphic();
}

void Toggle::OnDisabled() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
  Selectable::OnDisabled();
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  // Stored before the group is asked, because AnyTogglesOn must count the new state. With only A
  // on and switching off not allowed, turning A off finds none on, so A goes back to on with no
  // redraw and no event.
  isOn_ = on;
  if (ToggleGroup* g = group_.get(); g && isActiveAndEnabled()) {
    if (on) {
      // The others go off, and send their events, before this toggle sends its own.
      g->NotifyToggleOn(*this, notify);
    } else if (!g->allowSwitchOff && !g->AnyTogglesOn()) {
      isOn_ = true;  // the group keeps one on
      return;
    }
  }
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

// The duplicate check matters because both SetGroup and OnEnabled register the toggle.
void ToggleGroup::RegisterToggle(Toggle& t) {
  for (auto& r : *toggles_)
    if (r.get() == &t) return;
  toggles_->emplace_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
  auto& v = *toggles_;
  v.erase(std::remove_if(v.begin(), v.end(), [&](const Ref<Toggle>& r) { return !r || r.get() == &t; }), v.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // Callbacks may change the group or destroy toggles, so the loop runs over a copy of weak
  // entries and tests each one for null.
  std::vector<Ref<Toggle>> snapshot = *toggles_;
  for (auto& r : snapshot) {
    Toggle* t = r.get();
    if (!t || t == &toggle || !t->isOn_) continue;
    // Written directly rather than through Set, which would apply the group's rule again to each
    // toggle switched off.
    t->isOn_ = false;
    t->ShowGraphic();
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_->begin(), toggles_->end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : *toggles_)
    if (r && r->isOn()) out.push_back(r.get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool keep = allowSwitchOff;
  // Without this, Set would turn the last toggle back on. The previous setting is restored at the
  // end.
  allowSwitchOff = true;
  std::vector<Ref<Toggle>> snapshot = *toggles_;
  for (auto& r : snapshot)
    if (Toggle* t = r.get()) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  allowSwitchOff = keep;
}

// ---- Slider ------------------------------------------------------------------------------------------------

float Slider::Clamp(float v) const {
  // The ends may be given in either order. With whole numbers in 0 to 10, 3.6 becomes 4.
  float c = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
  return whole_ ? std::round(c) : c;
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  // Needed even though Set refreshes the visuals, because Set returns early when the value stays
  // the same. A value of 5 in 0 to 10 is at 0.5; raising the maximum to 20 leaves the value but
  // moves it to 0.25.
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool w) {
  whole_ = w;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // A range of no width has no fraction, so it counts as the start.
  if (min_ == max_) return 0;
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::Set(float v, bool notify) {
  // Compared after clamping, so pushing further past an end that is already reached sends no
  // event.
  float c = Clamp(v);
  if (c == value_) return;
  value_ = c;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnabled() {
  Selectable::OnEnabled();
  // Brings the stored value into range without an event, unlike Set.
  value_ = Clamp(value_);
  UpdateVisuals();
}

// Expresses the value through anchors, as fractions of the parent rect, on the slider's axis only.
// At 0.3 a left-to-right fill spans 0 to 0.3 with the handle at 0.3; right to left it spans 0.7 to
// 1 with the handle at 0.7.
void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  if (RectTransform* f = fillRect.get()) {
    Vector2 mn = f->anchorMin(), mx = f->anchorMax();
    if (reverse) {
      mn[axis] = 1 - n;
      mx[axis] = 1;
    } else {
      mn[axis] = 0;
      mx[axis] = n;
    }
    f->SetAnchorMin(mn);
    f->SetAnchorMax(mx);
  }
  if (RectTransform* h = handleRect.get()) {
    Vector2 mn = h->anchorMin(), mx = h->anchorMax();
    mn[axis] = mx[axis] = reverse ? 1 - n : n;
    h->SetAnchorMin(mn);
    h->SetAnchorMax(mx);
  }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
  RectTransform* area = nullptr;
  // Anchors are relative to the parent, so the pointer is measured in the handle's parent, then in
  // the fill's parent, and in the slider's own rect if neither exists.
  if (RectTransform* h = handleRect.get(); h && h->parent()) area = dynamic_cast<RectTransform*>(h->parent());
  if (!area)
    if (RectTransform* f = fillRect.get(); f && f->parent()) area = dynamic_cast<RectTransform*>(f->parent());
  if (!area) area = &sceneObject().ConvertToRectTransform();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, e.pressEventCamera(), local)) return;
  Rect r = area->rect();
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  float size = r.size()[axis];
  if (size <= 0) return;
  // In a rect from -100 to 100, a local position of 50 gives (50 + 100) / 200 = 0.75, which
  // becomes 0.25 in a reversed direction.
  float n = Mathf::Clamp01((local[axis] - r.min()[axis]) / size);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  // A press already moves the value to the pointer; no drag is needed.
  if (IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (isActiveAndEnabled() && IsInteractable()) UpdateFromPointer(e);
}

// ---- InputField --------------------------------------------------------------------------------------------

int InputField::ValidateChain::Add(Validator v) {
  // Tokens count upwards and are not positions, so removing one hook leaves the tokens of the
  // others valid.
  hooks_.emplace_back(++last_, std::move(v));
  return last_;
}

void InputField::ValidateChain::Remove(int token) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [token](const auto& h) { return h.first == token; }), hooks_.end());
}

char32_t InputField::ValidateChain::Run(const std::string& text, int charIndex, char32_t c) const {
  // Iterates over a copy, so a hook may add or remove hooks while it runs. Each hook receives what
  // the one before returned, and 0 rejects the character and ends the chain.
  auto snapshot = hooks_;
  for (const auto& h : snapshot) {
    if (c == 0) break;
    if (h.second) c = h.second(text, charIndex, c);
  }
  return c;
}

namespace {
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
}  // namespace

// Judges one typed character against the text before it. A minus passes only as the first
// character, so "-12" can be typed but "1-" cannot; a decimal takes one point. Text set through
// SetText does not come through here.
bool InputField::Accepts(const std::string& current, char32_t c) const {
  std::u32string t = DecodeUtf8(current);
  switch (contentType_) {
    case ContentType::IntegerNumber:
    case ContentType::Pin:
      return IsDigit(c) || (c == U'-' && t.empty() && contentType_ == ContentType::IntegerNumber);
    case ContentType::DecimalNumber:
      if (IsDigit(c)) return true;
      if (c == U'-') return t.empty();
      if (c == U'.') return t.find(U'.') == std::u32string::npos;
      return false;
    case ContentType::Alphanumeric:
      return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Name:
      return IsAsciiLetter(c) || c == U' ' || c == U'\'' || c > 0x7F;
    case ContentType::EmailAddress:
      return IsAsciiLetter(c) || IsDigit(c) || (c < 0x80 && std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos);
    default:
      return true;
  }
}

void InputField::SetCharacterLimit(int n) {
  // Zero means no limit. Applying the current text again cuts it to the new limit and notifies if
  // that shortened it.
  characterLimit_ = n < 0 ? 0 : n;
  Apply(text_, true);
}

void InputField::SetContentType(ContentType t) {
  contentType_ = t;
  UpdateLabel();
}

void InputField::SetText(std::string t) { Apply(std::move(t), true); }
void InputField::SetTextWithoutNotify(std::string t) { Apply(std::move(t), false); }

void InputField::Apply(std::string t, bool notify) {
  if (characterLimit_ > 0) {
    // The limit counts code points, not bytes, so the cut cannot split a character. With a limit
    // of 3, "añbc", which is 5 bytes long, becomes "añb".
    std::u32string u = DecodeUtf8(t);
    if (static_cast<int>(u.size()) > characterLimit_) t = EncodeUtf8(std::u32string_view(u).substr(0, static_cast<size_t>(characterLimit_)));
  }
  bool changed = t != text_;
  text_ = std::move(t);
  UpdateLabel();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.get()) {
    if (hidesText())
      label->SetText(std::string(DecodeUtf8(text_).size(), '*'));
    else
      label->SetText(text_);
    // Rich-text tags typed by the player are shown as typed.
    label->SetSupportRichText(false);
  }
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::OnEnabled() {
  Selectable::OnEnabled();
  UpdateLabel();
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  *focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!*focused_) return;
  *focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::AppendText(std::string_view utf8) {
  if (!*focused_ || readOnly) return;
  for (char32_t c : DecodeUtf8(utf8)) {
    // Checked for each character, because a listener or hook run for the previous one may have
    // ended the edit.
    if (!*focused_) return;
    if (c == U'\n' || c == U'\r') {
      DeactivateInputField();
      return;
    }
    // Skips instead of stopping, so a line break later in the same input still ends the edit.
    if (characterLimit_ > 0 && static_cast<int>(DecodeUtf8(text_).size()) >= characterLimit_) continue;
    int index = static_cast<int>(DecodeUtf8(text_).size());
    // The content type is tested before the hooks run; what a hook puts in instead is not tested
    // again.
    if (!Accepts(text_, c)) continue;
    if (c > 0xFFFF) {
      // Hooks see 16-bit code units, as typed on a phone: both halves of the pair must pass.
      char32_t v = c - 0x10000;
      // For U+1F600, v is 0xF600, so the halves are 0xD83D and 0xDE00; if the hooks leave them
      // alone, the sum below gives 0x1F600 again. Both halves are offered at the same index.
      char32_t hi = onValidateInput.Run(text_, index, 0xD800 + (v >> 10));
      char32_t lo = hi ? onValidateInput.Run(text_, index, 0xDC00 + (v & 0x3FF)) : 0;
      if (!hi || !lo) continue;
      if (hi >= 0xD800 && hi <= 0xDBFF && lo >= 0xDC00 && lo <= 0xDFFF)
        c = 0x10000 + ((hi - 0xD800) << 10) + (lo - 0xDC00);
      else if (hi < 0xD800 || hi > 0xDFFF)
        c = hi;  // a hook replaced the character
      else
        continue;  // an unpaired half cannot be stored
    } else {
      c = onValidateInput.Run(text_, index, c);
      if (c == 0 || (c >= 0xD800 && c <= 0xDFFF)) continue;
    }
    // Applied one character at a time, so listeners are told after each one and the next is
    // checked against the updated text.
    Apply(text_ + EncodeUtf8(std::u32string(1, c)), true);
  }
}

void InputField::Backspace() {
  if (!*focused_ || readOnly || text_.empty()) return;
  // Decoded first so that a whole code point is removed, not just the last byte of one.
  std::u32string u = DecodeUtf8(text_);
  u.pop_back();
  Apply(EncodeUtf8(u), true);
}

}  // namespace eng::ui
