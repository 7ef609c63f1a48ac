/*
 * A badge component that shows whatever string it is given, plus a plain label and count pair.
 */
#pragma once
// A badge with a short text ("!" or a count).

#include <cstdint>
#include <string>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class CommonBadgeIcon : public eng::ComponentT<CommonBadgeIcon, Korvet::BaseBehaviour> {
 public:
  void Hide();
  void DispText(const std::string& text);
  void DispExclamation();
  // False hides the whole badge, whatever text it showed before.
  void DispExclamation(bool disp);

  eng::Ref<eng::ui::Text> Text;
};

struct CommonBadgeViewModel {
  std::string label;
  int32_t count = 0;
};

}  // namespace Vantor
