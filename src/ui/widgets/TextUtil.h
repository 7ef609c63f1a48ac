#pragma once
// The last-login phrase and the input guard against characters outside the Basic Multilingual Plane.

#include <string>
#include <string_view>

#include "core/korvet/DateTime.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"

namespace Vantor {

class TextUtil {
 public:
  // Online, minutes, hours, days, or the 30-day limit text; each bound is exclusive.
  static std::string GetLoginTimeStr(Korvet::TimeSpan span);

  // `text` without any character outside the Basic Multilingual Plane nor any lone surrogate (as CESU bytes).
  static std::string RemoveSurrogates(std::string_view text);

  // Placed beside an input field; removes itself when there is none.
  class InputCheck : public eng::ComponentT<InputCheck, eng::Behaviour> {
   public:
    InputCheck() = default;
    InputCheck(const InputCheck& other) : ComponentT(other) {}
    ~InputCheck() override;

    eng::Ref<eng::ui::InputField> inputfield;

   protected:
    void OnWake() override;

   private:
    void CheckSurrogate(const std::string& text);
    int token_ = 0;
  };
};

}  // namespace Vantor
