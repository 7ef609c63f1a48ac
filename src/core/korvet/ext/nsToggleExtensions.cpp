/*
 * Guards the toggle binders: a null toggle logs a warning naming the attempted operation and
 * yields false.
 */
#include "core/korvet/ext/nsToggleExtensions.h"

#include <string>

namespace Korvet {

bool nsToggleExtensions::Present(const eng::Ref<eng::ui::Toggle>& self, std::string_view operation) {
  if (self) return true;
  Debug::LogWarning("[nsToggleExtensions::" + std::string(operation) + "] The object was null.");
  return false;
}

}  // namespace Korvet
