#pragma once
// A labelled slider that writes its value beside it.

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class CommonSliderViewItem : public eng::ComponentT<CommonSliderViewItem, eng::Behaviour> {
 public:
  CommonSliderViewItem() = default;
  CommonSliderViewItem(const CommonSliderViewItem& other);
  ~CommonSliderViewItem() override;

  void Setup(const std::string& _label, int _val);
  void Setup(const std::string& _label, float _val);

  // Integer mode: truncated towards zero. Fractional mode: whole values as three digits ("007"),
  // others in their shortest form ("2.5").
  static std::string ValueText(float value, bool isInteger);

  bool isInteger() const { return m_IsInteger; }
  void SetIsInteger(bool value) { m_IsInteger = value; }
  eng::ui::Slider* Slider() const { return m_Slider.get(); }
  eng::ui::Text* Label() const { return m_Label.get(); }
  eng::ui::Text* Value() const { return m_Value.get(); }

  eng::Ref<eng::ui::Slider> m_Slider;
  eng::Ref<eng::ui::Text> m_Label;
  eng::Ref<eng::ui::Text> m_Value;
  bool m_IsInteger = false;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnChanged(float value);
  void Unlisten();
  eng::Ref<eng::ui::Slider> listened_;
  int token_ = 0;
};

}  // namespace Vantor
