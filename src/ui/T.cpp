#include "ui/T.h"

#include "assets/LocalizeManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"

namespace Vantor::UI {

// Without a running localisation, or for a key it has no text for, the key stands for its text.
std::string T::_(std::string_view key) {
  std::string k(key);
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  if (LocalizeManager* localize = vm ? vm->localizeManager.get() : nullptr)
    if (std::optional<std::string> text = localize->GetText(k)) return *text;
  return k;
}

}  // namespace Vantor::UI
