#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The title screen's three backgrounds; the event hub tells which one shows (UITitleAnimation::BgType).
enum class TitleBgType : int32_t { Zuzada = 0, RezaZuvav = 1, Vuzidod = 2 };
KORVET_ENUM_NAMES(TitleBgType, {TitleBgType::Zuzada, "Zuzada"}, {TitleBgType::RezaZuvav, "RezaZuvav"},
                  {TitleBgType::Vuzidod, "Vuzidod"})

}  // namespace Vantor
