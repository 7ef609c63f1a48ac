#pragma once
// Records the role of a text in the layout; nothing applies it at run time.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "ui/widgets/TextColor.h"

namespace Vantor {

class TextUtility : public eng::ComponentT<TextUtility, eng::Behaviour> {
 public:
  TextColor::Type textColorType() const { return m_TextColorType; }
  void SetTextColorType(TextColor::Type value) { m_TextColorType = value; }

  TextColor::Type m_TextColorType = TextColor::Type::Primary;
};

}  // namespace Vantor
