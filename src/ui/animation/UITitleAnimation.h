#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The title screen's background animation.
class UITitleAnimation {
 public:
  enum class BgType : int32_t { Zuzada = 0, RezaZuvav = 1, Vuzidod = 2 };
  friend KORVET_ENUM_NAMES(BgType, {BgType::Zuzada, "Zuzada"}, {BgType::RezaZuvav, "RezaZuvav"},
                           {BgType::Vuzidod, "Vuzidod"})
};

}  // namespace Vantor
