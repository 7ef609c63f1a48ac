#pragma once
// The panel a list shows while it has no entries.

#include <cstdint>
#include <string>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class ScrollViewNoItem : public eng::ComponentT<ScrollViewNoItem, eng::Behaviour> {
 public:
  static const int32_t openAnimationKey;

  eng::ui::Text* noItemText() const { return m_NoItemText.get(); }
  // The animator on the panel's own object when none is set (looked up once).
  eng::anim::Animator* animator();

  // Sets the text when the panel has a text component and `_text` is not empty.
  void Setup(const std::string& _text);
  // Activates or deactivates the panel; on activation an animator plays "Open".
  void SetActive(bool _active);

  eng::Ref<eng::ui::Text> m_NoItemText;
  eng::Ref<eng::anim::Animator> m_Animator;

 private:
  eng::Transient<bool> animatorLookedUp_;
};

}  // namespace Vantor
