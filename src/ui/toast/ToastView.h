#pragma once

#include <cstdint>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class ToastData;

class ToastView : public eng::ComponentT<ToastView, ViewBase> {
 public:
  // Icon, title and sub text, all in the data's colour; writes only to the parts the layout supplies.
  void Setup(const ToastData& data);
  // Bound to the touch area: the press that reaches m_CloseCount raises m_OnPressClose, later ones nothing.
  void OnPressClose();

  int32_t pressCloseCount() const { return m_PressCloseCount; }

  eng::Ref<eng::ui::Image> m_toastIconImage;
  eng::Ref<eng::Sprite> m_toastCheckIcon;
  eng::Ref<eng::Sprite> m_toastCloseIcon;
  eng::Ref<eng::Sprite> m_toastGoodIcon;
  eng::Ref<eng::Sprite> m_toastHarwickIdIcon;
  eng::Ref<eng::Sprite> m_toastExclamationIcon;
  eng::Ref<eng::Sprite> m_toastDeckIcon;
  eng::Ref<eng::Sprite> m_toastAutoDeckIcon;
  eng::Ref<eng::Sprite> m_toastChangeCardDetailIcon;
  eng::Ref<eng::Sprite> m_toastDisassemblyCardIcon;
  eng::Ref<eng::ui::Text> m_titleText;
  eng::Ref<eng::ui::Text> m_subText;
  int32_t m_CloseCount = 1;
  UIEvent::OnPressClose m_OnPressClose;

 private:
  int32_t m_PressCloseCount = 0;
};

}  // namespace Vantor
