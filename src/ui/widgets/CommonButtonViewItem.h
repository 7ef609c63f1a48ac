/*
 * A button component whose parts are public references, filled by the layout and changed through
 * Setup and the two state setters. The Setup overloads differ in which labels they write and
 * whether they also tint the image. The accessors hand out the parts for changes that these
 * methods do not cover.
 */
#pragma once
// The labelled button of many layouts; every operation writes only to the parts the layout supplies.

#include <string>

#include "core/korvet/ButtonColor.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"

namespace Vantor {

class CommonButtonViewItem : public eng::ComponentT<CommonButtonViewItem, eng::Behaviour> {
 public:
  void Setup(const std::string& _label);
  void Setup(const std::string& _label, const std::string& _subLabel);
  void Setup(const std::string& _label, const std::string& _subLabel, const std::string& _sub2Label);
  // Without a button image the colour type is not stored either.
  void Setup(const std::string& _label, ButtonColor::Type _type);
  void SetInteractable(bool _interactable);
  // Independent of SetInteractable: neither calls the other, so a button that should be both grey
  // and unpressable needs both calls.
  void SetGrayScale(bool _b);

  ButtonColor::Type buttonColorType() const { return m_ButtonColorType; }
  // Records the type without recolouring the image; the Setup overload that takes a type does
  // both.
  void SetButtonColorType(ButtonColor::Type value) { m_ButtonColorType = value; }

  // This and the accessors below return plain pointers that are null where the layout has no such
  // part, so check before use.
  eng::ui::Button* Button() const { return m_Button.get(); }
  eng::ui::Image* ButtonImage() const { return m_ButtonImage.get(); }
  eng::SceneObject* HighLiteObject() const { return m_HighLiteObject.get(); }
  eng::SceneObject* ActiveObject() const { return m_ActiveObject.get(); }
  eng::SceneObject* DisableObject() const { return m_DisableObject.get(); }
  eng::ui::Text* Label() const { return m_Label.get(); }
  eng::ui::Text* SubLabel() const { return m_SubLabel.get(); }
  eng::ui::Text* Sub2Label() const { return m_Sub2Label.get(); }
  UIGrayScaleCanvasGroup* GrayScaleGroup() const { return m_GrayScaleGroup.get(); }

  eng::Ref<eng::ui::Button> m_Button;
  eng::Ref<eng::ui::Image> m_ButtonImage;
  ButtonColor::Type m_ButtonColorType = ButtonColor::Type::None;
  // No method of this class switches these three objects; code that uses them has to do so through
  // the accessors.
  eng::Ref<eng::SceneObject> m_HighLiteObject;
  eng::Ref<eng::SceneObject> m_ActiveObject;
  eng::Ref<eng::SceneObject> m_DisableObject;
  eng::Ref<eng::ui::Text> m_Label;
  eng::Ref<eng::ui::Text> m_SubLabel;
  eng::Ref<eng::ui::Text> m_Sub2Label;
  eng::Ref<UIGrayScaleCanvasGroup> m_GrayScaleGroup;
};

}  // namespace Vantor
