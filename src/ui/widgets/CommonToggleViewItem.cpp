/*
 * Labels a toggle and switches an extra object with its change events while the component is
 * enabled. OnEnabled subscribes and applies the current state at once; OnDisabled and the
 * destructor both end in Unlisten.
 */
#include "ui/widgets/CommonToggleViewItem.h"

#include "ui/animation/UIAnimationToggle.h"

namespace Vantor {

CommonToggleViewItem::CommonToggleViewItem(const CommonToggleViewItem& other)
    : ComponentT(other),
      m_Toggle(other.m_Toggle),
      m_Label(other.m_Label),
      m_Label2(other.m_Label2),
      m_ActiveObject(other.m_ActiveObject) {}

CommonToggleViewItem::~CommonToggleViewItem() { Unlisten(); }

void CommonToggleViewItem::Setup(const std::string& _label) {
  if (m_Label) m_Label->SetText(_label);
  if (m_Label2) m_Label2->SetText(_label);
}

void CommonToggleViewItem::Setup(const std::string& _label, const std::optional<std::string>& _label2) {
  if (m_Label) m_Label->SetText(_label);
  if (m_Label2 && _label2) m_Label2->SetText(*_label2);
}

void CommonToggleViewItem::SetIsOnWithoutNotify(bool _value) {
  if (!m_Toggle) return;
  m_Toggle->SetIsOnWithoutNotify(_value);
  // The silent setter raises no event, so the animation is told directly. It gets the state read
  // back from the toggle, not the requested value.
  if (UIAnimationToggle* animation = m_Toggle->GetComponent<UIAnimationToggle>())
    animation->OnValueChanged(m_Toggle->isOn());
}

void CommonToggleViewItem::OnEnabled() {
  if (!m_Toggle) return;
  // Kept so that removal reaches this toggle even if m_Toggle is rewired.
  listened_ = m_Toggle;
  token_ = m_Toggle->onValueChanged.AddListener([this](bool on) { OnChanged(on); });
  OnChanged(m_Toggle->isOn());
}

void CommonToggleViewItem::OnDisabled() { Unlisten(); }

void CommonToggleViewItem::OnChanged(bool on) {
  if (m_ActiveObject) m_ActiveObject->SetActive(on);
}

void CommonToggleViewItem::Unlisten() {
  if (listened_ && token_) listened_->onValueChanged.RemoveListener(token_);
  // Clearing both makes a second call harmless, as when destruction follows disabling.
  listened_ = {};
  token_ = 0;
}

}  // namespace Vantor
