#include "ui/T.h"

namespace Vantor::UI {

// The localisation manager fills this in later; with none there is nothing to translate into.
std::string T::_(std::string_view key) { return std::string(key); }

}  // namespace Vantor::UI
